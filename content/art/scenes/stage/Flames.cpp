/*
 * Paints fires and small lights by laying shapes over one another, so the order of the calls
 * decides what shines in front of what. blaze() also serves as the flame of torch(), while
 * candles() takes its flames from props.
 */
#include "scenes/stage/Flames.h"

#include "scenes/stage/Stage.h"

namespace art::scenes {

void blaze(double x, double y, double width, double height) {
    spot(x, y - height * .3, width * 1.1, height, "#ff7820", .7);
    for (const auto& [share, c] :
         Rows<double, Colour>{{1, "#e84818"}, {.8, "#ff9420"}, {.56, "#ffd448"}, {.32, "#fff8d0"}})
        for (const double side : steps(6)) {
            // Seven tongues make up a layer. At width 100 the outermost red ones stand 45 from the
            // centre and the palest 26.3, so the fire narrows to its hot core; before chance, they
            // reach .45 of the middle one's height.
            const double off = (side - .5) * width * (.35 + share * .55),
                         h = height * share * (1 - abs(side - .5) * 1.1) * rnd(.75, 1.1);
            WITH(at(x + off, y), scaled(pick({-1, 1}) * width * share / 130 + .01, h / 60))
                fill("M0 1C-26 0 -20 -20 -9 -31C-2 -39 -6 -50 4 -60C3 -44 21 -34 20 -16Q18 0 0 1Z",
                     linear({{0, c, .7}, {.5, c, 1}}));
        }
}

void coals(Box area, int count, double size, bool glowing) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads the coals evenly over a triangle, from its tip downwards: with
        // eight, the first lies at .25 of the height and the last at .97. Lower coals are painted
        // later, over those above.
        const double down = std::sqrt((i + .5) / count), across = jit(.5) * down;
        const Point p{area.centre().x + across * area.w, area.y + down * area.h};
        const bool hot = glowing && chance(1 - abs(across) * 1.7);
        const Colour c = hot ? pick<Colour>({"#ff9028", "#ffc848", "#e04818"}) : Colour("#3c3848");
        fill(rounded(ring(p.x, p.y, size, size * .75, 5, .3), .15), linear({tone(c, .35), tone(c, -.4)}, {.5, 1}), 1,
             glowing ? Colour("#a82810") : TAR, .8);
    }
}

void smoke(Point from, Point to, double width, Colour c, double opacity) {
    for (const double t : steps(12)) {
        const double r = width * (.25 + t * .75);
        spot(lerp(from, to, t) + Point{std::sin(t * 8) * r * .4, 0}, r, r * .85, c, opacity * (1 - t * .75));
    }
}

void candles(double x, double y, int count, double height) {
    spot(x, y - height, 26 + count * 10, 26 + count * 9, "#ffb040", .5);
    fill(rounded(ring(x, y - 1, count * 5.5 + 3, 3.5, 9, .2)), LINEN, 1, tone(LINEN, -.5), .6);
    for (int i = 0; i < count; ++i) {
        // Three candles have their left edges at x - 13.5, x - 4.5 and x + 4.5; those with an odd
        // index stand 2 higher.
        const double left = x + (i - count / 2.) * 9, h = height * rnd(.4, 1), top = y - h - i % 2 * 2;
        fill(rect(left, top, 8, h, 2), linear({SUN, "#e8c890"}), 1, tone(LINEN, -.55), .6);
        line(path("M{} {}v{}", left + pick({1.5, 6.}), top + 1, h * rnd(.2, .5)), WHITE, 2.2);
        put([] { props::flame(0, 0); }, left + 4, top, .42);
    }
}

void lamp(double x, double y, double size) {
    WITH(at(x, y, size / 60)) {
        hoop(0, 4, 4, IRON, 2);
        fill(ell(0, 36, 18, 20), radial({WHITE, LAMPLIGHT, ORANGE}, {.5, .55}, .6));
        line(ell(0, 36, 18, 20) + ell(0, 36, 8, 20) + "M-18 36Q0 42 18 36", DARK_OAK, 1.6);
        form("M-15 21Q-8 16 -4 8H4Q8 16 15 21Z", COPPER, 2, .7);
        form(rect(-10, 53, 20, 6, 2), COPPER, 1, .7);
    }
}

void torch(double x, double y, double scale) {
    WITH(at(x, y, scale)) {
        spot(0, -50, 30, 60, TAR, .4);
        form(rect(-9, 28, 18, 30, 5), IRON, 2);
        form("M-7 4H7L3 66H-3Z", OAK, 2);
        blaze(0, 4, 34, 58);
        // The iron comes after the fire so that the basket's bars stand in front of it.
        tube("M-13 -6L-8 14H8L13 -6M0 -4V14M-11 4H11M-7 38H7", IRON, 3);
    }
}

} // namespace art::scenes
