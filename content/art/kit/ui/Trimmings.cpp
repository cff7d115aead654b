/*
 * Draws the small decorations put on top of surfaces, such as title plaques, ribbons, badges,
 * nails and a padlock. Most larger pieces are designed at one fixed size and scaled to the box or
 * radius asked for, so the numbers in their paths are in design units. Layers go from back to
 * front, with later shapes covering the joints and loose ends of earlier ones.
 */
#include "kit/Ui.h"

namespace art::ui {
namespace {

void carvedWave() {
    form("M0 26C30 30 70 30 132 26C110 20 104 6 112 -2C92 -6 80 8 82 14C66 8 66 -14 80 -22C54 -32 40 -10 42 4"
         "C30 -4 34 -34 48 -40C20 -48 -4 -26 0 26Z",
         "#2fb4b8", 5, 1.6);
    line("M12 20C6 -8 14 -28 28 -34M52 18C48 2 52 -12 62 -18M90 21Q90 8 98 4", "#e0fff8", 3, .85);
}

} // namespace

void plaque(Box box, Colour c, bool waves) {
    // Half the face's length in design units. The 12 makes room for the ends, which bulge out by
    // 8, and half of the 6-wide frame. A box of 500 by 102 gives 238, or 105.4 with waves. It has
    // to stay positive, which with waves needs a box wider than about 2.84 times its height.
    const double scale = box.h / 102, half = (box.w / 2 - (waves ? 1.3 * box.h : 0)) / scale - 12;
    const Path face = path("M{} -34Q0 -58 {} -34q16 38 0 74Q0 28 {} 40q-16 -36 0 -74Z", -half, half, -half);
    WITH(at(box.centre(), scale)) {
        for (const double side : {-1, 1}) {
            if (waves)
                WITH(mirrored(side)) {
                    // The waves go in before the face, which then covers their inner ends. They
                    // reach 132 out, just inside the 1.3 heights set aside on each side.
                    put(carvedWave, half, -6);
                }
        }
        WITH(at(1, 5)) {
            line(face, INK, 10, .35);
        }
        WITH(formed(face, c, 8, 2)) {
            spot(-half * .15, -16, half * .95, 36, tone(c, .6), .55);
        }
        tube(face, GOLD, 6);
    }
}

void ribbon(Box box, Colour c) {
    // The tails stick out 36 beyond the front band, or .4 of the half length on short ribbons. At
    // 64 high, a width of 320 gives an end of 158 and a half of 122; a width of 128 gives 62 and
    // 37.2.
    const double scale = box.h / 64, end = box.w / 2 / scale - 2, half = max(end - 36, end * .6);
    WITH(at(box.centre(), scale)) {
        for (const double side : {-1, 1}) {
            WITH(mirrored(side)) {
                form(path("M{} -13L{} -11L{} 9L{} 30L{} 28Z", half - 22, end, end - 15, end, half - 22), tone(c, -.25),
                     3);
                // The dark triangle is the fold that joins the band's lower corner to the tail
                // hanging behind it.
                fill(path("M{} 19L{} 28V16Z", half, half - 22), tone(c, -.85), 1, ink(c));
            }
        }
        WITH(formed(path("M{} -24Q0 -35 {} -24V20Q0 12 {} 20Z", -half, half, -half), c, 5, 1.4)) {
            spot(-half * .2, -14, half, 20, tone(c, .6), .5);
            dashed(path("M{} -19Q0 -30 {} -19M{} 15Q0 7 {} 15", -half, half, -half, half), tone(GOLD, .3), 1.3, "6 4",
                   .8);
        }
    }
}

void barFill(Box box, Colour c) {
    // The width must be more than .28 of the height, or the highlight is left with no width.
    const double radius = min(8., box.h * .4), gap = box.h * .14;
    fill(rect(box, radius), linear({tone(c, .5), c, tone(c, -.35)}));
    fill(rect(box.x + gap, box.y + gap * .6, box.w - 2 * gap, box.h * .32, radius / 2), WHITE, .4);
}

void divider(double x, double y, double width, Colour c) {
    const double middle = x + width / 2;
    fill(lens({middle - 9, y}, {x, y}, 2.4) + lens({middle + 9, y}, {x + width, y}, 2.4), c, .8);
    fill(poly(star(middle, y, 4, 6, 2)), c);
}

void nail(double x, double y, double r) {
    spot(x + 1, y + 2, r * 1.7, r * 1.7, INK, .6);
    ball(x, y, r, BRASS, .8);
}

void sunburst(double x, double y, double r, Colour c, int rays, double opacity) {
    // The rim has two points for each ray, and a beam spans one gap and skips the next, so beams
    // and spaces are equally wide. With 14 rays both take about 12.9 degrees.
    const Points rim = ring(x, y, r, r, 2 * rays);
    Path beams;
    for (int i = 0; i < rays; ++i)
        beams += poly({{x, y}, rim[2 * i], rim[2 * i + 1]});
    // The beams are one path, so the opacity applies to them together.
    fill(beams, radial({{0, c, 1}, {.45, c, .7}, {.97, c, 0}}), opacity);
    spot(x, y, r * .55, r * .55, c, opacity);
}

void badge(double x, double y, double r, Colour c) {
    form(rounded(star(x, y, r - 1, r * .76, 11), .2), c, r / 11);
    line(ell(x, y, r * .66), tone(c, .6), r / 26, .55);
}

void pip(double x, double y, double r, Colour c) {
    form(ell(x, y, r - 1.2), c, r / 7, 1.2, linear({tone(c, .4), c, tone(c, -.2)}));
    fill(ell(x, y - r * .42, r * .58, r * .36), linear({{0, WHITE, .65}, {1, WHITE, .05}}));
}

void medallion(double x, double y, double r, Colour c) {
    // Designed for a radius of 48 and raised by one unit, so that the shadow's lowest point, 48.5
    // below the centre, still fits.
    WITH(at(x, y - r / 48, r / 48)) {
        fill(ell(.5, 3, 45.5), INK, .35);
        form(ell(0, 0, 44), WOOD, 5, 2);
        fill(ell(0, 0, 35), radial({tone(c, .6), tone(c, -.45)}, {.5, .4}, .6), 1, INK, 2);
        Points loop = ring(0, 0, 39, 39, 32);
        // Repeats the first point to close the rope into a circle. At 7 wide it runs from 35.5 to
        // 42.5 and hides the edge of the inner disc.
        loop.push_back(loop.front());
        rope(loop, 7);
    }
}

void padlock(double x, double y, double size) {
    WITH(at(x, y, size / 100)) {
        // The shackle comes first, as the body has to cover its two open ends.
        tube("M-22 0V-20C-22 -50 22 -50 22 -20V0", STEEL, 11, 2);
        WITH(formed("M-36 -8Q0 -14 36 -8Q42 26 26 42Q0 52 -26 42Q-42 26 -36 -8Z", GOLD, 6, 2.2)) {
            line("M-40 2Q0 -4 40 2", "#b8740e", 2, .7);
        }
        fill(ell(0, 15, 7.5), INK);
        fill("M-3 16h6l3 19h-12z", INK);
        for (const double side : {-1, 1})
            ball(25 * side, 28, 3, BRASS, .8);
        gleam("M-30 8Q-31 16 -29 20", 3.5);
    }
}

} // namespace art::ui
