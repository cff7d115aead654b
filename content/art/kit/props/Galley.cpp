/*
 * Draws provisions and the vessels of a kitchen. Where a piece has a handle, stopper or leaves,
 * these come before the body so that it covers their ends; shine and eyes come after. The garlic
 * and the fish hang downward from y 0 on a cord, whereas the bottle, tankard, teapot and jug stand
 * on a base near y 0. Bottle and potion take their colour from the caller.
 */
#include "kit/Props.h"

namespace art::props {

void ham() {
    form("M8 8L30 25C42 16 52 30 42 37C44 50 26 52 24 39L0 20Z", BONE, 3, 2);
    WITH(formed("M-40 -26C-24 -52 12 -42 20 -8Q22 6 20 14Q16 24 4 24C-30 28 -56 0 -40 -26Z", "#d8682a", 9, 2)) {
        line("M-22 -8l14 -16M-12 2l14 -16M-2 11l11 -13", "#8e3414", 3, .7);
    }
    gleam("M-35 -18Q-28 -32 -14 -33", 5, .6);
}

void bottle(Colour c) {
    form(rect(-5, -100, 10, 12, 2), PINE, 2);
    WITH(formed("M-7 -90H7V-68C8 -58 20 -58 20 -44V-5Q0 5 -20 -5V-44C-20 -58 -8 -58 -7 -68Z", c, 5)) {
        // The label is cut wider than the glass, 22 against 20 on each side, so that it reaches
        // both edges inside the body's scope.
        fill("M-22 -42Q0 -35 22 -42V-16Q0 -9 -22 -16Z", PAPER);
        line("M-11 -31l6 9m0 -9l-6 9M3 -31l6 9m0 -9l-6 9", "#8a2c1c", 2);
    }
    // This collar spans y -91 to -85 and covers the place where the cork meets the glass at -90.
    form(rect(-9, -91, 18, 6, 3), c, 1);
    gleam("M-3 -80V-68M-14 -46Q-13 -53 -8 -56", 2.6);
}

void tankard() {
    tube("M20 -46C48 -52 46 -10 22 -14", "#9aa8b8", 7);
    shiny("M-21 -56H21L26 -4Q0 6 -26 -4Z", "#9aa8b8");
    line("M-22 -42Q0 -35 22 -42M-25 -13Q0 -5 25 -13", "#4d5468", 2);
    // Painted after the mug so the foam spills over the rim at y -56; its one drip reaches down to
    // about -38.
    form("M-23 -52C-32 -62 -18 -72 -10 -67C-4 -77 10 -74 12 -67C26 -72 30 -56 20 -51Q10 -47 0 -50C0 -34 -11 -34 -11 "
         "-49Z",
         BONE, 3, .8);
}

void teapot() {
    tube("M24 -42C54 -52 50 -10 26 -14", "#e8eef5", 5);
    form("M-26 -14C-44 -16 -42 -36 -54 -46L-45 -49C-36 -42 -38 -32 -24 -34Z", "#e8eef5", 3);
    WITH(formed("M-18 -50C-42 -40 -36 -8 -17 -1Q0 4 17 -1C36 -8 42 -40 18 -50Z", "#e8eef5", 7)) {
        line("M-34 -38Q0 -28 34 -38M-30 -10Q0 -2 30 -10", BLUE, 3);
        fill(rounded(star(0, -20, 13, 4, 6), .4) + ell(-20, -23, 3) + ell(20, -23, 3), BLUE);
    }
    form("M-19 -49Q0 -66 19 -49Q0 -43 -19 -49Z", BLUE, 2);
    ball(0, -60, 4.5, GOLD);
}

void apple() {
    form("M0 -32C-26 -44 -26 0 -7 0Q0 -2 7 0C26 0 26 -44 0 -32Z", RED, 5);
    line("M0 -30Q0 -38 3 -42", OAK, 2.5);
    form(lens({2, -37}, {20, -42}, 7), LEAF, 0, .6);
    gleam("M-13 -22Q-12 -28 -7 -28");
}

void bananas() {
    // All three turn about the same point, (-34, -34), so they fan out from a common stem, the
    // last one on top.
    for (const double turn : {-26, -10, 8}) {
        WITH(at(-34, -34, 1, turn)) {
            form("M0 0C14 18 40 26 72 10C60 40 12 42 -4 4Z", "#ffd83a", 4, 1);
            fill(ell(71, 11, 2.5) + ell(-2, 1, 4), OAK);
        }
    }
}

void cheese() {
    form("M-36 -24L14 -46Q32 -42 36 -28Z", "#ffe27a", 0);
    WITH(formed("M-36 -24L36 -28V0L-36 -2Z", "#f8c030", 3)) {
        fill(ell(-18, -12, 5) + ell(4, -18, 4) + ell(20, -7, 6) + ell(-3, -2, 4) + ell(33, -20, 4), "#d08818");
    }
    fill(ell(10, -35, 6, 2.5), "#e0a428");
}

void pineapple() {
    // Every leaf grows from (0, -50), which is below the fruit's top at -58, so the body painted
    // next hides the roots. The bend x * .3 takes the sign of x, curving left leaves by -7.8 and
    // right ones by 7.8 at the widest.
    for (const auto& [x, y] : Points{{-26, -76}, {26, -76}, {-18, -94}, {18, -94}, {-7, -104}, {6, -100}})
        form(lens({0, -50}, {x, y}, 9, x * .3), LEAF, 2, .8);
    WITH(formed(rect(-23, -58, 46, 58, 24), "#f0a828", 7)) {
        // The diagonals run far past the 46-wide fruit and rely on its scope to end at the
        // outline. The first rising line goes from x -84 to -24, just short of the left edge at
        // -23, so no strip is left bare.
        for (const double x : range(-84, 30, 13))
            line(path("M{} 0l60 -60M{} -60l60 60", x, x), "#9a5414", 1.5);
    }
}

void garlic() {
    // The cord stops at y 70, exactly where the tip of the last bulb begins: 86 - 16.
    rope({{0, 0}, {0, 70}}, 4);
    for (const auto& [x, y] : Points{{-8, 30}, {9, 42}, {-8, 57}, {8, 70}, {-3, 86}}) {
        // The move has to precede the outline in this list, because the bulb's path is written
        // around its own origin.
        WITH(at(x, y), formed("M0 -16C2 -6 13 -8 12 3Q10 11 0 11T-12 3C-13 -8 -2 -6 0 -16Z", "#f5e6d8", 3, .8)) {
            line("M0 -8Q-8 2 -4 11M0 -8Q7 2 4 11", "#b890a0", .9);
        }
    }
}

void fish() {
    line("M0 0V30", PINE, 1.6);
    form("M0 34L-14 14Q0 22 14 14ZM10 56L23 58L13 76Z", "#4a86a8", 2, .9);
    // The fish hangs head down: its tail is near the cord's end at y 30 and its eye at y 90.
    WITH(formed("M-3 30C-20 56 -18 88 0 106C18 88 20 56 3 30Z", "#86b8c8", 4, 1)) {
        line("M-14 80Q0 72 14 80M-8 52q4 -5 8 0q4 -5 8 0M-10 64q5 -5 10 0q5 -5 10 0", "#3a6a88", 1.2);
    }
    fill(ell(3, 90, 2.6), INK, 1, BONE, 1.5);
}

void jug() {
    tube("M10 -52C40 -58 38 -24 22 -20", "#c8683a", 5);
    WITH(formed("M-16 -62H13L10 -48C34 -36 28 -8 14 -1Q0 3 -14 -1C-28 -8 -34 -36 -10 -48Z", "#c8683a", 7)) {
        line("M-28 -28l7 7l7 -6l7 8l7 -7l7 7l7 -8l7 6l7 -7", BONE, 2.5);
    }
    fill(ell(-1.5, -62, 13, 3.5), INK, 1, "#e8905a", 2);
}

void potion(Colour c) {
    form(rect(-5, -58, 10, 10, 2), PINE, 1);
    WITH(formed("M-6 -50H6V-36C28 -28 22 0 8 0H-8C-22 0 -28 -28 -6 -36Z", "#b8dce0", 4, 1)) {
        // The rectangle is deliberately larger than the bulb, whose scope trims it; its top edge
        // gives the flat liquid surface at y -24.
        fill(rect(-24, -24, 48, 26), linear({tone(c, .6), c}));
    }
    gleam("M-14 -18Q-14 -27 -7 -31", 2.4);
}

} // namespace art::props
