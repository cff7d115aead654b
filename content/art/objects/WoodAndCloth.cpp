// Workshops that saw, weave, twist and fish. Each has one oversized clue to its trade.

#include "objects/parts/Parts.h"

namespace art::town {
namespace {

Paint blade() {
    return linear({WHITE, STEEL, WHITE, "#7a8ca4"}, {1, 1});
}

// The clip box ends .2 of the radius below the centre, so the lower part of the disc is cut off
// flat. A caller must put the centre that same .2 above the surface the blade rises from, or the
// disc floats or sinks.
void roundSaw(Vec centre, double radius) {
    WITH(across(centre, {0, 1, 0}), clipped(rect(-radius - 2, -radius - 2, 2 * radius + 4, radius + 2 + radius * .2))) {
        Points teeth;
        // Sixteen teeth, 22.5 degrees apart. Both points of a pair share one angle, which gives
        // each tooth a radial face and a long slope back to the next root.
        for (double angle : range(0, 360, 22.5))
            teeth.insert(teeth.end(), {polar(radius * .78, angle), polar(radius, angle)});
        fill(poly(teeth), blade(), 1, "#39405a", .9);
        line(ell(0, 0, radius * .52), "#7a8ca4", .8);
        ball(0, 0, radius * .17, RED, .6);
    }
}

/// A bench along x with a round blade in it and a log on its way through.
void sawBench(Plan plan, double radius) {
    const double y = plan.centre().y, x = lerp(plan.x0, plan.x1, .4);
    block(plan.grown(-2), 0, 11, planks(OAK, 5));
    slab(plan, 11, 14, planks(PINE, 6));
    // The bench top is at 14, so this offset undoes the clip in roundSaw: with radius 21 the
    // centre is at 18.2 and the cut 4.2 lower, exactly at 14.
    roundSaw({x, y, 14 + radius * .2}, radius);
    // The log goes on after the blade and starts .7 of the radius past its centre, so it covers
    // the far rim and seems to be half cut. It overhangs the bench end by 4.
    timber({x + radius * .7, y, 20}, {plan.x1 + 4, y, 20}, 6);
    litter({x, plan.y1 + 5, 0}, 12, PINE, 26);
}

// Each leg starts 7 to one side and ends 4 past the middle on the other, so a pair crosses at
// about z 12 and the log at 18 lies in the fork above. The trestles scale with run: 52 puts them
// at 15.6 either side of the middle.
void sawhorse(Vec where, double run) {
    for (double x : {-run * .3, run * .3})
        for (double side : {-1, 1})
            beam(where + Vec{x, side * 7, 0}, where + Vec{x, -side * 4, 19}, 2.6, PINE);
    timber(where + Vec{-run / 2, 0, 18}, where + Vec{run / 2, 0, 18}, 6);
}

void sawyersShed() {
    const Plan shed{-40, -40, 16, 6};
    boards("#cf8c48")(wall({-40, -40, 0}, {16, -40, 0}, 42).litAs(-.3));
    boards("#cf8c48")(wall({-40, 6, 0}, {-40, -40, 0}, 42));
    plankStack({-34, -18, 8, -4}, 6);
    // Only three corners get a post; index 0 is left out. They follow the walls and planks so that
    // they stand in front of them, and come before the gable so that the roof covers their tops.
    for (Vec corner : {shed.corners()[1], shed.corners()[3], shed.corners()[2]})
        post(corner.x, corner.y, 44, 5, WOOD);
    gable(shed, 44, 34, ALONG_X, {thatch(), OAK, 7}, boards(PINE));
    logPile({22, -24, 0}, {22, 0, 0});
    litter({12, 36, 0}, 13, PINE);
    sawhorse({12, 28, 0}, 52);
    WITH(across({20, 28, 30}, {1, 0, 0}), turned(14)) {
        Points edge{{-28, -13}, {30, -6}};
        // The back of the saw is already in the list from left to right, so the teeth must run
        // from x 30 back towards -28. In the other direction the outline would cross itself.
        for (double back : range(0, 58, 4.2))
            edge.insert(edge.end(), {{30 - back, 1}, {29 - back, 5}});
        fill(poly(edge), blade(), 1, "#39405a", .8);
        // The grip comes last because it hides the blunt left end where the blade outline closes.
        tube("M-28 -13Q-42 -16 -40 -5Q-40 4 -28 2Z", RED, 3.6, .6);
    }
    prop(stump, {-34, 32, 0}, .8);
}

void carpentersShop() {
    const Plan shop{-42, -40, 6, 16};
    block(shop.grown(1), 0, 9, stones());
    const Walls walls = storey(shop, 9, 50, planks("#cf8c48"), 2);
    cornerPosts(walls);
    door(walls.left, .5, "#c23e2c", .92, PINE);
    window(gable(shop.grown(2), 51, 40, ALONG_Y, {shingles(ROOF_GREEN), OAK, 7}, boards(PINE, 7)).end, .5, .26, NONE,
           .75);
    plankStack({16, -36, 34, -6}, 5);
    // The posts stop at 30, just short of the 31 given to the lean-to, and are drawn first so that
    // its boards cover their tops.
    for (double y : {-38, -6})
        post(40, y, 30, 3.6);
    leanTo({14, -42, 44, -2}, 45, 31, ALONG_X, boards("#c0854a"));
    logPile({-36, 22, 0}, {0, 22, 0}, 4);
    sawBench({-8, 24, 46, 42}, 21);
}

void windSawmill() {
    const Vec foot{-14, -14, 0};
    const Patch base = turret(foot, 36, 29, stones(), 27);
    door(base, .26, RED, .82);
    // The body stands on the base and the spire on the body, so the heights are tied: 36 + 66 =
    // 102. Change one turret and the spire, and the hub at 96, must move too.
    const Patch body = turret(foot + up(36), 66, 26, boards("#e0a860", 7), 17);
    // This ring hides the step where the base, 27 wide at its top, meets the body, which starts at
    // 26.
    tube(body.row(0), OAK, 3.4, .5);
    window(body, .66, .3, NONE, .7);
    spire(foot + up(102), 34, 23, shingles(ROOF_GREEN, 8));
    crane({36, -32, 0}, 66, {6, 22, 0}, [](Vec hook) { timber(hook - Vec{0, 13, 4}, hook + Vec{0, 13, -4}, 4.5); });
    // The body has narrowed to about 17.8 at this height, so a shaft running from 12 behind the
    // hub, at 17 from the axis, starts inside the wall and shows no gap.
    const Vec hub = foot + Vec{0, 29, 96};
    beam(hub - Vec{0, 12, 0}, hub, 5);
    WITH(across(hub, {0, 1, 0})) {
        // Four sails a quarter turn apart, begun at 24 degrees so that none stands upright or
        // level.
        for (double angle : {24, 114, 204, 294})
            WITH(turned(angle)) {
                // The red band runs down to 20 while the sail ends near 18, so it needs this scope
                // to trim it to the sail's outline.
                WITH(formed("M13 1L54 1Q56 10 53 18L15 13Z", BONE, 3, .6)) {
                    fill("M42 0h6v20h-6z", RED);
                    line("M22 0v18M32 0v18M42 0v18M12 8H56", "#c8a070", .7);
                }
                tube("M0 0H57", WOOD, 2.8, .6);
            }
        ball(0, 0, 4.4, RED, .6);
    }
    plankStack({-44, 26, -16, 40}, 5);
    sawBench({-6, 24, 46, 42}, 19);
}

void whittlersBench() {
    parasol({-8, -10, 0}, 46, 22, thatch(STRAW, 2));
    table({-18, -2, 16, 12}, 14);
    plankStack({-14, 1, 18, 8}, 1, 14);
    WITH(across({6, 6, 20}, {0, 1, 0}), turned(-8)) {
        line("M-12 0H12", STEEL, 2.6);
        // Dashes of 1 with gaps of 1 make the teeth. BUTT matters: round caps on a 1.2 wide stroke
        // would add .6 at both ends of a dash and close the gaps.
        dashed("M-12 1.600H12", IRON, 1.2, "1 1", 1, BUTT);
        tube("M-12 2Q-14 -7 -11 -15M12 2Q14 -7 11 -15M-12 -7H12", RED, 2.2, .5);
        line("M-11 -14H11", HEMP, 1);
    }
    litter({10, 17, 0}, 7, PINE, 12);
    plankStack({-20, 16, 0, 23}, 2);
    prop(stump, {19, -10, 0}, .55);
}

/// Stands across y, with cloth on it.
void loom(Vec where, double half, double height, Colour c) {
    // The web leans back: its foot is at y 7 and its head at y 0, level with the tops of the
    // frame. In this patch u runs across the loom and v upwards.
    const Patch web = quad(where + Vec{-half, 7, 9}, where + Vec{half, 7, 9}, where + Vec{half, 0, height},
                           where + Vec{-half, 0, height});
    // The rear legs go in before the web and the front legs after it, at the end, so the cloth
    // hangs between them.
    for (double side : {-1, 1})
        beam(where + Vec{side * (half + 2), -7, 0}, where + Vec{side * (half + 2), 0, height}, 2.6, WOOD);
    for (double u : steps(12))
        line(web.column(u), BONE, .9);
    // Cloth fills only the lower .62, leaving bare threads above it and a rod at .66 just over the
    // woven edge. Transposing swaps u and v, so the bands lie across the cloth instead of up it.
    stripes(c, GOLD, 5)(web.part(0, 0, 1, .62).transposed());
    tube(web.row(.66), PINE, 2, .4);
    // The trace runs .12 beyond both edges. With half 20 that is 4.8, enough to pass the posts,
    // which stand only 2 outside the web.
    tube(web.trace({-.12, 1}, {1.12, 1}), PINE, 3.4, .5);
    tube(web.row(0), c, 5, .5);
    for (double side : {-1, 1})
        beam(where + Vec{side * (half + 2), 9, 0}, where + Vec{side * (half + 2), 0, height + 3}, 3, WOOD);
}

void clothBolt(Vec a, Vec b, Colour c) {
    painted(c)(roller(a, b, [](double) { return 4; }));
    // Only the end at b gets a disc and a scroll, so b has to be the end that faces the viewer;
    // the calls here give it the larger x.
    WITH(across(b, b - a)) {
        fill(ell(0, 0, 4), tone(c, .3), 1, ink(c), .5);
        line("M0 0a1 1 0 0 1 1.500 1a2 2 0 0 1 -3.500 -1a2.600 2.600 0 0 1 4 -2", tone(c, -.5), .5);
    }
}

void weaversHut() {
    const Plan hut{-40, -42, 18, -2};
    const Walls walls = storey(hut, 0, 58, plaster("#ffe0c0"));
    cornerPosts(walls);
    door(walls.right, .5, PLUM, .85);
    porthole(gable(hut, 58, 30, ALONG_X, {thatch(), OAK, 6}, boards(PINE)).end, .5, .3, .7);
    awning({-40, -1, 50}, {18, -1, 50}, {0, 17, 0}, PLUM);
    loom({-6, 30, 0}, 20, 38, "#e0487a");
    clothBolt({22, 8, 4}, {44, 8, 4}, TEAL);
    clothBolt({22, 16, 4}, {44, 16, 4}, GOLD);
    // This bolt rests on the other two. Their radius is 4, and from y 12, z 11 to y 8, z 4 is
    // about 8.06, just over two radii.
    clothBolt({22, 12, 11}, {44, 12, 11}, "#e0487a");
    for (const auto& [where, c] : {std::pair<Vec, Colour>{{32, 36, 4}, BLUE}, {{39, 32, 4}, BONE}})
        ball(project(where), 4.4, c, .5);
}

void sailmakersLoft() {
    const Plan loft{-38, -40, 18, 10};
    const Walls low = storey(loft, 0, 38, stones("#d4c4ac"));
    archway(low.left, .3, .85, SANDSTONE);
    window(low.left, .75, .45, NONE, .75);
    // The upper storey starts at 38, where the lower one stops, and is 2 wider all round, so it
    // juts out; the roof is 4 wider than the loft.
    const Walls high = storey(loft.grown(2), 38, 76, halfTimbered(), 2);
    windows(high.left, 2, .42, PLUM, .7);
    const Gable top = gable(loft.grown(4), 76, 38, ALONG_X, {shingles("#9858c8", 9), OAK, 6}, boards(PINE));
    dormer(top.slope, .45, .3, {shingles("#9858c8", 7)});
    for (double y : {-40, 14})
        post(40, y, 88, 3.4, WOOD);
    // The sail hangs from v 1 at z 82, where the belly term is zero and x is 40, in line with the
    // posts. It swells to x 48 a little under halfway up, and the foot is lifted by 4 at mid
    // width.
    const Patch sail([](double u, double v) {
        return Vec{40 + 8 * std::sin(PI * (.1 + .9 * v)), lerp(11, -37, u),
                   32 + 50 * v + 4 * std::sin(PI * u) * (1 - v)};
    });
    stripes(BONE, RED, 7)(sail.litAs(-.02));
    // The yard lies 1 above the head of the sail and is drawn over it, hiding the edge.
    beam({40, -44, 83}, {40, 18, 83}, 3, WOOD);
    tub({-30, 32, 0}, 10, 11, "#e0487a");
    tub({-4, 34, 0}, 10, 11, BLUE);
    tub({22, 32, 0}, 10, 11, GOLD);
    beam({-4, 34, 11}, {-12, 30, 27}, 1.8, PINE);
}

void spinningBooth() {
    const Plan booth{-19, -20, 11, 2};
    stripes(PLUM, BONE, 7)(wall({-19, -20, 0}, {11, -20, 0}, 38).litAs(-.3));
    stripes(PLUM, BONE, 5)(wall({-19, 2, 0}, {-19, -20, 0}, 38));
    clothBolt({-12, -10, 4}, {10, -10, 4}, TEAL);
    for (Vec corner : {booth.corners()[1], booth.corners()[3], booth.corners()[2]})
        post(corner.x, corner.y, 38, 2.4, PINE);
    hip(booth, 40, 17, {stripes(PLUM, BONE, 7), GOLD, 3});
    for (double x : {-8, 18})
        beam({x, 17, 0}, {lerp(x, 5, .3), 16, 8}, 2);
    beam({-8, 16, 7}, {18, 16, 9}, 3, WOOD);
    beam({1, 16, 8}, {1, 16, 20}, 2);
    wheel({1, 17, 20}, {0, 1, 0}, 11, 8, PINE);
    beam({17, 16, 9}, {18, 16, 28}, 1.6);
    form(ell(project({18, 16, 26}), 3.4, 5.5), BONE, 2, .4);
    // The drive cord leaves from the top of the wheel, 20 + 11 = 31, so it must follow any change
    // to the wheel's height or radius.
    stay({1, 17, 31}, {17, 16, 17}, .7);
    ball(project({-15, 18, 3}), 3.6, "#e0487a", .5);
}

void ropemakersHut() {
    const Vec foot{-16, -16, 0};
    const Patch side = turret(foot, 44, 24, plaster("#f0d090"), 25);
    door(side, .26, ROOF_GREEN, .85);
    window(side, .66, .44, NONE, .7);
    thatchedCone(foot + up(45), 46, 32);
    post(-42, 34, 22, 4);
    for (double y : {26, 42})
        beam({28, y, 0}, {26, 34, 26}, 3.4);
    rope({project({-42, 34, 18}), project({-14, 34, 19})}, 4.4);
    // The three strands start where the thick rope ends and fan out to y 27, 34 and 41, the middle
    // one at z 34 and the outer two at 23. The wheel is drawn afterwards, over their ends.
    for (double offset : {-1, 0, 1})
        rope({project({-14, 34, 19}), project({26, 34 + offset * 7, 26 + (offset ? -3 : 8)})}, 2.2);
    wheel({30, 34, 26}, {1, 0, 0}, 22, 8, "#d8603a");
    prop(props::coil, {32, -22, 0}, .28);
    prop(props::coil, {-16, 45, 0}, .19);
}

void ropewalk() {
    const Plan shed{-44, -42, 38, -6};
    block(shed.grown(1), 0, 9, stones());
    const Walls walls = storey(shed, 9, 50, boards("#e0b070"), 1);
    cornerPosts(walls);
    windows(walls.left, 3, .42, NONE, .72);
    door(walls.right, .5, RED, .85);
    const Gable top = gable(shed.grown(1), 50, 32, ALONG_X, {shingles(ROOF_GREEN, 9), OAK, 6}, boards(PINE));
    for (double u : {.28, .66})
        dormer(top.slope, u, .25, {shingles(ROOF_GREEN, 7)});
    pennant(top.slope.point(.92, 1), 18);
    // Radius 23 at height 23 makes the reel stand on the ground. The cheek at -2 must be drawn
    // before the rope and the one at 33 after it, or the turns would not sit between them.
    auto cheek = [](double x) {
        WITH(across({x, 26, 23}, {1, 0, 0})) {
            WITH(formed(ell(0, 0, 23), "#d8603a", 2, .7))
                line("M-12 -24v48M-4 -24v48M4 -24v48M12 -24v48", "#8a3018", .7);
            tube(ell(0, 0, 21.5), PINE, 2.4, .4);
            ball(0, 0, 4, IRON, .5);
        }
    };
    prop(props::coil, {-34, 14, 0}, .24);
    cheek(-2);
    const Patch cable = roller({-1, 26, 23}, {32, 26, 23}, [](double) { return 17; });
    // Nine turns over a length of 33 lie about 4.1 apart, and the rope is 4.6 wide, so they
    // overlap and the bare drum does not show.
    for (double v : steps(8)) {
        Points turn;
        for (double u : steps(8))
            turn.push_back(cable(u, v));
        rope(turn, 4.6);
    }
    cheek(33);
    rope({project({2, 42, 16}), project({-8, 46, 2}), project({-22, 38, 1}), project({-38, 42, 1})}, 4);
}

void net(const Patch& drape) {
    Path mesh;
    // Each t gives one diagonal in either direction, cut to the unit square by min and max. For t
    // .5 they run from (.5, 0) to (1, .5) and from (.5, 1) to (1, .5); for -.5 they cross the
    // other half.
    for (double t : range(-1, 1, .14))
        mesh += drape.trace({max(0.0, t), max(0.0, -t)}, {min(1.0, 1 + t), min(1.0, 1 - t)}) +
                drape.trace({max(0.0, t), min(1.0, 1 + t)}, {min(1.0, 1 + t), max(0.0, t)});
    line(mesh, "#fff0c8", .6);
    for (double u : steps(4))
        ball(drape(u, 0), 2.6, pick<Colour>({ORANGE, RED, GOLD}), .4);
}

// Drawn flat around the origin with the bill towards negative x. Back fin and tail go under the
// body, side fin and eye over it.
void swordfish() {
    const Colour c = "#3a86d8";
    form("M-12 -9Q-8 -28 14 -22Q10 -14 20 -6Z", tone(c, -.3), 2, .6);
    form("M28 0Q36 -6 42 -17Q41 -4 38 1Q42 6 43 15Q34 9 28 4Z", tone(c, -.2), 2, .6);
    WITH(formed("M-56 -6L-26 -5Q-6 -18 32 0V4Q-4 14 -26 1L-30 -2Z", c, 3, .7))
        fill("M-30 0Q0 2 34 3V14H-30Z", "#e8f6ff");
    form(lens({-10, 2}, {2, 11}, 5), tone(c, -.2), 1, .5);
    fill(ell(-19, -3.5, 2.4), WHITE);
    fill(ell(-19.4, -3.5, 1.2), INK);
}

void fishersHut() {
    deck({-42, -42, 24, 22}, 10, DRIFTWOOD);
    const Plan hut{-36, -38, 16, 8};
    const Walls walls = storey(hut, 10, 52, planks("#58b0d0", 7), 1.5);
    cornerPosts(walls, BONE);
    door(walls.left, .28, WOOD, .82, BONE);
    // The ring is about 40.8 round and a dash with its gap takes 10.2, so exactly four red bands
    // fit without a seam.
    mount(walls.left, .75, .42, 1, [] {
        tube(ell(0, 0, 6.5), BONE, 4.4, .5);
        dashed(ell(0, 0, 6.5), RED, 4.4, "5.100 5.100", 1, BUTT);
    });
    const Gable top = gable(hut.grown(1.5), 52, 32, ALONG_X, {thatch("#dcb860", 3), "#94805c", 6}, boards(DRIFTWOOD));
    // The top edge is level with the wall top at 52 and the foot hangs 5 further out. The sine
    // drops the middle by 7, and v 0 is the low edge, where net puts its floats.
    net(Patch([](double u, double v) {
        return Vec{20 + 5 * (1 - v), lerp(8, -38, u), 20 + 32 * v - 7 * std::sin(PI * u)};
    }));
    for (double u : {.35, .65})
        beam(top.slope.point(u, 1), top.slope.point(u, 1) + up(12), 2);
    WITH(across(top.slope.point(.5, 1) + up(17), {0, 1, 0}), scaled(.92, .92))
        swordfish();
    stairs(-30, -10, 22, 10, 2, planks(DRIFTWOOD));
    for (double x : {2, 42})
        post(x, 40, 34, 2.8, "#a89068");
    beam({0, 40, 32}, {44, 40, 32}, 2.2, "#a89068");
    for (double x : {11, 22, 33})
        prop(props::fish, {x, 40, 31}, .24);
    cask({36, -14, 0});
    tub({37, 4, 0}, 7, 8, "#8ad0e8");
}

// The workshops have internal linkage, so this list is the only way to reach them, and a new one
// needs its own entry. The two without 2x2 in their names are drawn on a much smaller plan.
LIBRARY("objects") {
    listBuilt(lib, "sb1_1_2x2", DIRT, sawyersShed);
    listBuilt(lib, "sb1_2_2x2", DIRT, carpentersShop);
    listBuilt(lib, "sb1_3_2x2", COBBLED, windSawmill);
    listBuilt(lib, "sb1_11", DIRT, whittlersBench);
    listBuilt(lib, "sb8_1_2x2", DIRT, weaversHut);
    listBuilt(lib, "sb8_2_2x2", COBBLED, sailmakersLoft);
    listBuilt(lib, "sb8_11", SANDY, spinningBooth);
    listBuilt(lib, "sb7_1_2x2", DIRT, ropemakersHut);
    listBuilt(lib, "sb7_2_2x2", COBBLED, ropewalk);
    listBuilt(lib, "sb4_1_2x2", SANDY, fishersHut);
}

} // namespace
} // namespace art::town
