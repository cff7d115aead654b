#include "kit/Solids.h"

#include "kit/Kit.h"

namespace art {
namespace {

constexpr Vec SUNWARD{-.38, .58, .72};
/// Between the shadow of grass and that of sand, since buildings stand on both.
constexpr Colour SHADOW = "#1e3658";

struct View {
    Camera camera = iso;
    std::function<Vec(Vec)> warp = [](Vec p) { return p; };
    bool shadow = false;
};
thread_local View view;

Scope viewing(View next) {
    std::swap(view, next);
    return Scope([former = std::move(next)] { view = former; });
}

/// Negative where u runs to the right of v in the picture.
double winding(const Patch& p, double u, double v) {
    const Point a = p(u + .01, v) - p(u, v), b = p(u, v + .01) - p(u, v);
    return a.x * b.y - a.y * b.x;
}

Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec unit(Vec v) {
    return v * (1 / max(1e-9, length(v)));
}

/// The direction, in the present space, along which a point comes nearer without moving in the picture.
Vec sightline(Vec from) {
    const Point o = project(from), x = project(from + Vec{1, 0, 0}) - o, y = project(from + Vec{0, 1, 0}) - o,
                z = project(from + up(1)) - o;
    return unit(cross({x.x, y.x, z.x}, {x.y, y.y, z.y}));
}

} // namespace

double length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

Vec towards(double heading, double distance) {
    const Point step = polar(distance, heading);
    return {step.x, step.y, 0};
}

Camera perspective(Vec eye, double focal, Point vanishing) {
    return [=](Vec p) { return vanishing + Point{p.x - eye.x, eye.z - p.z} * (focal / max(1.0, eye.y - p.y)); };
}

Scope seenBy(Camera camera) {
    return viewing({std::move(camera), view.warp, view.shadow});
}

Scope warped(std::function<Vec(Vec)> warp) {
    return viewing({view.camera, [outer = view.warp, warp](Vec p) { return outer(warp(p)); }, view.shadow});
}

Scope placed(Vec origin, double heading, double scale) {
    const Vec alongX = towards(heading, scale), alongY = towards(heading + 90, scale);
    return warped([=](Vec p) { return origin + alongX * p.x + alongY * p.y + up(p.z * scale); });
}

Point project(Vec p) {
    return view.camera(view.warp(p));
}

Path outline(const Vecs& corners, bool close) {
    Points points;
    for (Vec corner : corners)
        points.push_back(project(corner));
    return poly(points, close);
}

void castShadow(const Draw& draw, double opacity) {
    // Shadows shorten with height, so that a tower's stays near its own plot.
    const Camera sun = [camera = view.camera](Vec p) {
        const double reach = 62 * (1 - std::exp(-max(0.0, p.z) / 150));
        return camera({p.x + reach * .72, p.y - reach * .3, 0});
    };
    const Camera sky = [camera = view.camera](Vec p) { return camera({p.x, p.y, 0}); };
    WITH(silhouette(1.8, opacity, SHADOW), viewing({sun, view.warp, true}))
        draw();
    WITH(silhouette(3.5, opacity * .5, SHADOW), viewing({sky, view.warp, true}))
        draw();
}

bool castingShadow() {
    return view.shadow;
}

Patch::Patch(std::function<Vec(double, double)> shape) : _shape(std::move(shape)) {}

double Patch::width(double v) const {
    double sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += length(_shape((i + 1) / 8.0, v) - _shape(i / 8.0, v));
    return sum;
}

double Patch::height() const {
    return length(_shape(.5, .5) - _shape(.5, 0)) + length(_shape(.5, 1) - _shape(.5, .5));
}

bool Patch::facesViewer(double u, double v) const {
    return winding(*this, u, v) < 0;
}

double Patch::lit(double u, double v) const {
    if (_light)
        return *_light;
    u = clamp(u, .01, .98);
    v = clamp(v, .01, .95);
    const Vec o = view.warp(_shape(u, v)), a = view.warp(_shape(u + .01, v)) - o, b = view.warp(_shape(u, v + .01)) - o;
    const double facing = dot(unit(cross(a, b)), SUNWARD);
    return (facesViewer(u, v) ? -facing : facing) * .56 - .23;
}

Patch Patch::part(double u0, double v0, double u1, double v1) const {
    Patch piece = *this;
    piece._shape = [=, whole = _shape](double u, double v) { return whole(lerp(u0, u1, u), lerp(v0, v1, v)); };
    return piece;
}

Patch Patch::transposed() const {
    Patch turned = *this;
    turned._shape = [whole = _shape](double u, double v) { return whole(v, u); };
    return turned;
}

Patch Patch::litAs(double light) const {
    Patch same = *this;
    same._light = light;
    return same;
}

Path Patch::cell(double u0, double v0, double u1, double v1, int pieces) const {
    const Point corners[] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}};
    Points points;
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < pieces; ++i) {
            const Point uv = lerp(corners[side], corners[side + 1], static_cast<double>(i) / pieces);
            points.push_back((*this)(uv.x, uv.y));
        }
    return poly(points);
}

Path Patch::trace(Point fromUv, Point toUv) const {
    Points points;
    for (double t : steps(16)) {
        const Point uv = lerp(fromUv, toUv, t);
        points.push_back((*this)(uv.x, uv.y));
    }
    return poly(points, false);
}

Scope Patch::decal(double u, double v, double scale) const {
    const Point origin = (*this)(u, v);
    return mapped(origin, ((*this)(u + 1 / width(v), v) - origin) * scale,
                  (origin - (*this)(u, v + 1 / height())) * scale);
}

Patch quad(Vec a, Vec b, Vec c, Vec d) {
    return Patch([=](double u, double v) { return between(between(a, b, u), between(d, c, u), v); });
}

Patch wall(Vec a, Vec b, double height) {
    return quad(a, b, b + up(height), a + up(height));
}

Patch level(Plan plan, double z) {
    const Vecs c = plan.corners(z);
    return quad(c[3], c[2], c[1], c[0]);
}

Patch lathe(Vec base, double height, std::function<double(double)> radius) {
    return Patch(
        [=](double u, double v) { return base + towards(135 - 180 * u, radius(clamp(v, 0.0, 1.0))) + up(height * v); });
}

Patch drum(Vec base, double height, double radius, double topRadius) {
    return lathe(base, height, [=](double v) { return lerp(radius, topRadius > 0 ? topRadius : radius, v); });
}

Patch cone(Vec base, double height, std::function<double(double)> radius) {
    return Patch([=](double u, double v) {
        const double on = clamp(v, .01, .99), slope = (radius(on + .01) - radius(on - .01)) / (.02 * height);
        const double seen = std::acos(clamp(slope / std::sqrt(2.0), -.97, .97)) * 180 / PI;
        const double r = radius(clamp(v, 0.0, 1.0)) + slope * height * min(v, 0.0);
        return base + towards(45 + seen * (1 - 2 * u), r) + up(height * v);
    });
}

Patch roller(Vec a, Vec b, std::function<double(double)> radius) {
    const Vec side = unit(cross(b - a, sightline(a))), near = unit(cross(side, b - a));
    return Patch([=](double u, double v) {
        return between(a, b, v) + (side * std::cos(PI * u) + near * std::sin(PI * u)) * radius(clamp(v, 0.0, 1.0));
    });
}

Scope across(Vec centre, Vec axis) {
    const Vec right = unit(cross(axis, up(1))), down = unit(cross(axis, right));
    const Point origin = project(centre);
    return mapped(origin, project(centre + right) - origin, project(centre + down) - origin);
}

bool pointsAtViewer(Vec direction) {
    return dot(direction, sightline({})) > 0;
}

Path disc(Vec centre, double radius) {
    Vecs rim;
    for (double heading : range(0, 360, 10))
        rim.push_back(centre + towards(heading, radius));
    return outline(rim);
}

void beam(Vec a, Vec b, double width, Colour c) {
    tube(outline({a, b}, false), c, width, .7);
}

Walls block(Plan plan, double z0, double z1, const Material& material, double flare) {
    const Vecs low = plan.corners(z0), top = plan.grown(flare).corners(z1);
    auto side = [&](int from) { return quad(low[from], low[(from + 3) % 4], top[(from + 3) % 4], top[from]); };
    for (int from = 0; from < 4; ++from)
        if (castingShadow() || side(from).facesViewer())
            material(side(from));
    return {side(3), side(2)};
}

Walls slab(Plan plan, double z0, double z1, const Material& material, const Material& lid) {
    const Walls walls = block(plan, z0, z1, material);
    (lid ? lid : material)(level(plan, z1));
    return walls;
}

Gable gable(Plan plan, double z, double rise, Axis ridge, const RoofStyle& style, const Material& end) {
    const Plan p = ridge == ALONG_X ? plan : Plan{plan.y0, plan.x0, plan.y1, plan.x1};
    auto place = [ridge](double a, double b, double h) { return ridge == ALONG_X ? Vec{a, b, h} : Vec{b, a, h}; };
    const double eave = style.eave, middle = (p.y0 + p.y1) / 2, half = (p.y1 - p.y0) / 2, overhang = eave * .65;
    const double sag = min(7.0, (p.x1 - p.x0) / 16), trim = clamp(half / 8, 3.0, 5.5);
    auto slope = [=](double side) {
        return Patch([=](double u, double v) {
            return place(
                lerp(p.x0 - overhang, p.x1 + overhang, u) + (u - .5) * sag * v, middle + side * (half + eave) * (1 - v),
                z - eave * .6 + (rise + eave * .6) * v * (.76 + .24 * v) - std::sin(PI * u) * sag * (.25 + .75 * v));
        });
    };
    const Patch back = slope(-1), front = slope(1);
    const Patch face([=](double u, double v) {
        return place(p.x1, middle + (ridge == ALONG_X ? 1 - 2 * u : 2 * u - 1) * half * (1 - v * .97),
                     z + rise * .92 * v);
    });
    // A low roof shows its far slope over the ridge.
    const bool farShows = rise < half * 1.1;
    if (farShows)
        style.cover(back);
    else
        fill(back.cell(), tone(style.trim, -.7));
    WITH(clipped(face.cell())) {
        end(wall(face.point(0, 0), face.point(1, 0), rise));
        for (double width : {2.4, 1.5})
            line(back.column(1) + front.column(1), SHADE, eave * width, .14);
    }
    tube(back.trace({1, 0}, {1, 1.08}), style.trim, trim, .8);
    style.cover(front);
    tube(front.trace({0, -.02}, {0, 1.06}), style.trim, trim * .7, .7);
    tube(front.trace({-.01, 1}, {1, 1}), style.trim, trim + .5, .8);
    tube(front.trace({1, -.03}, {1, 1.08}), style.trim, trim, .8);
    // Ornaments stand a little proud of the gable wall, or the barge boards would cut across them.
    const Vec proud = place(overhang * .6, 0, 0);
    return {wall(face.point(0, 0) + proud, face.point(1, 0) + proud, rise), front};
}

Walls hip(Plan plan, double z, double rise, const RoofStyle& style, double inset) {
    const Plan eaves = plan.grown(style.eave);
    const double reach = inset > 0 ? inset + style.eave : min(eaves.x1 - eaves.x0, eaves.y1 - eaves.y0) / 2 - .5;
    auto side = [=](int from) {
        return Patch([=](double u, double v) {
            const Vecs c = eaves.grown(-reach * v).corners(z - 2 + rise * v * (.62 + .38 * v));
            return between(c[from], c[(from + 3) % 4], u) - up(2.5 * std::sin(PI * u) * (1 - v));
        });
    };
    const Patch sunny = side(3), shaded = side(2);
    for (int far : {0, 1})
        if (castingShadow() || side(far).facesViewer(.5, .05))
            style.cover(side(far));
    style.cover(shaded);
    style.cover(sunny);
    tube(sunny.trace({0, -.04}, {0, 1}) + sunny.row(1) + shaded.row(1) + shaded.trace({1, -.04}, {1, 1}) +
             sunny.trace({1, -.04}, {1, 1}),
         style.trim, 3.6, .7);
    return {sunny, shaded};
}

} // namespace art
