#pragma once

#include "game/tooltips/ToolTip.h"

namespace game {

class AnimatedObject;
class AnimationAction;

/// An action bubble: the small animated sign over an object that has something waiting. It has no tap listener, so a
/// tap on it is a tap on the ground.
class ToolTipAction : public ToolTip {
public:
    /// `processName` names the sprite sheet. With `breakAnimation` the bubble plays and rests by turns.
    ToolTipAction(GameObjectSprite* assignedObject, int type, std::string processName, bool breakAnimation = false);

    int type() const { return _type; }
    const std::string& processName() const { return _processName; }
    AnimatedObject* animation() const { return _animation; }

private:
    void create() override;
    void onDestroy() override;

    int _type;
    std::string _processName;
    bool _breakAnimation;
    Ref<AnimatedObject> _animation;
    Ref<AnimationAction> _animationAction;
};

} // namespace game
