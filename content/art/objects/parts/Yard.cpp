/*
 * Draws the loose things of a yard: casks, crates, timber, guns, fires and tubs. Solid pieces are
 * built from patches and painted from the far end to the near one, because later strokes cover
 * earlier ones. Flat drawings go through prop(), which swaps them for a plain disc while shadows
 * are cast. The campfire and the lamp post leave their glow to afterwards(). Several pieces vary
 * in tone, length or position through jit() and rnd().
 */
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

constexpr Colour HOOP = "#69738a";

std::function<double(double)> bellied(double radius) {
    // The ends come to .82 of the radius and the middle to all of it. The cask heads repeat the
    // .82 to fit, so the two have to change together.
    return [=](double v) { return radius * (.82 + .18 * std::sin(PI * v)); };
}

void caskHead(double radius) {
    WITH(formed(ell(0, 0, radius), PINE, 0, .5)) {
        fill(ell(0, 0, radius * .84), tone(WOOD, .15), 1, OAK, .6);
        for (double x : {-.42, 0., .42})
            line(path("M{} {}v{}", x * radius, -radius * .74, radius * 1.48), OAK, .5);
    }
}

} // namespace

void prop(const Draw& draw, Vec where, double scale) {
    // In a shadow a flat picture becomes a disc with .27 of its drawn width as radius: 100 wide at
    // scale .2 gives 5.4.
    if (castingShadow())
        return fill(disc(where + up(7), measure(draw).w * scale * .27), INK);
    WITH(at(project(where), scale))
        draw();
}

Patch staves(Vec base, double height, double radius, Colour c) {
    const Patch side = lathe(base, height, bellied(radius));
    boards(c, 2.6 + radius * .2)(side);
    tube(side.row(.17) + side.row(.83), HOOP, 1.1 + radius * .09, .4, BUTT);
    // The projected x and y unit vectors become the axes of the drawing, which lays the round head
    // flat on top of the cask.
    WITH(mapped(project(base + up(height)), project({1, 0, 0}) - project({}), project({0, 1, 0}) - project({})))
        caskHead(radius * .82);
    return side;
}

void cask(Vec where, double size) {
    staves(where, 16 * size, 6.2 * size);
}

// halfAxis has to point towards the viewer, since the end at centre + halfAxis is painted last and
// carries the detailed head.
void lyingCask(Vec centre, Vec halfAxis, double radius) {
    const Patch side = roller(centre - halfAxis, centre + halfAxis, bellied(radius));
    WITH(across(centre - halfAxis, halfAxis))
        fill(ell(0, 0, radius * .82), OAK);
    boards(WOOD, 4)(side);
    tube(side.row(.2) + side.row(.8), HOOP, 1.8, .4, BUTT);
    WITH(across(centre + halfAxis, halfAxis)) {
        caskHead(radius * .82);
        ball(0, radius * .35, 1.3, BRASS, .4);
    }
}

void crate(Vec where, double half, Colour c) {
    slab(about(where.x, where.y, half), where.z, where.z + half * 1.9, [=](const Patch& p) {
        planks(tone(c, -.22), 4.5)(p);
        const Path frame = p.cell(.08, .08, .92, .92, 1) + p.trace({.1, .1}, {.9, .9});
        // The wide dark stroke shows .5 on each side of the narrow light one, and p.lit() fits
        // both tones to the face.
        line(frame, tone(c, p.lit() - .65), 2.9);
        line(frame, tone(c, p.lit() + .05), 1.9);
    });
}

void sack(Vec where) {
    prop(props::sack, where, .2);
}

// b has to be the nearer end: its pale cut is painted over the bark, while the end at a goes under
// it.
void timber(Vec a, Vec b, double radius) {
    WITH(across(a, b - a))
        fill(ell(0, 0, radius), "#7a4622", 1, "#4e2812", .6);
    const Patch bark = roller(a, b, [=](double) { return radius; });
    painted("#a86632")(bark);
    for (double u : {.25, .5, .72})
        dashed(bark.trace({u, rnd(0, .3)}, {u, rnd(.7, 1)}), "#5e3016", .7, "9 4", .7);
    WITH(across(b, b - a)) {
        fill(ell(0, 0, radius), "#f8d894", 1, "#6e3a1a", 1);
        line(ell(0, 0, radius * .55) + ell(0, 0, .4), "#c8924c", .7);
    }
}

void logPile(Vec where, Vec run, double radius) {
    // For a run along x or y this is a sideways step of one radius: (40, 0, 0) with radius 4.5
    // gives (0, 4.5, 0). The two lower logs then touch, and the third rests on both at about 1
    // plus the square root of 3, or 2.73 radii.
    const Vec beside = Vec{abs(run.y), abs(run.x), 0} * (radius / length(run));
    for (Vec place : {up(radius) - beside, up(radius) + beside, up(radius * 2.7)})
        timber(where + place, where + place + run * rnd(.92, 1.05), radius);
}

void plankStack(Plan plan, int layers, double z) {
    for (double layer : range(0, layers)) {
        const double dx = jit(1.8), dy = jit(1.2);
        const Plan shifted{plan.x0 + dx, plan.y0 + dy, plan.x1 + dx, plan.y1 + dy};
        const Colour c = tone(PINE, .15 + jit(.08));
        slab(shifted, z + layer * 3, z + layer * 3 + 3, painted(c),
             plan.x1 - plan.x0 > plan.y1 - plan.y0 ? planks(c, 5, 400) : boards(c, 5));
    }
}

void blockStack(Vec where, int across, double size, Colour c) {
    for (int layer = 0; layer < across; ++layer)
        for (double n : range(0, across - layer)) {
            // Each layer has one block fewer and is centred anew: with across = 3 the layers start
            // 1.5, 1 and .5 block steps before where.x.
            const double x = where.x + (n - (across - layer) / 2.0) * (size + .6), z = where.z + layer * size * .75;
            slab({x, where.y - size * .65, x + size, where.y + size * .65}, z, z + size * .75,
                 painted(tone(c, jit(.1))));
        }
}

void shrub(Vec where, Colour bloom, double radius) {
    prop([=] { bush(LEAF, bloom, 20); }, where, radius / 20);
}

void pottedPalm(Vec where) {
    prop(
        [] {
            form("M-15 -22H15L10 0Q0 5 -10 0Z", "#d8703c", 5);
            form(ell(0, -22, 17, 6), "#e88a50", 1);
            put([] { fern(); }, 0, -28, 1.05);
        },
        where, .4);
}

void lampPost(Vec where, double height) {
    beam(where, where + up(height), 2, IRON);
    prop(props::lantern, where + up(height - 1), .15);
    afterwards(where + up(height + 6), [] { spot(0, 0, 12, 12, "#ffe08a", .4); });
}

void gunBarrel(Vec breech, Vec muzzle, double radius, Colour c) {
    const Vec axis = muzzle - breech;
    auto girth = [=](double v) { return radius * (1 - .32 * v); };
    auto mouth = [&] {
        WITH(across(muzzle, axis)) {
            fill(ell(0, 0, radius * .86), tone(c, .2), 1, ink(c), .6);
            fill(ell(0, 0, radius * .52), "#1c1428");
        }
    };
    const bool aimedAtViewer = pointsAtViewer(axis);
    // A muzzle that points away is painted first so that the barrel covers it; one that faces the
    // viewer goes on last, over the barrel's end.
    if (!aimedAtViewer)
        mouth();
    ball(project(breech - axis * (radius * 1.2 / length(axis))), radius * .42, c, .5);
    ball(project(breech), radius * 1.2, c, .5);
    const Patch skin = roller(breech, muzzle, girth);
    painted(c)(skin);
    line(skin.trace({skin.lit(.3) > skin.lit(.7) ? .3 : .7, .05}, {skin.lit(.3) > skin.lit(.7) ? .3 : .7, .9}),
         tone(c, .9), radius * .22, .7);
    tube(skin.row(.12) + skin.row(.48) + skin.row(.94), tone(c, .15), radius * .3, .35, BUTT);
    if (aimedAtViewer)
        mouth();
}

void gun(Vec where, double heading, double scale, Colour c) {
    WITH(placed(where, heading, scale)) {
        // Asked inside the placed frame, where y is the gun's own sideways axis, so that the far
        // wheels go under the carriage and the near ones over it at any heading.
        const double near = pointsAtViewer({0, 1, 0}) ? 1 : -1;
        auto wheels = [](double side) {
            for (double x : {-7, 6})
                WITH(across({x, side * 6.5, 4}, {0, 1, 0})) {
                    form(ell(0, 0, 4.2), WOOD, 1, .5);
                    fill(ell(0, 0, 1.3), IRON);
                }
        };
        wheels(-near);
        slab({-11, -5.5, 9, 5.5}, 3, 9, planks("#b8422e", 3));
        gunBarrel({-8, 0, 12}, {19, 0, 16}, 4.4, c);
        wheels(near);
    }
}

void shot(Vec where, double radius) {
    // The layers hold 9, 4 and 1 balls, with centres at heights of 1, 2.35 and 3.7 radii.
    // Neighbours stand 1.45 radii apart, so later balls overlap earlier ones.
    for (int layer = 0; layer < 3; ++layer)
        for (double a : range(0, 3 - layer))
            for (double b : range(0, 3 - layer))
                ball(project(where + Vec{(a + layer / 2.0 - 1) * 1.45, (b + layer / 2.0 - 1) * 1.45, 1 + layer * 1.35} *
                                         radius),
                     radius, IRON, .4);
}

void flames(double size, double phase) {
    for (const auto& [share, c] : {std::pair<double, Colour>{1, "#f0481e"}, {.74, "#ff9a24"}, {.44, "#ffe86a"}})
        for (double tongue : {-1, 1, 0}) {
            // The phase is used only in sines and cosines of full turns, so 0 and 1 give the same
            // picture and the flicker loops without a jump.
            const double beat = std::sin(phase * TAU + tongue * 2.1 + 1), k = size * share;
            const Point root{tongue * 3.6 * k, 0},
                tip{(tongue * 7 + 2.5 * std::cos(phase * TAU + tongue)) * k, -(27 - 9 * abs(tongue) + 3.5 * beat) * k};
            fill(path("M{} 0C{} 0 {} {} {} {}C{} {} {} 0 {} 0Z", root.x, root.x - 9 * k, root.x - 5 * k, tip.y * .45,
                      tip.x, tip.y, root.x + 4 * k, tip.y * .5, root.x + 9 * k, root.x),
                 c);
        }
}

void campfire(Vec where, double size, double phase) {
    auto kerb = [&](std::initializer_list<double> headings) {
        for (double heading : headings)
            prop([] { boulder(11, 11); }, where + towards(heading, 9.5 * size), .33 * size);
    };
    fill(disc(where, 9 * size), "#5a3428");
    kerb({225, 190, 260, 155, 295});
    for (double heading : {0, 90, 150, 300})
        beam(where + towards(heading, 7 * size) + up(1), where + up(5 * size), 3 * size, OAK);
    // The stones handle shadows through prop(), but flames() paints directly and has to be left
    // out here.
    if (!castingShadow())
        WITH(at(project(where + up(2))))
            flames(size * .8, phase);
    kerb({120, 330, 83, 7, 45});
    afterwards(where + up(9 * size),
               [=] { spot(0, 0, 22 * size, 20 * size, "#ffc050", .3 + .06 * std::sin(phase * TAU)); });
}

void table(Plan plan, double z, Colour c) {
    // The legs end at z - 2, half a unit inside the top that starts at z - 2.5, so no gap shows.
    for (Vec leg : plan.grown(-2).corners())
        post(leg.x, leg.y, z - 2, 2.6, tone(c, -.3));
    slab(plan, z - 2.5, z, painted(c), planks(c, 5, 400));
}

void tub(Vec where, double radius, double height, Colour contents) {
    const Patch side = drum(where, height, radius * .88, radius);
    boards(WOOD, 4)(side);
    tube(side.row(.3), HOOP, 1.5, .4, BUTT);
    fill(disc(where + up(height), radius), PINE, 1, OAK, .7);
    // The contents stop 1.6 short of the edge to leave a rim, so the radius has to be larger than
    // that.
    fill(disc(where + up(height), radius - 1.6), linear({tone(contents, -.45), contents, tone(contents, .3)}), 1, OAK,
         .6);
}

void litter(Vec where, double radius, Colour c, int count) {
    // While shadows are cast the condition fails at once, and nothing is strewn.
    for (int bit = 0; bit < count && !castingShadow(); ++bit)
        fill(ell(project(where + towards(rnd(0, 360), radius * rnd())), rnd(1, 2.8), 1.2), tone(c, rnd(0, .5)));
}

} // namespace art::town
