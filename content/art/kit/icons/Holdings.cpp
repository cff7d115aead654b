/*
 * Draws small pictures, one function for each, with no state shared between them. The simpler ones
 * hand the whole job to a prop. The others layer their shapes from back to front, so the order of
 * the calls decides what covers what.
 */
#include "kit/Icons.h"
#include "kit/Props.h"

namespace art::icons {

void gold() {
    props::coin();
}

void guinea() {
    props::gem();
}

void energy() {
    props::bolt();
}

void food() {
    props::ham();
}

void experience() {
    props::medal();
}

void reputation() {
    constexpr Colour FIELD = "#9a3cb8";
    const Path shield = "M0 -48Q20 -36 42 -40C48 4 30 36 0 52C-30 36 -48 4 -42 -40Q-20 -36 0 -48Z";
    WITH(formed(shield, FIELD, 8, 2)) {
        spot(-12, -18, 34, 30, tone(FIELD, .7), .6);
    }
    tube(shield, GOLD, 7, 1.4);
    // The bones go down before the skull, which then hides the spot at (0, 9) where they cross.
    tube("M-21 22L21 -4M21 22L-21 -4", BONE, 6.5);
    form("M0 -29C-24 -29 -22 -4 -12 0V9Q0 13 12 9V0C22 -4 24 -29 0 -29Z", BONE, 3);
    fill(ell(-7.5, -10, 5, 5.5) + ell(7.5, -10, 5, 5.5) + "M0 -4l-3 5h6z", INK);
    line("M-4 5v5M4 5v5", "#7a5a3a", 1.4);
}

void crew() {
    form(lens({-32, -20}, {-58, 0}, 17) + lens({-32, -20}, {-58, -36}, 15), RED, 2, 1.6);
    // Ears come before the head, so only the part beyond its radius of 37 shows.
    form(ell(-36, 6, 8, 10) + ell(36, 6, 8, 10), SKIN, 2, 1.6);
    hoop(39, 21, 7, GOLD, 3.5);
    WITH(formed(ell(0, 3, 37, 39), SKIN, 6, 2)) {
        fill("M-40 10Q-22 24 0 17Q22 24 40 10V50H-40Z", "#6a3820");
        fill("M-14 24Q0 28 14 24Q0 41 -14 24Z", WHITE);
    }
    WITH(formed("M-39 -4C-46 -56 46 -56 39 -6Q0 -22 -39 -4Z", RED, 6, 2)) {
        fill(dots({{-22, -24}, {-4, -33}, {14, -25}, {29, -20}, {-31, -12}}, 3.6), BONE);
    }
    fill(ell(-14, 1, 4.6, 6.4) + ell(14, 1, 4.6, 6.4), INK);
    fill(dots({{-15.5, -1.5}, {12.5, -1.5}}, 1.8), WHITE);
    ball(0, 12, 7, "#f09468", .8);
}

void clock() {
    hoop(0, -50, 8, GOLD, 4.5);
    form(ell(0, 0, 43), GOLD, 4, 2);
    fill(ell(0, 0, 33), radial({WHITE, BONE, "#e8cc94"}, {.55, .58}, .6), 1, "#9a5c14", 2);
    for (const double angle : range(0, 360, 30))
        line(segment(polar(25, angle), polar(29, angle)), OAK, 2.6);
    // One stroke makes both hands: 22 long straight up, about 17 long to the lower right, which
    // reads as four o'clock.
    line("M0 -22V0L15 9", INK, 5);
    ball(0, 0, 4.5, RED);
}

void anchor() {
    constexpr Colour C = "#8fa4c4";
    hoop(0, -42, 9, C, 7);
    tube("M0 -31V42M-20 -18H20M-36 14Q-30 42 0 42Q30 42 36 14", C, 12, 1.8);
    // Each fluke is laid over an end of the curved arm at (±36, 14) and hides it.
    for (const double side : {-1, 1})
        form(poly({{side * 41, -5}, {side * 50, 25}, {side * 21, 16}}), C, 2, 1.8);
}

} // namespace art::icons
