/*
 * Carries one reward from its source to a landing point and pays it through the callback it was
 * given. `fly` animates position and scale together and ends in a short squash. `addToParent` then
 * arms a tap and a timer, which both lead to `eventTapDrop`, and the first to arrive wins.
 */
#include "game/objects/views/Drop.h"

#include "game/core/Shortcuts.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr double FLIGHT_SECONDS = 11.0 / FRAMES_PER_SECOND;
constexpr double SQUASH_SECONDS = 0.1;
constexpr double SHORTEST_WAIT = 10;

// Screen y grows downwards, so this point lies 50 to 150 pixels higher.
Point somewhereAbove(Point point) {
    return {point.x, point.y - 50 - 100 * randomReal()};
}

// The four weights sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the curve is drawn
// towards the two middle points without touching them.
Point bezier(const std::array<Point, 4>& points, double t) {
    const double u = 1 - t;
    return points[0] * (u * u * u) + points[1] * (3 * t * u * u) + points[2] * (3 * t * t * u) +
           points[3] * (t * t * t);
}

} // namespace

Drop::Drop(const std::string& name, std::string type, int amount, std::function<void()> pay)
    : _type(std::move(type)), _amount(amount), _pay(std::move(pay)) {
    const auto picture = addBitmap(this, name, "drop");
    // Centres the picture on the origin, so that scaling and squashing work about its middle.
    picture->setXY(-picture->width() / 2, -picture->height() / 2);
}

void Drop::fly(Point from, Point to) {
    _landing = to;
    const auto advance = [this, curve = std::array{from, somewhereAbove(from), somewhereAbove(to), to}](double t) {
        setXY(bezier(curve, t));
        setScale(t);
    };
    // Puts the drop at its start with scale 0 at once, so it does not show at full size before the
    // first step of the tween.
    advance(0);
    tween(this, this, FLIGHT_SECONDS, Ease::Linear).value("flight", 0, 1, advance).onComplete([this] { squash(); });
}

void Drop::squash() {
    tween(this, this, SQUASH_SECONDS, Ease::Linear).scaleX(1.5).scaleY(0.5).onComplete([this] {
        tween(this, this, SQUASH_SECONDS, Ease::Linear).scale(1);
    });
}

void Drop::addToParent(Sprite* layer) {
    layer->addChild(this);
    addListener(PointerEvent::CLICK, this, &Drop::eventTapDrop);
    after(this, SHORTEST_WAIT * (1 + randomReal()), &Drop::eventTapDrop);
}

void Drop::eventTapDrop() {
    // The tap, the timer and a general collection can all end here; this check keeps a second call
    // from paying again.
    if (destroyed())
        return;
    // Gone before it pays, because paying can collect or throw drops in turn.
    destroy();
    _pay();
    if (TutorialManager::atStep("start", "starter_03"))
        TutorialManager::tm()->hideTutorialArrow();
}

} // namespace game
