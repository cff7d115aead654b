#pragma once

#include "game/objects/countdowns/Action.h"

namespace game {

class AnimatedObject;

/// Makes a bubble play and rest by turns, for random lengths of time, so that an island full of them stays calm.
class AnimationAction : public Action {
public:
    explicit AnimationAction(AnimatedObject* animation);

private:
    void setUp() override { enterPhase(randomReal() > 0.5); }
    void finished() override { enterPhase(!_animated); }
    void enterPhase(bool animated);

    Weak<AnimatedObject> _animation;
    bool _animated = false;
};

} // namespace game
