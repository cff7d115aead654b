/*
 * Draws lights, navigation tools, writing things and books from layered shapes. One flame serves
 * both candle and lantern, placed by its foot. Pieces that lean or lie down, such as the globe and
 * the spyglass, are written upright and turned by a surrounding scope, so their parts stay
 * aligned. On dials the dash lengths are matched to the circle's radius, so neither can change
 * alone.
 */
#include "kit/Props.h"

namespace art::props {

void flame(double x, double y) {
    // The glow is laid first, centred 8 above the foot (x, y), and the flame itself rises to y -
    // 24 over it.
    spot(x, y - 8, 26, 28, "#ffc860", .55);
    fill(path("M{} {}c-11 -3 -5 -14 1 -24c2 9 10 21 -1 24z", x, y), linear({"#ff9a28", "#ffe87a", "#ffffff"}));
}

void candle() {
    hoop(26, -13, 7, BRASS, 3);
    form(ell(0, -4, 25, 7), BRASS, 2);
    shiny("M-12 -24H12L6 -16L8 -5Q0 -2 -8 -5L-6 -16Z", BRASS);
    form("M-8 -64Q0 -60 8 -66Q12 -54 10 -46L8 -44V-24Q0 -21 -8 -24V-48Q-13 -52 -8 -64Z", BONE, 3, .8);
    flame(0, -65);
}

void lantern() {
    hoop(0, -92, 8, IRON, 3);
    // The order runs from inside to outside: light, candle and flame, then the bars across them,
    // then the roof and base, which cover the bar ends at y -64 and -10.
    fill("M-23 -64H23L18 -10H-18Z", radial({"#ffffff", "#ffe27a", "#f08a1e"}, {.5, .5}, .65));
    form(rect(-5, -30, 10, 20, 2), BONE, 1, 0);
    flame(0, -30);
    tube("M-23 -64L-18 -10M23 -64L18 -10M-11 -64L-9 -10M12 -64L10 -10", OAK, 2.6, .6);
    shiny("M-29 -62Q-14 -70 -8 -85H8Q14 -70 29 -62Q0 -56 -29 -62Z", "#b8792a");
    shiny("M-21 -12H21L25 -2Q0 4 -25 -2Z", "#b8792a");
}

void hourglass() {
    WITH(formed("M-17 -74C-20 -50 -4 -46 -2 -40C-4 -34 -20 -30 -17 -6H17C20 -30 4 -34 2 -40C4 -46 20 -50 17 -74Z",
                "#b8e0e8", 2, .8)) {
        // One path holds all the sand: a level top at y -58, a thread 2 wide through the neck, and
        // a heap spreading to the floor at -6.
        fill("M-20 -58H20L1 -38V-24Q14 -18 20 -6H-20Q-14 -18 -1 -24V-38Z", "#f0a840");
    }
    gleam("M-12 -69Q-12 -58 -8 -53", 2.4);
    tube("M-23 -74V-6M23 -74V-6", BRASS, 4);
    // The caps come last because they hide the ends of the glass and posts at y -74 and -6.
    for (const double y : {-82, -8})
        form(rect(-29, y, 58, 9, 4), WOOD, 2);
}

void globe() {
    shiny("M-5 -26H5L8 -12Q24 -9 26 -2Q0 6 -26 -2Q-24 -9 -8 -12Z", OAK);
    // The stand is drawn outside this scope and stays upright; the ball, its grid and the brass
    // arc share the 20 degree tilt.
    WITH(at(0, -68, 1, 20)) {
        WITH(formed(ell(0, 0, 37), "#3fa9c4", 11)) {
            for (const auto& [x, y, rx, ry] : Rows<double, double, double, double>{
                     {-18, -16, 17, 12}, {-9, 13, 9, 17}, {22, -12, 14, 15}, {22, 18, 8, 6}})
                fill(rounded(ring(x, y, rx, ry, 11, .4)), "#ecd08a", 1, "#9a7a3a", .8);
            // Both inner ellipses keep the full height of 37, so the meridians meet at the poles.
            line(ell(0, 0, 14, 37) + ell(0, 0, 28, 37) + "M-37 0Q0 10 37 0M-32 -19Q0 -11 32 -19M-32 19Q0 27 32 19",
                 "#1a4a60", .7, .4);
        }
        tube("M0 -38V-44A44 44 0 0 1 0 44V38", BRASS, 5);
        gleam("M-29 -6Q-27 -19 -16 -26", 3.5, .5);
    }
}

void compass() {
    hoop(0, -48, 8, GOLD);
    form(ell(2, 5, 42), tone(BRASS, -.4), 2);
    form(ell(0, 0, 42), GOLD, 4);
    fill(ell(0, 0, 33), radial({BONE, BONE, "#e0bc7c"}, {.55, .58}, .6), 1, "#9a5c14", 2);
    // The dash period is 7.6 and the circumference at radius 29 about 182.2, which gives very
    // nearly 24 marks and no visible seam.
    dashed(ell(0, 0, 29), OAK, 4, "1 6.6", 1, BUTT);
    fill(poly(star(0, 0, 24, 7, 8)), "#7aa8b0");
    // The two needle halves share the edge from (-6, -3) to (6, 3), and the ball drawn afterwards
    // covers the pivot.
    fill("M-6 -3L14 -27L6 3Z", RED, 1, INK);
    fill("M-6 -3L-14 27L6 3Z", "#2c4a80", 1, INK);
    ball(0, 0, 4, GOLD);
}

void spyglass() {
    WITH(at(0, 0, 1, 90)) {
        // Sections overlap by 2 where they meet, as with 38 and 40 or 10 and 12, so the tube shows
        // no gaps. Row order matters too: the gold ring from y 6 to 13 must come after both
        // sections it joins.
        for (const auto& [y, h, r, c] : Rows<double, double, double, Colour>{{38, 24, 7, BRASS},
                                                                             {60, 6, 9, GOLD},
                                                                             {10, 30, 10, BRASS},
                                                                             {-44, 56, 13, "#8a3420"},
                                                                             {6, 7, 14, GOLD},
                                                                             {-60, 18, 16, GOLD}})
            shiny(rect(-r, y, 2 * r, h, 3), c);
        fill(ell(0, -60, 14, 5), linear({"#e8ffff", "#3a9ad0"}, {1, 0}), 1, "#9a5c14", 2);
    }
}

void chart() {
    WITH(formed(
             "M-58 -42Q-20 -48 8 -42L12 -36L17 -43L58 -44Q54 0 60 42Q10 38 -24 44L-30 37L-35 44L-60 41Q-54 0 -58 -42Z",
             PAPER, 4, .9)) {
        // Held in a variable so that the pale shore line and the land fill follow the very same
        // outline.
        const Path isle = rounded(ring(0, 0, 38, 27, 15, .32));
        line(isle, "#7cc0b8", 9, .55);
        fill(isle, "#cfc074", 1, "#8a6a34");
        line("M-20 -46V46M20 -46V46M-60 0H60", "#a07838", .8, .4);
        dashed("M-26 10Q-14 -18 -2 0T16 -6", "#8a2c1c", 2, "3 4", 1);
        line("M16 -15l11 11m0 -11l-11 11", RED, 4);
        fill(poly(star(-45, 27, 12, 3, 4)), OAK);
    }
}

void scroll() {
    form("M-44 -18H44V0H-44Q-50 -9 -44 -18Z", PAPER, 4, 1);
    form(ell(44, -9, 6, 9), "#d8b478", 0, 1);
    line(ell(44, -9, 2.5, 4.5), OAK, 1.2);
    form("M-6 -19H4V1L12 10L3 9L-1 2L-8 11L-13 6L-6 0Z", RED, 1, .7);
}

void quill() {
    WITH(formed("M2 -34C0 -60 14 -92 42 -104C40 -84 34 -76 27 -70L32 -70C26 -54 14 -46 2 -34Z", BONE, 3, .8)) {
        line("M12 -62l-4 -12M19 -76l-2 -12M12 -58l14 -2", "#b8a080", 1);
    }
    line("M0 -22Q10 -66 36 -97", "#a08860", 1.3);
    // The pot comes after the feather and hides the lower end of its shaft at y -22.
    shiny("M-7 -28H7V-22Q20 -20 19 -3Q0 4 -19 -3Q-20 -20 -7 -22Z", "#34458a");
    shiny(rect(-9, -31, 18, 6, 2), BRASS);
}

void book(Colour c, double w, double h) {
    WITH(formed(rect(-w / 2, -h, w, h, 3), c, 3, 1)) {
        // The upper bands stay 9 and 13 below the top edge at any height, at y -51 and -47 for h
        // 60. They are 40 wide whatever w is.
        line(path("M-20 {}h40M-20 {}h40M-20 -9h40", 9 - h, 13 - h), GOLD, 1.5, .85);
        fill(poly(star(0, -h * .52, 6, 3.5, 2)) + rect(-3, -h * .3, 6, 2), GOLD, .85);
    }
}

void tomes() {
    // Listed from the bottom up in steps of 16, the thickness of one cover, so each book rests on
    // the one before and hides part of its top.
    for (const auto& [y, x, c] :
         Rows<double, double, Colour>{{0, 0, "#2c6a8a"}, {-16, 5, "#a83030"}, {-32, -3, "#3c7a44"}}) {
        WITH(at(x, y)) {
            form("M-38 -16L-26 -27H42L34 -16Z", tone(c, .2), 0, 1);
            form("M-38 -16H36V0H-38Q-44 -8 -38 -16Z", c, 2, 1);
            fill("M-34 -13H35Q32 -8 35 -3H-34Q-38 -8 -34 -13ZM36 -14L41 -23V-12L36 -3Z", PAPER);
            line("M-30 -10H30M-24 -6.5H32", "#b8945c", .7);
        }
    }
    fill("M-14 -53l14 -3l14 3l-14 3z", GOLD);
}

void clock() {
    form("M-30 0V-8Q-22 -10 -22 -34C-22 -66 22 -66 22 -34Q22 -10 30 -8V0Z", "#8a3a20", 4);
    fill(ell(0, -35, 16), BONE, 1, GOLD, 3);
    // A period of 6.28 on a circumference of about 75.4 gives twelve marks, one for each hour.
    dashed(ell(0, -35, 12), INK, 2, ".8 5.48", 1, BUTT);
    line("M0 -45V-35L7 -31", INK, 1.8);
}

void magnifier() {
    // The handle starts at x 4, the lens's right edge, where the gold ring then covers the joint.
    tube("M4 0H46", "#7a2c1c", 7);
    fill(ell(-16, 0, 20), "#c8f0ff", .55);
    hoop(-16, 0, 20, GOLD);
    gleam("M-29 -3Q-27 -12 -18 -13");
}

void letter() {
    form(rect(-34, -22, 68, 44, 2), BONE, 2, .8);
    line("M-34 -22L0 4L34 -22M-34 22L-9 -3M34 22L9 -3", "#b8945c", 1.2);
    // The seal goes last, over the point of the flap at (0, 4).
    form(rounded(ring(0, 3, 10, 10, 9, .15)), RED, 2, .5);
}

} // namespace art::props
