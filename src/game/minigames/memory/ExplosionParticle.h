#pragma once

#include "game/adventure/particles/HintParticle.h"

namespace game {

/// One spark of the ring that bursts from a found card. It flies out once, growing and fading, and then is gone.
class ExplosionParticle : public HintParticle {
public:
    ExplosionParticle(Point from, Point distance);

    void start() override;

private:
    Point _distance;
};

} // namespace game
