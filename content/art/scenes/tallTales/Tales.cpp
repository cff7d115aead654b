#include "scenes/tallTales/Tales.h"

namespace art::scenes::tales {
namespace {

/// A head of cloud with a lobed crown, which melts away below.
void cumulus(Point centre, double r, Colour lit, Colour shade) {
    Path heap = ell(centre, r * 1.05, r * .8);
    for (double angle = 165; angle < 380; angle += rnd(20, 36)) {
        const Point unit = polar(r, angle);
        heap += ell(centre + Point{unit.x, unit.y * .62}, r * rnd(.22, .42));
    }
    fill(heap, linear({{.08, lit}, {.36, mix(lit, shade, .45)}, {.66, shade, .9}, {.95, shade, 0}}, {.12, 1}));
}

} // namespace

void waveRow(double from, double to, double y, double size, Colour c, double depth) {
    double x = from - rnd(.2, 1) * size;
    const double start = x;
    Path crest = path("M{} {}", x, y), foam, streaks;
    while (x < to) {
        const double w = size * rnd(.85, 1.3), h = size * rnd(.16, .28);
        const Point tip{x + w * .68, y - h};
        crest += path("C{} {} {} {} {} {}Q{} {} {} {}", x + w * .3, y, x + w * .36, y - h * 1.15, tip.x, tip.y,
                      x + w * .6, y, x + w, y);
        foam += path("M{} {}C{} {} {} {} {} {}Q{} {} {} {}Z", x + w * .14, y - h * .1, x + w * .34, y - h * .4,
                     x + w * .4, y - h * 1.2, tip.x + 1, tip.y, x + w * .5, y - h * .8, x + w * .42, y - h * .35);
        for (const double down : {.12, .24})
            streaks += lens({x + w * rnd(0, .2), y + size * down}, {x + w * rnd(.55, .8), y + size * (down - .1)},
                            size * .018, size * .04);
        x += w;
    }
    fill(crest + path("V{}H{}Z", y + depth, start),
         linearBetween({0, y - size * .25}, {0, y + depth},
                       {{0, tone(c, .4)}, {.25, c}, {.7, tone(c, -.3)}, {1, tone(c, -.3), 0}}));
    line(crest, tone(c, .7), size * .02, .9);
    fill(foam, WHITE, .85);
    fill(streaks, tone(c, .6), .45);
}

void billows(const Points& top, double r, Colour lit, Colour shade, double depth) {
    Points centres = spline(top, r * 1.25), skirt = centres;
    skirt.insert(skirt.end(), {top.back() + Point{0, depth}, top.front() + Point{0, depth}});
    fill(poly(skirt), linear({{.6, shade}, {1, shade, 0}}));
    for (const double row : {0., .8}) {
        shuffle(centres);
        for (const Point centre : centres)
            cumulus(centre + Point{jit(r * .4), r * row + jit(r * .25)}, r * rnd(.7, 1.2), mix(lit, shade, row * .25),
                    shade);
    }
}

void bunting(const Points& through, double size) {
    constexpr std::array<Colour, 5> COLOURS{RED, CREAM, TEAL, GOLD, ROSE};
    const Points pegs = spline(through, size * 1.1);
    for (std::size_t i = 1; i < pegs.size(); ++i)
        WITH(at(pegs[i - 1], size / 18, bearing(pegs[i - 1], pegs[i])))
            form(path("M1 0H18Q15 12 {} 22Q4 12 1 0Z", 9 + jit(3)), COLOURS[i % COLOURS.size()], 1.5, .6);
    line(curve(through), "#684838", 1.4);
}

void squareSail(Box box, Colour c, const Draw& pattern) {
    const auto [x, y, w, h] = box;
    const Path cloth = path("M{} {}h{}q{} {} {} {}q{} {} {} 0q{} {} {} {}Z", x, y, w, w * .17, h * .5, w * .04, h,
                            -w * .46, -h * .3, -w, w * .08, -h * .5, -w * .04, -h);
    WITH(formed(cloth, c, h * .08, .9)) {
        if (pattern)
            pattern();
        spot(x, y + h * .5, w * .3, h * .8, tone(c, -.7), .35);
        spot(x + w * .7, y + h * .35, w * .4, h * .4, WHITE, .35);
        for (const double t : range(.125, 1, .125))
            line(path("M{} {}q{} {} {} {}", x + w * t, y, w * .15, h * .5, w * .04, h), tone(c, -.5), .8, .4);
        for (const double t : range(.05, 1, .13))
            fill(lens({x + w * t, y}, {x + w * (t + .05), y + h * rnd(.2, .4)}, 2, 1), tone(c, -.6), .25);
    }
    spar({x - 9, y}, {x + w + 9, y + .5}, 4 + w * .018);
}

void shrouds(Point top, Point left, Point right, Colour c) {
    Path ropes, rungs;
    for (const double t : steps(3))
        ropes += segment(top, lerp(left, right, t));
    for (const double t : range(.2, 1, 12 / dist(top, left)))
        rungs += segment(lerp(top, left, t), lerp(top, right, t));
    line(ropes, c, 1.5);
    line(rungs, c, 1);
}

void balustrade(Point a, Point b, double height, Colour c) {
    for (const double t : steps(max(2., dist(a, b) / height * 2.2)))
        WITH(at(lerp(a, b, t), height / 30))
            form("M-3 0V-3Q-7 -9 -2 -18V-24L-4 -29H4L2 -24V-18Q7 -9 3 -3V0Z", c, 1.5, .8);
    tube(segment(a, b), c, height * .14, .7);
    tube(segment(a - Point{0, height}, b - Point{0, height}), c, height * .2, .7);
}

void planking(const Points& top, const Points& bottom, int strakes, const std::function<Colour(int)>& colour) {
    const auto seam = [&](double t) {
        Points points;
        for (std::size_t i = 0; i < top.size(); ++i)
            points.push_back(lerp(top[i], bottom[i], t));
        return spline(points, 8);
    };
    for (int strake = strakes - 1; strake >= 0; --strake) {
        const Points upper = seam(1. * strake / strakes), lower = seam((strake + 1.) / strakes),
                     middle = seam((strake + .5) / strakes);
        const Colour c = tone(colour(strake), jit(.07) - .3 * strake / strakes);
        Points board = upper;
        board.insert(board.end(), lower.rbegin(), lower.rend());
        fill(poly(board), linear({tone(c, .15), c, tone(c, -.2)}, {1, .2}), 1, ink(c), 1);
        WITH(clipped(poly(board))) {
            WITH(at(0, 1.5))
                line(poly(upper, false), tone(c, .55), 1.4, .7);
            for (std::size_t i = roll(4); i + 4 < middle.size(); i += 2 + roll(3))
                fill(lens(middle[i] + Point{0, jit(4)}, middle[i + 4] + Point{0, jit(4)}, .6), tone(c, -.6), .4);
            for (std::size_t i = 2 + roll(8); i < middle.size(); i += 8 + roll(6)) {
                line(segment(middle[i] - Point{0, 20}, middle[i] + Point{0, 20}), ink(c), .9, .7);
                fill(dots({middle[i] + Point{3, 0}, middle[i] - Point{3, 0}}, .9), ink(c));
            }
        }
    }
}

void pane(Box box, Colour glass, Colour frame) {
    fill(archway(box), linear({tone(glass, -.15), tone(glass, .5)}));
    line(path("M{} {}v{}M{} {}h{}", box.centre().x, box.y, box.h, box.x, box.centre().y, box.w), tone(frame, -.2),
         box.w * .08);
    tube(archway(box), frame, box.w * .13, .5);
}

void scallop(double r, Colour c) {
    for (const double angle : {-80, 80, -60, 60, -40, 40, -20, 20, 0})
        WITH(at(0, 0, r / 100 * (1 - abs(angle) / 500), angle)) {
            form("M0 0L-17 -84Q-15 -101 0 -101Q15 -101 17 -84Z", c, 2.4, 60 / r,
                 linear({tone(c, -.05), tone(c, .45), mix(c, WHITE, .8)}));
            line("M-14 -80Q0 -92 14 -80M-11 -64Q0 -73 11 -64", tone(c, -.3), .6, .4);
        }
}

void roundTable(Point centre, double rx, double ry, double drop, Colour cloth, Colour trim) {
    const auto rim = [&](double angle, double down) {
        const Point unit = polar(1, angle);
        return centre + Point{unit.x * (rx + down * .1), unit.y * ry + down};
    };
    for (const double angle : range(0, 180, 9)) {
        const Point a = rim(angle, drop), b = rim(angle + 9, drop), top = rim(angle + 9, 0);
        const Path hem = path("Q{} {} {} {}", (a.x + b.x) / 2, (a.y + b.y) / 2 + 13, b.x, b.y);
        const Colour c = tone(cloth, -.3 + angle / 700);
        fill(poly({rim(angle, 0), a}, false) + hem + path("L{} {}Z", top.x, top.y),
             linear({tone(c, -.16), tone(c, .3), c, tone(c, -.2)}, {1, 0}));
        line(path("M{} {}", a.x, a.y) + hem, trim, 4);
        WITH(at(0, -8))
            dashed(path("M{} {}", a.x, a.y) + hem, trim, 2.4, "0.1 5");
    }
    fill(ell(centre, rx, ry), linear({tone(cloth, -.14), tone(cloth, .4)}), 1, tone(cloth, -.3), .8);
    line(ell(centre, rx * .93, ry * .88), trim, 1.5, .7);
    dashed(ell(centre, rx * .88, ry * .8), trim, 2.4, "0.1 7", .7);
}

void plateEdge() {
    for (const double x : {0, HALF}) {
        const Path edge = path("M{} 0V{}", x, HEIGHT);
        line(edge, SHADE, 15, .25);
        line(edge, ink(GOLD), 10);
        line(edge, GOLD, 8);
        line(edge, "#8c2838", 3.5);
    }
}

} // namespace art::scenes::tales
