#pragma once

#include "game/Prelude.h"
#include "game/core/popups/PopupWindow.h"

namespace game {

class Quest;
class QuestPage;

/// The popup that shows a quest in detail. Its arrows slide sideways to the quests of the neighbouring icons in the
/// left column, so the one window carries a strip of pages, of which only the middle one is on the stage.
class QuestWindow : public PopupWindow {
public:
    /// Queues a window on that quest. `firstClick` tells that the quest has never been opened.
    static void generateWindow(Quest* quest, bool firstClick = false);

    QuestWindow(int stageWidth, int stageHeight, Quest* quest, bool firstClick);

    /// The quest now shown.
    Quest* quest() const;
    /// Whether that quest is shown or is one slide away.
    bool holds(const Quest* quest) const;

    /// Closes the window as its OK button does, which also ends the tutorial's step for it.
    void onWindowClose();

    void activate() override;
    void deactivate() override;
    void keyboardBack() override { onWindowClose(); }

protected:
    void setUp() override;

private:
    Quest* neighbor(int side) const;
    Ref<QuestPage> addPage(Quest& quest);
    void linkNeighbors();
    void enterPage();
    void slide(int side);

    Weak<Quest> _firstQuest;
    bool _firstClick;
    Ref<QuestPage> _page;
    bool _active = false;
};

} // namespace game
