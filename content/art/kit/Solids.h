#pragma once

// Things in space. x runs to the lower right, y to the lower left and z up. Nothing
// is sorted, so draw from back to front. The view is isometric unless a seenBy() says otherwise.

#include "kit/Canvas.h"

#include <optional>

namespace art {

struct Vec {
    double x = 0, y = 0, z = 0;
};
using Vecs = std::vector<Vec>;

constexpr Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec between(Vec a, Vec b, double t) {
    return a + (b - a) * t;
}
constexpr Vec up(double z) {
    return {0, 0, z};
}
double length(Vec v);
/// A level step: heading 0 is along x, 90 along y, and 45 straight towards the isometric viewer.
Vec towards(double heading, double distance);

/// A rectangle on the ground.
struct Plan {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr Plan grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    constexpr Vec centre(double z = 0) const { return {(x0 + x1) / 2, (y0 + y1) / 2, z}; }
    /// Back, right, front, left.
    Vecs corners(double z = 0) const { return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}; }
};
/// The square that reaches `half` from (x, y) on every side.
constexpr Plan about(double x, double y, double half) {
    return {x - half, y - half, x + half, y + half};
}

// Seeing

using Camera = std::function<Point(Vec)>;
constexpr Point iso(Vec p) {
    return {p.x - p.y, (p.x + p.y) / 2 - p.z};
}
/// Looks along -y from `eye`, so that x runs right. Things `focal` away keep their size; the horizon passes through
/// `vanishing`.
Camera perspective(Vec eye, double focal, Point vanishing);

Scope seenBy(Camera camera);
/// Moves, turns and scales the space of the block. Light stays where it is.
Scope placed(Vec origin, double heading = 0, double scale = 1);
/// Bends the space of the block: a leaning house, a listing ship.
Scope warped(std::function<Vec(Vec)> warp);
/// Where a point of the present space falls in the picture.
Point project(Vec p);
Path outline(const Vecs& corners, bool close = true);

/// Draws the shadows, cast and contact, that the solids of `draw` would throw on the ground. Two filters.
void castShadow(const Draw& draw, double opacity = .3);
/// True while castShadow() is at work, when detail may be left out.
bool castingShadow();

// Surfaces

/// Any surface, as a map from (u, v) in 0..1 to space: u runs across and v upwards. One material thus fits a wall, a
/// sagging roof, a tower or a hull.
class Patch {
public:
    explicit Patch(std::function<Vec(double u, double v)> shape);

    Vec point(double u, double v) const { return _shape(u, v); }
    Point operator()(double u, double v) const { return project(_shape(u, v)); }
    double width(double v = .3) const;
    double height() const;
    bool facesViewer(double u = .5, double v = .5) const;
    /// The tone() amount that the sun gives this point.
    double lit(double u = .5, double v = .5) const;

    Patch part(double u0, double v0, double u1, double v1) const;
    /// With u and v swapped.
    Patch transposed() const;
    /// With one tone() amount all over, whatever the sun says.
    Patch litAs(double light) const;

    Path cell(double u0 = 0, double v0 = 0, double u1 = 1, double v1 = 1, int pieces = 16) const;
    Path trace(Point fromUv, Point toUv) const;
    Path row(double v) const { return trace({0, v}, {1, v}); }
    Path column(double u) const { return trace({u, 0}, {u, 1}); }
    /// Flat art (a door, a window, an emblem) lies on the surface with its origin at (u, v).
    Scope decal(double u, double v, double scale = 1) const;

private:
    std::function<Vec(double, double)> _shape;
    std::optional<double> _light;
};

/// Corners: bottom left, bottom right, top right, top left.
Patch quad(Vec a, Vec b, Vec c, Vec d);
/// Upright, from a at its lower left to b at its lower right.
Patch wall(Vec a, Vec b, double height);
Patch level(Plan plan, double z);
/// The half of a round solid that the isometric viewer sees; the radius is a function of v.
Patch lathe(Vec base, double height, std::function<double(double v)> radius);
Patch drum(Vec base, double height, double radius, double topRadius = 0);
/// Like lathe(), for cones and domes, of which more than half shows.
Patch cone(Vec base, double height, std::function<double(double v)> radius);
/// The visible half of a round solid on any axis, from a (v = 0) to b: a log, a gun, a cask on its side.
Patch roller(Vec a, Vec b, std::function<double(double v)> radius);
/// Flat art stands at right angles to the axis: a wheel, the end of a log.
Scope across(Vec centre, Vec axis);
/// Whether the direction points to the viewer's side.
bool pointsAtViewer(Vec direction);
/// A level circle.
Path disc(Vec centre, double radius);

// Materials. Sizes are those of one plank, stone or shingle.

using Material = std::function<void(const Patch&)>;
Material painted(Colour c);
Material planks(Colour c, double size = 8, double length = 70);
/// Planks stood on end.
Material boards(Colour c, double size = 8);
/// Round timbers, lying, or standing as canes.
Material logs(Colour c, double size = 9);
Material canes(Colour c, double size = 5);
Material stones(Colour c = STONE, double size = 9);
Material bricks(Colour c = "#cf6a44", double size = 5.5);
Material plaster(Colour c = PLASTER);
Material shingles(Colour c = RED, double size = 10);
/// Half-round clay tiles in runs.
Material pantiles(Colour c, double size = 8);
/// Metal with standing seams.
Material sheeting(Colour c, double size = 10);
Material thatch(Colour c = STRAW, int rows = 4);
Material stripes(Colour a, Colour b, int count);
/// Shades a wall under its eaves and along the ground; both are shares of its height.
void occlude(const Patch& p, double top = .4, double bottom = .15);

// Solids

void beam(Vec a, Vec b, double width = 5, Colour c = OAK);

/// The sunny wall, which faces along y, and the shaded one, which faces along x.
struct Walls {
    Patch left, right;
};
/// The walls of a box that is wider by `flare` at the top.
Walls block(Plan plan, double z0, double z1, const Material& material, double flare = 0);
/// A box with a lid, of the same material unless another is given.
Walls slab(Plan plan, double z0, double z1, const Material& material, const Material& lid = {});

enum Axis { ALONG_X, ALONG_Y };
struct RoofStyle {
    Material cover;
    Colour trim = OAK;
    double eave = 10;
};
struct Gable {
    Patch end, slope;
};
/// A swaybacked, bell-sloped roof over the plan, whose gable wall is made of `end`.
Gable gable(Plan plan, double z, double rise, Axis ridge, const RoofStyle& style, const Material& end);
/// A four-sided roof that closes to a ridge or a point, or, with an `inset`, stops that far in.
Walls hip(Plan plan, double z, double rise, const RoofStyle& style, double inset = 0);

} // namespace art
