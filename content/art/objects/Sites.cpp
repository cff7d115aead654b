// Building sites: pegged out, framed and nearly roofed.

#include "objects/parts/Parts.h"

namespace art::town {
namespace {

// Draws a building site in one of three stages and lists every stage as its own picture. listSite
// wraps drawSite once per stage; drawSite picks foundations, frame or shell, then adds the hoist,
// scaffold, ladder and supplies. Depth comes only from drawing order: whatever is drawn later
// covers what is already there, so parts run from the far sides, at negative x and y, towards the
// near ones. A Site carries the measures and materials that all the stages share, which keeps
// walls, ridge and corners in step between them.
struct Site {
    double half; ///< Of the walls.
    double height;
    Material walls, roof;
    bool hoist = false;
};

// Strings join consecutive entries of `corners`, so the first entry gets a peg but no string.
// Callers split the loop in two, {3, 0, 1} before the work and {1, 2, 3} after it; together they
// close the square with the work in between, and pegs 1 and 3 are drawn twice.
void pegsAndString(Plan plan, std::initializer_list<int> corners) {
    const Vecs pegs = plan.corners();
    int previous = -1;
    for (int corner : corners) {
        if (previous >= 0)
            line(outline({pegs[previous] + up(8), pegs[corner] + up(8)}, false), BONE, .8);
        post(pegs[corner].x, pegs[corner].y, 11, 2.6, PINE);
        WITH(at(project(pegs[corner] + up(10))))
            fill("M0 0l7 1l-5 4z", RED);
        previous = corner;
    }
}

void supplies(const Site& site) {
    // The supplies lie outside the walls, at 1.25 times the half width. The smallest site, with a
    // half width of 16, leaves out the blocks and the sack.
    const double h = site.half, edge = h * 1.25;
    if (h > 20) {
        blockStack({edge + 2, -h * .3, 0}, 2, 8, STONE);
        sack({edge + 2, h * .45, 0});
    }
    plankStack({-h * .9, edge - h * .13, h * .1, edge + h * .13}, 3);
    prop(props::bucket, {edge, edge, 0}, .17);
}

void foundations(const Site& site) {
    const double h = site.half;
    const Plan plan = about(0, 0, h);
    pegsAndString(plan.grown(h * .14), {3, 0, 1});
    fill(level(plan, 0).cell(), "#a87444", 1, "#8a5a30", 1);
    slab({-h, -h, h, -h + 7}, 0, 9, stones(STONE, 7));
    // Starts 7 in from the corner, where the first footing ends, so that the two don't overlap.
    slab({-h, -h + 7, -h + 7, h}, 0, 9, stones(STONE, 7));
    // The walls begin at z 9, on top of the footings, and rise by .3 of the final height.
    site.walls(wall({-h + 3, -h + 3, 9}, {h * .4, -h + 3, 9}, site.height * .3));
    site.walls(wall({-h + 3, 0, 9}, {-h + 3, -h + 3, 9}, site.height * .3));
    slab({h - 7, -h + 7, h, 0}, 0, 5, stones(STONE, 7));
    beam({-h + 3, -h + 3, 9}, {-h + 3, -h + 3, site.height * .8}, 5, PINE);
    if (h > 20)
        logPile({-h * .5, -h * .25, 0}, {h * .9, 0, 0});
    prop([] { form("M-40 0Q-20 -38 0 -36Q24 -34 40 0Q0 16 -40 0Z", "#b8804a", 8); }, {h * .2, h * .45, 0},
         .2 + h / 200);
    prop([] { put(props::shovel, 0, 0, 1, 14); }, {h * .25, h * .5, 4}, .24);
    pegsAndString(plan.grown(h * .14), {1, 2, 3});
}

/// Posts, plates and rafters. `sides` clads the frame before the roof goes on.
void frame(const Site& site, const Draw& sides) {
    // The frame is inset by 2 on its plinth. For a half width of 32 and a height of 48, h is 30,
    // the ridge is at 76.5 and the timbers are about 5.1 thick. shell repeats the inset and the
    // ridge formula, so change them together.
    const double h = site.half - 2, top = site.height, ridge = top + h * .95, gauge = 3.4 + h / 18;
    // The zero must be written as a double, or the element type of the vector can't be deduced.
    const std::vector<double> bays = h > 20 ? std::vector{-h, 0., h} : std::vector{-h, h};
    slab(about(0, 0, site.half), 0, 8, stones(STONE, 8), planks(PINE));
    site.walls(wall({-h, -h, 8}, {h, -h, 8}, top * .55));
    site.walls(wall({-h, h, 8}, {-h, -h, 8}, top * .7));
    for (double x : bays) {
        beam({x, -h, 8}, {x, -h, top}, gauge, PINE);
        beam({x, -h - 3, top - 2}, {x, 0, ridge}, gauge * .9, PINE);
    }
    beam({-h - 4, -h, top}, {h + 4, -h, top}, gauge, PINE);
    crate({0, -h * .2, 8}, 4 + h / 12);
    for (double x : bays) {
        beam({x, -h, top}, {x, h, top}, gauge * .7, WOOD);
        beam({x, h, 8}, {x, h, top}, gauge, PINE);
    }
    beam({h, h, top * .6}, {h, h * .4, top}, gauge * .65, WOOD);
    beam({-h, h, top * .6}, {-h * .4, h, top}, gauge * .65, WOOD);
    // Called between the posts and the near roof timbers: the cladding hides the inside of the
    // frame, while the front plate, ridge and near rafters stay visible over it.
    sides();
    beam({-h - 4, h, top}, {h + 4, h, top}, gauge, PINE);
    beam({-h - 5, 0, ridge}, {h + 5, 0, ridge}, gauge, PINE);
    for (double x : bays)
        beam({x, h + 4, top - 3}, {x, 0, ridge}, gauge * .9, PINE);
}

void shell(const Site& site) {
    const double h = site.half - 2, top = site.height;
    frame(site, [&] {
        const Walls walls = storey(about(0, 0, h), 8, top, site.walls);
        cornerPosts(walls, PINE);
        // The openings shrink with low walls and stop growing with high ones: a height of 34 gives
        // .63 here and .38 on the right wall, a height of 58 gives the full 1 and .6.
        archway(walls.left, .34, min(1.0, top / 54), PINE);
        archway(walls.right, .5, min(.6, top / 90), PINE, false, .35);
    });
    // The near slope, from just outside the front plate up to the ridge that frame has drawn.
    const Patch slope =
        quad({-h - 5, h + 6, top - 3}, {h + 5, h + 6, top - 3}, {h + 5, 0, top + h * .95}, {-h - 5, 0, top + h * .95});
    for (double v : {.3, .6, .85})
        tube(slope.row(v), WOOD, 1.8, .4);
    // Two patches of unequal width leave a stepped edge. They cover .78 and .48 of the width over
    // half of the slope each, 63 percent in all, and the battens show on the rest.
    site.roof(slope.part(0, 0, .78, .5));
    site.roof(slope.part(0, .5, .48, 1));
    pennant({h, 0, top + h * .95}, 14);
}

void scaffold(const Site& site) {
    // Here h is .8 of the half width, not the inset measure of frame. The platform spans from the
    // wall line to just past the posts.
    const double x = site.half * 1.3, h = site.half * .8, z = site.height * .62;
    for (double y : {-h, h})
        post(x, y, site.height + 4, 2.8, WOOD);
    beam({x, -h, 4}, {x, h, z - 4}, 2, WOOD);
    slab({site.half, -h - 4, x + 1, h + 4}, z, z + 2, painted(PINE), boards(PINE, 5));
    beam({x, -h, z + 13}, {x, h, z + 13}, 2, WOOD);
}

void drawSite(const Site& site, int stage) {
    const double h = site.half;
    if (stage == 1)
        foundations(site);
    else if (stage == 2)
        frame(site, [] {});
    else
        shell(site);
    // The mast gains 8 with each stage: for a height of 58 it is 92 at stage 1 and 108 at stage 3.
    if (site.hoist)
        crane({h + 8, -h - 6, 0}, site.height + 26 + 8 * stage, {4, 30, 0}, [](Vec hook) { crate(hook - up(11), 6); });
    if (stage == 3)
        scaffold(site);
    if (stage > 1)
        ladder({h * .55, h * 1.36, 0}, {h * .55, h + 2, site.height + 4}, {4.5, 0, 0});
    supplies(site);
}

void listSite(Library& lib, const std::string& stem, const std::string& footprint, const Site& site) {
    // The size suffix follows the stage number, as in "csg22_1_2x2". The lambda copies the Site,
    // because the one passed in is a temporary of the calling line.
    for (int stage : {1, 2, 3})
        listBuilt(lib, stem + "_" + to_string(stage) + footprint, DIRT, [=] { drawSite(site, stage); });
}

void decorationSite() {
    const Plan plan = about(0, 0, 18);
    pegsAndString(plan, {3, 0, 1});
    crate({-2, -3, 0}, 11);
    // Runs up the near face of the crate and back over its lid: 8 and -14 are the crate's centre,
    // -3, plus and minus its size of 11.
    rope({project({-2, 8, 0}), project({-2, 8, 21}), project({-2, -14, 21})}, 2.2);
    prop([] { put(props::shovel, 0, 0, 1, -16); }, {15, 4, 0}, .26);
    prop(props::bucket, {2, 15, 0}, .15);
    pegsAndString(plan, {1, 2, 3});
}

LIBRARY("objects") {
    listSite(lib, "csg11", "", {16, 34, planks(WOOD, 6), thatch(STRAW, 2)});
    listSite(lib, "csg22", "_2x2", {32, 48, planks("#cf8c48"), shingles("#e8783a")});
    listSite(lib, "csg33", "_3x3", {48, 58, bricks("#d8805a", 7), shingles(ROOF_RED), true});
    listSite(lib, "csg1", "_3x3", {46, 54, canes("#e2c070"), thatch(STRAW, 2)});
    listSite(lib, "csg2", "_3x3", {50, 62, plaster(), pantiles(ROOF_RED), true});
    listSite(lib, "csg3", "_3x3", {50, 64, stones(SANDSTONE), shingles(ROOF_BLUE), true});
    // Has only the last stage, so it bypasses listSite and spells out its full name.
    listBuilt(lib, "csg44_3_3x3", DIRT, [] { drawSite({48, 52, stripes(PLUM, BONE, 11), stripes(PLUM, GOLD, 7)}, 3); });
    listBuilt(lib, "csd", DIRT, decorationSite);
}

} // namespace
} // namespace art::town
