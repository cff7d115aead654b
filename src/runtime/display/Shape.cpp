/*
 * Draws a rectangle or ellipse by stretching one prepared image over its area. A rectangle needs a
 * single pixel of its colour, while an ellipse gets a round disc that the stretching flattens.
 * Hits are computed from the geometry, so they do not depend on alpha.
 */
#include "runtime/display/Shape.h"

#include "runtime/base/Numbers.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Surface.h"

#include <algorithm>

namespace rt {

namespace {

constexpr int SMALLEST_DISC = 8;
constexpr int LARGEST_DISC = 1024;

/// A disc with a smooth edge, large enough to be stretched over `area`.
Image discFor(const Rect& area, Color color, double alpha) {
    // The longer side sets the size: 300 x 200 gets a disc of 300.
    const int side = std::clamp(toInt(std::max(area.width, area.height)), SMALLEST_DISC, LARGEST_DISC);
    const double radius = side / 2.0;
    Pixels disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The edge fades over one pixel, with half the alpha exactly on the radius.
            const double inside = radius - distance({x + 0.5, y + 0.5}, {radius, radius});
            disc.at(x, y) = Pixel::of(color, alpha * std::clamp(inside + 0.5, 0.0, 1.0));
        }
    }
    return Image(std::make_shared<Surface>(std::move(disc)));
}

} // namespace

Shape::Shape(Rect area, Color color, double alpha, Kind kind)
    : _area(area), _kind(kind),
      _fill(kind == Kind::Ellipse ? discFor(area, color, alpha) : Image::filled(1, 1, color, alpha)) {}

std::optional<Rect> Shape::contentBounds(const Matrix& transform) const {
    return transform.map(_area);
}

void Shape::paint(Painter& painter) const {
    painter.draw(_fill, _area);
}

bool Shape::covers(Point local) const {
    if (!_area.contains(local))
        return false;
    const Point offset = local - _area.center();
    // Dividing by the size turns the ellipse into a circle of radius 0.5: in a width of 200, an
    // offset of 100 is just inside.
    return _kind == Kind::Rectangle || Point{offset.x / _area.width, offset.y / _area.height}.length() <= 0.5;
}

} // namespace rt
