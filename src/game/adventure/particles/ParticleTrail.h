#pragma once

#include "game/adventure/particles/HintParticle.h"

namespace game {

/// A fixed set of sparks that share one emitter, made once and used again for every flight.
class ParticleTrail {
public:
    ParticleTrail(int count, double lifeTime);

    /// Each spark joins in after a random delay of up to `maxDelay` seconds.
    void start(Sprite& parent, Point emitter, double maxDelay);
    void moveTo(Point emitter);
    void setTint(Color tint);
    /// The sparks live out their lives.
    void stop();
    void destroy();

    const std::vector<Ref<HintParticle>>& particles() const { return _particles; }

private:
    std::vector<Ref<HintParticle>> _particles;
};

} // namespace game
