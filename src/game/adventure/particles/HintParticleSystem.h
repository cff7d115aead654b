#pragma once

#include "game/adventure/particles/ParticleTrail.h"

namespace game {

class AnimatedObject;

/// The hint: a bird and a glowing spark fly along a random curve to something still to be found, and the spark then
/// circles in on it. It raises the notices of `ParticleEvent`.
class HintParticleSystem : public EventDispatcher {
public:
    /// `hintAnimation` is the id of the bird's row in "Animations.xml".
    HintParticleSystem(Sprite* parent, const std::string& hintAnimation);

    void start(Point from, Point destination);
    bool isActive() const { return _hint->parent() != nullptr; }

protected:
    void onDestroy() override;

private:
    void flyStep(std::size_t step);
    /// `turn` is the degrees of one step, which also gives the direction.
    void circleStep(int step, double turn);
    void update();
    void finish();

    Ref<Sprite> _parent;
    Ref<Sprite> _hint;
    Ref<AnimatedObject> _clip;
    ParticleTrail _trail;
    std::vector<Point> _curve;
    Point _destination;
};

} // namespace game
