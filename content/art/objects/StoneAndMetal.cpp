// Workshops that hew, smelt, forge and mine. Each has one oversized clue to its trade.

#include "objects/parts/Parts.h"

namespace art::town {
namespace {

// Builds each workshop from shared parts placed in a common space of x, y and height z, and lists
// it with the ground it stands on. The functions are independent of each other apart from small
// helpers such as the mallet, bellows and anvil. Within a function the order of calls is the depth
// order: far walls and stacks come first, and the things in the yard cover them. Many props repeat
// coordinates of what they hang from, rest on or glow above, so such groups have to be moved
// together.
constexpr Colour ASHLAR = "#dcd4c8", CLAY = "#d8844c", MOLTEN = "#ffb02a";

// The head lies along x whatever the grip, 2.5 times as long as its radius. The handle is drawn
// first so that the head covers its end, then come the far end, the staves with their hoops and at
// last the near end.
void mallet(Vec head, Vec grip, double radius) {
    const Vec half{radius * 1.25, 0, 0};
    beam(head, grip, radius * .5, PINE);
    const Patch side = roller(head - half, head + half, [=](double) { return radius; });
    WITH(across(head - half, half))
        fill(ell(0, 0, radius), OAK);
    boards("#c8783c", 5)(side);
    tube(side.row(.14) + side.row(.86), STEEL, radius * .24, .4, BUTT);
    WITH(across(head + half, half))
        form(ell(0, 0, radius), PINE, 2, .6);
}

void masonsYard() {
    block({-42, -42, 14, -34}, 0, 52, stones());
    block({-42, -34, -34, -6}, 0, 38, stones());
    blockStack({-12, -20, 0}, 3, 10, ASHLAR);
    // The posts reach 40, just under the low edge of the roof at 41.
    for (double x : {-40, 12})
        post(x, -4, 40, 4.5, WOOD);
    leanTo({-46, -44, 18, 0}, 60, 41, ALONG_Y, boards("#c0854a"));
    blockStack({34, -22, 0}, 2, 11, ASHLAR);
    prop([] { boulder(22, 30, "#c4bcb4"); }, {-14, 26, 0}, 1);
    // The chisel starts inside the top of the boulder, so it looks driven in.
    beam({-14, 26, 26}, {-18, 28, 42}, 2.8, STEEL);
    litter({-2, 40, 0}, 9, STONE, 14);
    mallet({28, 26, 11}, {24, 6, 52}, 11);
}

void masonsLodge() {
    const Plan lodge{-42, -40, 14, 14};
    const Walls walls = storey(lodge, 0, 54, stones(ASHLAR));
    quoins(walls, SANDSTONE);
    for (double u : {.29, .71})
        archway(walls.left, u, .85, SANDSTONE);
    window(walls.right, .5, .42, NONE, .85);
    const Gable top = gable(lodge, 54, 38, ALONG_Y, {shingles(SLATE, 9), "#c8c0b8", 6}, stones(ASHLAR));
    mount(top.end, .5, .26, 1, [] {
        tube("M-8 8L6 -6M8 8L-6 -6", PINE, 2.2, .5);
        tube("M3 -10L10 -3", RED, 5.5, .5, BUTT);
        tube("M-2 -2L-9 -9", STEEL, 2.6, .5);
    });
    // The crane hands its hook to the lambda. Load and slings are placed relative to it and follow
    // when the crane's height or reach changes.
    crane({34, -28, 0}, 78, {4, 36, 0}, [](Vec hook) {
        blockStack(hook - up(20), 1, 15, ASHLAR);
        for (double x : {-7, 7})
            stay(hook, hook + Vec{x, 0, -9});
    });
    blockStack({-18, 34, 0}, 3, 11, ASHLAR);
    mallet({30, 36, 6}, {28, 24, 28}, 6);
    litter({12, 38, 0}, 8, STONE, 10);
}

void giantHead() {
    const Colour c = "#e4dccc";
    // The features run past the outline, the raw rock to x 30 where the head ends at 24, and count
    // on being cut off at it.
    WITH(formed("M-19 2L-21 -40Q-20 -58 0 -58Q18 -60 22 -42L24 0L2 9Z", c, 7, .8)) {
        fill("M6 -60L10 -40L5 -30L12 -14L6 10H30V-60Z", tone(ROCK, -.2));
        line("M12 -48l7 4M11 -32l9 3M14 -18l7 5M11 -6l8 2", tone(ROCK, -.7), 1, .7);
        fill("M-20 -40Q-8 -44 6 -39L5 -32Q-8 -35 -20 -33Z", tone(c, -.5));
        line("M-15 -11Q-7 -7 1 -10", tone(c, -.75), 2);
    }
    form("M-9 -40L-16 -19Q-9 -15 -2 -18L-5 -40Z", tone(c, .2), 2, .6);
}

void stoneworks() {
    const Plan hall{-42, -42, -4, 12};
    // The walls stop at y 0 while the hall's plan goes on to 12. The columns at y 9 fill that gap
    // as a porch, and the cornice and gable use the full plan to cover both.
    storey({-42, -42, -4, 0}, 0, 62, stones(ASHLAR));
    for (double x : {-38, -23, -8})
        column({x, 9, 0}, 58, 3.6);
    cornice(hall, 60, MARBLE);
    mount(gable(hall.grown(2), 63, 24, ALONG_Y, {pantiles(SLATE), MARBLE, 4}, plaster(MARBLE)).end, .5, .3, .18,
          [] { props::emblem(GOLD); });

    // The treadwheel is a far rim, the treads and then a near rim, 7 to either side of the axle.
    // With a radius of 24 round a height of 29 it clears the ground by 5.
    const Vec axle{22, -26, 29};
    wheel(axle - Vec{0, 7, 0}, {0, 1, 0}, 24, 8, OAK);
    for (double angle : range(0, 360, 20)) {
        // Stands the circle upright by using its second coordinate as height: at angle 0 the tread
        // is at x 46 and z 29.
        const Vec tread = axle + Vec{polar(24, angle).x, 0, polar(24, angle).y};
        beam(tread - Vec{0, 7, 0}, tread + Vec{0, 7, 0}, 2.6, PINE);
    }
    wheel(axle + Vec{0, 7, 0}, {0, 1, 0}, 24, 8, WOOD);
    crane({14, -12, 0}, 112, {34, -6, 0}, [](Vec hook) { blockStack(hook - up(14), 1, 14, MARBLE); });
    blockStack({-26, 36, 0}, 3, 9, MARBLE);
    prop(giantHead, {28, 26, 0}, .92);
    ladder({44, 12, 0}, {36, 12, 36}, {0, 4, 0}, PINE);
    litter({14, 42, 0}, 8, MARBLE, 12);
}

void chippersStall() {
    const Patch rack = wall({-18, -18, 8}, {12, -18, 8}, 30);
    boards("#c0854a", 6)(rack);
    for (double u : {.2, .4, .6, .8}) {
        // On a wall v runs upwards from its foot. Here the blade goes from z 11 to 20, and the
        // handle in the next line on to 24.5.
        tube(rack.trace({u, .1}, {u, .4}), STEEL, 2, .4);
        tube(rack.trace({u, .4}, {u, .55}), RED, 2.8, .4);
    }
    // The posts follow the slope of the roof: the two at the back are 52 high under its edge at
    // 54, the front ones 44.
    for (Vec foot : Vecs{{-19, -18, 0}, {13, -18, 0}, {-19, -2, 0}, {13, -2, 0}})
        post(foot.x, foot.y, foot.y < -10 ? 52 : 44, 2.8, WOOD);
    leanTo({-22, -21, 16, 1}, 54, 44, ALONG_Y, sheeting("#a8c0d0", 6), IRON);
    blockStack({-12, 14, 0}, 2, 7, ASHLAR);
    // Two discs make the grindstone: the dark one behind shows as its thickness, the light one is
    // its face.
    for (double y : {9, 13})
        WITH(across({12, y, 14}, {0, 1, 0}))
            form(ell(0, 0, 10.5), y > 10 ? SANDSTONE : tone(SANDSTONE, -.4), 2, .6);
    for (double x : {5, 19})
        beam({x, 16, 0}, {12, 15, 14}, 2.2);
    tube(outline({{12, 15, 14}, {12, 19, 14}, {16, 19, 19}, {16, 23, 19}}, false), IRON, 1.4, .4);
}

void bellows() {
    form("M0 0L10 -5Q26 -22 36 -14Q40 -2 34 6Q22 9 10 3Z", "#a8502e", 3, .6);
    line("M11 -2L36 -8M11 0L36 0", "#5a2414", .8);
    tube("M8 -5Q24 -22 36 -16L46 -21M8 3Q22 9 34 6L45 7", PINE, 2.6, .5);
    tube("M-6 0L9 -1", BRASS, 3.4, .5);
}

void whitesmithsHearth() {
    const Vec foot{-10, -10, 0};
    turret(foot, 9, 33, stones());
    // The profile bulges like a beehive: the radius is 32 at the bottom, about 27.4 halfway up and
    // 7 at the top. The .99 keeps the root at .1 at the top instead of letting it fall to zero.
    const Patch hive = cone(foot + up(9), 58, [](double v) { return 7 + 25 * std::sqrt(1 - v * v * .99) - 2.5 * v; });
    bricks(CLAY, 7)(hive);
    spot(hive(.5, .92), 15, 10, GLOOM, .35);
    // Begins at 63, though the hive reaches 67, and is a little wider than its top, so no gap
    // opens between them. Its own top at 78 is where the glowing disc lies.
    turret(foot + up(63), 15, 8, bricks("#b8603a"), 7);
    fill(disc(foot + up(78), 7), "#ff9a24", 1, "#8a4a2c", 2);
    smoke(foot + up(82), 1.2);
    archway(wall({-24, 23, 2}, {4, 23, 2}, 40), .5, .9, SANDSTONE, true);
    prop(bellows, {22, -8, 14}, .8);
    prop([] { rock(18, 16, false, "#8c8ca4"); }, {-38, 36, 0}, .7);
    blockStack({28, 30, 0}, 3, 8, "#d0e0ec");
    afterwards({28, 30, 18}, [] { sparkle(0, 0, 5); });
    tub({2, 41, 0}, 6, 8, "#8ad0e8");
}

void smeltingHouse() {
    // The chimney stands behind the house and has to be drawn before it.
    stack(about(28, -30, 11), 0, 132, bricks(), 3.5);
    const Plan house{-42, -40, 16, 10};
    const Walls walls = storey(house, 0, 54, bricks());
    quoins(walls, ASHLAR);
    archway(walls.left, .34, 1.02, ASHLAR, true);
    window(walls.left, .78, .48, NONE, .75);
    window(walls.right, .45, .46, NONE, .8);
    const Gable top = gable(house, 54, 36, ALONG_X, {sheeting(COPPER), "#48a890", 6}, bricks());
    porthole(top.end, .5, .3, .9);
    dormer(top.slope, .42, .3, {sheeting(COPPER, 6), "#48a890"}, bricks());
    blockStack({-28, 34, 0}, 3, 8, "#d0e0ec");
    post(34, 12, 36, 3.6, IRON);
    beam({34, 12, 34}, {34, 28, 34}, 2.6, IRON);
    slab({6, 24, 24, 40}, 0, 5, painted(IRON));
    // The metal lies 2 inside the edge of the mould, at the height of its top, which leaves an
    // iron rim.
    fill(level({8, 26, 22, 38}, 5).cell(), MOLTEN);
    // The ladle hangs from the end of the arm above, tilted towards the mould. The pouring stream
    // starts from the same point, so the three must agree.
    WITH(at(project({34, 28, 34}), 1, -38)) {
        shiny("M-12 -9Q-14 12 0 13Q14 12 12 -9Z", "#69738a", .7);
        fill(ell(0, -9, 12, 4.5), "#ffd84a", 1, IRON, 1.6);
    }
    // The lip is found on screen, 14 to the left of the ladle's centre, because the ladle is drawn
    // flat. The pool is the middle of the mould.
    const Point lip = project({34, 28, 34}) + Point{-14, 0}, pool = project({15, 32, 5});
    // The control point sits above the pool, barely lower than the lip, so the metal leaves almost
    // sideways and then drops straight down.
    tube(path("M{} {}Q{} {} {} {}", lip.x, lip.y, pool.x, lip.y + 2, pool.x, pool.y), MOLTEN, 3, 0);
    // The near half of the support comes after the ladle, which thus hangs between the two posts.
    beam({34, 34, 30}, {34, 45, 30}, 2.6, IRON);
    post(34, 45, 32, 3.6, IRON);
    afterwards({16, 32, 10}, [] { spot(0, 0, 22, 18, "#ffc050", .45); });
}

void anvil() {
    // Built from the bottom up: the wooden block and its cut top, the body with its horn to the
    // left, the bright face and the hot bar lying on it.
    form("M-13 2V-11H13V2Q0 9 -13 2Z", "#96582c", 3, .7);
    fill(ell(0, -11, 13, 5), "#f8d894", 1, "#6e3a1a", .8);
    form("M-11 -11L-5 -19V-24Q-18 -24 -29 -35H22V-27Q9 -26 7 -19L12 -11Q0 -8 -11 -11Z", "#5e6884", 3, .8);
    form("M-29 -35L-12 -39H25L22 -35Z", STEEL, 0, .6);
    tube("M-6 -39H8", "#ff8a24", 3, .4);
}

void blacksmithsForge() {
    const Plan forge{-42, -40, 16, 6};
    const Walls walls = storey(forge, 0, 50, stones("#a8a4a8"));
    archway(walls.left, .42, 1.08, "#d8805a", true, .04);
    mount(walls.right, .5, .5, 1, [] { tube("M-5 -7Q-10 6 0 7Q10 6 5 -7", STEEL, 3, .5, BUTT); });
    const Gable top = gable(forge, 50, 34, ALONG_X, {shingles("#a85040"), OAK, 6}, boards(WOOD));
    chimney(top.slope, .42, .55, 34, bricks());
    cask({34, -26, 0});
    gunBarrel({26, -4, 5}, {48, -4, 5}, 4.6);
    tub({-32, 30, 0}, 8, 9, "#8ad0e8");
    prop(anvil, {26, 30, 0}, .92);
    // The sparks are placed by their own coordinates above the anvil and don't follow it when it
    // is moved.
    afterwards({26, 30, 38}, [] {
        for (Point spark : ring(0, -6, 11, 7, 6, .5))
            fill(ell(spark, .9), "#ffe86a");
    });
    shot({-6, 40, 0}, 2.4);
}

void cannonFoundry() {
    const Plan hall{-42, -42, 30, -2};
    const Walls walls = storey(hall, 0, 62, bricks("#b85a40"));
    quoins(walls, ASHLAR);
    archway(walls.left, .26, 1.05, ASHLAR, true);
    window(walls.left, .72, .55);
    archway(walls.right, .5, .9, ASHLAR, true);
    const Gable top = gable(hall, 62, 30, ALONG_X, {sheeting("#5e6c90"), IRON, 5}, bricks("#b85a40"));
    for (double u : {.22, .68})
        chimney(top.slope, u, .62, 52, bricks());
    shot({-36, 18, 0});
    // Far legs, barrel, chains, crossbeam and near legs follow in this order, so the barrel hangs
    // inside the gantry. All the legs meet the crossbeam at y 30 and z 56.
    for (double x : {-16, 38})
        beam({x, 16, 0}, {x, 30, 56}, 3.6, WOOD);
    gunBarrel({-14, 30, 22}, {48, 30, 28}, 10.5, BRONZE);
    for (double x : {-2, 28})
        chain({x, 30, 56}, {x, 34, 32});
    beam({-20, 30, 56}, {42, 30, 56}, 4.6, WOOD);
    beam({-16, 46, 0}, {-16, 30, 56}, 3.6, WOOD);
    beam({38, 46, 0}, {38, 30, 56}, 3.6, WOOD);
}

void crystalMine() {
    const Colour c = "#b8aec0";
    // Rocks go from back to front. Each cluster of crystals starts somewhat below the top of its
    // rock, at 44 for 50 and at 66 for 74, so that it seems to grow out of it.
    prop([=] { boulder(30, 50, c); }, {14, -30, 0}, 1);
    prop([] { crystals(30, "#ffd0ec"); }, {18, -32, 44}, 1);
    prop([=] { boulder(50, 74, c); }, {-14, -14, 0}, 1);
    prop([] { crystals(40); }, {-16, -24, 66}, 1);
    const Patch mouth = wall({-28, 14, 0}, {2, 14, 0}, 38);
    fill(mouth.cell(), linear({GLOOM, "#40508a"}));
    for (double y : range(14, 48, 7))
        beam({-24, y, 1}, {-2, y, 1}, 2.4, WOOD);
    for (double x : {-20, -6})
        beam({x, 10, 2}, {x, 48, 2}, 1.5, STEEL);
    tube(mouth.column(0) + mouth.column(1), WOOD, 5.5, .6);
    // The lintel overhangs the opening by .16 of its width, 4.8 on either side. Posts and lintel
    // come after the track to frame it.
    tube(mouth.trace({-.16, 1}, {1.16, 1}), PINE, 6.5, .6);
    prop(props::lantern, {8, 16, 22}, .16);
    shrub({-40, 4, 0}, NONE, 9);
    prop([=] { boulder(16, 20, c); }, {32, 2, 0}, 1);
    prop([] { crystals(24); }, {34, 26, 0}, 1);
    // The load sits at z 17, just under the cart's rim at 18, and both wheels are on the side that
    // faces the viewer.
    slab({-21, 28, -5, 46}, 5, 18, planks("#69738a", 6), painted(GLOOM));
    prop([] { crystals(22); }, {-13, 34, 17}, 1);
    prop([] { crystals(14, "#ffd0ec"); }, {-12, 42, 17}, 1);
    for (double y : {32, 42})
        wheel({-4, y, 5}, {1, 0, 0}, 3.4, 4, IRON);
    afterwards({-16, -24, 100}, [] { sparkle(0, 0, 7); });
    afterwards({-13, 34, 34}, [] { sparkle(0, 0, 5); });
}

LIBRARY("objects") {
    listBuilt(lib, "sb5_1_2x2", DIRT, masonsYard);
    listBuilt(lib, "sb5_2_2x2", COBBLED, masonsLodge);
    listBuilt(lib, "sb5_3_2x2", PAVED, stoneworks);
    // The one name without a size suffix; its drawing stays within about 23 of the centre, where
    // the others reach beyond 40.
    listBuilt(lib, "sb5_11", DIRT, chippersStall);
    listBuilt(lib, "sb9_1_2x2", DIRT, whitesmithsHearth);
    listBuilt(lib, "sb9_2_2x2", COBBLED, smeltingHouse);
    listBuilt(lib, "sb6_1_2x2", DIRT, blacksmithsForge);
    listBuilt(lib, "sb6_2_2x2", COBBLED, cannonFoundry);
    listBuilt(lib, "sb3_1_2x2", DIRT, crystalMine);
}

} // namespace
} // namespace art::town
