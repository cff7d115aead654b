// Small creatures of the land and the air.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

// Draws small creatures, and a loose feather, in coordinates around a local origin; the scenes ask
// for them by the first PROP argument, such as "snail", and give place and size there. The bodies
// share no state. Within each one the shapes are painted back to front, so the order of statements
// decides what covers what. Paired parts are mostly written once for the right side and repeated
// through mirrored.
PROP(snail, "Snail") {
    tube("M-34 -28l-7 -14M-29 -28l2 -15", "#d8c088", 2.2, .7);
    fill(dots({{-41, -43}, {-27, -44}}, 2.8), INK);
    form("M-40 -22C-40 -34 -24 -34 -23 -20Q-20 -12 0 -12Q30 -12 44 0H-24Q-40 -2 -40 -22Z", "#d8c088", 3, 1);
    form(ell(6, -30, 25, 24), "#c8703a", 5);
    line("M6 -30a4 4 0 0 1 6 4a9 9 0 0 1 -16 -3a14 14 0 0 1 25 -7Q30 -14 8 -7", "#6a3018", 2.2);
}

PROP(lizard, "Lizard") {
    const Colour c = "#4cc060";
    // The knee sits straight out from the hip at 65% of the foot's y: hip (-20, 0) with foot (-30,
    // -19) bends at (-20, -12.35). The legs come before the body so that it covers the hips.
    for (const auto& [hip, foot] :
         Rows<Point, Point>{{{-20, 0}, {-30, -19}}, {{-20, 0}, {-24, 20}}, {{8, 0}, {18, -20}}, {{8, 0}, {14, 20}}}) {
        tube(poly({hip, {hip.x, foot.y * .65}, foot}, false), c, 4, .8);
        fill(dots(ring(foot.x, foot.y, 4, 4, 3), 2.4), GOLD, 1, ink(c), .6);
    }
    form(taper(spline({{4, 0}, {28, 4}, {46, -2}, {52, -14}, {44, -20}}, 3), 13, 2), c, 2, 1);
    WITH(formed("M-54 0Q-46 -12 -32 -6Q-8 -14 14 -5V7Q-8 12 -32 6Q-46 11 -54 0Z", c, 3, 1))
        fill(dots({{-24, 0}, {-14, -2}, {-4, 0}, {6, -1}}, 2.6), ORANGE);
    fill(dots({{-44, -5}, {-44, 5}}, 2.2), INK);
}

PROP(frog, "Frog") {
    const Colour c = "#68c030";
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            form("M14 -4C20 -40 50 -30 34 -6L46 0H18Z", tone(c, -.15), 3, 1);
            form(ell(14, -52, 10), c, 2, 1);
        }
    WITH(formed("M-20 -2C-28 -14 -22 -26 -26 -36C-28 -58 28 -58 26 -36C22 -26 28 -14 20 -2Q0 4 -20 -2Z", c, 5, 1))
        fill(ell(0, -12, 14, 19), "#f0f0b0");
    for (const double x : {-14, 14}) {
        tube(path("M{} -22V-1m-5 2l5 -3l5 3", x), c, 4, .8);
        fill(ell(x, -53, 6), "#fff0a0");
        fill(ell(x, -53, 3.4), INK);
    }
    line("M-18 -39Q0 -28 18 -39", ink(c), 1.8);
}

PROP(butterfly, "Butterfly") {
    // The wings meet near x 2, and the body, 4 wide on either side of the centre, is painted last
    // to hide the join.
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            form("M2 0C30 -4 40 22 24 32C10 36 4 18 2 0Z", "#3a8ae8", 3, 1.6);
            form("M2 0C8 -34 46 -44 44 -22C42 -4 22 4 2 0Z", "#48b8f8", 3, 1.6);
            fill(ell(31, -22, 5) + ell(19, -11, 3) + ell(21, 19, 4), "#fff0a0");
            line("M1 -14Q4 -28 11 -32", INK, 1.4);
        }
    form(ell(0, 3, 4, 20), "#4a3040", 1, .6);
}

PROP(spider, "Spider") {
    // The thread runs to y -20, inside the body that reaches up to -24, so the later ball hides
    // its end.
    line("M0 -52V-20", WHITE, 1, .8);
    for (const double side : {-1, 1})
        WITH(mirrored(side))
            tube("M6 4L24 -18L30 -34M6 6L32 -6L44 -14M6 9L32 12L42 26M5 12L20 22L22 40", "#4a3a58", 2.8, .7);
    ball(0, -8, 16, "#5a4470");
    fill("M0 -18l5 9l-5 9l-5 -9z", ORANGE);
    ball(0, 13, 9, "#5a4470");
    fill(dots({{-3.5, 15}, {3.5, 15}}, 2.4), WHITE);
}

PROP(feather, "Feather") {
    WITH(formed("M-34 4C-20 -20 22 -22 52 -10Q40 6 20 10L14 4L12 12Q-14 16 -34 4Z", RED, 3, 1)) {
        // Gold goes down first and blue covers its right part, which leaves gold as a band between
        // red and blue. Both run past the feather's edge and rely on formed to trim them.
        fill("M8 -30L22 -4L4 20H60V-30Z", GOLD);
        fill("M24 -30L36 -7L22 20H60V-30Z", BLUE);
        // The bend of each barb follows the slope of the quill: x 30 bends at y -3.9, x -26 at y
        // 3.38.
        for (const double x : range(-26, 40, 7))
            line(path("M{} -20L{} {}L{} 16", x + 14, x, -x * .13, x + 10), INK, .6, .3);
    }
    tube("M-52 10Q-10 -4 44 -8", BONE, 2, .6);
}

} // namespace
} // namespace art::scenes
