/*
 * Paints the smugglers' goods out of simple shapes: coin heaps, chests, stacks of cloth, lights
 * and odds and ends. The painters draw in layers, so the order of calls matters: a shadow or halo
 * goes down first, then the body, then trim and shine. Random picks vary size, tilt and colour, so
 * two calls with equal arguments can look different. Small helpers draw single pieces, which the
 * heaps and piles repeat. hang and dangle work on a Scene instead: they give it a painter for the
 * peg or cord and return the hidden Thing, so that the caller can go on adjusting it.
 */
#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// The brass copy lies 1.5 lower and shows as the coin's thick edge. Both ellipses share one
// squash, or the edge would not follow the face.
void goldPiece(Point p, double r, double light) {
    const double squash = rnd(.35, .7);
    WITH(at(p, 1, jit(28))) {
        fill(ell(0, 1.5, r, r * squash), tone(BRASS, light - .55));
        fill(ell(0, 0, r, r * squash), tone(GOLD, light + jit(.25)), 1, tone(BRASS, light - .3), .5);
    }
}

Colour dye() {
    return pick<Colour>({"#c83860", TEAL, PLUM, "#e08030", BLUE, "#d8b040", "#58a048"});
}

// Stands on the origin, with its foot at y = 0 and its top at -h. tin and tub keep to the same
// frame and the same two arguments, which lets oddments pick among the three as plain functions.
void parcel(double w, double h) {
    form(rect(-w / 2, -h, w, h, 2.5), chance(.6) ? tone(SACKING, jit(.3)) : mix(dye(), SACKING, .35), 2, .7);
    line(path("M{} {}V0M{} {}h{}", jit(w * .2), -h, -w / 2, -h / 2, w), pick({LINEN, OAK}), 1.2);
}

void tin(double w, double h) {
    const Colour c = mix(dye(), IRON, .25);
    shiny(rect(-w * .42, -h, w * .84, h, 2), c, .7);
    shiny(rect(-w * .45, -h, w * .9, 4, 1), BRASS, .6);
    fill(ell(0, -h * .42, w * .22, h * .2), PAPER, .8);
}

void tub(double w, double h) {
    shiny(rect(-w / 2, -h, w, h, 4), tone(WOOD, jit(.2)), .7);
    line(path("M{} {}h{}M{} {}h{}", -w / 2, -h * .25, w, -w / 2, -h * .75, w), IRON, 1.8, 1, BUTT);
}

} // namespace

void candles(double x, double y, int count, double height) {
    spot(x, y - height, 26 + count * 10, 26 + count * 9, "#ffb040", .5);
    fill(rounded(ring(x, y - 1, count * 5.5 + 3, 3.5, 9, .2)), LINEN, 1, tone(LINEN, -.5), .6);
    for (int i = 0; i < count; ++i) {
        // Candles are 8 wide on a pitch of 9, centred on x: three of them start at x - 13.5, x -
        // 4.5 and x + 4.5. Odd ones stand 2 higher, which breaks up the row.
        const double left = x + (i - count / 2.) * 9, h = height * rnd(.4, 1), top = y - h - i % 2 * 2;
        fill(rect(left, top, 8, h, 2), linear({SUN, "#e8c890"}), 1, tone(LINEN, -.55), .6);
        line(path("M{} {}v{}", left + pick({1.5, 6.}), top + 1, h * rnd(.2, .5)), WHITE, 2.2);
        put([] { props::flame(0, 0); }, left + 4, top, .42);
    }
}

// (x, y) is the hook, and the lamp hangs below it. It is drawn about 60 units tall and scaled by
// size / 60; the middle of the glass, at 36, therefore lands at y + .6 * size, which a scene needs
// for placing the glow.
void lamp(double x, double y, double size) {
    WITH(at(x, y, size / 60)) {
        hoop(0, 4, 4, IRON, 2);
        fill(ell(0, 36, 18, 20), radial({WHITE, LAMPLIGHT, ORANGE}, {.5, .55}, .6));
        line(ell(0, 36, 18, 20) + ell(0, 36, 8, 20) + "M-18 36Q0 42 18 36", DARK_OAK, 1.6);
        form("M-15 21Q-8 16 -4 8H4Q8 16 15 21Z", port::COPPER, 2, .7);
        form(rect(-10, 53, 20, 6, 2), port::COPPER, 1, .7);
    }
}

void torch(double x, double y) {
    spot(x, y - 80, 22, 40, TAR, .45);
    form(rounded(star(x, y, 13, 8, 4), .2), IRON, 2);
    form(taper({{x, y + 24}, {x, y - 26}}, 5, 11), OAK, 2);
    blaze(x, y - 28, 24, 44);
    tube(path("M{} {}q2 14 13 14t13 -14m-13 0v14m-11 -7h22", x - 13, y - 36), IRON, 2.6, .6);
}

// The crest runs from left to right and needs at least one point, since its ends are dropped to
// `bottom` to close the outline. Coins are then laid in rows that copy the crest, each lower row
// over the one above.
void hoard(const Points& crest, double bottom, double light) {
    Points outline = spline(crest, 10);
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    const Box area = measure([&] { fill(poly(outline), WHITE); });
    // Three faint strokes overlap to make a soft red halo: at the middle they add up to about .34
    // opacity. The fill that follows covers the inner half.
    for (const double width : {44, 26, 12})
        line(curve(crest), "#50140c", width, .13);
    fill(poly(outline), linear({tone(BRASS, light), tone(BRASS, light - .6)}));
    const Points ridge = spline(crest, 4);
    for (double below = 0; below < area.h; below += 5.5) {
        // Coins grow towards the foot of the picture, with radius 6 at y = 380. Light falls with
        // depth below the crest until 93 units down, where the limit of .62 is reached.
        const double r = 4 + (area.y + below) / 190, k = light + .3 - min(below / 150, .62);
        // The index is fractional so that coins are unevenly spaced; the cast rounds it down,
        // which keeps it inside the ridge. Rows deeper than 170 draw nothing and leave the plain
        // gradient.
        for (double i = rnd(0, 2); i < std::ssize(ridge); i += r * rnd(.4, .9))
            if (const Point p = ridge[static_cast<int>(i)] + Point{0, below + jit(3)}; p.y < bottom && below < 170)
                goldPiece(p, r, k);
    }
    WITH(clipped(poly(outline))) {
        // Starting at 4 keeps ridge[i - 4] valid. As y grows downwards, a positive slope means
        // that the crest falls to the right; that side gets red shade and the rest sunlight, as if
        // lit from the left.
        for (std::size_t i = 4; i < ridge.size(); i += 9)
            if (const double slope = ridge[i].y - ridge[i - 4].y; slope > 1)
                spot(ridge[i] + Point{0, 60}, 70, 70, "#701c20", .2);
            else
                spot(ridge[i] + Point{0, 12}, 50, 30, SUN, .22);
    }
    // The count is of attempts: a spot too near the bottom is skipped, so a heap 440 wide gets at
    // most 20 jewels.
    for (int jewel = 0; jewel < area.w / 22; ++jewel)
        if (const Point p = ridge[roll(std::ssize(ridge))] + Point{0, rnd(8, 110)}; p.y < bottom - 6)
            WITH(at(p, 1, jit(50)))
                fitted(Box{}.grown(rnd(4, 8)), [c = pick({RED, GUINEA, BLUE, AMETHYST})] { props::gem(c); });
    for (int glint = 0; glint < area.w / 70; ++glint)
        if (const Point p = ridge[roll(std::ssize(ridge))] + Point{0, rnd(4, 50)}; p.y < bottom)
            sparkle(p.x, p.y, rnd(3, 7));
}

// Adding two small random offsets bunches the coins around the middle while keeping their centres
// within the width. Radius follows the same rule of 190 as in hoard.
void looseCoins(Box area, int count) {
    for (int i = 0; i < count; ++i)
        goldPiece(area.centre() + Point{(jit(.25) + jit(.25)) * area.w, jit(area.h / 2)}, 4 + area.y / 190, .1);
}

void teaChest(const View& view, Box front, double depth, Colour c, const std::string& mark) {
    view.shadowUnder(front, depth);
    view.cuboid(front, depth, planks(c, 22, 500));
    line(rect(front.grown(-3)), BRASS, 5);
    dashed(rect(front.grown(-3)), DARK_OAK, 1.8, ".1 9");
    line(rect(front), ink(c), 1);
    const Point centre = front.centre();
    // The mark takes the smaller of two sizes, one for the height and one for the width per
    // letter. "BANG" on a front of 84 by 52 gets min(18.7, 23.1) = 18.7.
    const double size = min(front.h * .36, front.w * 1.1 / std::ssize(mark));
    fill(letters(centre.x, centre.y + size * .36, mark, size), LINEN, .7);
}

void silks(double x, double y, double width, double height) {
    spot(x + 3, y - 1, width * .66, 5, SHADE, .6);
    // Bolts are stacked upwards until the pile is within 4 of its height, so the last may rise
    // above it. Each is drawn 1 taller than its step to hide the seam.
    for (double top = y; top > y - height + 4;) {
        const double h = width * rnd(.1, .16), w = width * rnd(.82, 1), left = x - w / 2 + jit(3);
        const Colour c = dye();
        top -= h;
        form(rect(left, top, w, h + 1, h / 2), c, 2, .7);
        line(path("M{} {}h{}", left + w * .5, top + h * .55, w * .5), tone(c, -.65), 1);
        dashed(path("M{} {}h{}", left + 4, top + h * .5, w * .36), GOLD, h * .3, "2 3", .7, BUTT);
    }
}

void carpetRoll(Point a, Point b, double width, Colour c) {
    const double length = dist(a, b), r = width / 2;
    // The offset is added before the turn, so the shadow falls to the lower right whatever way the
    // roll points.
    WITH(at(a + Point{5, 5}, 1, bearing(a, b)))
        fill(rect(0, -r, length, width, r), SHADE, .35);
    WITH(at(a, 1, bearing(a, b))) {
        WITH(formed(rect(0, -r, length, width, r * .4), c, r * .5, .8))
            for (const double x : range(12, length - 8, 28)) {
                line(path("M{} {}q-6 {} 0 {}", x, -r, r, width), GOLD, 2, .7);
                fill(poly(star(x + 12, 0, r * .6, r * .3, 4)), LINEN, .55);
            }
        // Squeezing x to .45 turns the round end at `b` into an ellipse, seen at a slant.
        WITH(at(length, 0), scaled(.45, 1)) {
            form(ell(0, 0, r), tone(c, .3), 0, 1);
            line(ell(1, 0, r * .66) + ell(0, 1, r * .32), tone(c, -.7), 1.5);
        }
    }
}

void oddments(double x, double y, double width, double height) {
    for (double left = x; left < x + width - 12;) {
        // The loop leaves more than 12 units of width for each pile, and min keeps the last one
        // from passing the right edge by its width.
        const double across = min(rnd(20, 42), x + width - left), limit = y - height * rnd(.5, 1);
        spot(left + across * .6, y - 1, across * .8, 4, SHADE, .6);
        double w = across;
        for (double foot = y; foot > limit + 6 && w > 12; w *= rnd(.7, .95)) {
            // At least 10 units of room remain here, and the piece may pass the limit by 4 at
            // most. Pieces narrow as they rise, and only those off the ground are tilted.
            const double h = min(rnd(12, 26), foot - limit + 4);
            WITH(at(left + across / 2 + jit(2), foot, 1, foot < y ? jit(4) : 0))
                pick({parcel, parcel, tin, tub})(w, h);
            foot -= h;
        }
        left += across + jit(2);
    }
}

void banner(double x, double y, double width, double length, Colour c) {
    const double r = width / 2;
    const Path cloth = path("M{} 0H{}q3 {} 0 {}l{} {}l{} {}q3 {} 0 {}Z", -r, r, length / 2, length, -r, -r * .7, -r,
                            r * .7, -length / 2, -length);
    WITH(at(x + 6, y + 6))
        fill(cloth, SHADE, .35);
    WITH(at(x, y)) {
        WITH(formed(cloth, c, 4)) {
            line(cloth, GOLD, 11);
            line(cloth, tone(c, -.3), 5);
            for (const double down : range(r * .7, length - r, r * .9))
                fill(poly(star(0, down, r * .36, r * .16, 4)), GOLD, .75);
            for (const double k : {-.45, .4})
                fill(lens({r * k, -10}, {r * k * 1.3, length}, r * .35), SHADE, .22);
        }
        tube(path("M{} 0H{}", -r - 6, r + 6), BRASS, 4);
    }
}

void cushion(double x, double y, double width, Colour c) {
    spot(x + 4, y - 3, width * .66, width * .14, SHADE, .6);
    WITH(at(x, y, width / 100)) {
        WITH(formed("M-42 -34Q0 -42 42 -34Q46 -20 52 -8Q0 10 -52 -8Q-46 -20 -42 -34Z", c, 7))
            line("M-42 -34L-14 -22M42 -34L14 -22M-50 -9L-16 -17M50 -9L16 -17", tone(c, -.5), 1.5, .6);
        dashed("M-52 -8Q0 2 52 -8", GOLD, 2.5, "3 3");
        fill(lens({-52, -9}, {-57, 6}, 7) + lens({52, -9}, {57, 6}, 7), GOLD, 1, OAK, .8);
    }
}

// The painter captures by value, so it holds its own numbers after this function returns.
Thing& hang(Scene& scene, const std::string& id, double x, double y, double size) {
    scene.paint([=] { peg(x, y + 1); });
    return scene.hide(id, x, y, size).hanging();
}

Thing& dangle(Scene& scene, const std::string& id, double x, double from, double y, double size) {
    // The cord ends 6 below the thing's y, so that no gap shows between them.
    scene.paint([=] { twine({{x, from}, {x, y + 6}}, 1.6); });
    return scene.hide(id, x, y, size).dangling();
}

} // namespace art::scenes::hollow
