/*
 * Draws two scenes of 420 by 320 and lists them for the message window. Both pass through framed,
 * which paints a backdrop, runs the scene clipped to a rounded pane and closes with a gold rim.
 * Inside a scene the order of the calls is the depth: what is drawn later covers what came before,
 * so moving a line changes what hides what.
 */
#include "kit/Nature.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {

// The two pictures of the story's ending.
namespace {

constexpr Box PICTURE{0, 0, 420, 320};
constexpr Colour SALT = "#c8f2ff";

void framed(const Paint& backdrop, const Draw& scene) {
    const Path pane = rect(PICTURE.grown(-5), 12);
    WITH(clipped(pane)) {
        fill(pane, backdrop);
        scene();
    }
    // The rim is drawn once the clip has ended, so it keeps its full width and covers the edge
    // where the scene is cut off.
    tube(pane, GOLD, 6, 1.4);
}

void saltCrown() {
    for (const int x : {-24, 24})
        put([] { crystal(13, 74, tone(SALT, -.2)); }, x, -22, 1, x * .2);
    // The outer pair comes first, 66 high, so that the inner pair, 84 high, overlaps it. The turn
    // grows with the distance from the middle: 54 gives 14.04 and 19 gives 4.94, with the sign
    // reversed on the left.
    for (const int x : {-54, 54, -19, 19})
        put([=] { crystal(15, abs(x) > 30 ? 66 : 84, SALT); }, x, abs(x) > 30 ? -12 : -4, 1, x * .26);
    form("M-70 -28Q0 -2 70 -28L64 -2Q0 24 -64 -2Z", GOLD, 5, 1.6);
    for (const int x : {-44, 0, 44})
        ball(x, 0 - abs(x) * .16 - 2, x == 0 ? 9 : 6.5, x == 0 ? RED : GUINEA);
}

void treasure() {
    framed(radial({"#ffe9a0", "#b0508c", "#3a1c5c"}, {.5, .38}, .8), [] {
        ui::sunburst(210, 110, 330, SUN, 18, .55);
        put([] { props::coins(170, 130, 70); }, 70, 300);
        put([] { props::coins(170, 130, 70); }, 350, 300);
        put(props::chest, 74, 268, 1.05, -8);
        put([] { props::shutChest(); }, 352, 262, .9, 7);
        put([] { props::coins(420, 190, 130); }, 210, 326);
        put(props::goblet, 306, 296, .7, 16);
        put(props::pearls, 130, 306, .8);
        put(props::cutlass, 360, 292, 1, 40);
        for (const Colour c : {RED, GUINEA, BLUE, PLUM, GUINEA, RED})
            put([=] { props::gem(c); }, rnd(110, 300), rnd(245, 305), .28, jit(30));
        WITH(glowing(12, WHITE), outlined(1)) {
            put(saltCrown, 210, 186, 1.25);
        }
        for (int i = 0; i < 14; ++i)
            sparkle(rnd(30, 390), rnd(24, 230), rnd(4, 11));
    });
}

void cloudBank(double x, double y, double width, Colour c) {
    Path puffs;
    for (const double t : steps(7))
        puffs += ell(x + (t - .5) * width, y + jit(5), (14 + 20 * std::sin(t * PI)) * rnd(.85, 1.2) * width / 200);
    // The puffs are joined in one path and filled once, so no seams show where they overlap. For a
    // width of 200 their radius goes from 14 at the ends to 34 in the middle, before the random
    // factor.
    fill(puffs, linear({tone(c, .7), c}));
}

void squareSail(double x, double top, double halfWidth, double height) {
    // The foot lies 4 to the right of the head and both sides bend that way, so the sail looks
    // filled. The last curve takes the 4 back and ends at the starting point.
    form(path("M{} {}H{}q20 {} 4 {}q{} -12 {} 0q16 {} -4 {}Z", x - halfWidth, top, x + halfWidth, height / 2, height,
              -halfWidth, -2 * halfWidth, -height / 2, -height),
         BONE, 7, 1.3);
    tube(path("M{} {}l{} 1", x - halfWidth - 5, top, 2 * halfWidth + 10), OAK, 4);
}

// Rigging, masts and sails come before the hull, which then hides the feet of the masts at -10.
void galleon() {
    line("M138 -44L48 -150L-26 -178L-98 -56", OAK, 1.4);
    for (const Point top : {Point{48, -152}, Point{-26, -182}}) {
        tube(segment({top.x + 1, -10}, top), WOOD, 6);
        form(path("M{} {}q16 -6 36 4q-18 2 -36 10Z", top.x + 2, top.y), RED, 2);
        // With the mast top at -152 the upper sail hangs from -128 to -97.6 and the lower one from
        // -86.48 to -37.84, so a gap stays between them.
        squareSail(top.x, top.y + 24, 26, -top.y * .2);
        squareSail(top.x, top.y * .74 + 26, 38, -top.y * .32);
    }
    put([] { props::emblem(GOLD); }, -16, -82, .7);
    tube("M84 -22L142 -46", WOOD, 5);
    WITH(formed("M-112 -60H-66L-60 -28Q10 -16 70 -28L104 -38Q96 26 40 34H-62Q-104 20 -112 -60Z", WOOD, 8, 1.6)) {
        for (const double y : {4, 16, 27})
            line(path("M-115 {}Q0 {} 110 {}", y - 16, y + 12, y - 16), OAK, 1.3, .7);
        line("M-115 -26Q0 4 110 -28", ui::CRIMSON, 15);
        for (const double x : {-44, -14, 16, 46})
            form(ell(x, -12 - abs(x) * .04, 4.5), GOLD, 0, 1.2, "#3a1a10");
        for (const double x : {-100, -84})
            form(rect(x, -50, 10, 13, 3), GOLD, 0, 1.2, "#fff0a0");
    }
    tube("M-114 -60H-66L-60 -28Q10 -16 70 -28L106 -39", GOLD, 4);
}

void flyingShip() {
    framed(linear({"#3a62c0", "#c88ad8", "#ffc890"}), [] {
        spot(330, 250, 190, 150, SUN, .9);
        for (int i = 0; i < 16; ++i)
            sparkle(rnd(16, 404), rnd(14, 110), rnd(2, 5));
        fill(rect(0, 280, 420, 40), linear({"#7ad8e0", SEA}));
        form("M290 296Q320 270 340 276Q362 266 392 296Z", LEAF, 4);
        put([] { palm(); }, 338, 282, .26);
        cloudBank(370, 150, 150, "#f4c4e0");
        cloudBank(60, 226, 190, "#f4c4e0");
        // The trail is widest and nearly opaque at the ship, and fades to nothing at the left edge
        // of the picture.
        fill(taper({{150, 238}, {80, 262}, {0, 266}}, 44, 6), linear({{0, SALT, 0}, {1, WHITE, .9}}, {1, 0}));
        WITH(glowing(7, WHITE, .8), outlined(1)) {
            put(galleon, 214, 204, .96, -9);
        }
        cloudBank(90, 312, 240, "#ffe0dc");
        for (int i = 0; i < 12; ++i)
            sparkle(rnd(20, 220), rnd(236, 276), rnd(3, 8));
        put(gull, 366, 70, .9);
        put(gull, 52, 110, .7);
    });
}

LIBRARY("messageWindow") {
    lib.picture("treasure", PICTURE.w, PICTURE.h, treasure);
    lib.picture("flying_ship", PICTURE.w, PICTURE.h, flyingShip);
}

} // namespace

} // namespace art
