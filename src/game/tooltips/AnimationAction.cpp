/*
 * Each phase starts or stops the animation and then times itself, so that its end begins the
 * opposite phase.
 */
#include "game/tooltips/AnimationAction.h"

#include "game/core/Constants.h"
#include "game/core/graphics/AnimatedObject.h"

namespace game {

AnimationAction::AnimationAction(AnimatedObject* animation) : _animation(animation) {}

void AnimationAction::enterPhase(bool animated) {
    // Once the animation is gone no phase is started, which ends the alternation.
    if (!_animation)
        return;
    _animated = animated;
    if (animated)
        _animation->start();
    else
        _animation->stop();

    const int shortest = animated ? Constants::TT_ANIMATION_TIME : Constants::TT_STOP_TIME;
    start(shortest + randomBelow(shortest));
}

} // namespace game
