/*
 * Runs a spark through repeated lives: a delay, then a tween that sinks, shrinks and fades it,
 * then either a new life at the emitter's current point or removal. The stop flag is read only
 * between lives, so a spark is not cut off midway.
 */
#include "game/adventure/particles/HintParticle.h"

#include "game/core/Shortcuts.h"

namespace game {
namespace {

constexpr double SCALE = 0.4;
constexpr double LEAST_FALL = 25;
constexpr double FURTHER_FALL = 200;

double scatter(double extent) {
    // An extent of 20 gives whole offsets from -10 to 10.
    return std::trunc((randomReal() - 0.5) * extent);
}

} // namespace

HintParticle::HintParticle(double lifeTime) : _lifeTime(lifeTime) {
    add<Bitmap>(edge());
    _heart = add<Bitmap>(picture());
    ignoreInput();
    setScale(SCALE);
}

Image HintParticle::picture() {
    return imageOf("hint_paritcle", "gui");
}

Image HintParticle::edge() {
    return imageOf("hint_paritcle_edge", "gui");
}

void HintParticle::init(double initAfter) {
    // Ends any earlier life or wait, so that two never run at once.
    killTweens(this);
    cancelCalls(this);
    setScale(SCALE);
    setAlpha(0);
    _start = true;
    after(this, initAfter, &HintParticle::start);
}

void HintParticle::appearAt(Point center) {
    setAlpha(1);
    _heart->setTint(_tintColor);
    setXPos(center.x);
    setYPos(center.y);
}

void HintParticle::start() {
    appearAt(_ptPoint + Point{scatter(width()), scatter(height())});
    tween(this, this, _lifeTime, Ease::Linear)
        .alpha(0)
        .scale(0)
        .value("yPos", y(), y() + LEAST_FALL + randomReal() * FURTHER_FALL, [this](double to) { setYPos(to); })
        .onComplete([this] { finish(); });
}

void HintParticle::finish() {
    // The tween left the scale at 0, and start measures width and height for its scatter.
    setScale(SCALE);
    if (_start)
        start();
    else
        removeFromParent();
}

} // namespace game
