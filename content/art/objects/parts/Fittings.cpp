/*
 * Puts up walls and dresses them. The storey and turret builders return the wall patches they have
 * just painted, and doors, windows and signs are then drawn on those in a local frame placed by u
 * across and v up, where y is negative above the anchor. A wall therefore has to exist before its
 * fittings, and later fittings lie over earlier ones. Materials are functions applied to a patch,
 * so one finish can serve several walls. Some pieces draw less, or something else, while shadows
 * are being cast.
 */
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

// Left open at the foot, so stroking it gives a frame without a sill. Fills append Z to close it.
const Path ARCH = "M-11 0V-22Q-11 -34 0 -34Q11 -34 11 -22V0";
constexpr Colour GLAZING_BAR = "#5a2c14";

} // namespace

Material halfTimbered(Colour infill, Colour timber) {
    return [=](const Patch& p) {
        plaster(infill)(p);
        const Colour c = tone(timber, p.lit() * .6 + .1);
        // Turns a fixed 11 units into a share of the wall, so braces keep their size: on a wall 55
        // wide they span .2.
        const double brace = 11 / p.width();
        tube(p.trace({0, .55}, {brace, 1}) + p.trace({1, .55}, {1 - brace, 1}) + p.trace({0, .35}, {brace, 0}) +
                 p.trace({1, .35}, {1 - brace, 0}),
             c, 2.2, .4);
        tube(p.column(0) + p.column(1) + p.row(0) + p.row(1), c, 3.8, .5);
    };
}

Walls storey(Plan plan, double z0, double z1, const Material& material, double flare) {
    const Walls walls = block(plan, z0, z1, material, flare);
    // Dividing by the height keeps the shading the same depth on any storey. For walls lower than
    // about 33 the cap of .45 takes over.
    for (const Patch& side : {walls.left, walls.right})
        occlude(side, min(.45, 15 / (z1 - z0)), 6 / (z1 - z0));
    return walls;
}

Patch turret(Vec base, double height, double radius, const Material& material, double topRadius) {
    const Patch side = drum(base, height, radius, topRadius);
    if (castingShadow())
        fill(disc(base, radius) + disc(base + up(height), radius), INK);
    material(side);
    occlude(side, min(.4, 14 / height), 6 / height);
    return side;
}

void quoins(const Walls& walls, Colour c) {
    for (const Patch& side : {walls.left, walls.right}) {
        const int rows = static_cast<int>(side.height() / 7.5);
        for (double u : {0, 1})
            for (int row = 0; row < rows; ++row)
                fill(side.cell(u, 1.0 * row / rows, abs(u - (4.5 + 3 * (row % 2)) / side.width()), (row + 1.0) / rows,
                               1),
                     tone(c, side.lit() + jit(.08)), 1, tone(c, -.6), .6);
    }
}

void cornerPosts(const Walls& walls, Colour c) {
    tube(walls.left.column(0) + walls.left.column(1) + walls.right.column(1), c, 4, .6);
}

void cornice(Plan plan, double z, Colour c) {
    slab(plan.grown(2.5), z - 2, z + 1.5, painted(c));
}

void door(const Patch& wall, double u, Colour c, double scale, Colour frame) {
    WITH(wall.decal(u, 0, scale)) {
        tube(ARCH, frame, 6, .6, BUTT);
        WITH(formed(ARCH + "Z", c, 0, .5)) {
            line("M-5 0V-34M0 0V-34M5 0V-34", tone(c, -.6), .8);
            line("M-11 -8h14M-11 -22h14", IRON, 2);
            line(ARCH, SHADE, 5, .3);
        }
        ball(7, -14, 1.8, GOLD, .4);
    }
}

void archway(const Patch& wall, double u, double scale, Colour frame, bool fire, double v) {
    WITH(wall.decal(u, v, scale)) {
        line(ARCH, ink(frame), 8, 1, BUTT);
        dashed(ARCH, tone(frame, wall.lit(u) + .15), 7, "6.200 .800", 1, BUTT);
        fill(ARCH + "Z", fire ? linear({"#5a1810", "#e8501a", "#ffd84a"}) : linear({GLOOM, "#6a4048"}));
        if (fire)
            flames(.85);
    }
    if (fire)
        afterwards(wall.point(u, v) + up(10 * scale), [=] { spot(0, 0, 26 * scale, 24 * scale, "#ffb040", .35); });
}

void window(const Patch& wall, double u, double v, Colour shutters, double scale) {
    WITH(wall.decal(u, v, scale)) {
        fill("M-6 8V-4Q-6 -10 0 -10Q6 -10 6 -4V8Z", linear({"#f08a1e", "#ffe98a"}), 1, GLAZING_BAR, 2.2);
        line("M0 -10V8M-6 -1H6", GLAZING_BAR, 1.1);
        if (shutters) {
            form(rect(-13, -8, 6, 16, 1) + rect(7, -8, 6, 16, 1), tone(shutters, wall.lit(u) * .5), 1, .5);
            line("M-12 -3h4M-12 3h4M8 -3h4M8 3h4", tone(shutters, -.6), .6);
        }
        tube("M-8 9.500H8", PINE, 2.6, .5);
    }
}

void windows(const Patch& wall, int count, double v, Colour shutters, double scale) {
    // The offsets keep the row centred with slightly wider margins at the ends: three windows fall
    // at .197, .5 and .803.
    for (double n : range(0, count))
        window(wall, (n + .65) / (count + .3), v, shutters, scale);
}

void windowBox(const Patch& wall, double u, double v, Colour bloom) {
    WITH(wall.decal(u, v), at(0, 9)) {
        for (double x : range(-7, 8, 3.5))
            form(ell(x, -1.5 + jit(1), 3), tone(LEAF, jit(.2)), 1, .3);
        form(rect(-8.5, 0, 17, 4.5, 1), WOOD, 1, .5);
        for (double x : {-6, -1, 5})
            flower(x, -2.5 + jit(1.2), 2.1, bloom);
    }
}

void porthole(const Patch& wall, double u, double v, double scale) {
    WITH(wall.decal(u, v, scale)) {
        fill(ell(0, 0, 5.5), linear({"#1c5a98", "#7adcf4"}));
        tube(ell(0, 0, 6), BRASS, 2.4, .5);
        gleam("M-2.500 0Q-2 -2.500 0 -2.800", 1);
    }
}

void banner(const Patch& wall, double u, double v, Colour c, double scale) {
    WITH(wall.decal(u, v, scale)) {
        form("M-8 0H8V24L0 19L-8 24Z", c, 2, .6);
        tube("M-10 0H10", GOLD, 1.8, .5);
        put([] { props::emblem(GOLD); }, 0, 9.5, .19);
    }
}

void clockFace(const Patch& wall, double u, double v, double scale) {
    WITH(wall.decal(u, v, scale)) {
        fill(ell(0, 0, 12), BONE, 1, "#8a5010", 4.4);
        line(ell(0, 0, 12), GOLD, 2.8);
        // The circle is about 54 round and a tick with its gap takes 4.5, which gives twelve
        // ticks.
        dashed(ell(0, 0, 8.6), INK, 1.8, ".8 3.700", 1, BUTT);
        line("M0 -7.500V0L5 2.500", INK, 1.6);
    }
}

void ivy(const Patch& wall, double u, double height) {
    WITH(wall.decal(u, 0))
        for (double y : range(0, height, .9)) {
            // The spread narrows from 10 at the foot to 2 at the top, while the sine makes the
            // stem wander. Leaves are .9 apart, so height 45 means 50 of them.
            const Point p{jit(2 + 8 * (1 - y / height)) + 3 * std::sin(y / 6), -y};
            fill(lens(p, p + polar(5.5, rnd(20, 160)), 3.8), tone(LEAF, jit(.25) + wall.lit(u) * .6), 1, "#256a2a", .4);
        }
}

void mount(const Patch& wall, double u, double v, double scale, const Draw& draw) {
    WITH(wall.decal(u, v, scale))
        draw();
}

void awning(Vec a, Vec b, Vec out, Colour c, Colour other) {
    // Here v 1 is the wall line from a to b and v 0 the outer edge, which drops by .55 of the
    // reach: 9.35 for a reach of 17. The posts take their height from that edge.
    const Patch cloth([=](double u, double v) {
        return between(a, b, u) + out * (1 - v) - up(length(out) * .55 * (1 - std::pow(v, .75)));
    });
    for (double u : {.02, .98}) {
        const Vec corner = cloth.point(u, 0);
        post(corner.x, corner.y, corner.z, 2.4);
    }
    // The count is odd and at least 1, so both ends show colour c: a length of 58 gives 9. The
    // scallops below reuse it to line up with the stripes.
    const int count = static_cast<int>(length(b - a) / 12) * 2 + 1;
    stripes(c, other, count)(cloth);
    for (int stripe = 0; stripe < count; ++stripe) {
        const Point p = cloth(1.0 * stripe / count, 0), q = cloth((stripe + 1.0) / count, 0), m = lerp(p, q, .5);
        fill(path("M{} {}v2.500Q{} {} {} {}v-2.500Z", p.x, p.y, m.x, m.y + 8, q.x, q.y + 2.5),
             tone(stripe % 2 ? other : c, -.18), 1, tone(c, -.6), .4);
    }
}

void shopSign(Vec from, Colour board, const Draw& device) {
    beam(from, from + Vec{0, 27, 0}, 3);
    beam(from - up(9), from + Vec{0, 9, 0}, 2);
    // Only the bracket is drawn in the shadow pass; the board is a flat picture placed at a
    // projected point.
    if (castingShadow())
        return;
    WITH(at(project(from + Vec{0, 19, 0}))) {
        line("M-5 2V9M5 -2V9", IRON, 1.2);
        form(ell(0, 19, 12.5, 13), board, 2, .8);
        line(ell(0, 19, 11.6, 12.1), GOLD, 1.5);
        fitted({-8, 11, 16, 16}, device);
    }
}

void skullAndBones(Colour c) {
    line("M-13 -1L13 13M13 -1L-13 13", c, 2.8);
    fill(dots({{-14, 0},
               {-12.500, -2.500},
               {14, 0},
               {12.500, -2.500},
               {-14, 12},
               {-12.500, 14.500},
               {14, 12},
               {12.500, 14.500}},
              1.9),
         c);
    fill("M-4.500 8V4Q-9 2 -9 -4Q-9 -13 0 -13Q9 -13 9 -4Q9 2 4.500 4V8Z", c, 1, PITCH, .8);
    fill(ell(-3.6, -3.5, 2.5) + ell(3.6, -3.5, 2.5) + "M0 -1l1.400 3h-2.800z", PITCH);
    line("M-1.500 5v3M1.500 5v3", PITCH, .7);
}

} // namespace art::town
