// The player's own house, from a camp to a palace.

#include "objects/parts/Parts.h"

namespace art::town {
namespace {

void castawaysCamp() {
    prop([] { palm(112, 16); }, {22, -56, 0}, .8);
    cask({44, -44, 0});
    deck({-60, -52, 22, 34}, 12);
    const Vec floor{-19, -11, 12};
    const Patch side = turret(floor, 50, 30, canes("#e2c070"), 33);
    line(side.row(.14) + side.row(.62), OAK, 1.5, .8);
    door(side, .27, TEAL);
    window(side, .68, .4);
    // The thatch sits on the wall top, 50 above the floor, and its radius of 43 overhangs the
    // wall's upper radius of 33 by 10.
    thatchedCone(floor + up(50), 62, 43);
    stairs(-28, 0, 34, 12, 2, planks(PINE));
    prop(props::pineapple, {14, 27, 12}, .19);
    crate({38, -16, 0});
    prop(props::chest, {56, 2, 0}, .3);
    flag({-62, 50, 0}, 58, PITCH);
    shrub({-48, 58, 0}, "#ff6a8a");
    timber({8, 62, 4}, {30, 66, 4}, 4);
    campfire({42, 40, 0}, 1.15);
}

void skippersCabin() {
    const RoofStyle roof{shingles("#58a860")};
    block({-52, -56, 30, 22}, 0, 9, stones());
    const Walls walls = storey({-50, -54, 28, 20}, 9, 58, logs("#c47c3c"));
    cornerPosts(walls, "#96582c");
    door(walls.left, .36, RED);
    window(walls.left, .76, .42, TEAL);
    window(walls.right, .25, .42, TEAL);
    const Gable top = gable({-50, -54, 28, 20}, 58, 54, ALONG_Y, roof, boards(PINE));
    mount(top.end, .5, .4, .3, props::helm);
    // The chimney leans on the cabin's right wall at x 28: a broad base up to 40, then a narrower
    // stack starting at that same height.
    block({28, -46, 44, -20}, 0, 40, stones(), -2);
    stack({30, -42, 44, -26}, 40, 108, stones(STONE, 7), 1);
    logPile({34, -4, 0}, {26, 0, 0});
    deck({-52, 22, 30, 46}, 9);
    cask({18, 32, 9});
    // These posts carry the porch roof, so they end at 52, just under its low edge of 53, and
    // stand at y 42, where that edge runs. They are drawn before the roof that covers their tops.
    for (double x : {-48, -6, 26})
        beam({x, 42, 9}, {x, 42, 52}, 4, WOOD);
    // The rail stops at x -6 instead of following the whole front, which leaves the way open for
    // the stairs between x -42 and -12.
    railing({{26, 24, 9}, {26, 42, 9}, {-6, 42, 9}});
    leanTo({-55, 22, 33, 42}, 62, 53, ALONG_Y, roof.cover);
    stairs(-42, -12, 46, 9, 2, planks(PINE));
    prop(stump, {56, 24, 0}, .8);
    prop(props::anchor, {44, 54, 0}, .3);
    shrub({-62, 56, 0}, "#ffd83a");
    shrub({10, 64, 0}, "#ff6a8a", 9);
}

void captainsLodge() {
    const RoofStyle roof{shingles(ROOF_RED)};
    const Walls low = storey({-56, -48, 30, 28}, 0, 44, stones("#cdbba4"));
    door(low.left, .5, TEAL);
    for (double u : {.17, .83})
        window(low.left, u, .45);
    const Walls high = storey({-59, -51, 33, 31}, 44, 86, halfTimbered(), 3);
    door(high.left, .5, WOOD, .8);
    for (double u : {.2, .8})
        window(high.left, u, .4, TEAL, .8);
    windows(high.right, 2, .45, TEAL, .8);
    const Gable top = gable({-62, -54, 36, 34}, 87, 56, ALONG_X, roof, boards(PINE));
    porthole(top.end, .5, .32, 1.3);
    dormer(top.slope, .36, .3, roof);
    chimney(top.slope, .76, .8, 24);
    const Walls wing = storey({30, -40, 60, 14}, 0, 32, plaster());
    cornerPosts(wing);
    window(wing.right, .5, .48, RED, .8);
    // Here the axis names the direction of the fall, unlike a gable, where it names the ridge. The
    // roof drops from 52 beside the house to 32, the top of the wing's wall.
    leanTo({32, -45, 66, 19}, 52, 32, ALONG_X, roof.cover);
    for (double x : {-32, 6})
        post(x, 50, 42, 3.5);
    // Centred on x -13, like the doors below and above it: -36 to 10 against a ground floor of -56
    // to 30. Whatever stands on the balcony is passed in as a callback, so the balcony decides
    // when it is drawn.
    balcony({-36, 32, 10, 53}, 45, PINE, [] {
        // The first point spells out its type because a loop over nothing but bare braces would
        // not compile. Both legs meet at one point just under the spyglass.
        for (Vec foot : {Vec{-26, 48, 45}, {-20, 42, 45}})
            beam(foot, {-23, 45, 60}, 1.4);
        prop([] { put(props::spyglass, 0, 0, 1, 200); }, {-25, 47, 63}, .28);
    });
    cask({46, 28, 0});
    cask({58, 32, 0}, .9);
    shrub({-58, 44, 0}, "#ff6a8a");
    shrub({24, 44, 0}, WHITE);
    lampPost({22, 62, 0});
    prop(props::coil, {50, 56, 0}, .22);
}

void corsairsVilla() {
    const RoofStyle roof{pantiles(ROOF_BLUE), BONE, 7};
    const Material white = plaster("#fff6e4");
    // The tower fills the rear corner, reaching to -25 on both axes. The two wings start exactly
    // there, one along x and one along y, and enclose the courtyard; their roofs begin at -20, a
    // little clear of the tower.
    const Plan tower = about(-44, -44, 19);
    const Walls lookout = storey(tower, 0, 112, white);
    quoins(lookout);
    for (const Patch& side : {lookout.left, lookout.right})
        archway(side, .5, .66, SANDSTONE, false, .72);
    hip(tower, 112, 34, roof);
    flag(tower.centre(142), 18, PITCH, .6);

    const Walls east = storey({-25, -62, 62, -18}, 0, 66, white);
    // Each pass puts an arch and the window above it at the same u, which keeps the two floors
    // aligned.
    for (double u : {.28, .56, .84}) {
        archway(east.left, u, .85, SANDSTONE);
        window(east.left, u, .7, NONE, .66);
    }
    quoins(east);
    window(east.right, .5, .28, BLUE);
    window(east.right, .5, .7, BLUE, .7);
    hip({-20, -62, 62, -18}, 66, 26, roof);
    const Walls west = storey({-62, -25, -20, 60}, 0, 46, white);
    for (double u : {.2, .5, .8})
        archway(west.right, u, .85, SANDSTONE);
    quoins(west);
    window(west.left, .5, .48, BLUE);
    windowBox(west.left, .5, .48);
    hip({-62, -20, -20, 60}, 46, 26, roof);

    pottedPalm({-8, -6, 0});
    prop([] { props::coins(70, 60, 34); }, {22, 8, 0}, .4);
    prop(props::chest, {40, 14, 0}, .3);
    prop(props::goblet, {10, 24, 0}, .17);
    cask({56, -6, 0});
    // The two low walls share the corner from 60 to 66 and leave the front open between the gate
    // pillars at x -12 and 32.
    slab({60, 2, 66, 66}, 0, 11, white, painted(ROOF_BLUE));
    slab({34, 60, 66, 66}, 0, 11, white, painted(ROOF_BLUE));
    for (double x : {-12, 32}) {
        slab(about(x, 63, 4.5), 0, 20, white);
        // A ball is placed in picture coordinates, so the point in space has to be projected
        // first. At height 24 with radius 4.4 it just touches the pillar's top at 20.
        ball(project({x, 63, 24}), 4.4, GOLD, .6);
    }
}

void seaLordsKeep() {
    const Colour c = "#c4bcb4";
    const Plan keep{-52, -58, 30, 4};
    const Walls high = storey(keep, 0, 104, stones(c), -2);
    windows(high.left, 3, .76, NONE, .75);
    windows(high.right, 2, .76, NONE, .75);
    // The -2 repeats the one given to the storey, so change both together. The cabin is a callback
    // drawn by the battlements, and it stands at 110, 6 above the wall top; the guns on the lower
    // walls keep the same 6.
    battlements(keep.grown(-2), 104, c, [] {
        const Walls cabin = storey({-36, -46, 10, -14}, 110, 128, halfTimbered());
        windows(cabin.left, 2, .5, NONE, .55);
        hip({-36, -46, 10, -14}, 128, 24, {shingles(ROOF_RED, 8), OAK, 5});
        flag({-13, -30, 148}, 20, PITCH, .75);
    });
    const Walls side = storey({28, -56, 56, 4}, 0, 52, stones(c));
    banner(side.right, .55, .8, RED, 1.1);
    battlements({30, -56, 56, 4}, 52, c, [] { gun({44, -34, 58}, 0, .9); });
    // Only x differs between the two towers. The inner function copies its values, since the spire
    // and pennant it draws depend on the same x.
    auto tower = [c](double x) {
        const Patch round = turret({x, 44, 0}, 78, 20, stones(c), 18);
        window(round, .42, .7, NONE, .7);
        window(round, .55, .3, NONE, .55);
        ivy(round, .12, 36);
        roundBattlements({x, 44, 78}, 18, c, [=] {
            spire({x, 44, 86}, 40, 15, shingles(ROOF_RED, 7));
            pennant({x, 44, 124}, 12, GOLD);
        });
    };
    // The towers are drawn on either side of the gate on purpose: this one before it, the other
    // after it, because that one stands in front of the gate's right corner and must paint over
    // it.
    tower(-48);
    const Walls gate = storey({-30, 4, 56, 52}, 0, 58, stones(c));
    archway(gate.left, .33, 1.15, SANDSTONE);
    // The grating reuses the archway's position and its scale of 1.15, so it stays inside the
    // opening only while both calls agree.
    mount(gate.left, .33, 0, 1.15,
          [] { line("M-6 -12V-32M0 -10V-34M6 -12V-32M-11 -17H11M-10 -25H10", "#8890a4", 1.3); });
    battlements({-28, 6, 56, 52}, 58, c, [] { gun({0, 34, 64}, 90, .9); });
    mount(gate.left, .33, .72, .24, props::skull);
    tower(46);
    stairs(-18, 14, 52, 4, 2, stones(SANDSTONE));
}

void saltcrownPalace() {
    const Material pale = stones("#fbf0dc", 11);
    // Window and gold ring are set by distance from the top, 22 and 38, so they keep their place
    // under the dome at any height. For a height of 84 the window's v is 1 - 22 / 84, about .74. A
    // height of 38 or less would push the ring to the foot or below.
    auto minaret = [=](double x, double y, double height) {
        const Patch round = turret({x, y, 10}, height, 13, pale);
        window(round, .42, 1 - 22 / height, NONE, .62);
        tube(round.row(1 - 38 / height), GOLD, 2, .4, BUTT);
        finial(dome({x, y, 10 + height}, 14.5, GOLD), .8);
    };
    slab(about(0, 0, 64), 0, 10, stones(SANDSTONE), stones(MARBLE, 14));

    // The rear minaret comes before the hall, which may overlap it; the two front ones follow
    // later for the same reason.
    minaret(49, -48, 84);
    const Plan hall{-48, -46, 48, 42};
    const Walls walls = storey(hall, 10, 66, pale);
    for (double u : {.28, .52, .76})
        window(walls.right, u, .48, NONE, 1.1);
    cornice(hall, 66, GOLD);
    // The roof is cut off 15 in from the edge, leaving a top 66 by 58. The round lantern, with
    // radius 29, just spans the shorter side, and it starts at 80, below the roof's end at 82, so
    // no gap shows.
    hip(hall, 68, 14, {pantiles(TEAL), GOLD, 0}, 15);
    const Patch lantern = turret({0, -2, 80}, 36, 29, pale);
    windows(lantern, 4, .5, NONE, .85);
    const Vec top = dome({0, -2, 116}, 30, GOLD, "#fff0b0");
    WITH(at(project(top - up(9)))) {
        // Goes from the outer crystals to the inner ones, so the tall middle pair ends up in
        // front. For n = 2.5 the crystal is 25.5 long, 11.5 to the side and turned by 27.5; for n
        // = .5 it is 35.5 long and almost upright.
        for (double n : {-2.5, 2.5, -1.5, 1.5, -.5, .5})
            WITH(at(n * 4.6, -abs(n), 1, n * 11))
                crystal(4, 38 - abs(n) * 5);
        shiny("M-16 -6Q0 1 16 -6L14 2Q0 8 -14 2Z", GOLD, .6);
        ball(0, 1.4, 2.4, RED, .4);
    }
    afterwards(top + up(16), [] {
        sparkle(-11, -4, 6);
        sparkle(14, 5, 4);
    });
    minaret(-49, 46, 74);
    const Plan porch{-21, 42, 21, 56};
    const Walls front = storey(porch, 10, 66, pale);
    door(front.left, .5, TEAL, 1.2, GOLD);
    mount(gable(porch, 66, 22, ALONG_Y, {pantiles(TEAL), GOLD, 4}, plaster(MARBLE)).end, .5, .26, .2,
          [] { props::emblem(GOLD); });
    stairs(-17, 17, 60, 10, 2, painted(RED));
    minaret(49, 46, 68);
    for (double x : {-26, 26})
        pottedPalm({x, 68, 0});
}

// Pairs each key with its ground and builder. The builders take no arguments and lay themselves
// out around the origin, so a new home should do the same.
LIBRARY("objects") {
    listBuilt(lib, "bp1_3x3", SANDY, castawaysCamp);
    listBuilt(lib, "bp2_3x3", DIRT, skippersCabin);
    listBuilt(lib, "bp3_3x3", COBBLED, captainsLodge);
    listBuilt(lib, "bp4_3x3", PAVED, corsairsVilla);
    listBuilt(lib, "bp5_3x3", COBBLED, seaLordsKeep);
    listBuilt(lib, "bp6_3x3", PAVED, saltcrownPalace);
}

} // namespace
} // namespace art::town
