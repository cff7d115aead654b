#include "game/minigames/memory/ExplosionParticle.h"

#include "game/core/Constants.h"

namespace game {
namespace {

/// Smaller than the sparks of a trail, or the fifty of a ring would melt into one.
constexpr double START_SCALE = 0.2;
constexpr double GROWTH = 1.5;

} // namespace

ExplosionParticle::ExplosionParticle(Point from, Point distance)
    : HintParticle(Constants::MG_0_EXPLOSION_TIME), _distance(distance) {
    setScale(START_SCALE);
    setPoint(from);
}

void ExplosionParticle::start() {
    appearAt(_ptPoint);
    const Point to = _ptPoint + _distance;
    tween(this, this, _lifeTime, Ease::Linear)
        .alpha(0)
        .scale(scaleX() * GROWTH)
        .value("xPos", _ptPoint.x, to.x, [this](double value) { setXPos(value); })
        .value("yPos", _ptPoint.y, to.y, [this](double value) { setYPos(value); })
        .onComplete([this] { finish(); });
}

} // namespace game
