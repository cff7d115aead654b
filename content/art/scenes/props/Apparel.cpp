// What people wear and carry about them.

#include "kit/Props.h"
#include "scenes/stage/Pool.h"

namespace art::scenes {
namespace {

// Draws small worn or carried things as separate props, each around its own local origin and with
// no state between them. Every prop is layered from back to front, so straps, fingers and brims
// come before the parts that cover their ends. Stripes and stitching go inside a formed scope.
PROP(comb, "Comb") {
    // An end of 39 rather than 38 lets the last tooth, at 38, fall inside the range. The spine
    // comes afterwards and covers the tops of the teeth.
    for (const double x : range(-38, 39, 7.6))
        tube(path("M{} -6V18", x), "#e88a3c", 3.2, .7);
    form("M-42 0V-10Q0 -26 42 -10V0Z", "#e88a3c", 3, 1);
}

PROP(spectacles, "Spectacles") {
    tube("M-40 -4L-28 -28q5 -5 9 1M40 -4L50 -26q5 -4 7 3M-7 -3Q0 -10 7 -3", BRASS, 2.8, .8);
    for (const double x : {-24, 24}) {
        fill(ell(x, 0, 17), "#c8ecf8", .75);
        gleam(path("M{} 0q1 -8 9 -10", x - 10), 2.4);
        // The rim follows the glass at the same radius of 17, which hides the edge of the tinted
        // disc.
        hoop(x, 0, 17, BRASS, 3.6);
    }
}

PROP(sock, "Sock") {
    WITH(formed("M-4 -48H26L26 12Q28 28 14 34L-18 48C-38 52 -42 30 -26 23L-3 10Z", BONE, 4)) {
        // The stripes run from x -10 to 30 and are wider than the leg, so the sock's outline
        // shapes their ends.
        for (const double y : {-34, -18, -2})
            fill(rect(-10, y, 40, 8), RED);
        fill(ell(27, 27, 15) + ell(-34, 40, 16), RED);
    }
    form(rect(-6, -52, 34, 10, 3), BLUE, 2, 1);
}

PROP(strawHat, "Straw Hat") {
    WITH(formed(ell(0, -10, 54, 16), STRAW, 3))
        dashed(ell(0, -11, 45, 12) + ell(0, -12, 36, 9), tone(STRAW, -.55), 1.2, "4 3");
    WITH(formed("M-26 -14C-28 -54 28 -54 26 -14Q0 -4 -26 -14Z", STRAW, 5)) {
        line("M-28 -18Q0 -8 28 -18", RED, 8);
        dashed("M-24 -30Q0 -22 24 -30M-18 -37Q0 -31 18 -37", tone(STRAW, -.55), 1.2, "4 3");
    }
}

PROP(ring, "Ring") {
    hoop(0, 0, 24, GOLD, 8);
    shiny("M-14 -34H14L8 -22H-8Z", GOLD);
    fitted({-19, -58, 38, 32}, [] { props::gem("#e83858"); });
}

PROP(medal, "Medal") {
    WITH(formed("M-18 -52H18V-22L0 -8L-18 -22Z", BLUE, 2, 1))
        fill(rect(-6, -54, 12, 50), BONE);
    tube("M-19 -52H19", GOLD, 4);
    form(ell(0, 14, 24), GOLD, 4);
    form(poly(star(0, 15, 16, 7, 5)), BRASS, 1, .7);
}

PROP(eyePatch, "Eye Patch") {
    tube("M-20 -4C-70 -26 -20 -42 14 -36S62 -16 20 -4", "#4a3a48", 3, .7);
    WITH(formed("M-24 -8Q0 -16 24 -8C26 32 -26 32 -24 -8Z", "#3e3650", 4))
        dashed("M-19 -4Q0 -10 19 -4C19 24 -19 24 -19 -4", BONE, 1, "3 3", .7);
}

PROP(pocketWatch, "Pocket Watch") {
    // The chain is laid twice, ink at 5 and steel at 3.4, which leaves a 0.8 edge around each
    // link. Path and dash pattern must stay the same in both.
    dashed("M4 -44C30 -60 54 -30 44 10", ink(STEEL), 5, "1 5");
    dashed("M4 -44C30 -60 54 -30 44 10", STEEL, 3.4, "1 5");
    hoop(0, -41, 7, STEEL, 3);
    form(ell(0, 0, 33), STEEL, 3);
    fill(ell(0, 0, 26), BONE, 1, IRON, 1);
    fill(dots(ring(0, 0, 21, 21, 12), 1.5), INK);
    line("M-10 -9L0 0L13 -15", INK, 2.6);
}

PROP(glove, "Glove") {
    const Colour c = "#c8783c";
    // The palm, in the same colour, comes next and covers the finger roots.
    tube("M-14 -4L-20 -34M-4 -6L-6 -43M6 -6L9 -41M14 -2L22 -30M-14 14L-33 -2", c, 9.5);
    form("M-19 -10Q0 -16 20 -8L16 26H-14Z", c, 3, 0);
    form("M-16 22H18L23 44Q0 50 -21 44Z", tone(c, -.3), 3);
    line("M-7 -4v14M1 -5v15M9 -4v14", ink(c), 1, .6);
}

} // namespace
} // namespace art::scenes
