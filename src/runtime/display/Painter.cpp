/*
 * Walks a display tree and writes it down as a flat list of quads in output coordinates, with
 * markers round masked content. The current state holds the transform, clip, alpha and tint
 * gathered on the way down; painting a child saves it, adds the child's own and puts it back, so
 * siblings do not affect each other. Objects are asked to paint themselves and call back with
 * images or further children.
 */
#include "runtime/display/Painter.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Surface.h"

#include <algorithm>

namespace rt {

namespace {

/// Triangles are textured without perspective, so a turned picture is cut into this many pieces each way.
constexpr int PERSPECTIVE_PIECES = 8;
/// Below this scale the halved picture looks better than the whole one.
constexpr double HALVE_BELOW = 0.55;
constexpr int MOST_REDUCTIONS = 4;
constexpr double FAINTEST = 0.5 / 255;

// Each halving doubles the scale that is left: 0.2 becomes 0.4 and then 0.8, which makes two
// reductions. The cap also ends the loop for scale 0.
int reductionsFor(double scale) {
    int reductions = 0;
    for (; scale < HALVE_BELOW && reductions < MOST_REDUCTIONS; scale *= 2)
        ++reductions;
    return reductions;
}

/// Moves a picture that is shown at its own size onto whole pixels, where it stays sharp.
bool snapToPixels(std::array<Point, 4>& corners, const Image& image) {
    const Point extent = corners[2] - corners[0];
    // Absolute values let a flipped picture qualify; its extent keeps the sign below.
    if (std::abs(std::abs(extent.x) - image.width()) > 0.05 || std::abs(std::abs(extent.y) - image.height()) > 0.05)
        return false;
    const Point first{std::floor(corners[0].x + 0.5), std::floor(corners[0].y + 0.5)};
    const Point last = first + Point{std::round(extent.x), std::round(extent.y)};
    corners = {first, {last.x, first.y}, last, {first.x, last.y}};
    return true;
}

/// Keeps the filter from reaching into the neighbouring cells of a sheet.
Rect insetByHalfAPixel(const Rect& source) {
    // The inset follows the sign of the size, so a mirrored source also shrinks inward: x = 90
    // with width -20 becomes 89.5 with -19.
    const double dx = std::copysign(0.5, source.width);
    const double dy = std::copysign(0.5, source.height);
    return {source.x + dx, source.y + dy, source.width - 2 * dx, source.height - 2 * dy};
}

Rect pieceOf(const Rect& whole, int column, int row) {
    const double width = whole.width / PERSPECTIVE_PIECES;
    const double height = whole.height / PERSPECTIVE_PIECES;
    return {whole.x + column * width, whole.y + row * height, width, height};
}

} // namespace

// Only the root's content, scroll rectangle and tint count. Its own matrix, alpha, visibility and
// mask are not applied; `transform` takes the place of the matrix.
DrawList Painter::flatten(const DisplayObject& root, const Matrix& transform, const Rect& output) {
    Painter painter;
    painter._state = {transform, output};
    painter._state.tint = root._tint;
    painter.paintContent(root);
    return std::move(painter._list);
}

void Painter::paintChild(const DisplayObject& child) {
    // The comparison is negated so that an alpha that is not a number is skipped too.
    if (!child._visible || child._maskedObjects > 0 || !(child._alpha * _state.alpha >= FAINTEST))
        return;

    const State outer = _state;
    _state.transform = outer.transform * child.matrix();
    _state.alpha *= std::min(child._alpha, 1.0);
    // The outermost tint wins: a child's own counts only when none was inherited.
    if (!_state.tint)
        _state.tint = child._tint;

    // The mask's matrix is combined with the parent's transform, not with the child's, which is
    // already in the state.
    if (child._mask)
        paintThroughMask(child, outer.transform * child.maskMatrix());
    else
        paintContent(child);
    _state = outer;
}

void Painter::paintContent(const DisplayObject& object) {
    if (object._scrollRect)
        _state.clip = _state.clip.intersection(_state.transform.map(*object._scrollRect));
    if (!_state.clip.empty())
        object.paint(*this);
}

void Painter::paintThroughMask(const DisplayObject& object, const Matrix& maskTransform) {
    const DisplayObject& mask = *object._mask;
    // The clip shrinks to the mask's bounds before any marker is written, so leaving early cannot
    // leave a marker unmatched.
    _state.clip = _state.clip.intersection(maskTransform.map(mask.localBounds()));
    if (_state.clip.empty())
        return;

    const auto* shape = dynamic_cast<const Shape*>(&mask);
    // An upright rectangle fills its own bounds, so the clip alone does the masking and no layers
    // are needed.
    if (shape && shape->kind() == Shape::Kind::Rectangle && maskTransform.isAxisAligned()) {
        paintContent(object);
        return;
    }

    _list.emplace_back(Masking::BeginContent);
    paintContent(object);
    _list.emplace_back(Masking::BeginMask);
    // The mask starts with full alpha and no tint; the object's own fading is already in its
    // content. The caller restores the state.
    _state = {maskTransform, _state.clip};
    paintContent(mask);
    _list.emplace_back(Masking::End);
}

void Painter::draw(const Image& image, const Rect& area) {
    if (!image || !shows(area))
        return;
    const Surface& surface = *image.surface();
    if (surface.fill() && surface.fill()->a == 0)
        return;

    Quad quad{image.surface(), 0, image.source(), cornersOf(area), _state.clip, _state.alpha, _state.tint};
    const bool sharp = _state.transform.isAxisAligned() && snapToPixels(quad.corners, image);
    // A surface of one colour gives the same sample everywhere, so it needs neither halving nor an
    // inset.
    if (!sharp && !surface.fill()) {
        // The axis that is shrunk less decides, which keeps its detail: 200 x 100 shown at 50 x 40
        // has scale 0.4 and is halved once.
        quad.reductions = reductionsFor(std::max(distance(quad.corners[0], quad.corners[1]) / image.width(),
                                                 distance(quad.corners[0], quad.corners[3]) / image.height()));
        if (image.width() < surface.width() || image.height() < surface.height())
            quad.source = insetByHalfAPixel(quad.source);
    }
    // Shares of the surface's size stay valid at each reduction.
    quad.source = {quad.source.x / surface.width(), quad.source.y / surface.height(),
                   quad.source.width / surface.width(), quad.source.height / surface.height()};

    if (_state.transform.isAffine())
        _list.emplace_back(std::move(quad));
    else
        drawInPerspective(quad, area);
}

void Painter::drawInPerspective(const Quad& whole, const Rect& area) {
    for (int row = 0; row < PERSPECTIVE_PIECES; ++row) {
        for (int column = 0; column < PERSPECTIVE_PIECES; ++column) {
            Quad piece = whole;
            piece.source = pieceOf(whole.source, column, row);
            // The corners are mapped anew for each piece, because perspective does not space them
            // evenly between the outer four.
            piece.corners = cornersOf(pieceOf(area, column, row));
            _list.emplace_back(std::move(piece));
        }
    }
}

// Clockwise from the top left in local coordinates. Snapping, the edge lengths in draw and the
// rasterizer rely on this order.
std::array<Point, 4> Painter::cornersOf(const Rect& area) const {
    const Matrix& transform = _state.transform;
    return {transform.map(area.topLeft()), transform.map(Point{area.right(), area.y}),
            transform.map(Point{area.right(), area.bottom()}), transform.map(Point{area.x, area.bottom()})};
}

bool Painter::shows(const Rect& area) const {
    const Rect box = _state.transform.map(area);
    // A transform that yields an infinity or no number makes the sum not finite, and the area is
    // dropped.
    return std::isfinite(box.right() + box.bottom()) && box.intersects(_state.clip);
}

double Painter::scale() const {
    const auto corners = cornersOf({0, 0, 1, 1});
    return std::max(distance(corners[0], corners[1]), distance(corners[0], corners[3]));
}

} // namespace rt
