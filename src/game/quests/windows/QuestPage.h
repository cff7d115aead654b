#pragma once

#include "game/Prelude.h"

namespace game {

class Button;
class Quest;
class QuestWindow;

/// One quest as the quest window shows it: its picture, story, hint, rewards and task rows.
class QuestPage : public Sprite {
public:
    /// Raised when an arrow is tapped.
    static constexpr char SLIDE_LEFT[] = "slideLeft";
    static constexpr char SLIDE_RIGHT[] = "slideRight";

    QuestPage(Quest* quest, QuestWindow* window);

    Quest* quest() const { return _quest; }
    Button* okButton() const { return _okButton; }
    void showArrows(bool left, bool right);

protected:
    void setUp() override;

private:
    void addPicture();
    void addStory();
    void addHint();
    void addRewards();
    void addRows();
    void addButtons();
    void addArrow(const std::string& name, Point centre, const char* notice);

    Weak<Quest> _quest;
    Weak<QuestWindow> _window;
    Ref<Button> _okButton;
    Ref<Sprite> _arrows;
};

} // namespace game
