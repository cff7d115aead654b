// The backdrop of the start menu. The main window covers its middle and the welcome window its upper left corner, so
// the town lies low on the left and the ship and the logo on the right.

#include "kit/Nature.h"
#include "objects/parts/Parts.h"
#include "startMenu/Borrowed.h"
#include "startMenu/Seascape.h"

namespace art {
namespace {

constexpr Box SCREEN{0, 0, 1280, 752};
// Sky, water, islands and shore are all placed from this line or fade from it; the hills and the
// town have fixed heights that must be moved by hand.
constexpr double HORIZON = 330;
constexpr Point LOW_SUN{250, 250};

void sky() {
    fill(rect(0, 0, SCREEN.w, HORIZON), linear({{0, "#2a8ae4"}, {.55, "#7ccaf6"}, {.86, "#d8f0ec"}, {1, "#fff0c4"}}));
    spot(LOW_SUN, 520, 300, "#fff2b0", .85);
    // The beams start every 19 degrees and are 7 wide, which leaves 12 of plain sky between them.
    // Negative angles point upwards, as y grows downwards.
    for (const double angle : range(-170, 0, 19))
        fill(poly({LOW_SUN, LOW_SUN + polar(900, angle), LOW_SUN + polar(900, angle + 7)}), SUN, .07);
    WITH(faded(.75)) {
        // These clouds stand 2 below the horizon; the water painted next hides their feet.
        for (const double x : {440, 700, 860, 1090, 1260})
            put([] { seascape::cloud(rnd(80, 130), "#fffaf0", "#cfe0f0"); }, x, HORIZON + 2);
    }
    put([] { seascape::cloud(150); }, 620, 150);
    put([] { seascape::cloud(130); }, 70, 120);
    put([] { seascape::cloud(60); }, 1268, 58);
    put([] { seascape::cloud(54); }, 868, 66);
}

void distance() {
    put([] { seascape::farIsland(150, 62, "#5aa8b8"); }, 1170, HORIZON + 3);
    put([] { seascape::farIsland(70, 30, "#78b8c8"); }, 900, HORIZON + 2);
    // The tint gives ships and buildings far off the same haze.
    WITH(tinted("#9cd4f0", .3)) {
        borrowed("s_5_4x4", 1216, HORIZON + 30, .27);
        put(seascape::sloop, 872, HORIZON + 34, .4);
        put(seascape::sloop, 640, HORIZON + 20, .26);
    }
}

void hills() {
    put([] { seascape::farIsland(330, 210, "#4c9c94"); }, 90, HORIZON + 30);
    put([] { seascape::farIsland(170, 110, "#3c9a70"); }, 250, HORIZON + 40);
    // Rows run from back to front, each 26 lower, with less haze (.24, .12, 0) and more LEAF.
    // Bushes also shrink to the right: at x = 400 they lose 7.2 of their radius.
    for (int row = 0; row < 3; ++row)
        for (const double x : range(-20, 410 + 40 * row, 38))
            foliage({x + jit(10), 318 + 26 * row + x * .07 + jit(9)}, rnd(26, 36) - x * .018,
                    mix(mix(JUNGLE, LEAF, row * .3 + jit(.12) + .12), "#7cc0c0", .24 - row * .12), 10);
}

void shore() {
    // Starts a random sequence of its own, so changes to the sky or the distance leave the coast
    // as it is.
    reseed("shore");
    const Points coast = spline({{-200, 350},
                                 {200, 350},
                                 {470, 384},
                                 {560, 430},
                                 {520, 500},
                                 {566, 580},
                                 {500, 668},
                                 {370, 738},
                                 {200, 810},
                                 {-200, 820}},
                                6, true);
    // The mask grows from clear at the horizon to full 70 below it, so the shallows melt into the
    // far water.
    const auto fadingOut = [] {
        fill(rect(SCREEN), linearBetween({0, HORIZON}, {0, HORIZON + 70}, {{0, WHITE, 0}, {1, WHITE}}));
    };
    WITH(masked(fadingOut), blurred(16)) {
        // Widest first, since each smaller band of shallows lies on top of the one before.
        fill(poly(swell(coast, 170, 12)), "#2cd0d8", .6);
        fill(poly(swell(coast, 90, 8)), "#5ce6d8", .8);
        fill(poly(swell(coast, 36, 4)), "#b0f5dc");
    }
    WITH(clipped(rect(0, 362, SCREEN.w, SCREEN.h))) {
        beach(coast);
        // The lawn stays inside the coast and leaves a strip of sand, some 56 wide near y = 430.
        lawn({0, 340, 600, 412}, spline({{-200, 340},
                                         {200, 350},
                                         {440, 384},
                                         {504, 428},
                                         {452, 498},
                                         {470, 570},
                                         {400, 640},
                                         {270, 690},
                                         {130, 740},
                                         {-200, 760}},
                                        6, true));
    }
    // The lane widens from 18 to 40 as it comes nearer, and ends where the jetty begins.
    const Points lane{{250, 470}, {262, 520}, {300, 570}, {380, 606}, {470, 626}};
    fill(taper(lane, 18, 40), "#ecc880", 1, "#c8a060", 1);
    for (const Point p : spline(lane, 11))
        fill(ell(p.x + jit(9), p.y + jit(7), rnd(2, 5), rnd(1.4, 2.6)), tone("#ecc880", pick({-.2, .4})));
}

// Roughly from the back row, at y 412 to 478, to the front one, at 660 to 712, so that nearer
// houses cover those behind. The points are the middles of their lower edges.
void town() {
    borrowed("t_2", 30, 440, .5);
    borrowed("bp6_3x3", 128, 448, .5);
    borrowed("t_1", 392, 412, .42);
    borrowed("rt2_3x3", 290, 478, .47);
    borrowed("da_ms_4", 486, 440, .72);
    borrowed("b4_2_2x2", 36, 548, .52);
    borrowed("b4_1_2x2", 404, 548, .5);
    borrowed("b2_2_2x2", 166, 560, .52);
    borrowed("b3_2", 372, 676, .7);
    borrowed("sb2_2_3x3", 138, 712, .66);
    borrowed("d_ms_2", 286, 660, .56);
}

// A using directive looks for namespaces alone, so the function town above doesn't get in its way.
void jetty() {
    using namespace town;
    // Enlarged by 1.25, the deck runs from x = 462.5 to 687.5 and so overlaps the end of the lane.
    WITH(at(500, 622, 1.25)) {
        WITH(at(6, 14)) {
            fill(level({0, -20, 150, 20}, 0).cell(), "#066a98", .3);
        }
        WITH(outlined(.6, "#4a2410")) {
            // The far posts come before the deck and the near ones after it, to stand behind and
            // in front of it. The cargo's height of 12 is that of the deck.
            for (const double x : range(16, 150, 42))
                post(x, -22, 26, 6);
            deck({-30, -20, 150, 20}, 12);
            lampPost({142, -14, 12}, 36);
            crate({96, -8, 12}, 8);
            cask({116, -8, 12});
            prop(props::coil, {60, -6, 12}, .2);
            for (const double x : range(16, 150, 42))
                post(x, 22, 22, 6);
        }
    }
}

void foreground() {
    // Borrowed pictures reseed with their own seeds. Without this line the rocks and plants would
    // depend on the ship drawn just before.
    reseed("foreground");
    WITH(outlined(1)) {
        // The rocks and plants have their feet below the picture's edge at 752, so they seem to
        // rise from outside it. The parrot follows the rock it sits on.
        put([] { rock(30, 30, true); }, 1232, 760, 2.2);
        put([] { rock(26, 18); }, 1130, 768, 1.7);
        put(props::parrot, 1228, 694, .8);
        put([] { broadleaf(); }, 14, 780, 2.1);
        put([] { fern(); }, 110, 790, 1.8);
        put(props::chest, 300, 742, .62, -4);
        put(props::starfish, 384, 716, .22, 20);
    }
    for (const Point bird : Points{{470, 250}, {520, 216}, {846, 280}, {1226, 250}})
        put(gull, bird.x, bird.y, rnd(1, 1.5), jit(14));
}

// Paints from back to front. The hills must follow the shore, whose upper edge they overlap, and
// the jetty must follow the first ship. Negative scales mirror the ships.
void harbour() {
    sky();
    seascape::water({0, HORIZON, SCREEN.w, SCREEN.h - HORIZON}, "#0b84c4", "#14b4d6");
    distance();
    shore();
    hills();
    town();
    borrowed("sh_1_1x1", 706, 560, -.52);
    jetty();
    borrowed("sh_4_4x1", 1030, 712, -.98);
    foreground();
    // Darkens the corners from .7 of the radius outwards. The logo comes later and so keeps its
    // full brightness.
    fill(rect(SCREEN), radial({{.7, SHADE, 0}, {1, SHADE, .3}}, {.5, .45}, .76));
    put(seascape::logo, 1072, 196, .84);
}

// Illustrations.cpp adds to the same library, under names that begin with htp_pg, faq and news_.
LIBRARY("startMenu") {
    lib.picture("bg", SCREEN.w, SCREEN.h, harbour);
}

} // namespace
} // namespace art
