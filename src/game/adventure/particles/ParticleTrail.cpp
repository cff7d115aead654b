/*
 * Drives a pool of sparks as one by passing each call on to every spark. The pool is filled once
 * in the constructor and then only restarted.
 */
#include "game/adventure/particles/ParticleTrail.h"

#include "game/core/GameManager.h"

namespace game {

ParticleTrail::ParticleTrail(int count, double lifeTime) {
    for (int i = 0; i < count; ++i)
        _particles.push_back(make<HintParticle>(lifeTime));
}

void ParticleTrail::start(Sprite& parent, Point emitter, double maxDelay) {
    // Placed before they are added, so that no spark joins the parent still holding the last
    // flight's emitter.
    moveTo(emitter);
    for (HintParticle* particle : _particles) {
        parent.addChild(particle);
        particle->init(randomReal() * maxDelay);
    }
}

void ParticleTrail::moveTo(Point emitter) {
    for (HintParticle* particle : _particles)
        particle->setPoint(emitter);
}

void ParticleTrail::setTint(Color tint) {
    for (HintParticle* particle : _particles)
        particle->setTintColor(tint);
}

void ParticleTrail::stop() {
    for (HintParticle* particle : _particles)
        particle->stop();
}

void ParticleTrail::destroy() {
    GameManager::destroyVectors(_particles);
}

} // namespace game
