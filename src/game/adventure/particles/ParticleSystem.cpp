/*
 * Flies an object along a randomly shaped curve as a chain of short linear tweens, with the spark
 * trail kept on its centre. `start` works out the points, then `flyStep` runs one tween at a time
 * and is called again when that tween completes, until the points run out and `finish` clears up.
 */
#include "game/adventure/particles/ParticleSystem.h"

#include "game/adventure/Bezier.h"
#include "game/adventure/particles/ParticleEvent.h"
#include "game/core/Constants.h"

namespace game {

ParticleSystem::ParticleSystem(Sprite* parent, int numParticles)
    : _parent(parent), _trail(numParticles, Constants::HOFD_PARTICLE_LIFE_TIME) {}

void ParticleSystem::start(DisplayObject* object, Point from, Point to, double time, double timeStep) {
    const auto acrossUpTo = [](double limit) { return std::min<double>(randomReal() * limit, stage().stageWidth()); };
    const Point first{acrossUpTo(Constants::DEFAULT_WIDTH), randomReal() * Constants::DEFAULT_HEIGHT};
    const Point second{acrossUpTo(Constants::DEFAULT_HEIGHT), (to.y - from.y) * (1 + randomReal())};
    _curve = Bezier::innerPoints({from, first, second, to}, timeStep);
    _stepTime = time * timeStep;

    _object = object;
    _object->setXY(from);
    _trail.start(*_parent, _object->boundsInParent().center(), Constants::HOFD_PARTICLE_MAX_INIT_TIME);
    _parent->addChild(_object);
    dispatch(ParticleEvent(ParticleEvent::STARTED));
    // Comes after STARTED, because a curve with no inner points goes straight to `finish`.
    flyStep(0);
}

void ParticleSystem::flyStep(std::size_t step) {
    if (step == _curve.size()) {
        finish();
        return;
    }
    tween(this, _object, _stepTime, Ease::Linear)
        .xy(_curve[step].x, _curve[step].y)
        .onUpdate([this] { update(); })
        .onComplete([this, step] { flyStep(step + 1); });
}

void ParticleSystem::update() {
    _trail.moveTo(_object->boundsInParent().center());
    dispatch(ParticleEvent(ParticleEvent::UPDATING, _object->xy()));
}

void ParticleSystem::finish() {
    _object->setVisible(false);
    _object->removeFromParent();
    // Cleared before FINISHED goes out, so a listener already finds `isActive` false.
    _object = nullptr;
    _trail.stop();
    dispatch(ParticleEvent(ParticleEvent::FINISHED));
}

void ParticleSystem::onDestroy() {
    _trail.destroy();
    EventDispatcher::onDestroy();
}

} // namespace game
