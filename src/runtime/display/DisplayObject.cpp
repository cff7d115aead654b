/*
 * Works out where an object stands from its place, scale, rotation, turn and scroll rectangle.
 * `matrix()` combines them and `globalMatrix()` multiplies the matrices up to the root; bounds and
 * point conversions build on these two. Matrices are computed anew at each call, so a change to a
 * parent needs no notice to its children.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Application.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Rasterizer.h"
#include "runtime/display/Surface.h"

#include <numbers>

namespace rt {

namespace {

/// How far the eye is from a turned object, in the object's own units.
constexpr double EYE_DISTANCE = 600;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The bottom row gives the divisor that makes far parts smaller. With `turn.y` at 30, the
// viewpoint at 0 and x = 120, the divisor is 1 - 0.5 * 120 / 600 = 0.9, so x lands at about 104 /
// 0.9 = 115. The origin stays in place for any viewpoint.
Matrix perspectiveTurn(Point turn, Point viewpoint) {
    // Whole and half turns lie flat. Keeping them exact keeps their pictures sharp.
    const auto sine = [](double degrees) { return std::fmod(degrees, 180) == 0 ? 0 : std::sin(radians(degrees)); };
    const double cosX = std::cos(radians(turn.x));
    const double cosY = std::cos(radians(turn.y));
    const double depthPerX = -sine(turn.y) / EYE_DISTANCE;
    const double depthPerY = sine(turn.x) * cosY / EYE_DISTANCE;
    return {{cosY + viewpoint.x * depthPerX, sine(turn.x) * sine(turn.y) + viewpoint.x * depthPerY, 0,
             viewpoint.y * depthPerX, cosX + viewpoint.y * depthPerY, 0, depthPerX, depthPerY, 1}};
}

} // namespace

DisplayObject::~DisplayObject() {
    // Gives back the count held on the mask, which would otherwise go on being treated as one.
    setMask(nullptr);
}

void DisplayObject::setWidth(double width) {
    // `copysign` keeps a mirrored object mirrored: 50 wide at scale -1, a width of 100 gives scale
    // -2. Even a width of 0 keeps the sign for the next call.
    if (const double own = localBounds().width; own > 0)
        _scale.x = std::copysign(std::max(width, 0.0) / own, _scale.x);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        _scale.y = std::copysign(std::max(height, 0.0) / own, _scale.y);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setMask(DisplayObject* mask) {
    // A count rather than a flag, because several objects may share one mask.
    if (_mask)
        --_mask->_maskedObjects;
    _mask = mask;
    if (_mask)
        ++_mask->_maskedObjects;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

bool DisplayObject::isOnStage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return dynamic_cast<const Stage*>(top) != nullptr;
}

// The rightmost factor acts first: scroll shift, turn, scale, rotation, then position. At x = 10
// with scale 2 and a scroll rectangle from 5, content at 8 lands at (8 - 5) * 2 + 10 = 16.
Matrix DisplayObject::matrix() const {
    Matrix result{{_scale.x, 0, _position.x, 0, _scale.y, _position.y, 0, 0, 1}};
    if (_rotation != 0) {
        const double cosine = std::cos(radians(_rotation));
        const double sine = std::sin(radians(_rotation));
        result.m = {
            cosine * _scale.x, -sine * _scale.y, _position.x, sine * _scale.x, cosine * _scale.y, _position.y, 0, 0, 1};
    }
    if (_turn != Point())
        result = result * perspectiveTurn(_turn, _viewpoint);
    if (_scrollRect)
        result = result * Matrix::translation(-_scrollRect->x, -_scrollRect->y);
    return result;
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _parent->globalMatrix() * matrix() : matrix();
}

// Needs a mask to be set. A mask elsewhere in the tree is taken up to the root and back down into
// this object's parent; if that parent cannot be inverted, root coordinates are used.
Matrix DisplayObject::maskMatrix() const {
    if (!_mask->_parent || _mask->_parent == _parent)
        return _mask->matrix();
    const Matrix fromRoot = _parent ? _parent->globalMatrix().inverted().value_or(Matrix()) : Matrix();
    return fromRoot * _mask->globalMatrix();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().map(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    // An object scaled to 0 has no inverse, and then every point reads as the origin.
    const std::optional<Matrix> inverse = globalMatrix().inverted();
    return inverse ? inverse->map(global) : Point();
}

Point DisplayObject::pointer() const {
    return globalToLocal(stage().pointerPosition());
}

std::optional<Rect> DisplayObject::boundsUnder(const Matrix& transform) const {
    // The scroll rectangle replaces the content's box, even where it is larger.
    return _scrollRect ? transform.map(*_scrollRect) : contentBounds(transform);
}

Rect DisplayObject::boundsInParent() const {
    return boundsUnder(matrix()).value_or(Rect{x(), y(), 0, 0});
}

Rect DisplayObject::globalBounds() const {
    const Matrix transform = globalMatrix();
    return boundsUnder(transform).value_or(transform.map(Rect()));
}

Image DisplayObject::toImage(int width, int height, const Matrix& transform) const {
    if (width <= 0 || height <= 0)
        return {};
    const DrawList list = Painter::flatten(*this, transform, {0, 0, 1.0 * width, 1.0 * height});
    return Image(std::make_shared<Surface>(rasterize(list, width, height)));
}

bool DisplayObject::covers(Point local) const {
    return localBounds().contains(local);
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::unlink() {
    removeFromParent();
    setMask(nullptr);
    EventDispatcher::unlink();
}

} // namespace rt
