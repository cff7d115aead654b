/*
 * Draws food and the vessels it is served in. The stew and the cauldron share one sequence:
 * vessel, rim ellipse, broth inside that rim, then steam above it. Fish and roast both begin with
 * the platter, since everything else has to lie on top of it. Some details are placed or coloured
 * at random, so those dishes are not fixed pictures.
 */
#include "kit/Props.h"

namespace art::props {
namespace {

constexpr Colour CRUST = "#dc9440";

void steam(double y) {
    // Adding abs(x) / 4 to the end point makes the outer wisps shorter: the one at x 2 climbs
    // 25.5, the one at x -16 only 22.
    for (const double x : {-16, 2, 19})
        fill(taper({{x, y}, {x - 4, y - 8}, {x + 3, y - 17}, {x - 1, y - 26 + abs(x) / 4}}, 6, 2), WHITE, .85);
}

void broth(double y, double rx, double ry) {
    WITH(formed(ell(0, y, rx, ry), "#e8822a", 0, .8)) {
        // Nine chunks sit on a ring well inside the liquid's edge; for the stew's 38 by 10.5
        // surface that ring is 22.8 by 5.25. Each chunk picks its own colour.
        for (const Point p : ring(0, y, rx * .6, ry * .5, 9, .45))
            form(rounded(ring(p.x, p.y, 6, 4, 5, .2), .3), pick<Colour>({"#9c4420", "#ffd878", LEAF, RED}), 1, .5);
    }
}

} // namespace

void platter(double halfWidth) {
    // Depth is 0.28 of the half width, which keeps the same viewing angle at any size: 58 gives
    // 16.24.
    form(ell(0, -8, halfWidth, halfWidth * .28), "#d4dfe8", 3);
    line(ell(0, -9, halfWidth * .8, halfWidth * .2), "#8898b0", 1.5, .7);
}

void loaf() {
    WITH(formed("M-44 -10C-52 -40 -10 -52 18 -48C50 -44 52 -14 38 -6Q0 6 -44 -10Z", CRUST, 8)) {
        for (const double x : {-26, -6, 14})
            fill(lens({x - 4, -44}, {x + 10, -20}, 8, -5), "#ffe6b0", 1, "#a8601e", .8);
    }
}

void coconut() {
    WITH(formed("M-28 -28C-30 8 30 8 28 -28Z", "#8a5428", 5)) {
        // Lower ends are pulled in to 0.7 of x, from -22 to -15.4 for the first, so the fibres
        // converge as the shell narrows.
        for (const double x : range(-22, 24, 7))
            fill(lens({x, -22}, {x * .7, -2}, 1.4), "#4e2810", .6);
    }
    form(ell(0, -28, 28, 11), "#8a5428", 0, 1, WHITE);
    fill(ell(0, -27, 20, 7), linear({"#cfc4b8", "#f4eee0"}));
}

void grapes() {
    form(lens({0, -48}, {26, -56}, 13), LEAF, 1, .8);
    // Row n holds n + 1 grapes, ten in all, with the single one at the bottom. Dividing by 2.
    // keeps the half steps that centre odd rows: row 1 lands at -6 and 6, where integer division
    // would give 0 and 12.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i)
            ball((i - row / 2.) * 12 + jit(1), -7 - row * 11 + jit(1), 7.5, tone(PLUM, jit(.15)), .8);
}

void grilledFish() {
    platter(58);
    form("M34 -22L58 -42Q52 -24 60 -8ZM-14 -36L6 -52L16 -34Z", "#4a86a8", 2);
    WITH(formed("M-54 -20C-34 -48 14 -44 40 -22C14 0 -34 2 -54 -20Z", "#86c0d4", 6)) {
        line("M-30 -36Q-22 -21 -30 -6", "#3a6a88", 1.6);
        line("M-12 -32l-5 18M2 -32l-5 18M16 -29l-4 13", "#a85a24", 3.5, .8);
    }
    fill(ell(-39, -23, 3), INK, 1, BONE, 1.6);
    form("M-4 -6A15 15 0 0 0 26 -9Z", "#ffe04a", 2, .9);
}

void stew() {
    tube("M14 -34L44 -66", PINE, 7);
    WITH(formed("M-44 -36C-44 -12 -26 -6 -20 -5V0Q0 5 20 0V-5C26 -6 44 -12 44 -36Z", WOOD, 7)) {
        line("M-42 -24Q0 -4 42 -24", TEAL, 4);
    }
    form(ell(0, -36, 44, 14), PINE, 0);
    broth(-36, 38, 10.5);
    steam(-48);
}

void pie() {
    shiny("M-48 -24L-40 -4Q0 8 40 -4L48 -24Z", "#9aa8b8");
    WITH(formed("M-47 -24C-40 -58 40 -58 47 -24Q0 -8 -47 -24Z", "#b01e40", 5)) {
        // Each pass lays two strips that cross at (x, -34), running from y -56 to y -12.
        for (const double x : {-30, -10, 10, 30})
            tube(path("M{} -56l-26 44M{} -56l26 44", x + 13, x - 13), "#f0b860", 6, .7);
    }
    rope({{-49, -26}, {-28, -17}, {0, -14}, {28, -17}, {49, -26}}, 10, "#eeb058");
}

void roast() {
    platter(60);
    for (const double x : {-44, -28, 34, 46})
        form(rounded(ring(x, -12, 12, 7, 8, .25)), LEAF, 2, .8);
    // Kept as a lambda because it is placed twice: smaller and turned before the body, which
    // partly hides it, then at full size in front.
    const auto drumstick = [] {
        tube("M10 -8L32 -26", BONE, 6);
        form(ell(31, -31, 5) + ell(37, -25, 5), BONE, 1, .9);
        form("M-24 6C-28 -14 -4 -24 18 -18Q22 -14 20 -9C14 12 -16 22 -24 6Z", "#d8782a", 6);
    };
    put(drumstick, 12, -44, .85, -10);
    form("M-44 -16C-54 -50 -10 -66 18 -54C42 -44 44 -18 32 -10Q-6 2 -44 -16Z", "#d8782a", 9);
    gleam("M-36 -34Q-30 -48 -14 -51", 4, .55);
    put(drumstick, 18, -22);
}

void cauldron() {
    tube("M-28 -12L-34 0M28 -12L34 0M0 -8V3", IRON, 8);
    tube("M12 -60L36 -98", PINE, 7);
    // The ring handles are mirrored by sign and drawn first, so the pot covers their inner parts.
    for (const double side : {-1, 1})
        hoop(side * 47, -46, 8, IRON, 4);
    form("M-36 -60C-64 -36 -44 -6 0 -6S64 -36 36 -60Z", "#566078", 10);
    gleam("M-38 -42Q-40 -30 -32 -22", 4, .4);
    form(ell(0, -61, 42, 13), "#77839c", 1);
    // Sharing the rim's centre at y -61 and being 7 narrower on each side leaves an even lip
    // around the broth.
    broth(-61, 35, 9);
    steam(-72);
}

} // namespace art::props
