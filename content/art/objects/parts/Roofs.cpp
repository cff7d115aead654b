/*
 * Draws roofs, chimneys, domes, columns and parapets as painted layers, where later strokes cover
 * earlier ones. What rises through a slope asks planeOf() for the roof's height and lets
 * piercing() cut its two visible walls along it. Battlements put up the far merlons, run the
 * caller's drawing and then add the near merlons, so that whatever stands on the roof appears
 * between them. Smoke is handed to afterwards() instead of being painted in turn.
 */
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

/// The height of the roof's tangent plane at (u, v), anywhere near it.
std::function<double(Vec)> planeOf(const Patch& slope, double u, double v) {
    // The climb is measured over .1 of v, centred on the spot. With a climb of (0, -5, 4), a point
    // 10 further towards -y lies 4 * 50 / 25 = 8 higher. The slope needs some horizontal run, as
    // the square of that run is the divisor.
    const Vec origin = slope.point(u, v), climb = slope.point(u, v + .05) - slope.point(u, v - .05);
    return [=](Vec p) {
        return origin.z + climb.z * ((p.x - origin.x) * climb.x + (p.y - origin.y) * climb.y) /
                              (climb.x * climb.x + climb.y * climb.y);
    };
}

/// The two visible walls of a box that comes up through a roof.
Walls piercing(Plan plan, const std::function<double(Vec)>& roof, double top, const Material& material) {
    const Vecs c = plan.corners();
    auto side = [&](Vec a, Vec b) {
        // Each lower corner follows the roof but stops at `top`, so a wall whose back end meets
        // the roof at that height tapers to a triangle.
        const double zA = min(top, roof(a)), zB = min(top, roof(b)), low = min(zA, zB);
        // The material covers a full rectangle from the lower corner and is clipped to the slanted
        // shape, and callers get the rectangle to place a window on. The .01 keeps its height
        // above zero when both corners reach `top`.
        const Patch whole = wall(a + up(low), b + up(low), top - low + .01);
        WITH(clipped(outline({a + up(zA), b + up(zB), b + up(top), a + up(top)})))
            material(whole);
        line(outline({a + up(top), a + up(zA), b + up(zB), b + up(top)}, false), INK, .7, .7);
        return whole;
    };
    return {side(c[3], c[2]), side(c[2], c[1])};
}

void chimneyCap(Plan plan, double z, const Material& material) {
    slab(plan.grown(1.8), z, z + 4, material, painted("#d8d0c4"));
    fill(level(plan.grown(-1.4), z + 4).cell(), GLOOM);
    smoke(plan.centre(z + 6));
}

void merlon(Vec base, double heading, Colour c) {
    WITH(placed(base, heading))
        slab({-4, -2, 4, 2}, 0, 7, painted(tone(c, jit(.06))));
}

} // namespace

Patch leanTo(Plan plan, double high, double low, Axis fall, const Material& cover, Colour trim) {
    const Vecs top = plan.corners(high), eave = plan.corners(low);
    const Patch slope =
        fall == ALONG_Y ? quad(eave[3], eave[2], top[1], top[0]) : quad(eave[2], eave[1], top[0], top[3]);
    // The eave trim goes under the cover, the trim of the other three edges over it.
    tube(slope.row(-.02), trim, 3, .6);
    cover(slope);
    tube(slope.column(0) + slope.column(1) + slope.row(1), trim, 3, .6);
    return slope;
}

void dormer(const Patch& slope, double u, double v, const RoofStyle& style, const Material& face) {
    constexpr double HALF = 9, HEIGHT = 16;
    const Vec sill = slope.point(u, v), climb = slope.point(u, v + .1) - sill;
    const bool sunny = abs(climb.y) > abs(climb.x);
    // The run over which the roof rises by HEIGHT, so that the dormer's top meets the slope at its
    // back: a climb of 8 over a run of 10 gives 16 * 10 / 8 = 20. The slope has to rise with v.
    const double depth = HEIGHT * std::hypot(climb.x, climb.y) / climb.z;
    const Plan plan = sunny ? Plan{sill.x - HALF, sill.y - depth, sill.x + HALF, sill.y}
                            : Plan{sill.x - depth, sill.y - HALF, sill.x, sill.y + HALF};
    const Walls walls = piercing(plan, planeOf(slope, u, v), sill.z + HEIGHT, face);
    gable(plan, sill.z + HEIGHT, 12, sunny ? ALONG_Y : ALONG_X, {style.cover, style.trim, 3}, face);
    window(sunny ? walls.left : walls.right, .5, .56, NONE, .66);
}

void chimney(const Patch& slope, double u, double v, double height, const Material& material) {
    const Vec foot = slope.point(u, v);
    // The height counts from the roof at the middle of the shaft, so the downhill side shows more
    // than that.
    piercing(about(foot.x, foot.y, 5.5), planeOf(slope, u, v), foot.z + height, material);
    chimneyCap(about(foot.x, foot.y, 5.5), foot.z + height, material);
}

void stack(Plan plan, double z0, double z1, const Material& material, double taper) {
    block(plan, z0, z1, material, -taper);
    chimneyCap(plan.grown(-taper), z1, material);
}

void stovepipe(Vec base, double height) {
    const Vec top = base + Vec{3, -3, height};
    tube(outline({base, base + up(height * .4), top - up(height * .35), top}, false), "#69738a", 4, .6, BUTT);
    WITH(at(project(top)))
        form("M-5.500 0L0 -5L5.500 0Q0 2.500 -5.500 0Z", IRON, 1, .6);
    smoke(top + up(6), .6);
}

void smoke(Vec from, double size, Colour c) {
    // The values are captured as copies because the puffs are drawn after this call. At size 1 the
    // fourth puff sits 15.6 to the right and 19.5 up, at opacity .34.
    afterwards(from, [=] {
        for (double n : range(0, 4))
            fill(rounded(ring((n * 2.5 + n * n * .9) * size, -n * 6.5 * size, (3.6 + n * 1.3) * size, (3 + n) * size, 9,
                              .2)),
                 c, .85 - n * .17);
    });
}

void spire(Vec base, double height, double radius, const Material& cover) {
    fill(disc(base, radius * .96), tone(OAK, -.5));
    cover(cone(base, height, [=](double v) { return .8 + radius * (1 - v) * (1 - .3 * v); }));
}

void thatchedCone(Vec base, double height, double radius) {
    fill(disc(base, radius), tone(STRAW, -.6));
    thatch(STRAW,
           radius > 30 ? 4 : 3)(cone(base, height, [=](double v) { return 2.5 + radius * (1 - v) * (1 + .25 * v); }));
    WITH(at(project(base + up(height - 3)), radius / 60 + .2)) {
        // The outer straws come first so that the middle one lies on top, and the rope then
        // crosses them all.
        for (double n : {-3, 3, -2, 2, -1, 1, 0})
            fill(lens({n, 6}, {n * 5 + jit(1), -24 + abs(n) * 3}, 4), tone(STRAW, -n * .1), 1, tone(STRAW, -.7), .6);
        rope({{-8, -2}, {0, 1}, {8, -2}}, 4, RED);
    }
}

Vec dome(Vec base, double radius, Colour c, Colour ribs) {
    const double height = radius * 1.75;
    // A bulb that is drawn out to a point.
    auto girth = [=](double v) {
        // The cosine takes the radius from full at the foot to nothing at the tip, where the .8
        // leaves a blunt point. Halfway up it is about .81 of the radius, plus .8.
        return radius * (.5 + .5 * std::cos(PI * std::pow(v, 1.5))) * (1 + .5 * v * (1 - v)) + .8;
    };
    const Patch skin = cone(base, height, girth);
    const Paint sheen = radial({{0, tone(c, .9)}, {.25, tone(c, .3)}, {.6, c}, {1, tone(c, -.55)}}, {.3, .38}, .78);
    WITH(formed(skin.cell(0, 0, 1, 1, 24), c, radius * .12, .7, sheen))
        for (double heading : range(-30, 130, 30)) {
            Vecs rib;
            for (double v : steps(12))
                rib.push_back(base + towards(heading, girth(v)) + up(height * v));
            line(outline(rib, false), ribs ? ribs : tone(c, -.5), ribs ? 1.4 : .8, .9);
        }
    tube(drum(base, 1, radius + .5).trace({.03, 0}, {.97, 0}), ribs ? ribs : tone(c, -.1), 2.8, .5);
    return base + up(height - 1);
}

void finial(Vec base, double size) {
    WITH(at(project(base), size)) {
        form("M-1.600 1L0 -14L1.600 1Z", GOLD, 0, .5);
        ball(0, -3, 3, GOLD, .5);
    }
}

void column(Vec base, double height, double radius, Colour c) {
    const Plan foot = about(base.x, base.y, radius + 1);
    slab(foot, base.z, base.z + 3, painted(c));
    const Patch shaft = drum(base + up(3), height - 6, radius, radius * .85);
    painted(c)(shaft);
    line(shaft.column(.3) + shaft.column(.5) + shaft.column(.7), tone(c, -.45), .5, .7);
    slab(foot, base.z + height - 3, base.z + height, painted(c));
}

void battlements(Plan plan, double z, Colour c, const Draw& inside) {
    const Plan top = plan.grown(3);
    block(plan, z - 4, z, painted(tone(c, -.25)), 3);
    slab(top, z, z + 6, stones(c, 6), [=](const Patch& p) { stones(tone(c, -.12), 11)(p); });
    const Vecs corners = top.grown(-2).corners(z + 6);
    auto parapet = [&](int from, int to) {
        // An edge of 75 gets 5 gaps of 15, and a short edge still gets 2.
        const int gaps = max(2, static_cast<int>(length(corners[to] - corners[from]) / 14));
        for (double t : steps(gaps))
            merlon(between(corners[from], corners[to], t), corners[from].x == corners[to].x ? 90 : 0, c);
    };
    parapet(0, 1);
    parapet(0, 3);
    if (inside)
        inside();
    parapet(1, 2);
    parapet(3, 2);
}

void roundBattlements(Vec base, double radius, Colour c, const Draw& inside) {
    painted(tone(c, -.25))(drum(base - up(4), 4, radius, radius + 3));
    stones(c, 6)(drum(base, 6, radius + 3));
    fill(disc(base + up(6), radius + 3), tone(c, -.1), 1, tone(c, -.6), .7);
    auto parapet = [&](std::initializer_list<double> headings) {
        for (double heading : headings)
            merlon(base + up(6) + towards(heading, radius + .5), heading + 90, c);
    };
    parapet({225, 180, 270, 135, 315});
    if (inside)
        inside();
    // Heading 45 is nearest the viewer, so its merlon comes last.
    parapet({90, 0, 45});
}

} // namespace art::town
