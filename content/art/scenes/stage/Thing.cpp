/*
 * Setters record how a drawing is posed, coloured and changed, and nothing is drawn until
 * drawBody() or drawShadow() runs. variant() copies the thing for one half of the picture and
 * applies the recorded change to that copy alone. Both drawing methods end in drawPlaced(), which
 * measures the posed drawing and moves its anchor onto the point. There is one slot for a change,
 * so a second call such as tilted() after resized() replaces the first.
 */
#include "scenes/stage/Thing.h"

#include "scenes/stage/Filters.h"

namespace art::scenes {
namespace {

constexpr Colour SHADOW = "#1c0c24";

} // namespace

Thing& Thing::turn(double degrees) {
    _turn += degrees;
    return *this;
}

Thing& Thing::flip() {
    _side = -_side;
    return *this;
}

Thing& Thing::hue(double degrees) {
    _hue += degrees;
    return *this;
}

Thing& Thing::tint(Colour colour, double amount) {
    _tint = colour;
    _tintAmount = amount;
    return *this;
}

Thing& Thing::lying(double squash) {
    _pose = Pose::LYING;
    _squash = squash;
    return *this;
}

Thing& Thing::hanging() {
    _pose = Pose::HANGING;
    return *this;
}

Thing& Thing::dangling() {
    _pose = Pose::DANGLING;
    return *this;
}

Thing& Thing::afloat() {
    _pose = Pose::AFLOAT;
    return *this;
}

Thing& Thing::pinned(Point corner) {
    _pin = corner;
    return *this;
}

Thing& Thing::added() {
    _added = true;
    return *this;
}

Thing& Thing::removed() {
    return becomes([](Thing& thing) { thing._absent = true; });
}

Thing& Thing::recoloured(double hueDegrees) {
    return becomes([=](Thing& thing) { thing.hue(hueDegrees); });
}

Thing& Thing::tilted(double degrees) {
    return becomes([=](Thing& thing) { thing.turn(degrees); });
}

Thing& Thing::reversed() {
    // The mirror acts inside the turn, so the turn is negated too: a thing at 14 degrees becomes
    // its true mirror image at -14.
    return becomes([](Thing& thing) { thing.flip()._turn *= -1; });
}

Thing& Thing::resized(double factor) {
    return becomes([=](Thing& thing) { thing._size *= factor; });
}

Thing& Thing::swapped(Draw other) {
    return becomes([=](Thing& thing) { thing._draw = other; });
}

Thing& Thing::becomes(std::function<void(Thing&)> change) {
    _change = std::move(change);
    return *this;
}

Thing Thing::variant(bool altered) const {
    Thing thing = *this;
    thing._absent = _added && !altered;
    if (altered && _change)
        _change(thing);
    return thing;
}

void Thing::drawPosed() const {
    // The drawing runs once to be measured and again to be drawn, and its random details must
    // agree.
    reseed("thing");
    WITH(at(0, 0, 1, _turn, _squash), mirrored(_side))
        fitted({-_size / 2, -_size / 2, _size, _size}, _draw);
}

void Thing::drawPlaced() const {
    const Box box = measure([this] { drawPosed(); });
    WITH(at(_point - Point{box.centre().x, _pose == Pose::HANGING || _pose == Pose::DANGLING ? box.y : box.bottom()}))
        drawPosed();
}

void Thing::drawBody() const {
    if (_absent)
        return;
    WITH(_tint ? tinted(_tint, _tintAmount) : Scope(), _hue != 0 ? hueShifted(_hue) : Scope())
        drawPlaced();
}

void Thing::drawShadow(std::optional<Point> fall) const {
    if (_absent || _pose == Pose::AFLOAT || _pose == Pose::DANGLING)
        return;
    if (stands()) {
        // A thing 60 wide gives half 30 and depth 7.8; beyond a width of about 85 the depth stays
        // at 11.
        const double half = measure([this] { drawPosed(); }).w / 2, depth = clamp(half * .26, 4., 11.);
        spot(_point.x + half * .1, _point.y - depth * .4, half * 1.15, depth, SHADOW, .5);
        spot(_point.x, _point.y - depth * .25, half * .75, depth * .5, SHADOW, .5);
    }
    if (!fall)
        return;
    // Only a wall takes the full fall. A standing thing's shadow shifts sideways alone, so it
    // keeps to the feet.
    const Point shift = _pose == Pose::HANGING ? *fall : Point{fall->x * .55, stands() ? 0 : 2.2};
    WITH(at(shift), silhouette(1.3, stands() ? .3 : .5, SHADOW))
        drawPlaced();
}

} // namespace art::scenes
