/*
 * Builds a bubble from the sprite sheet that its process names, or from the special item sheet
 * when there is none, and on request attaches an action that makes it pause.
 */
#include "game/tooltips/ToolTipAction.h"

#include "game/core/Core.h"
#include "game/tooltips/AnimationAction.h"

namespace game {

namespace {

constexpr int FRAMES = 10;
constexpr int SPECIAL_ITEM_FRAMES = 23;

} // namespace

ToolTipAction::ToolTipAction(GameObjectSprite* assignedObject, int type, std::string processName, bool breakAnimation)
    : ToolTip(assignedObject), _type(type), _processName(std::move(processName)), _breakAnimation(breakAnimation) {}

void ToolTipAction::create() {
    std::string sheet = _processName;
    if (!GraphicsManager::hasGraphic(sheet, "animatedObjects")) {
        // Any sign is better than work that waits unseen.
        log::debug(4, "no bubble sheet \"{}\"", sheet);
        sheet = Constants::TT_SPECIALITEM_ACTION;
    }
    // Chosen by the sheet finally used, so a fallback bubble also gets 23 frames.
    const int frames = sheet == Constants::TT_SPECIALITEM_ACTION ? SPECIAL_ITEM_FRAMES : FRAMES;
    _animation = add<AnimatedObject>();
    _animation->createFromBitmapData(sheet, frames, frames);
    if (_breakAnimation)
        _animationAction = make<AnimationAction>(_animation);
}

void ToolTipAction::onDestroy() {
    // The action drives the animation, so it ends before the base class destroys the children.
    _animationAction.destroyAndReset();
    ToolTip::onDestroy();
}

} // namespace game
