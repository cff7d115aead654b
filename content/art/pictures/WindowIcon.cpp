/*
 * Paints a round badge about the origin and registers it as a 128 by 128 icon, working outwards to
 * the viewer: sea disc, rope over its rim, then crystals, band and gems.
 */
#include "kit/Kit.h"

namespace art {
namespace {

/// The crown of salt crystal over the sea, in a ring of rope.
void windowIcon() {
    WITH(formed(ell(0, 0, 56), SEA, 6, 1.5, radial({"#8ff0f0", SEA, "#0c5c9c"}, {.5, .35}, .7))) {
        form("M-60 30q15 -14 30 0t30 0t30 0t30 0V60H-60Z", "#0d6cb0", 3, 1);
    }
    Points loop = ring(0, 0, 55, 55, 16);
    // Repeating the first point closes the ring between the sixteenth point and the first.
    loop.push_back(loop.front());
    rope(loop, 10);
    WITH(dropped(1, 3, 2), outlined(1.2)) {
        // Outer crystals come first so the middle one overlaps them. At x 27 a crystal is scaled
        // to about .91 and turned 21.6 degrees.
        for (const double x : {-27, 27, -14, 14, 0}) {
            WITH(at(x * .85, 16, 1.15 - abs(x) * .009, x * .8)) {
                form("M-7 0L-10 -32L0 -48L10 -32L7 0Z", "#dff6ff", 0, 1);
                fill("M0 0V-48L10 -32L7 0Z", "#7fb8e8", .75);
            }
        }
        shiny("M-34 10Q0 18 34 10L31 27Q0 36 -31 27Z", GOLD);
        ball(0, 23, 6, RED);
        for (const double x : {-19, 19})
            ball(x, 21, 4, GUINEA);
    }
    sparkle(-10, -24, 11);
}

LIBRARY(LOOSE) {
    lib.icon("icon", 128, 128, windowIcon);
}

} // namespace
} // namespace art
