// The player's ships, from the wreck to the flagship, and their hulls on the stocks.

#include "objects/parts/Creatures.h"
#include "objects/parts/Hull.h"

namespace art::town {
namespace {

// Stands in for a ship that names no strakes of its own, as SECOND_WIND and TALL_TALE do.
constexpr Colour STRAKES = "#a05a2c";

// u is a fraction from the stern at 0 to the stem at 1, while height is absolute, so resizing a
// hull moves its masts along but does not make them taller.
struct Mast {
    double u;      ///< Along the hull.
    double height; ///< Above the water.
    int sails;     ///< Square ones; none means one gaff sail.
    bool badge = false;
};

// The designated initialisers below must follow the order of these fields. A default Ship is also
// valid input for sailcloth, and gives plain BONE canvas without stripes.
struct Ship {
    Hull hull;
    Colour strakes = STRAKES, band, trim = BRASS;
    // An empty stripe leaves the cloth plain. colours is more than a flag colour: PITCH also puts
    // the skull and bones on a badged sail and turns the pennants red.
    Colour canvas = BONE, stripe, badge = PITCH, colours = RED;
    // guns counts the ports of the top row, and each row below has one fewer: 7 guns on 2 decks
    // show 7 + 6 = 13 ports.
    int guns = 0, gunDecks = 1;
    int castles = 0; ///< Storeys of cabins at the stern.
    bool figurehead = false;
    // List them from stern to bow and give at least one: bow() takes the last as the fore mast,
    // and back() on an empty vector is undefined.
    std::vector<Mast> masts;
    /// Where it lies from the middle of its footprint, clear of the beach and the pier.
    Vec berth;
};

// clang-format off
const Ship SECOND_WIND{.hull = {128, 22, 22}, .band = RED, .trim = PINE, .stripe = "#ffc850", .guns = 2,
                       .masts = {{.56, 150, 0}}, .berth = {0, -8, 0}};
const Ship MERRY_MAGPIE{.hull = {172, 27, 28}, .strakes = "#4c4868", .band = BONE, .stripe = "#5a8ad0", .colours = BLUE, .guns = 3,
                        .castles = 1, .masts = {{.38, 172, 0}, {.7, 160, 2}}, .berth = {14, -14, 0}};
const Ship TALL_TALE{.hull = {196, 32, 34}, .band = "#1c8f9c", .stripe = RED, .guns = 4, .castles = 1,
                     .masts = {{.36, 204, 2}, {.7, 176, 2, true}}, .berth = {22, -18, 0}};
const Ship SALT_VIXEN{.hull = {226, 38, 40}, .strakes = "#8a3428", .band = PITCH, .canvas = "#d8402e", .stripe = "#a82838", .badge = BONE, .colours = PITCH,
                      .guns = 6, .castles = 1, .figurehead = true,
                      .masts = {{.25, 186, 1}, {.5, 240, 2}, {.79, 196, 2, true}}, .berth = {36, 0, 0}};
const Ship QUEENS_RETURN{.hull = {256, 43, 50}, .strakes = "#f0e4cc", .band = "#2a58b0", .trim = GOLD, .canvas = WHITE, .stripe = "#8cc8f8",
                         .badge = GOLD, .colours = PLUM, .guns = 7, .gunDecks = 2, .castles = 2, .figurehead = true,
                         .masts = {{.27, 222, 2}, {.53, 276, 3}, {.8, 214, 2, true}}, .berth = {50, -4, 0}};
// clang-format on

constexpr double DECK = .78;

void wash(const Hull& hull) {
    // Setting z to 0 drops the hull's section at .3 flat onto the water, and the shift by (6, 7)
    // lets it show beside the hull as a shadow.
    WITH(at(6, 7), seenBy([](Vec p) { return iso({p.x, p.y, 0}); }))
        fill(hull.floor(.3).cell(), "#065a90", .3);
    Points wake;
    // About one dab of foam for 5 units of length, with the fraction cut off: a hull of 128 asks
    // for 25 steps.
    for (double u : steps(static_cast<int>(hull.length / 5))) {
        const Point p = hull.flank()(u, -.05);
        fill(ell(p.x + jit(2), p.y + 1 + jit(1.5), rnd(4, 8), 3.4), WHITE, .9);
        wake.push_back(p + Point{-5, 10 + jit(1)});
    }
    dashed(poly(wake, false), WHITE, 1.5, "26 10 12 9", .6);
}

void sailcloth(const Patch& sail, const Ship& ship, bool striped) {
    constexpr int CLOTHS = 7;
    WITH(formed(sail.cell(), ship.canvas, 7, .7))
        for (double n : range(0, CLOTHS)) {
            // Cloths count from 0 and the odd ones take the stripe, so 1, 3 and 5 of the seven are
            // coloured and both outer cloths stay plain.
            if (striped && ship.stripe && static_cast<int>(n) % 2)
                fill(sail.cell(n / CLOTHS, 0, (n + 1) / CLOTHS, 1), ship.stripe, .92);
            line(sail.column(n / CLOTHS), tone(ship.canvas, -.3), .6, .7);
        }
}

// Stacks the sails upwards from low, each a curved patch that sailcloth paints, with its yard laid
// over the upper edge afterwards.
void squareSails(const Ship& ship, const Mast& mast, Vec foot) {
    // A mast aft of .3 stands by the stern castle, so its lowest sail starts 20 higher for each
    // storey: 74 above the foot for QUEENS_RETURN's mast at .27. The 24 taken from the span stays
    // free at the masthead.
    const double low = foot.z + (ship.castles && mast.u < .3 ? 34 + 20 * ship.castles : 34),
                 span = mast.height - 24 - low;
    double z = low;
    for (int tier = 0; tier < mast.sails; ++tier) {
        // The shares shrink upwards and add up to 1. Two sails get 3/5 and 2/5; three get 4/9, 3/9
        // and 2/9, where 9 is 3 * (3 + 3) / 2.
        const double share = (mast.sails + 1.0 - tier) / (mast.sails * (mast.sails + 3) / 2.0);
        // The 6 taken off h is the gap between sails and is added back to z below, so the tiers
        // still fill the span. w is half the sail's width and loses a fifth of its first value per
        // tier.
        const double h = span * share - 6, w = (14 + ship.hull.beam * .7) * (1 - .2 * tier) * mast.height / 210;
        const Patch sail([=](double u, double v) {
            // The sail narrows from 1.06 w at its foot to .92 w at the yard. The belly falls to
            // nothing at v = 1, where the yard holds the cloth, and is deepest near v = .41; the
            // side edges take .45 of the middle's depth.
            const double s = (1 - 2 * u) * w * (1.06 - .14 * v),
                         belly = h * .28 * std::sin(PI * (.15 + .85 * v)) * (.45 + .55 * std::sin(PI * u));
            // Taking s * .28 from x swings the yard at a slant across the hull, and the last term
            // arches the foot upwards in the middle.
            return Vec{foot.x + 4 + belly - s * .28, s, z + h * v + h * .15 * std::sin(PI * u) * (1 - v)};
        });
        // The badge goes on the lowest sail, which then gets no stripes behind it.
        const bool badged = mast.badge && tier == 0;
        sailcloth(sail, ship, !badged);
        if (badged)
            mount(sail, .5, .48, h / 100,
                  [&] { ship.colours == PITCH ? put([] { skullAndBones(); }, 0, 0, 2.3) : props::emblem(ship.badge); });
        // Going past 0 and 1 in u lets the yard stick out beyond the cloth on both sides.
        beam(sail.point(-.07, 1), sail.point(1.07, 1), 3.6, WOOD);
        z += h + 6;
    }
}

// A four-sided sail aft of the mast: u runs from the free edge at 0 to the mast at 1, v from the
// boom to the gaff.
void gaffSail(const Ship& ship, const Mast& mast, Vec foot) {
    // The boom is raised from 20 to 40 above the foot when there is a castle for it to swing over.
    // SECOND_WIND has none; its boom is 128 * .42 = 53.76 long.
    const double boom = ship.hull.length * .42, low = foot.z + (ship.castles ? 40 : 20), high = mast.height - 44;
    const Patch sail([=](double u, double v) {
        const Vec along = between({-boom, 0, low + 5}, {-boom * .7, 0, high + 24}, v),
                  at = between({0, 0, low}, {0, 0, high}, v);
        // The first part swings the free edge 8 sideways and leaves the mast edge in place. The
        // second is zero along the four edges, so the sail bulges without leaving its spars.
        return Vec{foot.x - 3, 0, 0} + between(along, at, u) +
               Vec{0, 8 * (1 - u) + 11 * std::sin(PI * u) * std::sin(PI * v), 0};
    });
    sailcloth(sail, ship, true);
    beam(sail.point(-.06, 0), sail.point(1, 0), 3.6, WOOD);
    beam(sail.point(-.06, 1), sail.point(1, 1), 3, WOOD);
}

void shrouds(const Hull& hull, const Mast& mast, double side) {
    const Vec head{hull.point(mast.u, 1).x, 0, mast.height * .6};
    // The last two corners are the same point, so the net closes to a triangle: its columns meet
    // at the head and its rows shorten as they climb.
    const Patch net = quad(hull.point(mast.u - .11, 1, side), hull.point(mast.u - .02, 1, side), head, head);
    Path lines = net.column(0) + net.column(.5) + net.column(1);
    for (double v : range(.1, .8, .1))
        lines += net.row(v);
    line(lines, "#7a5028", .45);
}

// Draws one mast with what hangs on it. Without sails it ends after the pole, shrouds and a bare
// yard, so a ship on the stocks flies no flag and has no tub aloft.
void rig(const Ship& ship, const Mast& mast, bool sails) {
    const Vec foot = ship.hull.point(mast.u, DECK, 0), head{foot.x, 0, mast.height};
    beam(foot, head - up(20), 5.2, WOOD);
    shrouds(ship.hull, mast, 1);
    if (!sails)
        return beam(head + Vec{8, -26, -50}, head + Vec{-6, 26, -50}, 3.4, PINE);
    if (mast.sails == 0)
        gaffSail(ship, mast, foot);
    else
        squareSails(ship, mast, foot);
    // The mast is compared with itself too, hence <=; a lone mast therefore counts as tallest and
    // gets the flag instead of a pennant.
    const bool tallest =
        std::ranges::all_of(ship.masts, [&](const Mast& other) { return other.height <= mast.height; });
    if (tallest && ship.castles)
        tub(head - up(25), 7, 7, OAK);
    tallest ? flag(head - up(20), 26, ship.colours, .85)
            : pennant(head - up(20), 18, ship.colours == PITCH ? RED : ship.colours);
}

// Builds the storeys from the deck up, each standing on the roof slab of the one below, whose top
// becomes the next z.
void sternCastle(const Ship& ship) {
    const Hull& hull = ship.hull;
    double z = hull.depth * DECK;
    for (int tier = 0; tier < ship.castles; ++tier) {
        // The second term decides the first storey once depth passes about 8.8, and lifts its roof
        // well above the rail. The next storey starts above that level, so it gets the plain 22.
        const double half = hull.beam * (.76 - .06 * tier), top = max(z + 22, hull.depth * 1.35 + 17);
        // The aft end stays put while the fore end draws back by .07 of the length per storey,
        // which leaves a strip of the lower roof open as a walk.
        const Plan plan{-hull.length * .49, -half, -hull.length * (.28 + .07 * tier), half};
        const Walls walls =
            block(plan, z, top, planks(ship.band == BONE || ship.band == PITCH ? "#b8362a" : ship.band, 6), 1.5);
        // The row is placed 10 below the roof whatever the storey's height. The count falls by one
        // per storey, so it would reach none at a fourth.
        windows(walls.left, 3 - tier, 1 - 10 / (top - z), NONE, .55);
        door(walls.right, .5, WOOD, min(.75, (top - z) / 40), ship.trim);
        slab(plan.grown(3), top, top + 2.5, painted(ship.trim), planks(PINE, 6));
        const Vecs c = plan.grown(2).corners(top + 2.5);
        if (tier + 1 == ship.castles) {
            // The far railing comes first, then the lamp and helm, and the near railing last, so
            // that the nearer things overlap the farther ones.
            railing({c[1], c[0], c[3]}, 8, ship.trim);
            lampPost(between(c[0], c[3], .5), 14);
            prop(props::helm, plan.centre(top + 13), .16);
        }
        // On a lower storey the first two points coincide, which leaves a railing along the fore
        // edge alone; the top storey also gets its near side.
        railing({c[tier + 1 == ship.castles ? 3 : 2], c[2], c[1]}, 8, ship.trim);
        z = top + 2.5;
    }
}

void topsides(const Ship& ship, bool fitted) {
    const Patch side = ship.hull.flank();
    planks(fitted ? ship.strakes : "#d09a58", 6)(side);
    // An unfitted hull has its band painted from the stern to .55 of the length, as if the work
    // were under way.
    planks(ship.band, 5, 400)(side.part(0, .56, fitted ? 1 : .55, .9));
    // The three strips all start at the bottom and overlap, so the shade is deepest near the water
    // and fades in steps up to .28.
    for (double v : {.08, .17, .28})
        fill(side.cell(0, 0, 1, v, 20), SHADE, .12);
    tube(side.row(.56), ship.trim, 2, .4);
    tube(side.row(1) + side.trace({1, 0}, {1, 1.1}) + side.column(0), ship.trim, 3.6, .7);
    for (int row = 0; row < ship.gunDecks; ++row)
        for (int n = 0; n < ship.guns - row; ++n) {
            // The lower row is shifted by half a space, so its ports sit under the gaps. With 7
            // guns the first upper port is at .187 and the first lower one at .234. No division
            // happens for 0 guns, as the loop does not run.
            const double u = .14 + .66 * (n + .5 + row * .5) / ship.guns, v = .73 - row * .36;
            mount(side, u, v, min(1.0, ship.hull.depth / 36),
                  [&] { fill(rect(-5, -5, 10, 10, 1), GLOOM, 1, ship.trim, 1.3); });
            if (fitted)
                gunBarrel(side.point(u, v), side.point(u, v) + Vec{0, 8, 0}, 2.3);
        }
}

void bow(const Ship& ship, bool sails) {
    const Vec stem = ship.hull.point(1, 1), tip = stem + Vec{ship.hull.length * .17, 0, ship.hull.length * .09};
    const Mast& fore = ship.masts.back();
    const Vec head{ship.hull.point(fore.u, 1).x, 0, fore.height - 26};
    beam(stem - Vec{14, 0, 6}, tip, 3.8, WOOD);
    if (!sails)
        return;
    stay(tip, head);
    // A square-rigged fore mast stops the jib halfway up the stay, clear of its sails; a
    // gaff-rigged one lets it climb to .9.
    const Vec clew = stem + Vec{-10, 9, 12}, peak = between(tip, head, fore.sails ? .5 : .9);
    const Patch jib([=](double u, double v) {
        // v = 1 gives the peak for any u, so the patch closes to a triangle, and the bulge fades
        // out towards it.
        return between(between(clew, between(tip, head, .05), u), peak, v) + Vec{0, 7 * std::sin(PI * u) * (1 - v), 0};
    });
    sailcloth(jib, ship, false);
    mount(ship.hull.flank(), .87, .86, .2, [] { put(props::anchor, 0, 95); });
    if (ship.figurehead)
        prop(figurehead, stem + Vec{1, 0, -13}, 1);
}

// Paints from the inside out: far side, transom and deck, then the castle and deck cargo, then the
// near side, the masts and the bow. fitted false gives the same hull without sails, guns or
// finished paint.
void drawShip(const Ship& ship, bool fitted) {
    const Hull& hull = ship.hull;
    // The clip keeps the inner planking and deck within the hull's opening, so they cannot show
    // outside the near side.
    WITH(clipped(hull.well())) {
        planks(WOOD, 6)(hull.flank(-1).litAs(-.1));
        planks(WOOD, 6)(hull.transom().litAs(-.35));
        planks(PINE, 6)(hull.floor(DECK));
        const Patch hatch = hull.floor(DECK).part(.56, .3, .65, .7);
        fill(hatch.cell(), GLOOM, 1, OAK, 2);
        line(hatch.row(.33) + hatch.row(.66) + hatch.column(.33) + hatch.column(.66), WOOD, 1.5);
    }
    tube(hull.flank(-1).row(1) + hull.transom().row(1), ship.trim, 3.2, .6);
    sternCastle(ship);
    cask(hull.point(.42, DECK, -.6), .8);
    // A castle's ground storey covers roughly .01 to .22 of the length, so the crate moves from
    // .14 to the fore end when there is one.
    crate(hull.point(ship.castles ? .82 : .14, DECK, 0), 5);
    topsides(ship, fitted);
    for (const Mast& mast : ship.masts)
        rig(ship, mast, fitted);
    bow(ship, fitted);
}

void afloat(const Hull& hull, Vec berth, const Draw& draw) {
    WITH(placed(berth)) {
        // The water is painted before the ship and outside the outline, so the shadow and foam get
        // no dark edge.
        wash(hull);
        WITH(outlined(.55, "#4a2410"))
            draw();
    }
}

void listShip(Library& lib, const std::string& name, const Ship& ship) {
    // The outer lambda keeps its own copy of the ship. The inner one may refer to it, since afloat
    // calls draw before returning.
    listPlain(lib, name, [ship] { afloat(ship.hull, ship.berth, [&] { drawShip(ship, true); }); });
}

constexpr Hull DINGHY{96, 19, 18};
constexpr Vec DINGHY_BERTH{-18, -8, 0};

void soggyBiscuit() {
    rowboat(DINGHY, "#2a9fb0", [] {
        cask({-30, -2, 6}, .85);
        beam({8, 0, 8}, {8, 0, 96}, 4, WOOD);
    });
    for (double u : {.25, .62})
        mount(DINGHY.flank(), u, .4, 1, [] {
            form(rect(-7, -3, 14, 6, 1), PINE, 1, .5);
            fill(dots({{-5, 0}, {5, 0}}, .7), IRON);
        });
    // The same curve as in squareSails with fixed sizes: half width 31 at the foot and 26 at the
    // yard, which hangs at 88 on a mast of 96.
    const Patch sail([](double u, double v) {
        const double s = (1 - 2 * u) * (31 - 5 * v);
        return Vec{11 + 14 * std::sin(PI * (.15 + .85 * v)) * (.45 + .55 * std::sin(PI * u)) - s * .28, s,
                   38 + 50 * v + 7 * std::sin(PI * u) * (1 - v)};
    });
    sailcloth(sail, {}, false);
    for (const auto& [where, c] : {std::pair<Point, Colour>{{.3, .62}, "#f08a6a"}, {{.7, .3}, "#7ab8e8"}})
        mount(sail, where.x, where.y, 1, [c = c] {
            fill(rect(-7, -6, 14, 12, 1), c);
            dashed(rect(-7, -6, 14, 12, 1), OAK, 2, ".6 2.400", 1, BUTT);
        });
    beam(sail.point(-.08, 1), sail.point(1.08, 1), 3, WOOD);
    stay(sail.point(0, 0), DINGHY.point(.3, 1));
    pennant({8, 0, 96}, 12);
    beam({-16, 8, 24}, {-32, 40, 0}, 2.2, PINE);
    beam({-29, 34, 5}, {-33, 42, -1}, 5, PINE);
}

void wreck() {
    prop([] { rock(20, 26, false, "#a89c98"); }, {38, -22, 0}, 1);
    // Leans the boat away with height, stretches it upwards by a quarter and tilts it along its
    // length, with no tilt at x = -34. The masthead (6, -6, 56) lands at y = -22.8 and z = 70 +
    // 6.8 = 76.8. The rocks are drawn outside the warp and stay upright.
    WITH(warped([](Vec p) {
             return Vec{p.x, p.y - p.z * .3, p.z * 1.25 + (p.x + 34) * .17 + max(0.0, p.y) * p.z * .012};
         })) {
        rowboat(DINGHY, "#6f9a98", [] {
            fill(DINGHY.well(), "#4a6a68", .35);
            fill(DINGHY.floor(.62).cell(.02, .05, .46, .95), "#38c8d8", .9);
            for (double u : {.3, .4, .62})
                tube(DINGHY.rib(u, -1, rnd(1.3, 1.6)), DRIFTWOOD, 2.2, .5);
            beam({8, 0, 8}, {6, -6, 56}, 4, DRIFTWOOD);
            beam({6, -6, 54}, {-34, -12, 30}, 3.4, DRIFTWOOD);
            WITH(at(project({2, -6, 51})))
                form("M0 0L-28 2L-25 20L-20 13L-16 28L-11 16L-6 24L-3 12L1 16Z", "#e8dcc0", 3, .5);
        });
        mount(DINGHY.flank(), .5, .5, 1, [] {
            fill("M-17 -9L-10 -3L-15 1L-7 3L-9 7L3 5L10 8L9 2L16 0L10 -4L14 -10Z", GLOOM);
            tube("M-6 -13V5M1 -15V5M8 -12V4", DRIFTWOOD, 2.2, .4);
        });
        for (double u : {.12, .2, .78})
            mount(DINGHY.flank(), u, 1, 1, [] {
                fill(lens({}, {1, 12}, 3, 2) + lens({3, 0}, {5, 8}, 2.4, -1), "#4a9a48");
            });
    }
    prop([] { rock(15, 14, false, "#a89c98"); }, {34, 18, 0}, 1);
    beam({-34, 30, 0}, {-12, 38, 0}, 3.6, DRIFTWOOD);
}

/// A floating stage with the hull on it: framed, then planked, then masted.
void onTheStocks(const Ship& ship, int stage) {
    const Hull& hull = ship.hull;
    const Plan raft{-hull.length * .5, -hull.beam - 12, hull.length * .52, hull.beam + 14};
    // One row of poles with a walk on it. The far row must be drawn before the hull and the near
    // one after it.
    auto staging = [&](double y, double height) {
        for (double t : steps(static_cast<int>(hull.length / 48)))
            beam({lerp(raft.x0 + 8, raft.x1 - 30, t), y, 7}, {lerp(raft.x0 + 8, raft.x1 - 30, t), y, height + 12}, 2.8,
                 WOOD);
        slab({raft.x0 + 2, y - 4, raft.x1 - 24, y + 4}, height, height + 2, painted(PINE), planks(PINE, 4));
    };
    WITH(placed(ship.berth)) {
        WITH(at(5, 6))
            fill(level(raft, 0).cell(), "#065a90", .3);
        dashed(level(raft.grown(3), 0).cell(), WHITE, 3.4, "22 5 9 6", .85);
        WITH(outlined(.55, "#4a2410")) {
            slab(raft, 0, 7, logs(OAK, 7), boards("#b8864c", 9));
            staging(raft.y0 + 5, hull.depth + 12);
            crane({raft.x1 - 12, raft.y0 + 12, 7}, hull.depth + 46, {-24, 14, 0}, [](Vec hook) {
                plankStack({hook.x - 14, hook.y - 3, hook.x + 14, hook.y + 3}, 2, hook.z - 6);
            });
            for (double u : range(.1, .9, .16))
                slab({hull.point(u, 0).x - 3, -hull.beam * .8, hull.point(u, 0).x + 3, hull.beam * .8}, 7, 13,
                     painted(OAK));
            // The hull rests on the blocks, whose tops are at 13. Stage 1 shows bare frames, stage
            // 2 planks up to .85, and stage 3 the real ship unfitted.
            WITH(placed(up(16)))
                stage < 3 ? boatFrame(hull, stage == 1 ? 0 : .85) : drawShip(ship, false);
            // The near walk is kept low, at .4 of the depth plus 10, to leave the hull in view. At
            // stage 1 a pile of planks lies there instead.
            if (stage > 1)
                staging(raft.y1 - 5, hull.depth * .4 + 10);
            else
                plankStack({raft.x0 + 10, raft.y1 - 12, raft.x0 + 54, raft.y1 - 3}, 3, 7);
            // At stage 3 the tub holds the band's colour, to match the half-painted band in
            // topsides.
            tub({raft.x1 - 12, raft.y1 - 10, 7}, 6, 8, stage == 3 ? ship.band : PITCH);
        }
    }
}

LIBRARY("objects") {
    listPlain(lib, "shcsw11_1_1_1x1", [] { afloat(DINGHY, DINGHY_BERTH, wreck); });
    listPlain(lib, "sh_1_1x1", [] { afloat(DINGHY, DINGHY_BERTH, soggyBiscuit); });
    listShip(lib, "sh_2_2x1", SECOND_WIND);
    listShip(lib, "sh_3_4x1", MERRY_MAGPIE);
    listShip(lib, "sh_4_4x1", TALL_TALE);
    listShip(lib, "sh_5_4x2", SALT_VIXEN);
    listShip(lib, "sh_6_4x2", QUEENS_RETURN);
    // Three building stages for each of four ships; MERRY_MAGPIE is listed finished only. The
    // lambdas copy stage, which ends with each pass.
    for (int stage : {1, 2, 3}) {
        const std::string n = to_string(stage);
        listPlain(lib, "shcsw21_2_" + n + "_2x1", [=] { onTheStocks(SECOND_WIND, stage); });
        listPlain(lib, "shcsw41_4_" + n + "_4x1", [=] { onTheStocks(TALL_TALE, stage); });
        listPlain(lib, "shcsw41_5_" + n + "_4x1", [=] { onTheStocks(SALT_VIXEN, stage); });
        listPlain(lib, "shcsw41_6_" + n + "_4x1", [=] { onTheStocks(QUEENS_RETURN, stage); });
    }
}

} // namespace
} // namespace art::town
