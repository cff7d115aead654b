/*
 * Draws town houses at two levels of detail. A near house is built upwards in its own units, with
 * its foot at the origin and negative y going up: ground floor, a wider box for each further
 * storey, then a gabled or an eaves roof. Each part is painted over the one before, so the shadow
 * and beam at the foot of a storey land on the wall below. Rows of distant houses come from a
 * simpler routine that uses only flat fills and lines.
 */
#include "scenes/portTankard/Port.h"

namespace art::scenes::port {
namespace {

constexpr double STOREY = 66, JETTY = 5;

void frame(const Path& d, double width = 5) {
    tube(d, OAK, width, .6, BUTT);
}

void windowBox(Box window) {
    for (const double x : range(window.x - 2, window.right() + 3, 4)) {
        fill(ell(x, window.bottom() - rnd(0, 4), 4), tone(LEAF, jit(.3) - .1));
        fill(ell(x + jit(2), window.bottom() - rnd(1, 7), 1.8), pick<Colour>({"#ff5868", "#ffb0c8", GOLD}));
    }
    form(rect(window.x - 4, window.bottom() + 1, window.w + 8, 6, 1), WOOD, 0, .6);
}

void groundFloor(const House& h) {
    // Door and window take opposite sides. At width 120 the door centre is 27 off the middle, so
    // the door spans 12 to 42 and the window 9 to 45 on the other side. Below a width of about 73
    // they would meet.
    const double half = h.width / 2, door = pick({-1, 1}) * half * .45;
    clad(Box{-half, -STOREY, h.width, STOREY}, stones(mix(STONE, h.wall, .4), 11));
    WITH(formed(archway({door - 15, -50, 30, 50}), tone(h.shutters, -.2), 3))
        line(path("M{} -50V0m10 0V-50", door - 5), ink(h.shutters), .8);
    archStones({door, -35}, 15, 15, 6);
    casement({-door - 18, -48, 36, 28}, NONE, h.lit);
}

void upperFloor(const House& h, Box box) {
    clad(box, plaster(h.wall), .1);
    // The division is cut to a whole number, so a wall 150 wide gets 2 bays and a third appears
    // only at 168.
    const int bays = max(2., box.w / 56);
    const double bay = box.w / bays;
    for (int i = 0; i < bays; ++i) {
        const double x = box.x + bay * i;
        frame(path("M{} {}l{} -18l{} 18", x, box.bottom(), bay / 2, bay / 2), 3.4);
        frame(path("M{} {}v{}", x + 2, box.y, box.h), 4.4);
    }
    frame(path("M{} {}v{}M{} {}h{}", box.right() - 2, box.y, box.h, box.x, box.bottom() - 19, box.w), 4.4);
    // Windows wait for a second loop because their flower boxes hang over the rail, which has to
    // be painted first.
    for (int i = 0; i < bays; ++i) {
        const Box pane{box.x + bay * (i + .5) - 10, box.y + 15 + jit(1), 21, 28};
        casement(pane, chance(.75) ? h.shutters : NONE, h.lit && chance(.6));
        if (chance(.45))
            windowBox(pane);
    }
    // Taking JETTY off each side gives the width of the storey below, so the shadow stays on that
    // wall.
    shadeBelow({box.x + JETTY, box.bottom(), box.w - 2 * JETTY, 18}, .45);
    frame(path("M{} {}q{} 3 {} 0", box.x - 2, box.bottom(), box.w / 2, box.w + 4), 7);
}

void gableRoof(const House& h, double half, double y) {
    const double rise = half * 1.15;
    // The foot sits at .3 of the rise, while the slope at this x is at .45, so the gable painted
    // next hides it.
    chimney(half * .55, y - rise * .3, 17, rise * .6);
    WITH(formed(poly({{-half, y}, {0, y - rise}, {half, y}}), h.wall, 0, .6)) {
        frame(path("M{} {}h{}M0 {}V{}", -half, y - rise * .55, 2 * half, y - rise * .55, y - rise), 4);
        frame(path("M{} {}l12 {}M{} {}l-12 {}", -half * .55, y, -rise * .55, half * .55, y, -rise * .55), 4);
        casement({-9, y - 32, 18, 22}, NONE, h.lit);
        line(poly({{-half, y}, {0, y - rise}, {half, y}}, false), SHADE, 26, .25);
    }
    frame(path("M{} {}h{}", -half, y, 2 * half), 6);
    for (const double side : {-1, 1}) {
        // The middle point lies below the straight line from eave to apex, which makes the verge
        // sweep inwards and flare at the foot.
        const Points verge =
            spline({{side * (half + 12), y + 6}, {side * half * .5, y - rise * .46}, {0, y - rise - 4}}, 8);
        tube(poly(verge, false), DARK_OAK, 7, .6);
        for (const Point p : verge)
            WITH(at(p + Point{side * 3, -5}, 1, side * 40))
                form(rect(-7, -5, 14, 10, 3), tone(h.roof, jit(.12) - side * .15), 0, .5);
    }
}

void eavesRoof(const House& h, double half, double y) {
    shadeBelow({-half, y, 2 * half, 24}, .55);
    chimney(-half * .5, y - 50, 18, 34);
    clad({{-half - 10, y + 4}, {half + 10, y + 2}, {half - 12, y - 60}, {-half + 12, y - 58}}, pantiles(h.roof, 9), .1);
    tube(path("M{} {}Q0 {} {} {}", -half + 10, y - 60, y - 54, half - 10, y - 62), tone(h.roof, -.2), 6, .6);
    // Dormer wall, window and little roof are all centred on x = 13 and have to move together.
    form(path("M-4 {}v-26l17 -14l17 14v26z", y - 10), h.wall, 2, .6);
    casement({5, y - 34, 16, 19}, NONE, h.lit);
    tube(path("M-9 {}l22 -19l22 19", y - 33), tone(h.roof, -.25), 5, .6);
}

} // namespace

void casement(Box box, Colour shutters, bool lit) {
    const double bar = 1.4 + box.w * .05, leaf = box.w * .42;
    fill(rect(box), lit ? linear({"#fff0a8", "#ffa838"}) : linear({"#2c4470", "#5890b8", "#b0dcec"}, {.5, 1}));
    line(path("M{} {}v{}M{} {}h{}", box.centre().x, box.y, box.h, box.x, box.y + box.h * .42, box.w), lit ? OAK : LINEN,
         bar * .55);
    tube(rect(box), lit ? OAK : PINE, bar, .5);
    // NONE means no shutters. Each leaf starts half a bar outside the box, where the frame's
    // stroke ends.
    if (shutters)
        for (const double x : {box.x - leaf - bar / 2, box.right() + bar / 2}) {
            form(rect(x, box.y - 1, leaf, box.h + 2, 1), shutters, 0, .5);
            for (const double t : range(.12, .95, .13))
                line(path("M{} {}h{}", x + leaf * .18, box.y + box.h * t, leaf * .64), tone(shutters, -.55), bar * .35);
        }
}

void chimney(double x, double y, double width, double height, Colour c) {
    // The pots go first so that the stack and its coping cover their feet.
    for (const double side : {-.22, .22})
        WITH(at(x + side * width, y - height, width / 40, jit(4)))
            form("M-7 0L-5 -20H-7V-24H7V-20H5L7 0Z", "#d88850", 3, 1);
    clad(Box{x - width / 2, y - height, width, height}, bricks(c, 3 + width * .09));
    fill(rect(x + width * .2, y - height, width * .3, height), SHADE, .3);
    form(rect(x - width * .6, y - height - 2, width * 1.2, 2 + width * .14, 1), STONE, 1, .6);
}

void house(double x, double y, double scale, const House& h) {
    // The second axis shears the house: floors stay level, and a positive lean moves the top to
    // the right.
    WITH(mapped({x, y}, {scale, 0}, {-h.lean * scale, scale})) {
        groundFloor(h);
        // The count includes the ground floor, so 3 storeys mean two passes. At width 120 the
        // first box is 130 wide and spans -132 to -66.
        for (int storey = 1; storey < h.storeys; ++storey)
            upperFloor(h,
                       {-h.width / 2 - JETTY * storey, -STOREY * (storey + 1), h.width + 2 * JETTY * storey, STOREY});
        (h.gabled ? gableRoof : eavesRoof)(h, h.width / 2 + JETTY * (h.storeys - 1), -STOREY * h.storeys);
    }
}

void terrace(Point from, Point to, double size, bool lit) {
    // Steps are .85 to 1.3 of size, so 300 units at size 23.6 take 10 to 15 houses. The size must
    // be above zero or t would not advance.
    for (double t = 0; t < 1; t += size * rnd(.85, 1.3) / dist(from, to))
        WITH(at(lerp(from, to, t) + Point{0, jit(size * .14)}, size / 30, jit(2))) {
            const Colour wall = pick<Colour>({PLASTER, PLASTER, "#f8c8a0", "#f4d878", "#c8e0d8", "#f0b0a0"});
            const Colour roof = tone(pick<Colour>({"#e06038", "#d87840", "#c84c38", "#4880b8"}), jit(.1));
            const double h = rnd(22, 36);
            // The dark block is 34 wide and the front only 24, which leaves a strip of 10 as the
            // shaded side wall.
            fill(rect(-13, -h, 34, h + 12), tone(wall, -.4));
            fill(rect(-13, -h, 24, h + 12), wall, 1, tone(wall, -.5), .5);
            fill(rect(9, -h - 19, 4, 12), "#a86048");
            if (chance(.5)) {
                fill(path("M-1 {}h12l13 15h-13z", -h - 14), tone(roof, -.3));
                fill(path("M-13 {}l12 -13l12 13z", -h + .5), wall);
                line(path("M-15 {}l14 -15l13 15", -h + 1), roof, 3);
            } else {
                fill(path("M-16 {}l5 -14h28l7 14z", -h + 1), linear({tone(roof, .25), tone(roof, -.15)}), 1, ink(roof),
                     .5);
            }
            for (const double y : range(-h + 5, -3, 11))
                for (const double x : {-9, 2})
                    fill(rect(x, y, 4.5, 6.5), lit && chance(.45) ? LAMPLIGHT : Colour("#485078"));
        }
}

} // namespace art::scenes::port
