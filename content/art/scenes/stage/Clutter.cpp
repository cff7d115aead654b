/*
 * Scatters small things over an area or along a shelf, with chance varying their sizes and tones;
 * only the cobweb is wholly fixed. The area functions share one helper that picks points and
 * orders them, then paint an item at each point. The shelf rows instead walk from left to right
 * until the width is used up. Painting draws on the shared random state, so an extra draw here
 * changes what follows it.
 */
#include "scenes/stage/Clutter.h"

namespace art::scenes {
namespace {

/// Far ones first.
Points scattered(Box area, int count) {
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back({rnd(area.x, area.right()), rnd(area.y, area.bottom())});
    // A greater y is lower in the picture and so nearer; sorted this way, an item overlaps those
    // behind it.
    std::ranges::sort(points, {}, &Point::y);
    return points;
}

} // namespace

void pebbles(Box area, int count, Colour c, double size) {
    for (const Point p : scattered(area, count)) {
        const double r = size * rnd(.4, 1.3);
        const Colour stone = tone(mix(c, pick<Colour>({c, SAND, "#8a90b0"}), .3), jit(.2));
        spot(p.x + r * .4, p.y + r * .5, r * 1.5, r * .5, SHADE, .4);
        fill(rounded(ring(p.x, p.y, r, r * .66, 6, .2), .4), linear({tone(stone, .45), tone(stone, -.4)}, {.5, 1}), 1,
             tone(stone, -.65), .7);
    }
}

void litter(Box area, int count, Colour c, double length, double thickness) {
    for (const Point p : scattered(area, count)) {
        // Only the vertical reach is cut to .4 below, which lays the stalks flat: one 16 long
        // pointing straight down shows as 6.4.
        const Point reach = polar(length * rnd(.5, 1.2), rnd(0, 360));
        fill(lens(p, p + Point{reach.x, reach.y * .4}, thickness, jit(3)), tone(c, jit(.3)), 1, tone(c, -.6), .4);
    }
}

void papers(Box area, int count, double size) {
    for (const Point p : scattered(area, count))
        WITH(at(p, size / 36, jit(60), .5)) {
            fill(rect(-12, -15, 28, 37), SHADE, .25);
            fill("M-14 -18Q0 -16 14 -19L15 17Q0 20 -14 18Z", tone(PAPER, jit(.15)), 1, tone(PAPER, -.6), .8);
            dashed("M-9 -10H10M-9 -4H10M-9 2H10M-9 8H3", TEXT, 1, "5 2 3 2", .5);
        }
}

void bookRow(double x, double y, double width, double height) {
    // A book may start up to .2 of the height before the end and is at most .28 wide, so a row can
    // overrun by .08 of the height, or 4.4 at the default 55. A width of .2 of the height or less
    // gives no books.
    for (double left = x; left < x + width - height * .2;) {
        const double w = height * rnd(.16, .28), h = height * rnd(.72, 1);
        const Colour c = mix(pick<Colour>({RED, TEAL, BLUE, OAK, PLUM, "#3f8a48", BRASS}), OAK, .35);
        WITH(formed(rect(left, y - h, w, h, 1.5), c, 2, .7)) {
            line(path("M{} {}h{}M{} {}h{}", left, y - h * .85, w, left, y - h * .14, w), GOLD, 1.3, .7);
            fill(rect(left + w * .25, y - h * .68, w * .5, h * .2), pick({PAPER, tone(c, -.5)}), .6);
        }
        left += w + .8;
    }
}

void potRow(double x, double y, double width, double height) {
    for (double left = x; left < x + width - height * .4;) {
        const double h = height * rnd(.55, 1), r = height * rnd(.22, .34), neck = r * rnd(.5, .85);
        const Colour c = pick<Colour>({"#b8683c", "#c8a070", "#6a8a80", "#8a6a58", "#7a88a8"});
        WITH(at(left + r, y)) {
            spot(2, -1, r * 1.4, 4, SHADE, .5);
            WITH(formed(path("M{} {}C{} {} {} {} {} 0H{}C{} {} {} {} {} {}Z", -neck, -h, -r * 1.3, -h * .8, -r * 1.1,
                             -h * .3, -r * .75, r * .75, r * 1.1, -h * .3, r * 1.3, -h * .8, neck, -h),
                        c, r * .35, .8))
                line(path("M{} {}q{} 5 {} 0", -r * 1.2, -h * .6, r * 1.2, r * 2.4), tone(c, pick({-.5, .6})), 2.5, .7);
            form(rect(-neck - 1.5, -h - 3, 2 * neck + 3, 5, 2), tone(c, .15), 1, .7);
        }
        // Pots count as 2 * r wide, so steps below 2 let neighbours overlap and larger ones leave
        // a gap.
        left += r * rnd(1.8, 2.4);
    }
}

void brokenPlank(Point a, Point b, double width, Colour c) {
    const double length = dist(a, b), w = width / 2;
    // The ends need to be more than 20 apart, or the random setbacks at b can pass the square end
    // at a.
    const Path board = poly({{0, -w},
                             {length - rnd(0, 14), -w},
                             {length - 16, -w * .4},
                             {length, -w * .1},
                             {length - 12, w * .35},
                             {length - rnd(2, 20), w},
                             {0, w}});
    // The offset is added before the turn, so the shadow falls right and down whatever the angle
    // of the board.
    WITH(at(a + Point{2, 4}, 1, bearing(a, b)))
        fill(board, SHADE, .3);
    WITH(at(a, 1, bearing(a, b)), formed(board, c, 2, .8)) {
        for (int streak = 0; streak < length / 14; ++streak) {
            const Point from{rnd(0, length), jit(w)};
            fill(lens(from, from + Point{rnd(20, 60), 0}, 1.1), tone(c, -.6), .45);
        }
        fill(dots({{7, -w * .45}, {7, w * .45}}, 1.3), IRON);
    }
}

void cobweb(Point corner, double reach, double angle) {
    Path threads;
    // steps(4) gives 0, .25, .5, .75 and 1, which makes five spokes 22.5 degrees apart. The last
    // has no neighbour, so no cross threads start from it; each thread dips to .9 of its distance
    // about halfway.
    for (const double t : steps(4)) {
        const double spoke = angle + 90 * t;
        threads += segment(corner, corner + polar(reach, spoke));
        for (const double out : {.25, .45, .65, .86})
            if (t < 1)
                threads += curve({corner + polar(reach * out, spoke), corner + polar(reach * out * .9, spoke + 11),
                                  corner + polar(reach * out, spoke + 22.5)});
    }
    line(threads, WHITE, .7, .5);
}

void barnacles(Box area, int count, double size) {
    for (const Point p : scattered(area, count)) {
        const double r = size * rnd(.5, 1.2);
        fill(rounded(ring(p.x, p.y, r, r * .85, 6, .15), .3), linear({BONE, "#a89888"}, {.6, 1}), 1, "#5a4a50", .6);
        fill(ell(p.x, p.y - r * .2, r * .36, r * .28), "#4a3a48");
    }
}

void stains(Box area, int count, Colour c, double size, double opacity) {
    for (const Point p : scattered(area, count)) {
        const double r = size * rnd(.5, 1.4);
        spot(p, r, r * rnd(.4, .8), c, opacity);
    }
}

} // namespace art::scenes
