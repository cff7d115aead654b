// Where the crew drinks, votes and gambles.

#include "objects/parts/Creatures.h"
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

// Stacks everything from the one point it is given: a 0.9 scale cask, a drum 2 high starting at
// 14, and a disc of the same radius, 10, closing it at 16. Tankard and bottle stand at 16 too, so
// raising the top means changing all of these heights together.
void barrelTable(Vec where) {
    cask(where, .9);
    painted(WOOD)(drum(where + up(14), 2, 10));
    fill(disc(where + up(16), 10), PINE, 1, OAK, .7);
    prop(props::tankard, where + Vec{-3, 2, 16}, .12);
    prop([] { props::bottle(); }, where + Vec{3, -3, 16}, .13);
}

void leakyTankard() {
    const RoofStyle roof{shingles(ROOF_RED), OAK, 8};
    const Plan plan{-56, -56, 34, 18};
    const Walls low = storey(plan, 0, 46, stones("#cdbba4"));
    door(low.left, .26, RED, 1.05);
    window(low.left, .72, .42);
    windows(low.right, 2, .46);
    // The upper storey starts at 46, where the lower one ends, on a plan grown by 3, so it juts
    // out over the street. Awning and gable follow by hand: the awning's y of 21 is the plan's
    // edge of 18 plus 3, and the roof starts at 89, just above the wall top of 88.
    const Walls high = storey(plan.grown(3), 46, 88, halfTimbered(), 3);
    windows(high.left, 2, .38, TEAL, .85);
    window(high.right, .5, .46, TEAL, .85);
    windowBox(high.right, .5, .46);
    const Gable top = gable(plan.grown(6), 89, 54, ALONG_X, roof, boards(PINE));
    window(top.end, .5, .3, NONE, .85);
    dormer(top.slope, .38, .3, roof);
    chimney(top.slope, .76, .8, 26);
    awning({-10, 21, 46}, {34, 21, 46}, {0, 18, 0}, TEAL);
    shopSign({-58, 24, 76}, "#2c6a6a", props::tankard);
    lyingCask({50, -36, 9}, {11, 0, 0}, 9);
    lyingCask({50, -17, 9}, {11, 0, 0}, 9);
    // The third cask rests in the hollow between the other two: y -26 is about midway between -36
    // and -17, and it lies 15 higher.
    lyingCask({50, -26, 24}, {11, 0, 0}, 9);
    barrelTable({54, 22, 0});
    barrelTable({-50, 54, 0});
    barrelTable({18, 58, 0});
    lampPost({60, 58, 0});
}

void goldenKraken() {
    const RoofStyle roof{shingles("#c8344c"), GOLD, 7};
    // The wing begins at y 12, exactly where the inn ends, and covers x from -58 to -6. That hides
    // the left half of the inn's front, which runs from x -60 to 48, so the inn's own front
    // windows all sit beyond u .5.
    const Plan inn{-60, -58, 48, 12}, wing{-58, 12, -6, 52};
    const Walls low = storey(inn, 0, 44, stones(SANDSTONE));
    window(low.left, .78, .45, TEAL);
    windows(low.right, 2, .45, TEAL, .8);
    const Walls high = storey(inn.grown(2), 44, 88, halfTimbered("#fff6e4", "#2c7a78"), 2);
    for (double u : {.64, .86})
        window(high.left, u, .42);
    windows(high.right, 2, .48);
    const Gable top = gable(inn.grown(4), 89, 48, ALONG_X, roof, boards("#48a8a0"));
    porthole(top.end, .5, .3, 1.2);
    chimney(top.slope, .12, .8, 26, bricks());
    prop([] { octopus(GOLD); }, top.slope.point(.62, .9), .92);

    const Walls porch = storey(wing, 0, 44, stones(SANDSTONE));
    door(porch.left, .5, RED, 1.08, GOLD);
    window(porch.right, .5, .45);
    const Walls parlour = storey({-60, 16, -4, 54}, 44, 80, halfTimbered("#fff6e4", "#2c7a78"), 1);
    windows(parlour.left, 2, .55, NONE, .78);
    for (double u : {.28, .72})
        windowBox(parlour.left, u, .58);
    window(parlour.right, .5, .42, NONE, .78);
    mount(gable({-61, 8, -3, 55}, 80, 34, ALONG_Y, roof, boards("#48a8a0")).end, .5, .1, .22, props::tankard);

    lyingCask({60, -30, 9}, {9, 0, 0}, 9);
    cask({60, -8, 0});
    table({12, 28, 50, 42});
    prop(props::ham, {22, 35, 17}, .15);
    prop(props::tankard, {34, 35, 12}, .12);
    prop(props::pineapple, {44, 35, 12}, .15);
    barrelTable({26, 60, 0});
    lampPost({64, 30, 0});
    bunting({-2, 55, 50}, {52, 16, 50});
}

void meetingHall() {
    const RoofStyle roof{shingles("#5a9ad0"), OAK, 8};
    const Plan hall{-44, -58, 40, 36};
    slab(hall.grown(3), 0, 11, stones());
    const Walls walls = storey(hall, 11, 62, planks("#d89850"), 2);
    cornerPosts(walls);
    door(walls.left, .5, RED, 1.2, PINE);
    for (double u : {.17, .83})
        banner(walls.left, u, .82, BLUE, 1.05);
    windows(walls.right, 3, .4, RED, .8);
    const Gable top = gable(hall.grown(2), 62, 50, ALONG_Y, roof, boards(PINE));
    mount(top.end, .5, .26, .26, props::coin);
    // Takes a point on the roof's top edge and drops it by 5, so the belfry sinks into the roof
    // instead of balancing on the ridge. Everything above is measured from this point: base from
    // -4 to 7, posts from 7 to 42, cap from 42. Moving the belfry along the ridge needs only the
    // .62 changed.
    const Vec ridge = top.slope.point(.62, 1) - up(5);
    const Plan belfry = about(ridge.x, ridge.y, 10);
    slab(belfry, ridge.z - 4, ridge.z + 7, planks(PINE, 5));
    // Only three of the four corners get a post; index 2 is skipped. The bell is drawn after the
    // posts and before the cap.
    for (int corner : {0, 1, 3})
        beam(belfry.grown(-1).corners(ridge.z + 7)[corner], belfry.grown(-1).corners(ridge.z + 42)[corner], 2.6, BONE);
    prop(props::bell, ridge + up(8), .26);
    hip(belfry, ridge.z + 42, 20, {shingles(ROOF_RED, 7), OAK, 3});
    pennant(ridge + up(58), 12, GOLD);
    stairs(-20, 16, 39, 11, 3, stones(STONE, 6));
    for (double x : {-62, -42})
        post(x, 58, 32, 2.6);
    const Patch notices = wall({-62, 59, 12}, {-42, 59, 12}, 18);
    planks(WOOD, 6)(notices);
    // Adding the two cells joins their outlines, so both sheets of paper are painted by a single
    // fill.
    fill(notices.cell(.1, .2, .42, .85, 1) + notices.cell(.54, .12, .9, .7, 1), BONE);
    cask({54, 20, 0});
    prop(props::chest, {42, 56, 0}, .24);
    shrub({56, -20, 0}, "#ff6a8a");
}

void townHall() {
    const RoofStyle roof{shingles(ROOF_BLUE), BONE, 7};
    const Plan hall{-62, -52, 58, 26};
    slab(hall.grown(3), 0, 12, stones());
    const Walls walls = storey(hall, 12, 72, stones("#f5dcae", 10), 1);
    quoins(walls, MARBLE);
    for (double u : {.17, .84}) {
        window(walls.left, u, .42, NONE, 1.1);
        windowBox(walls.left, u, .38);
    }
    windows(walls.right, 2, .42, RED, 1);
    const Walls slopes = hip(hall, 72, 38, roof);
    chimney(slopes.right, .6, .45, 22);
    // The tower's y range of 14 to 48 overlaps the hall, whose front wall is at y 26. The wall set
    // declared below lives outside the clipped block because door, clock and banner need it
    // afterwards; its first value is just a placeholder until the storey is built.
    const Plan tower{-21, 14, 19, 48};
    // The tower's side is cut off where it enters the wall and the roof.
    Walls shaft = walls;
    // The cut runs in the plane x = 19, the tower's right side. It climbs at y 29, the edge of the
    // hall's platform, steps out to 33 at z 70, then slants back to y 14, the tower's rear edge,
    // at z 88. The other points lie well outside the tower so that its free edges stay whole.
    // Changing the hall's roof or the tower's plan means redrawing this line.
    WITH(clipped(outline({{19, 29, 0},
                          {19, 29, 70},
                          {19, 33, 70},
                          {19, 14, 88},
                          {19, 14, 170},
                          {-40, 60, 170},
                          {-40, 60, -9},
                          {19, 60, -9}}))) {
        shaft = storey(tower, 0, 136, stones("#f5dcae", 10));
        quoins(shaft, MARBLE);
        window(shaft.right, .5, .8, NONE, .8);
    }
    door(shaft.left, .5, "#a8502a", 1.2, MARBLE);
    clockFace(shaft.left, .5, .76, 1.1);
    banner(shaft.left, .5, .58, RED, 1.1);
    hip(tower, 136, 44, {shingles(ROOF_BLUE, 8), BONE, 6});
    // The roof rises 44 from 136 to 180, and the pole starts at 176, so its foot is buried in the
    // tip.
    flag(tower.centre(176), 20);
    stairs(-19, 17, 48, 6, 2, stones("#d8d0c4"));
    shrub({-58, 40, 0}, "#ff6a8a");
    shrub({52, 42, 0}, WHITE);
    for (double x : {-26, 28})
        lampPost({x, 63, 0});
}

void piratesParliament() {
    const RoofStyle roof{pantiles("#3468c8"), GOLD, 4};
    const Plan hall{-60, -60, 58, 26};
    slab({-66, -66, 64, 52}, 0, 12, stones(SANDSTONE), stones(MARBLE, 14));
    const Walls walls = storey(hall, 12, 80, plaster(MARBLE));
    quoins(walls, SANDSTONE);
    door(walls.left, .5, RED, 1.2, GOLD);
    for (double u : {.12, .88})
        banner(walls.left, u, .8, PLUM, 1.25);
    windows(walls.right, 3, .46, NONE, 1.15);
    cornice(hall, 80, SANDSTONE);
    // The roof stops short of a point: its last argument, 24, matches the grown(-24) of the flat
    // deck that closes the top. The clock tower starts at 99, one below that deck, and is centred
    // on (-1, -17), the middle of the hall's plan.
    hip(hall, 82, 20, roof, 24);
    painted(SANDSTONE)(level(hall.grown(-24), 100));
    flag({-56, 22, 84}, 40, RED);
    flag({54, -56, 84}, 40, PITCH);
    const Plan tower = about(-1, -17, 22);
    const Walls clock = storey(tower, 99, 138, plaster(MARBLE));
    quoins(clock, SANDSTONE);
    for (const Patch& side : {clock.left, clock.right})
        clockFace(side, .5, .52, 1);
    cornice(tower, 138, GOLD);
    finial(dome(tower.centre(140), 22, GOLD), 1.2);

    // Heights build on each other here: the columns stand on the platform at 12 and are 60 tall,
    // the beam fills 72 to 79, and the gable begins at 80.
    const Plan portico{-36, 22, 34, 49};
    for (double x : {-32, -14, 12, 30})
        column({x, 45, 12}, 60, 3.8);
    block(portico, 72, 79, painted(MARBLE));
    mount(gable(portico, 80, 24, ALONG_Y, roof, plaster(MARBLE)).end, .5, .3, .5, [] { skullAndBones(BRASS); });
    stairs(-32, 30, 52, 12, 3, stones(MARBLE));
    for (double x : {-52, 50})
        gun({x, 58, 0}, 90, .85, BRONZE);
}

// Draws a cube standing on the given point: the plan reaches half to each side and the height is
// twice that, so a half of 10 gives a cube of 20. To stack another die, add that height to z.
void die(Vec where, double heading, double half, Colour c, Colour pips) {
    const Points faces[] = {{{.27, .27}, {.5, .5}, {.73, .73}},
                            {{.28, .28}, {.28, .72}, {.72, .28}, {.72, .72}, {.5, .5}},
                            {{.3, .7}, {.7, .3}}};
    // Counts the faces across the callback's calls, which is why it is captured by reference.
    // Successive faces get 3, 5 and 2 pips, and a fourth would start again at 3.
    int face = 0;
    WITH(placed(where, heading))
        slab(about(0, 0, half), 0, 2 * half, [&](const Patch& p) {
            fill(rounded({p(0, 0), p(1, 0), p(1, 1), p(0, 1)}, .1), tone(c, p.lit() * .7), 1, tone(c, -.5), .7);
            for (Point pip : faces[face++ % 3])
                mount(p, pip.x, pip.y, 1, [&] { fill(ell(0, 0, half * .2), pips); });
        });
}

void luckyParrot() {
    const Vec foot{-6, -6, 0};
    const Patch side = turret(foot, 52, 54, stripes(PLUM, "#ffe9b0", 13), 52);
    WITH(side.decal(.29, 0)) {
        fill("M-17 0V-44H17V0Z", linear({GLOOM, "#f0a040"}));
        // One curtain is drawn for the right side and mirrored for the left. Both cover the lit
        // doorway, so the doorway has to be filled first.
        for (double hand : {-1, 1})
            WITH(mirrored(hand)) {
                form("M0 -44Q4 -24 15 -16L13 0H21V-44Z", RED, 3, .6);
                tube("M14 -16h7", GOLD, 2, .4);
            }
    }
    mount(side, .66, .42, .34, props::cards);
    const Patch valance = drum(foot + up(48), 5, 60);
    // Steps of 1/17 from .02 give 17 tabs, the last near .96; the next would land at 1.02, past
    // the end of the edge.
    for (double u : range(.02, 1, 1. / 17))
        mount(valance, u, 0, 1, [] { form("M-5.500 -5V0Q0 9 5.500 0V-5Z", GOLD, 1, .4); });
    fill(disc(foot + up(52), 60), tone(PLUM, -.3));
    // Twenty strips of 18 degrees close the circle. They are listed from the far side to the near
    // one, since later strips paint over earlier ones: the first is centred on 225 degrees, the
    // last on 45. Sorting the headings would let rear strips cover front ones.
    for (double heading :
         {216, 234, 198, 252, 180, 270, 162, 288, 144, 306, 126, 324, 108, 342, 90, 0, 72, 18, 54, 36}) {
        const Patch gore([&](double u, double v) {
            // The radius shrinks from 60 at the eave to 3 at the top, and the exponent makes the
            // canvas sag: halfway up it is about 24, where a straight cone would have 31.5.
            return foot + up(52 + 62 * v) + towards(heading + 18 * u, 3 + 57 * std::pow(1 - v, 1.45));
        });
        // Headings are multiples of 18, so the remainder by 36 is either 0 or 18 and the colours
        // alternate around the tent.
        painted(static_cast<int>(heading) % 36 ? RED : BONE)(gore);
    }
    tube(valance.row(1), GOLD, 2.6, .5);
    // Starts 2 below the strips' upper end at 114, plugging the small hole they leave around the
    // axis.
    beam(foot + up(112), foot + up(122), 3, GOLD);
    prop(props::parrot, foot + up(120), .5);
    fill(level({-18, 48, 6, 70}, 0).cell(), RED, 1, GOLD, 1.4);
    die({-44, 56, 0}, 12, 10, RED, BONE);
    die({46, 52, 0}, -10, 12, BONE, PITCH);
    die({47, 51, 24}, 22, 8, TEAL, BONE);
    prop([] { props::coins(); }, {18, 62, 0}, .3);
    post(58, -18, 28, 3.6);
    WITH(across({61, -18, 30}, {1, 0, 0})) {
        // Odd multiples of 30 are bone. Of the rest, 0, 120 and 240 are red, while 60, 180 and 300
        // are teal.
        for (double angle : range(0, 360, 30))
            fill(poly({{}, polar(18, angle), polar(18, angle + 30)}), static_cast<int>(angle) % 60    ? BONE
                                                                      : static_cast<int>(angle) % 120 ? TEAL
                                                                                                      : RED);
        hoop(0, 0, 18, GOLD, 2.6);
        ball(0, 0, 3, GOLD, .5);
    }
}

// The builders are local to this source file, so a new one stays unreachable until it has a row
// here. Each is passed as a function, not called.
LIBRARY("objects") {
    listBuilt(lib, "sb2_2_3x3", DIRT, leakyTankard);
    listBuilt(lib, "sb2_3_3x3", COBBLED, goldenKraken);
    listBuilt(lib, "rt1_3x3", DIRT, meetingHall);
    listBuilt(lib, "rt2_3x3", COBBLED, townHall);
    listBuilt(lib, "rt3_3x3", PAVED, piratesParliament);
    listBuilt(lib, "mg1_1_3x3", SANDY, luckyParrot);
}

} // namespace
} // namespace art::town
