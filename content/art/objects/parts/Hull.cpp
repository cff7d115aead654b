/*
 * Derives a whole boat from one formula and paints it from back to front. Every surface and rib
 * samples point(), so a change there moves planks, rails and frames together. Both drawing
 * functions paint the far side first and the near flank last, and rely on that order to hide what
 * lies behind.
 */
#include "objects/parts/Hull.h"

namespace art::town {

Vec Hull::point(double u, double v, double side) const {
    // The bow factor stays 1 up to u = .5 and falls to 0 at u = 1, where both flanks meet on the
    // centre line. The stern factor keeps .7 of the beam at u = 0.
    const double bow = 1 - std::pow(max(0.0, (u - .5) * 2), 2.3), stern = 1 - .3 * std::pow(max(0.0, 1 - u * 2.5), 2);
    return {length * (-.45 + (.8 + .17 * v) * u - .04 * v * (1 - u)),
            side * beam * bow * stern * (.66 + .34 * std::sin(v * 1.9)), v * depth * (1 + 1.7 * (u - .44) * (u - .44))};
}

Patch Hull::flank(double side) const {
    return Patch([hull = *this, side](double u, double v) { return hull.point(u, v, side); });
}

Patch Hull::transom() const {
    return Patch([hull = *this](double u, double v) { return hull.point(0, v, 2 * u - 1); });
}

Patch Hull::floor(double v) const {
    return Patch([hull = *this, v](double u, double across) { return hull.point(u, v, 1 - 2 * across); }).litAs(.1);
}

Path Hull::well() const {
    return floor(1).cell(0, 0, 1, 1, 24);
}

Path Hull::rib(double u, double side, double top) const {
    Vecs curve{point(u, -.12, 0)};
    for (double v : steps(6))
        curve.push_back(point(u, v * top, side));
    return outline(curve, false);
}

void rowboat(const Hull& hull, Colour c, const Draw& cargo) {
    WITH(clipped(hull.well())) {
        fill(hull.well(), OAK);
        planks(WOOD, 4)(hull.flank(-1).litAs(-.05));
        planks(WOOD, 4)(hull.transom().litAs(-.35));
        planks(tone(WOOD, -.15), 5)(hull.floor(.2));
        for (double u : {.22, .55})
            painted(PINE)(hull.floor(.75).part(u, 0, u + .09, 1));
    }
    tube(hull.flank(-1).row(1) + hull.transom().row(1), PINE, 2.4, .5);
    if (cargo)
        cargo();
    planks(c, hull.depth / 3.2, 400)(hull.flank());
    line(hull.flank().row(.74), BONE, hull.depth * .14, 1, BUTT);
    tube(hull.flank().row(1) + hull.flank().trace({1, 0}, {1, 1.15}), PINE, 2.4, .5);
}

void boatFrame(const Hull& hull, double planked) {
    const double gauge = 1.6 + hull.depth * .045;
    auto frames = [&](double side) {
        // The step is a share of the length: the default hull gives (6 + 3.2) / 80 = .115.
        for (double u : range(0, .95, (6 + hull.depth * .2) / hull.length))
            tube(hull.rib(u, side, 1.06), tone(PINE, side > 0 ? .1 : -.1), gauge, .5);
    };
    if (planked > 0)
        planks(WOOD, 5)(hull.flank(-1).part(0, 0, 1, planked).litAs(-.1));
    tube(hull.flank(-1).row(.85), WOOD, gauge * .7, .4);
    frames(-1);
    tube(outline({hull.point(0, 1.1, 0), hull.point(0, -.12, 0), hull.point(.95, -.12, 0), hull.point(1, .3, 0),
                  hull.point(1, 1.2, 0)},
                 false),
         OAK, gauge * 1.6, .6);
    frames(1);
    tube(hull.flank().row(.85), WOOD, gauge * .7, .4);
    if (planked > 0) {
        planks("#d09a58", 5)(hull.flank().part(0, 0, 1, planked * .7));
        // The upper strip stops at u = .62: with planked = .5, the planks from v = .35 to .5 leave
        // the forward frames bare.
        planks("#d09a58", 5)(hull.flank().part(0, planked * .7, .62, planked));
    }
}

} // namespace art::town
