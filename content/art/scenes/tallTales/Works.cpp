// What the people of the yarns have built.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

/// Like the isometric view, but from nearly level.
Point fromTheWater(Vec p) {
    // Height counts in full while ground distance shrinks to a fifth, so depth almost vanishes:
    // (10, 10, 0) lands at (0, 4) and (10, 10, 30) at (0, -26).
    return {p.x - p.y, (p.x + p.y) * .2 - p.z};
}

// Three layers of seven feathers, longest first so that the shorter ones lie over their roots.
// Each layer takes less ROSE than the one below it.
void wing(Colour c) {
    for (const auto& [share, shade] : Points{{1, .34}, {.7, .16}, {.42, 0}})
        for (const double t : steps(7))
            WITH(at(-t * 14, -t * 4, 1, 104 + t * 74)) {
                // At t = 1 the longest layer has feathers 150 long and 12 in half width; at t = 0
                // the shortest has about 33 and 8.5.
                const double length = (78 + t * 72) * share, half = 6 + share * 6;
                form(path("M0 -4Q{} {} {} {}Q{} 0 {} {}Q{} {} 0 4Z", length * .5, -half * 1.3, length * .85, -half * .8,
                          length * 1.14, length * .85, half * .8, length * .5, half * 1.1),
                     "#c8c0f0", 1.5, .6, linear({mix(c, ROSE, shade), c}, {1, 0}));
                line(path("M0 0H{}", length * .85), "#b0a0d8", .7);
            }
    // Drawn last to hide where the feathers meet.
    ball(-4, 2, 13, BRASS);
    hoop(-4, 2, 6, GOLD, 2);
}

// cloudShip calls this first, since the masts run down to y = 10 and the hull painted later must
// cover their feet.
void rigging() {
    line("M-200 -64L-130 -190L0 -268L124 -206L262 -74M124 -150L236 -62", "#684858", 1.2);
    for (const auto& [x, top] : Points{{-130, -196}, {0, -274}, {124, -212}})
        spar({x, 10}, {x, top}, 9);
    shrouds({0, -170}, {-56, 6}, {-20, 8});
    shrouds({124, -140}, {78, 6}, {106, 2});
    // The inner lambda copies the colour, so it outlives the call. Its stripes start at x = -80
    // and go on towards 200, which serves both striped sails.
    const auto striped = [](Colour c) {
        return [=] {
            for (const double x : range(-80, 200, 36))
                line(path("M{} -260q44 110 12 230", x), c, 17, .9);
        };
    };
    squareSail({-172, -176, 80, 68}, CREAM);
    squareSail({-44, -250, 88, 62}, CREAM, striped(ROSE));
    squareSail({-68, -176, 132, 112}, CREAM);
    squareSail({92, -192, 66, 46}, CREAM);
    squareSail({82, -136, 88, 76}, CREAM, striped("#58b0e0"));
    form("M134 -198Q214 -150 252 -76Q222 -92 196 -80Q190 -140 134 -198Z", "#ffd870", 5, .9);
}

} // namespace

void cottage(Colour walls, Colour roof, double height, bool gableLeft) {
    constexpr Plan PLAN = about(0, 0, 17);
    WITH(seenBy(fromTheWater)) {
        const Walls sides = block(PLAN, -14, 4, stones(STONE, 6));
        const Walls upper = block(PLAN, 4, height, plaster(walls), 2);
        occlude(sides.right);
        for (const Patch& side : {upper.left, upper.right}) {
            line(side.column(.03) + side.column(.97) + side.row(.02), OAK, 2.2);
            // For a height of 60, z is 4 and 30: beams at rows 0 and .43, window sills at .1 and
            // .53. Stopping 24 short keeps windows clear of the eaves.
            for (const double z : range(4, height - 24, 26)) {
                line(side.row(z / height - 4 / height), OAK, 1.8);
                for (const double u : {.29, .71})
                    WITH(side.decal(u, (z + 2) / height))
                        pane({-4.5, -14, 9, 14}, chance(.5) ? "#ffd868" : "#70b8e0", CREAM);
            }
            occlude(side, .25, .05);
        }
        // The roof rests on a plan 2 wider than the walls, which gives it an overhang.
        const Gable top = gable(PLAN.grown(2), height, 32, gableLeft ? ALONG_Y : ALONG_X, {shingles(roof, 7), OAK, 5},
                                plaster(walls));
        WITH(top.end.decal(.5, .3))
            hoop(0, 0, 3.5, OAK, 1.6);
    }
}

void cloudShip() {
    rigging();
    spar({170, -20}, {268, -76}, 8);
    balustrade({-208, -48}, {-112, -38}, 17, GOLD);
    planking({{-208, -48}, {-160, -42}, {-112, -38}}, {{-200, -4}, {-160, 0}, {-112, 6}}, 4,
             [](int) { return Colour("#3878c8"); });
    balustrade({-108, 4}, {110, 2}, 15, PINE);
    // The hull's upper edge and its gold rail share these points, so no gap can open between them.
    const Points rail{{-202, -10}, {-110, 4}, {0, 9}, {110, 1}, {204, -34}};
    planking(rail, {{-160, 78}, {-100, 98}, {0, 104}, {80, 98}, {136, 72}}, 9,
             [](int strake) { return strake < 3 ? Colour("#d04848") : Colour("#c88448"); });
    tube(curve(rail), GOLD, 6);
    tube(curve({{-188, 20}, {-107, 36}, {0, 41}, {100, 34}, {182, 1}}), GOLD, 3.5);
    tube("M136 72Q190 30 206 -38Q214 -58 228 -48Q232 -36 220 -36", GOLD, 7);
    tube("M-210 -50L-202 -10L-160 78", GOLD, 5);
    // The windows sink by .1 per unit, from -34 to -28.8, because the stern's upper edge falls 10
    // over its 96.
    for (const double x : {-190, -164, -138})
        pane({x, -34 + (x + 190) * .1, 16, 24}, "#ffe890", GOLD);
    for (const Point port : Points{{-140, 16}, {-84, 22}, {84, 19}})
        fill(ell(port, 7), NAVY), hoop(port.x, port.y, 7.5, GOLD, 3);
    WITH(at(44, 58))
        wing(WHITE);
}

} // namespace art::scenes::tales
