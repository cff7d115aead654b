/*
 * Draws things that hold other things, each built back to front because later calls cover earlier
 * ones. The functions that take a load first paint the back or dark mouth, then run the caller's
 * callback, then paint the front or rim over its lower part, so moving the load call changes what
 * hides it. Coffer and shutChest share the same box and lock plate, and the crate and cart share
 * the planked faces. Negative y is up, and bases sit near y 0.
 */
#include "kit/Props.h"

namespace art::props {
namespace {

void slats(const Path& face, Colour c, double top, double bottom) {
    WITH(formed(face, c, 3)) {
        // Seams start at top and step down by 13: openCrate passes -28 and 0, giving -28, -15 and
        // -2, while the cart front's -41 to -30 has room for one.
        for (const double y : range(top, bottom, 13)) {
            line(path("M-90 {}H90", y), tone(c, -.75), 1.4);
            // The left end falls in -50 to 0 and the right end in 10 to 50, so a grain streak
            // cannot turn back on itself.
            fill(lens({rnd(-50, 0), y + 6}, {rnd(10, 50), y + 6}, 1.6, jit(2)), tone(c, -.45), .5);
        }
    }
}

void hasp(double x, double y) {
    form(path("M{} {}h20v16q-10 12 -20 0Z", x - 10, y), GOLD, 2);
    fill(ell(x, y + 9, 3) + path("M{} {}h-2l-1.5 8h5z", x + 1, y + 10), INK);
}

/// The box of a chest, seen from the front right.
void chestBody(Colour wood, Colour bands) {
    // The side comes before the front so the front panel and its bands cover the shared corner
    // edge.
    slats("M34 4L52 -8L55 -52L37 -41Z", tone(wood, -.45), 0, 0);
    tube("M37 -38L54 -49M35 1L51 -10M53 -50L50 -10", tone(bands, -.3), 4, .8);
    WITH(formed("M-50 -43L37 -41L34 4L-46 1Z", wood, 5)) {
        line("M-50 -27H38M-50 -13H38", tone(wood, -.8), 1.3);
        tube("M-44 -43L-41 2M31 -42L28 4M-50 -39L38 -37M-48 -2L36 1", bands, 7, 1, BUTT);
        fill(dots({{-44, -38}, {31, -37}, {-42, -3}, {28, 0}, {-43, -20}, {29, -19}}, 1.5), tone(bands, -.8));
    }
}

} // namespace

void basket(const Draw& load) {
    rope({{-44, -36}, {-34, -76}, {0, -94}, {34, -76}, {44, -36}}, 7, WOOD);
    fill(ell(0, -36, 46, 11), INK);
    put(load, 0, -24);
    WITH(formed("M-48 -36Q0 -20 48 -36Q46 -12 34 -3Q0 7 -34 -3Q-46 -12 -48 -36Z", OAK, 6)) {
        // Odd rows shift by 8, half the 16 spacing, so the weave staggers. The x * x / 280 term
        // lifts the ends to follow the sagging rim: 11.2 at x -56, but only about 0.2 at x -8.
        for (int row = 0; row < 4; ++row)
            for (const double x : range(-56 + row % 2 * 8, 56, 16))
                form(ell(x, -22 + row * 7.5 - x * x / 280, 9, 4), "#dca458", 0, .6);
    }
    rope({{-48, -37}, {-26, -30}, {0, -28}, {26, -30}, {48, -37}}, 8, PINE);
}

void openCrate(const Draw& load) {
    form("M-52 -42L-32 -56H62L44 -40Z", tone(OAK, -.5), 0);
    tube("M-51 -42L-32 -56H61", PINE, 5);
    // The clip leaves everything above the front and right edges open, so a load may rise past the
    // rim but cannot show through the planks below.
    WITH(clipped("M-200 -300H200V-54H62L44 -36H-52V-42H-200Z")) {
        put(load, 3, -30);
    }
    slats("M44 2L62 -14V-56L44 -40Z", tone(WOOD, -.45), 0, 0);
    tube("M46 -38L60 -52M46 -2L60 -15", tone(PINE, -.35), 5, .8);
    slats("M-52 0V-42L44 -40V2Z", WOOD, -28, 0);
    tube("M-47 -41V0M39 -39V2", PINE, 10, 1, BUTT);
    tube("M-52 -39L44 -37", PINE, 8, 1, BUTT);
    fill(dots({{-47, -38}, {39, -36}, {-47, -6}, {39, -4}}, 1.8), IRON);
}

void handcart(const Draw& load) {
    tube("M-40 -44L-84 -58M-48 -34L-54 -2", OAK, 6);
    form("M-58 -58L-42 -70H70L56 -56Z", tone(OAK, -.5), 0);
    WITH(clipped("M-200 -300H200V-68H70L56 -50H-58V-58H-200Z")) {
        put(load, 4, -48);
    }
    slats("M50 -24L64 -38L70 -70L56 -56Z", tone(TEAL, -.5), 0, 0);
    slats("M-52 -26L-58 -58L56 -56L50 -24Z", TEAL, -41, -30);
    tube("M-58 -57L56 -55M-52 -27L50 -25M-50 -57L-46 -27M48 -55L44 -25", PINE, 6);
    tube("M-52 -36L-90 -48", WOOD, 6.5);
    // Each tube crosses the whole wheel through the hub, so half a turn is enough: 10, 55, 100 and
    // 145 degrees give eight spokes, and 190 would retrace the first.
    for (const double angle : range(10, 190, 45))
        tube(segment(Point{10, -22} + polar(21, angle), Point{10, -22} - polar(21, angle)), PINE, 4, .8);
    hoop(10, -22, 21, WOOD, 6.5);
    line(ell(10, -22, 24.5), IRON, 2.5);
    ball(10, -22, 6, BRASS);
}

void openSack(const Draw& load, Colour c) {
    WITH(formed("M-30 -58C-52 -40 -56 -10 -40 -2Q0 10 40 -2C56 -10 52 -40 30 -58Z", c, 10)) {
        fill(lens({-20, -50}, {-32, -22}, 3, 3) + lens({20, -50}, {30, -26}, 3, -3), tone(c, -.6), .6);
        put([=] { emblem(tone(c, -.6)); }, -2, -20, .5);
    }
    form(ell(0, -62, 38, 12), c, 0, 1.2, tone(c, -.8));
    put(load, 0, -58);
    // This front lip goes over the load, which therefore seems to rise from inside the mouth.
    tube("M-37 -62Q-30 -49 0 -49T37 -62", tone(c, .15), 10);
}

void coffer(const Draw& load, Colour wood, Colour bands, Colour lining) {
    form("M-36 -48L-44 -88Q-40 -104 -24 -106H44Q62 -102 60 -86L54 -50Z", tone(wood, -.2), 3);
    form("M-30 -50L-37 -86Q-34 -97 -22 -98H42Q54 -96 53 -84L47 -50Z", lining, 8, 0);
    tube("M-35 -48L-42 -88Q-38 -102 -24 -103H44Q59 -100 58 -86L52 -50", bands, 4, .7);
    fill("M-50 -42L-34 -54L55 -52L37 -40Z", ink(wood));
    put(load, 2, -45);
    // The box must follow the lid, lining and load, since its front panel is what hides the bottom
    // of the load.
    chestBody(wood, bands);
    hasp(-6, -40);
}

void shutChest(Colour wood, Colour bands) {
    chestBody(wood, bands);
    form("M37 -42C34 -70 44 -84 50 -76Q57 -68 55 -53Z", tone(wood, -.45), 2);
    WITH(formed("M-51 -43C-54 -66 -44 -80 -32 -81L46 -79C36 -72 34 -56 38 -41Z", tone(wood, .12), 4)) {
        line("M-54 -57L40 -55M-50 -69L44 -67", tone(wood, -.8), 1.3);
        tube("M-45 -42C-48 -62 -40 -78 -26 -83M31 -40C28 -58 30 -72 42 -82M-52 -45L40 -43", bands, 7, 1, BUTT);
    }
    hasp(-6, -50);
}

void purse(Colour c) {
    form("M-11 -52L-24 -70Q-12 -68 -8 -75Q2 -68 9 -75Q14 -68 24 -69L11 -52Z", tone(c, .1), 3);
    WITH(formed("M-11 -54C-38 -42 -46 -10 -30 -2Q0 8 30 -2C46 -10 38 -42 11 -54Z", c, 9)) {
        fill(lens({-7, -52}, {-20, -32}, 3, 3) + lens({6, -52}, {16, -34}, 3, -3), tone(c, -.7), .6);
        put([] { emblem(GOLD); }, -1, -19, .42);
    }
    tube("M-13 -54Q0 -49 13 -54M8 -52Q24 -50 26 -36", GOLD, 3.5, .7);
    ball(26, -34, 4, GOLD);
}

} // namespace art::props
