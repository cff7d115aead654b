#pragma once

#include "game/Prelude.h"

namespace game {

class AnimatedObject;
class IsometricSquare;

/// Anything that the island draws above the ground. It knows its square, and the scene draws such things in the order
/// of their square's y less their `sortPos`.
class GameDisplayObject : public Sprite {
public:
    IsometricSquare* sector() const { return _sector; }
    virtual void setSector(IsometricSquare* square);

    double sortPos() const { return _sortPos; }
    void setSortPos(double offset) { _sortPos = offset; }

    /// The figure's own animation, or the effect of the work on an object.
    AnimatedObject* objectAnimation() const { return _objectAnimation; }
    void setObjectAnimation(AnimatedObject* animation);
    /// The loop of a finished animated decoration.
    AnimatedObject* completeObjectAnimation() const { return _completeObjectAnimation; }
    void setCompleteObjectAnimation(AnimatedObject* animation);

    Point position() const { return xy(); }
    void remove() { removeFromParent(); }

protected:
    void onDestroy() override;

    Ref<AnimatedObject> _objectAnimation;

private:
    Weak<IsometricSquare> _sector;
    Ref<AnimatedObject> _completeObjectAnimation;
    double _sortPos = 0;
};

} // namespace game
