/*
 * Draws creatures as flat shapes around the origin, with y growing downwards, layering each from
 * back to front. The octopus is built from mirrored tentacle calls, with the head laid over the
 * roots of the arms and the face on top.
 */
#include "objects/parts/Creatures.h"

namespace art::town {

void tentacle(const Points& through, double width, Colour c) {
    WITH(formed(taper(through, width, width * .22), c, width * .25, .7)) {
        const Points spine = spline(through, width * .55);
        // Starting at 1 leaves the root bare. Suckers shrink along the limb: for width 10 their
        // radius falls from about 2 towards .7.
        for (size_t n = 1; n < spine.size(); ++n) {
            const double r = width * lerp(.2, .07, static_cast<double>(n) / spine.size());
            fill(ell(spine[n] + Point{r * .6, r}, r), tone(c, .8), 1, tone(c, -.5), .4);
        }
    }
}

void octopus(Colour c) {
    // Side mirrors every x, so one list of points serves both arms of a pair; the raised pair is
    // darker and goes behind the others.
    for (double side : {-1, 1}) {
        tentacle({{side * 8, -10}, {side * 28, -10}, {side * 40, -24}, {side * 36, -38}, {side * 28, -33}}, 10,
                 tone(c, -.15));
        tentacle({{side * 8, -8}, {side * 24, 6}, {side * 40, 12}, {side * 48, 2}, {side * 42, -3}}, 10, c);
        tentacle({{side * 4, -8}, {side * 9, 10}, {side * 16, 25}, {side * 26, 26}, {side * 25, 19}}, 10, c);
    }
    form("M-15 -6Q-14 -16 -19 -26C-28 -62 26 -64 19 -26Q14 -16 15 -6Q0 4 -15 -6Z", c, 7, .8);
    gleam("M-13 -38Q-10 -48 -2 -49", 2.6);
    for (double side : {-1, 1}) {
        fill(ell(side * 7.5, -18, 5, 5.6), BONE, 1, ink(c), .7);
        fill(ell(side * 6.5, -17, 2.4), INK);
        line(segment({side * 13, -26}, {side * 3, -22}), ink(c), 1.8);
    }
}

void figurehead() {
    form("M-10 20Q-2 12 0 0Q0 -8 6 -9Q12 -8 11 -2Q12 2 8 5Q6 18 -8 26Q-15 25 -10 20Z", GOLD, 2, .6);
    form("M3 -5Q-6 -20 -19 -16Q-14 -12 -16 -9Q-10 -8 -11 -4Q-6 -4 -6 1Q-2 0 1 3Z", tone(GOLD, .25), 1.5, .6);
    form("M10 -18Q2 -20 0 -12Q-1 -9 -4 -8Q5 -6 8 -11Z", BRASS, 1, .5);
    ball(9.5, -13, 3.8, GOLD, .6);
}

} // namespace art::town
