#pragma once

#include "game/Prelude.h"
#include "game/island/GridPoint.h"

namespace game {

class AnimatedObject;

/// One wave breaking on a shoreline square. It flags that square while it lives and destroys itself when its animation
/// has ended.
class Waves : public Object {
public:
    Waves(AnimatedObject* animation, GridPoint position, Point worldPosition);

    void addToParent(Sprite* container);
    void start();

    GridPoint position() const { return _position; }
    Point worldPosition() const { return _worldPosition; }
    /// Null once the wave is over.
    AnimatedObject* animatedObject() const { return _animatedObject; }

protected:
    void onDestroy() override;

private:
    void flagSquare(bool wave) const;

    Ref<AnimatedObject> _animatedObject;
    GridPoint _position;
    Point _worldPosition;
};

} // namespace game
