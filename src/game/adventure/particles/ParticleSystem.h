#pragma once

#include "game/adventure/particles/ParticleTrail.h"

namespace game {

/// The burst of a find: carries an object along a random curve with a trail of sparks, then takes it off the screen.
/// It raises the notices of `ParticleEvent`.
class ParticleSystem : public EventDispatcher {
public:
    static constexpr double FLIGHT_TIME = 2;

    ParticleSystem(Sprite* parent, int numParticles);

    /// The curve is flown in straight steps, each `timeStep` of the whole.
    void start(DisplayObject* object, Point from, Point to, double time = FLIGHT_TIME, double timeStep = 0.01);
    bool isActive() const { return _object != nullptr; }

protected:
    void onDestroy() override;

private:
    void flyStep(std::size_t step);
    void update();
    void finish();

    Ref<Sprite> _parent;
    Ref<DisplayObject> _object;
    ParticleTrail _trail;
    std::vector<Point> _curve;
    double _stepTime = 0;
};

} // namespace game
