// Where the crew lives. Each house is followed by the one it grows into.

#include "objects/parts/Creatures.h"
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

void driftwoodLeanTo() {
    const Walls walls = storey({-19, -19, 15, 6}, 0, 33, boards(DRIFTWOOD, 5.5));
    // Closes the gap between the wall's level top at 33 and the roof climbing to 46 at the back.
    // The last corner is .1 above the first, so the piece tapers to almost nothing without two
    // corners coinciding.
    boards(DRIFTWOOD, 5.5)(quad({15, 6, 33}, {15, -19, 33}, {15, -19, 46}, {15, 6, 33.1}));
    door(walls.left, .34, "#48a8c0", .68, "#94805c");
    porthole(walls.right, .5, .58, .8);
    const Patch roof = leanTo({-23, -22, 19, 11}, 50, 34, ALONG_Y, thatch("#4a9a38", 2), "#94805c");
    for (double u : {.1, .5, .9, .3, .7})
        WITH(at(roof(u, .95)))
            frond(142 + jit(6), 42, tone("#7cc834", jit(.15)), .5, .17, 6);
    post(-20, 22, 22, 3, "#a89068");
    post(22, 14, 22, 3, "#a89068");
    // Slack is zero at both ends, so the cloth gathers to a point at each post. Half way along,
    // the front edge (v = 0) hangs down to z = 5 and the back edge only to z = 11, which shows the
    // inside of the cloth.
    const Patch hammock([](double u, double v) {
        const double slack = std::sin(PI * u);
        return between({-20, 22, 20}, {22, 14, 20}, u) + Vec{0, (.5 - v) * 7 * slack, -slack * (15 - 6 * v)};
    });
    stripes(RED, BONE, 9)(hammock);
}

void stiltShack() {
    for (Vec leg : Vecs{{15, -15, 0}, {-15, 15, 0}, {15, 15, 0}})
        post(leg.x, leg.y, 22, 3.6, "#b8c050");
    beam({15, 15, 3}, {15, -15, 19}, 2, "#b8c050");
    cask({4, 0, 0}, .8);
    // Heights are chained from here up: the floor ends at 23, the room at 23 + 33 = 56, the roof
    // runs from 57 to 93, and the pennant starts at 92, just inside the tip. Changing one means
    // moving everything above it.
    slab(about(0, 0, 19), 20, 23, logs("#d0b058", 3), boards("#e2c070", 5));
    const Patch side = turret(up(23), 33, 15.5, canes("#e2c070", 4), 17);
    door(side, .28, RED, .62);
    window(side, .68, .42, NONE, .52);
    thatchedCone(up(57), 36, 22);
    pennant(up(92), 10, TEAL);
    // A railed deck, open where the ladder arrives, is what the lean-to grew into.
    railing({{19, -18, 23}, {19, 19, 23}, {4, 19, 23}}, 9, PINE, 6);
    railing({{-8, 19, 23}, {-19, 19, 23}}, 9, PINE, 6);
    // The rails leave a gap from x = -8 to 4, whose middle is the ladder's own x, -2. Move them
    // together.
    ladder({-2, 29, 0}, {-2, 19, 25}, {4.5, 0, 0}, PINE);
    shrub({21, 16, 0}, "#ffd83a", 7);
}

void barrelHut() {
    const Patch side = staves({-1, -1, 0}, 52, 21);
    door(side, .29, RED, .76, PINE);
    porthole(side, .68, .52, .95);
    stovepipe({2, -6, 52}, 17);
    slab({-9, 19, 7, 25}, 0, 2.5, painted(STONE));
    prop(props::tankard, {-8, 4, 52}, .13);
    shrub({21, 12, 0}, "#ff6a8a", 7);
}

// Each tier starts where the one below ends: 22, then 22 + 34 = 56, then 56 + 32 = 88.
void doubleCaskHouse() {
    const Walls cellar = slab(about(0, 0, 20), 0, 22, stones(STONE, 7));
    door(cellar.left, .4, RED, .56);
    archway(cellar.right, .5, .36, SANDSTONE, false, .3);
    const Patch lower = staves(up(22), 34, 19);
    porthole(lower, .66, .5, .8);
    window(lower, .3, .5, NONE, .6);
    const Patch upper = staves(up(56), 32, 16, "#cc8a44");
    door(upper, .3, TEAL, .55);
    porthole(upper, .72, .45, .65);
    balcony({-10, 13, 9, 24}, 57);
    spire(up(88), 30, 20, shingles(ROOF_GREEN, 7));
    pennant(up(116), 11, GOLD);
}

void sailclothTent() {
    // One side of the tent, with u running from front to back and v from hem to ridge. The factor
    // with .22 makes the cloth hang hollow: at v = .5, x is about 9.3 instead of 10.5. The ridge
    // is at 46 at both ends and sags to 42 between them.
    auto slope = [](double side) {
        return Patch([=](double u, double v) {
            return Vec{side * 21 * (1 - v) * (1 - .22 * v), lerp(17, -21, u), 2 + 44 * v - 4 * v * std::sin(PI * u)};
        });
    };
    for (double side : {-1, 1})
        beam({side * 9, -21, 28}, {-side * 5, -21, 56}, 2.2, PINE);
    // Painting order stands in for depth: rear poles, far slope, dark inside, door flaps, near
    // slope, front poles. The inside is one flat triangle that shows where the flaps leave it
    // bare.
    stripes(RED, BONE, 7)(slope(-1));
    fill(outline({{-21, 17, 0}, {21, 17, 0}, {0, 17, 46}}), linear({GLOOM, "#7a4a48"}));
    for (double side : {-1, 1})
        form(outline({{side * 21, 17, 1}, {0, 17, 46}, {side * 3, 17, 26}, {side * 12, 17, 12}, {side * 11, 17, 1}}),
             BONE, 2, .5);
    stripes(RED, BONE, 7)(slope(1).litAs(-.15));
    for (double side : {-1, 1}) {
        beam({side * 22, 19, 0}, {-side * 5, 19, 56}, 2.2, PINE);
        beam({-side * 4, 19, 54}, {-side * 9, 19, 64}, 4.6, PINE);
    }
    prop(props::lantern, {0, 20, 27}, .13);
    prop(props::boot, {8, 25, 0}, .12);
    cask({23, -8, 0}, .7);
}

void crowsNestCabin() {
    const Plan plan = about(0, 0, 17);
    const Walls walls = storey(plan, 0, 36, planks("#cf8c48", 6), 1.5);
    cornerPosts(walls);
    door(walls.left, .5, BLUE, .68);
    porthole(walls.right, .5, .48, .85);
    hip(plan.grown(1.5), 37, 22, {shingles(ROOF_RED, 7), OAK, 4}, 15);
    // This piece of the mast ends at 88, above the tub's foot at 82, and comes first so that the
    // tub covers its end. The upper piece follows after the tub.
    beam(up(58), up(88), 5, WOOD);
    for (double side : {-1, 1})
        stay({side * 20, -side * 20, 37}, {side * 6, -side * 6, 84});
    tub(up(82), 10, 13, OAK);
    beam(up(93), up(108), 3, WOOD);
    pennant(up(108), 10);
    prop(props::coil, {22, 19, 0}, .15);
}

void keelCottage() {
    const Walls walls = storey({-36, -24, 30, 22}, 0, 42, stones("#d4c4ac"));
    door(walls.left, .34, RED, .9);
    window(walls.left, .74, .46);
    windowBox(walls.left, .74, .46);
    window(walls.right, .5, .44, BLUE, .8);
    ivy(walls.left, .04, 32);
    stovepipe({-6, -16, 68}, 28);
    // The boat lies keel up, with its bow towards x.
    const Patch boat([](double u, double v) {
        // The hull keeps its full beam up to u = .5 and then narrows to .001 at the bow, not to
        // zero, so that no cross-section collapses into a line. The near rim is at v = 0 and the
        // keel at v = .625, a quarter turn, where z = 75; greater values lie on the far side.
        const double fullness = 1.001 - std::pow(max(0.0, u - .5) / .5, 2.6), round = v * PI * .8;
        return Vec{-42 + (110 - 20 * std::sin(round)) * u, 30 * fullness * std::cos(round), 41 + 34 * std::sin(round)};
    });
    // The far side goes first. The near side is then painted from rim to keel, overlaid with the
    // pale colour from .42 upwards, and the red line covers the edge between the two.
    planks(BONE, 7, 400)(boat.part(0, .5, 1, 1));
    planks("#3f94dc", 7, 400)(boat.part(0, 0, 1, .625));
    planks(BONE, 7, 400)(boat.part(0, .42, 1, .625));
    line(boat.row(.42), RED, 2.4, 1, BUTT);
    tube(boat.row(0) + boat.trace({0, 0}, {0, .7}), PINE, 3.2, .6);
    const Vec heel = boat.point(0, .625);
    planks(PINE, 5)(quad(heel + Vec{-13, 0, -16}, heel + Vec{0, 0, -26}, heel + up(7), heel + Vec{-15, 0, 7}));
    planks(PINE, 7)(wall(heel, boat.point(1, .625), 6));
    tube(outline({boat.point(1, .625) + up(5), boat.point(1, .3), boat.point(1, -.06)}, false), PINE, 4, .6);
    for (double u : {.22, .5})
        porthole(boat, u, .2, .8);

    beam({38, 26, 0}, {33, 20, 30}, 2, PINE);
    cask({40, -8, 0});
    prop(props::anchor, {30, 38, 0}, .22);
    shrub({-38, 34, 0}, "#ffd83a", 8);
}

void bosunsHouse() {
    const RoofStyle roof{shingles(ROOF_BLUE, 9), OAK, 7};
    const Walls low = storey({-32, -34, 28, 26}, 0, 38, stones("#d4c4ac"));
    door(low.left, .3, RED, .85);
    window(low.left, .72, .46, NONE, .8);
    window(low.right, .5, .46, BLUE, .8);
    const Plan upper{-34, -36, 30, 29};
    const Walls high = storey(upper, 38, 76, halfTimbered(), 2);
    windows(high.left, 2, .52, NONE, .78);
    for (double u : {.28, .72})
        windowBox(high.left, u, .56);
    windows(high.right, 2, .4, NONE, .7);
    const Gable top = gable(upper.grown(2), 76, 44, ALONG_Y, roof, boards(PINE));
    chimney(top.slope, .3, .7, 22);
    porthole(top.end, .5, .3, .9);
    // The arm starts at y = 29, the face of the overhanging upper storey, not at the lower wall's
    // 26.
    beam({-33, 29, 66}, {-33, 52, 66}, 3);
    prop(props::bell, {-33, 47, 42}, .28);
    cask({38, 8, 0});
    prop(props::coil, {34, 36, 0}, .18);
}

void crookedLodgings() {
    // The sine bends the house out and back again: the lean is about 8.3 at z = 33, 2.6 at z = 66
    // and -3 at z = 99. At z = 0 it is 0, so the walls stay on their foundations.
    auto lean = [](double z) { return 7 * std::sin(z / 21) + z * .04; };

    // The whole scope is bent, doors and roof included, so the storeys can be given as plain
    // upright boxes. The last term also tips the floors, raising them towards greater x.
    WITH(warped([=](Vec p) { return Vec{p.x + lean(p.z) * .5, p.y - lean(p.z) * .4, p.z + p.x * p.z * .0007}; })) {
        const Walls ground = storey({-30, -30, 22, 22}, 0, 36, bricks());
        door(ground.left, .3, TEAL, .78);
        window(ground.left, .74, .45, NONE, .7);
        window(ground.right, .5, .45, NONE, .7);
        const Walls first = storey({-32, -32, 25, 25}, 36, 69, halfTimbered("#ffe08a"), 1.5);
        windows(first.left, 2, .46, NONE, .68);
        window(first.right, .5, .46, TEAL, .68);
        const Plan attic{-34, -34, 28, 28};
        const Walls second = storey(attic, 69, 102, planks("#7cc4c0", 6), 2);
        cornerPosts(second);
        windows(second.left, 2, .38, RED, .6);
        window(second.right, .5, .46, NONE, .68);
        const Gable top = gable(attic.grown(2), 102, 38, ALONG_X, {shingles(ROOF_RED, 9), OAK, 5}, boards(PINE));
        porthole(top.end, .5, .3, .8);
        stovepipe(top.slope.point(.3, .7), 20);
    }
    // From here on nothing is bent, so an end that touches the house must allow for its lean. At z
    // = 44 the wall at x = 25 has moved to about 28.9, and the beam's end at 27 lies just inside
    // it.
    beam({44, -12, 0}, {27, -12, 44}, 3.6, WOOD);
    post(46, -36, 64, 2.6);
    post(-42, 44, 58, 2.6);
    washing({-42, 44, 56}, {22, 30, 66});
    washing({30, 24, 70}, {46, -36, 62});
    tub({16, 38, 0}, 7, 8, "#bfeaff");
}

void gunnersTower() {
    const Patch base = turret({}, 78, 35, stones("#c8beb0"), 30);
    door(base, .3, RED, .92, SANDSTONE);
    ivy(base, .7, 38);
    // Turns u, the place on the round wall, into the heading of the barrel: 135 degrees at u = 0,
    // 45 at u = .5 and -45 at u = 1, so that it sticks straight out of the wall.
    auto gunPort = [](const Patch& side, double u, double v) {
        archway(side, u, .5, SANDSTONE, false, v);
        const Vec sill = side.point(u, v) + up(7);
        gunBarrel(sill, sill + towards(135 - 180 * u, 15), 3.8);
    };
    gunPort(base, .8, .52);
    gunPort(base, .2, .56);
    window(base, .52, .56, NONE, .7);
    painted(OAK)(drum(up(72), 7, 30, 36));
    const Patch top = turret(up(79), 34, 36, plaster());
    for (double u : {.06, .36, .64, .94})
        tube(top.column(u), OAK, 2.6, .4);
    tube(top.row(0), OAK, 3.4, .5);
    // The middle gun points towards the viewer and comes last, over the other two.
    for (double u : {.21, .79, .5})
        gunPort(top, u, .14);
    spire(up(113), 62, 42, shingles(ROOF_GREEN));
    flag(up(172), 20, RED, .6);
    shot({38, 24, 0});
    prop(props::bomb, {22, 42, 0}, .17);
}

void galleonBunkhouse() {
    // The stern faces y; the broken end of the hull is dug into a dune behind.
    for (double y : {-36, 20})
        beam({-62, y, 0}, {-42, y, 40}, 4.5, WOOD);
    const Patch flank([](double u, double v) {
        return Vec{30 + 13 * std::sin(v * 1.75), lerp(44 + 6 * v, -62, u), v * (58 - 12 * u)};
    });
    // At u = 1 this gives the same points as the flank at u = 0, so the two meet along the corner
    // without a gap. A change to the bulge or the slant has to be made in both.
    const Patch stern([](double u, double v) {
        return Vec{(2 * u - 1) * (30 + 13 * std::sin(v * 1.75)), 44 + 6 * v, v * 58};
    });
    boards(PINE)(quad({-42, 50, 56}, {42, 50, 56}, {42, -62, 45}, {-42, -62, 45}));
    railing({{42, -62, 46}, {-42, -62, 46}, {-42, -10, 51}}, 10, BRASS);
    beam({0, -40, 48}, {0, -40, 150}, 6, WOOD);
    tub({0, -40, 128}, 9, 9, OAK);
    flag({0, -40, 138}, 26, PITCH);
    cask({26, -50, 46}, .9);
    for (const Patch& side : {flank, stern}) {
        planks("#a05a2c", 7)(side);
        planks("#1c8f9c", 6, 400)(side.part(0, .66, 1, .95));
        tube(side.row(.66) + side.row(1), BRASS, 3, .5);
    }
    tube(stern.column(0) + stern.column(1), BRASS, 3.4, .5);
    for (double u : {.16, .4, .64, .86})
        porthole(flank, u, .44, .9);
    door(stern, .5, RED, 1, BRASS);
    railing({{42, -62, 46}, {42, -12, 52}}, 10, BRASS);

    const Plan castle{-41, -14, 41, 50};
    const Walls cabin = storey(castle, 57, 96, planks("#c03c2c", 6), 2);
    windows(cabin.left, 4, .55, NONE, .95);
    windows(cabin.right, 3, .52, NONE, .8);
    cornerPosts(cabin, GOLD);
    balcony({-43, 50, 43, 61}, 58, BRASS);
    slab(castle.grown(4), 96, 99, painted(GOLD), boards(PINE));
    const Vecs c = castle.grown(3).corners(99);
    railing({c[3], c[0], c[1], c[2]}, 10, BRASS);
    prop(props::helm, {0, 6, 116}, .24);
    // The board fills the edge that the rail has left open. Its outline, from -44 to 44, is as
    // wide as that edge: the castle's 82 plus 3 of overhang at each end. A new plan needs a new
    // outline.
    WITH(wall(c[3], c[2], 20).decal(.5, 0)) {
        form("M-44 0V-9Q-26 -7 -18 -15Q0 -30 18 -15Q26 -7 44 -9V0Z", "#1c8f9c", 2, .6);
        tube("M-44 -9Q-26 -7 -18 -15Q0 -30 18 -15Q26 -7 44 -9", GOLD, 2.6, .5);
        put([] { props::emblem(GOLD); }, 0, -10, .26);
    }
    for (Vec corner : {c[3], c[2]}) {
        prop(props::lantern, corner + up(8), .27);
        // The glow is put off until the contour has been drawn, or it would be outlined like a
        // solid.
        afterwards(corner + up(20), [] { spot(0, 0, 18, 18, "#ffe08a", .4); });
    }
    for (double y : {-44, 4})
        beam({62, y, 0}, {42, y, 30}, 4.5, WOOD);
    prop(props::anchor, {54, 46, 0}, .34);
    cask({-46, 60, 0});
    prop(props::starfish, {26, 64, 0}, .14);
}

void admiralsFolly() {
    const Material white = planks("#fffaf0", 6);
    const RoofStyle roof{pantiles("#2cb0a8"), BONE, 6};
    const Plan house{-56, -56, 40, 34};
    const Walls walls = storey(house, 0, 88, white);
    door(walls.left, .5, TEAL, .95, GOLD);
    for (const Patch& side : {walls.left, walls.right})
        for (double u : {.18, .82})
            window(side, u, .24, TEAL, .8);
    windows(walls.left, 3, .72, NONE, .85);
    windows(walls.right, 3, .72, NONE, .85);
    const Walls slopes = hip(house, 88, 24, roof, 26);
    auto mast = [](Vec foot) {
        beam(foot, foot + up(50), 4.4, WOOD);
        beam(foot + Vec{6, -12, 36}, foot + Vec{-6, 12, 36}, 2.4, WOOD);
        tub(foot + up(46), 5, 6, GLOOM);
        smoke(foot + up(56), .6);
    };
    // Shrinking the plan by 26, the same number the hip was given, makes the flat top on which the
    // turret stands. From 110 its height of 16 leads to the dome at 126.
    painted("#e8e0d0")(level(house.grown(-26), 110));
    mast({-34, -40, 104});
    windows(turret(house.centre(110), 16, 19, plaster(MARBLE)), 4, .5, NONE, .5);
    finial(dome(house.centre(126), 21, "#2cb0a8", BONE));
    mast(slopes.left.point(.1, .4));
    mast(slopes.right.point(.9, .4));

    for (double t : steps(3)) {
        column({53, lerp(-52, 47, t), 0}, 42, 2.6);
        column({lerp(-52, 53, t), 47, 0}, 42, 2.6);
    }
    slab({40, -56, 57, 34}, 42, 46, painted(MARBLE), planks(PINE));
    slab({-56, 34, 57, 51}, 42, 46, painted(MARBLE), planks(PINE));
    railing({{41, -55, 46}, {56, -55, 46}, {56, 50, 46}}, 11, MARBLE, 5.5);
    railing({{-55, 35, 46}, {-55, 50, 46}, {56, 50, 46}}, 11, MARBLE, 5.5);
    WITH(at(project({-4, 54, 52})), scaled(-.8, .8))
        figurehead();
    for (double x : {-34, 26})
        pottedPalm({x, 63, 0});
    shrub({64, 20, 0}, "#ff6a8a", 8);
    shrub({64, -18, 0}, WHITE, 8);
}

// The suffix of a name is read as the footprint: 2x2 centres the drawing on two by two squares and
// lays a yard reaching 48 from the middle, 3x3 one reaching 72. A house redrawn for another size
// therefore needs another name as well.
LIBRARY("objects") {
    listBuilt(lib, "b1_2", SANDY, driftwoodLeanTo);
    listBuilt(lib, "b3_2", SANDY, stiltShack);
    listBuilt(lib, "b1_3", DIRT, barrelHut);
    listBuilt(lib, "b3_3", DIRT, doubleCaskHouse);
    listBuilt(lib, "b1_1", SANDY, sailclothTent);
    listBuilt(lib, "b3_1", DIRT, crowsNestCabin);
    listBuilt(lib, "b2_1_2x2", DIRT, keelCottage);
    listBuilt(lib, "b4_1_2x2", COBBLED, bosunsHouse);
    listBuilt(lib, "b2_2_2x2", COBBLED, crookedLodgings);
    listBuilt(lib, "b4_2_2x2", COBBLED, gunnersTower);
    listBuilt(lib, "b5_1_3x3", SANDY, galleonBunkhouse);
    listBuilt(lib, "b6_1_3x3", PAVED, admiralsFolly);
}

} // namespace
} // namespace art::town
