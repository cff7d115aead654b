/*
 * Moves the ship leg by leg: swimTo turns the key points into curve samples, and each finished
 * tween starts the next until the queue is empty, which raises the arrival event.
 */
#include "game/adventure/chart/GameMapShip.h"

#include "game/adventure/Bezier.h"
#include "game/core/GameEvent.h"

namespace game {
namespace {

/// Chart pixels a second.
constexpr double SPEED = 180;
constexpr double STEP_PER_DIAGONAL = 0.025;

} // namespace

GameMapShip::GameMapShip(const Image& picture, Point position) : _content(add<Sprite>()) {
    _content->add<Bitmap>(picture, Point{-picture.width() / 2.0, -picture.height() / 2.0});
    setXY(position);
    ignoreInput();
}

void GameMapShip::swimTo(const std::vector<Point>& keyPoints) {
    const std::vector<Point> samples = Bezier::calculateCurvePoints(keyPoints);
    _legs.assign(samples.begin(), samples.end());
    cuirseAnimation();
}

void GameMapShip::stopCuirse() {
    // Killing the tween matters as much as emptying the queue: its completion would find no legs
    // and report an arrival.
    killTweens(this);
    _legs.clear();
}

double GameMapShip::countStep() const {
    // A picture of 120 by 90 has a diagonal of 150 and so gives a stride of 3.75.
    return std::hypot(_content->width(), _content->height()) * STEP_PER_DIAGONAL;
}

void GameMapShip::cuirseAnimation() {
    if (_legs.empty()) {
        dispatch(Event(GameEvent::FINISHED, true));
        return;
    }
    const Point target = _legs.front();
    _legs.pop_front();
    face(target);
    tween(this, this, distance(xy(), target) / SPEED, Ease::Linear).xy(target.x, target.y).onComplete([this] {
        cuirseAnimation();
    });
}

void GameMapShip::face(Point target) {
    const int dx = toInt(x() - target.x);
    const int dy = toInt(y() - target.y);
    // Mostly upright legs keep the last facing, so the ship does not flip on small sideways
    // shifts.
    if (std::abs(dx) >= std::abs(dy))
        _content->setScaleX(dx >= 0 ? 1 : -1);
}

} // namespace game
