#pragma once

#include "game/Prelude.h"
#include "game/core/clock/Inertial.h"

namespace game {

class AnimatedObject;
class GameTextSprite;
class Quest;

/// One quest's picture in the left column; a tap on it opens the quest's window. An animated arrow beside it marks a
/// quest that has never been opened, or one that has just made progress.
class Icon : public Sprite, public Inertial {
public:
    Icon(std::string_view type, std::string_view icoName, std::string_view icoSwf = "leftPanel", int groupIndex = 0,
         bool destroyOnEnter = false, Quest* parentObject = nullptr, bool firstClick = true);

    void addIcoToPanel();
    void removeIcoFromPanel();
    void resize(double size);

    void showDialog();
    /// Shows the progress arrow for a few seconds, once the quest has been opened.
    void showProgress();
    void createArrow(const std::string& name);
    void deleteArrow();
    void onTimerEvent(int id) override;

    /// The rank of the quest's kind, and of the quest within its kind.
    int globalIndex() const { return _globalIndex; }
    int groupIndex() const { return _groupIndex; }
    bool destroyOnEnter() const { return _destroyOnEnter; }
    Quest* parentObject() const { return _parentObject; }
    Bitmap* inside() const { return _inside; }

    /// True until the quest's window has been opened. Clearing it tells the trigger rules and the save.
    bool firstClick() const { return _firstClick; }
    void setFirstClick(bool firstClick);

protected:
    void setUp() override;
    void onDestroy() override;

private:
    void fitArrow();

    int _globalIndex;
    int _groupIndex;
    bool _destroyOnEnter;
    bool _firstClick;
    Weak<Quest> _parentObject;
    Ref<Bitmap> _inside;
    Ref<Sprite> _arrow;
    Ref<AnimatedObject> _arrowAnimation;
};

} // namespace game
