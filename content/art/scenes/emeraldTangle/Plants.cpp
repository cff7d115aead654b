/*
 * Grows the foliage for the jungle scenes out of a few leaf shapes, from single flowers set at
 * their own origin to bands of greenery that fill a box or follow an edge. The functions that fill
 * an area scatter points sorted from top to bottom, so nearer growth is painted over what is
 * behind it, and undergrowth() hands each point on to plant(), which picks the leaf shape by kind.
 * Shading goes through leafTone() for most leaves, and drawing mostly runs from dark to light,
 * with the darkest layer first. Sizes, angles and tints are drawn at random within fixed limits,
 * so the callers fix where things grow and not the single leaf. In the angles, 0 points right and
 * 90 points down.
 */
#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

/// Like tone(), but shade under the trees is blue-green.
Colour leafTone(Colour c, double k) {
    // A negative k is the share of GLOOM mixed in, so -.55 gives a little over half. At 0 the
    // colour comes back unchanged. Callers add offsets such as k - .3, so keep the sum above -1.
    return k > 0 ? tone(c, k) : mix(c, GLOOM, -k);
}

Points scattered(Box area, int count) {
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back({rnd(area.x, area.right()), rnd(area.y, area.bottom())});
    // Callers paint in this order, so points lower in the picture, which count as nearer, end up
    // in front. Without the sort, far plants would overlap near ones.
    std::ranges::sort(points, {}, &Point::y);
    return points;
}

void crown(Point centre, double r, Colour c, Haze haze) {
    const double leafSize = 3 + r * .2;
    fill(rounded(ring(centre.x, centre.y, r * .92, r * .62, 9, .12)), haze.over(leafTone(c, -.62)));
    // Four layers of leaves go over a dark base, each smaller, lighter and shifted further up and
    // to the left, as if lit from there. With r 40 the last layer, share .46, moves by 40 * .54 *
    // (.3, .6), about 6 left and 13 up.
    for (const auto& [share, k] : Rows<double, double>{{1, -.55}, {.88, -.3}, {.7, -.02}, {.46, .3}}) {
        const Point middle = centre - Point{.3, .6} * (r * (1 - share));
        Path leaves;
        // The number of leaves grows with the layer's area over that of a leaf. With r 40 a leaf
        // is 11 long, which gives 76 leaves in the full layer and 19 in the smallest; the 3 keeps
        // tiny crowns from going bare.
        for (int i = 0; i < 5.5 * share * share * r * r / (leafSize * leafSize) + 3; ++i) {
            // The square root spreads the points evenly over the disc; a plain random radius would
            // crowd them at the centre. Below, unit.x turns the leaves outward: straight down in
            // the middle, 75 degrees aside at the rim.
            const Point unit = polar(std::sqrt(rnd()), rnd(0, 360));
            const Point root = middle + Point{unit.x, unit.y * .62 - .1} * (r * share * .9);
            leaves += lens(root, root + polar(leafSize * rnd(.9, 1.3), 90 - unit.x * 75 + jit(35)), leafSize * .6);
        }
        fill(leaves, haze.over(leafTone(c, k)), 1, haze.over(leafTone(c, k - .3)), .5);
    }
}

/// An upright leaf, 100 long, given by its right edge. It is slit to the rib at every `slitGap`th point.
void blade(const Points& profile, int slitGap, double slitWidth, Colour c, Colour vein) {
    // The profile is resampled first, so slitGap counts these finer points and not the ones the
    // caller gave.
    const Points edge = spline(profile, 4);
    const int count = std::ssize(edge);
    for (const double side : {-1, 1}) {
        Points outline;
        Path veins;
        for (int i = 0; i < count; ++i) {
            // Veins leave the rib lower than the point they reach, so they rise outward: an edge
            // point at y -45 starts from -28.7. The limit of -2 keeps the lowest ones off the
            // stalk.
            const Point rib{0, min(-2., edge[i].y * .86 + 10)};
            // No slits or veins near the base and tip. The upper limit also guarantees that edge[i
            // + 1] exists when a slit is cut.
            const bool inner = i > 4 && i < count - 3;
            outline.push_back(edge[i]);
            if (slitGap && inner && i % slitGap == 0 && chance(.8)) {
                // A slit goes in to between a quarter and under half of the way from the rib, then
                // back out towards the next edge point. A width of .9 lands at 1.44, beyond that
                // point, which is then skipped so the outline does not fold back on itself; .3
                // lands at .48 and skips nothing.
                outline.push_back(lerp(rib, edge[i], rnd(.25, .45)));
                outline.push_back(lerp(edge[i], edge[i + 1], slitWidth * 1.6));
                i += slitWidth > .6;
            } else if (inner && i % (slitGap ? 2 : 5) == 1) {
                veins += lens(rib, lerp(rib, edge[i], .9), slitGap ? 1 : 2.6, 3);
            }
        }
        const double k = side < 0 ? .1 : -.18;
        WITH(mirrored(side)) {
            fill(poly(outline), linear({leafTone(c, k + .25), leafTone(c, k), leafTone(c, k - .25)}), 1,
                 leafTone(c, -.7), 1.1);
            fill(veins, vein, .55);
        }
    }
    fill("M-1.8 0L0 -96L1.8 0Z", vein, .9);
}

// The profiles run from the stalk at (0, 0) to the tip at (0, -100). Whatever is not MONSTERA or
// TARO gets the banana shape, so plant() deals with FERN and SWORD before it comes here.
void broadLeaf(Leaf kind, Colour c) {
    if (kind == MONSTERA)
        blade({{0, 0}, {14, 13}, {35, 8}, {47, -15}, {45, -45}, {28, -76}, {0, -100}}, 6, .9, c, tone(c, .45));
    else if (kind == TARO)
        blade({{0, 0}, {12, 17}, {29, 15}, {38, -10}, {32, -44}, {14, -76}, {0, -100}}, 0, 0, c, tone(c, .7));
    else
        blade({{0, 0}, {11, -10}, {17, -35}, {17, -65}, {10, -90}, {0, -100}}, 5, .3, c, tone(c, .5));
}

// Here the angle is measured from upright, positive to the right. The droop grows with the cube of
// the distance, so the base stays stiff: a frond 100 long with droop .34 has sunk 4 halfway along
// and 34 at the tip. fernFrond() reads points up to index 18, so the step count and its loop
// belong together.
Points arching(double angle, double length, double droop) {
    Points spine;
    for (const double t : steps(18))
        spine.push_back(polar(length * t, angle - 90) + Point{0, droop * length * t * t * t});
    return spine;
}

void fernFrond(double angle, double length, Colour c) {
    const Points spine = arching(angle, length, .34);
    for (const double side : {-1, 1}) {
        Path pinnae;
        for (int i = 3; i <= 18; ++i) {
            // The leaflets are longest about a third of the way along and shorten towards the tip.
            // Dividing by 18.5 instead of 18 keeps the sine just above zero at the last one.
            const double reach = length * (.025 + .16 * std::sin(PI * std::pow(i / 18.5, .65)));
            pinnae += lens(spine[i], spine[i] + polar(reach, bearing(spine[i - 1], spine[i]) + side * 66),
                           length * .045, side);
        }
        // The half that faces upward is the light one: on a frond leaning right, that is the left
        // side.
        fill(pinnae, leafTone(c, side * angle < 0 ? .2 : -.14), 1, leafTone(c, -.65), .6);
    }
    line(poly(spine, false), tone(c, .45), .5 + length * .008);
}

void swordLeaf(double angle, double length, Colour c) {
    const Points spine = arching(angle, length, .22);
    const double bend = -angle * length * .0014;
    fill(lens({}, spine.back(), length * .13, bend), linear({tone(c, .3), leafTone(c, -.35)}), 1, leafTone(c, -.7), .7);
    fill(lens({}, spine.back(), length * .03, bend), tone(c, .6), .6);
}

void smallLeaf(Point root, double size, double angle, Colour c) {
    fill(lens(root, root + polar(size, angle), size * .66), c, 1, leafTone(c, -.6), .6);
}

} // namespace

void canopy(Box area, double size, std::initializer_list<Colour> greens, Haze haze) {
    // About four crowns for each square of the given size, and two more so that a small box is not
    // empty. A box of 120 by 60 at size 66 gives 8, with radii between 26 and 41.
    for (const Point p : scattered(area, 2 + area.w * area.h / (size * size) * 4))
        crown(p, size * rnd(.4, .62), pick(greens), haze);
}

void farTrees(Box area, int count, double girth, Colour c) {
    for (int tree = 0; tree < count; ++tree) {
        // Each tree keeps to its own slot of the width, so chance cannot bunch them. Three trees
        // across 340 from x -20 put the first between about -9 and 82.
        const double x = area.x + area.w * (tree + rnd(.1, .9)) / count, w = girth * rnd(.6, 1.3);
        const Point fork{x + jit(16), area.y + area.h * rnd(.3, .55)};
        fill(taper(spline({{x, area.bottom()}, fork, {x + jit(40), area.y}}, 20), w * 1.3, w * .6), c);
        for (const double side : {-1, 1}) {
            const Point tip{fork.x + side * rnd(50, 90), area.y + area.h * rnd(0, .2)};
            // The middle point is 70% of the way across but only 45% of the way up, so the bough
            // spreads before it climbs. All parts share one flat colour, which lets them overlap
            // without seams.
            fill(taper(spline({fork, {lerp(fork.x, tip.x, .7), lerp(fork.y, tip.y, .45)}, tip}, 16), w * .5, w * .2),
                 c);
            Path leaves;
            fill(rounded(ring(tip.x, tip.y, 44, 15, 9, .2)), c);
            for (const Point p : ring(tip.x, tip.y - 4, 44, 15, 46, .3))
                leaves += lens(p, p + polar(rnd(9, 15), 90 - (p.x - tip.x) * 1.6 + jit(30)), 7);
            fill(leaves, c);
            Path creeper;
            const double drop = area.h * rnd(.1, .4), from = tip.x + jit(30);
            for (const double y : range(0, drop, 5))
                creeper += lens({from, tip.y + y}, Point{from, tip.y + y} + polar(9, chance(.5) ? 55 : 125), 4.5);
            fill(creeper + rect(from - .5, tip.y, 1, drop), c);
        }
    }
}

void limb(const Points& through, double startWidth, double endWidth, Colour c) {
    const Points spine = spline(through, 8);
    const int count = std::ssize(spine);
    const double girth = (startWidth + endWidth) / 2;
    WITH(formed(taper(spine, startWidth, endWidth), c, girth * .26, 1)) {
        for (int streak = 0; streak < count * girth / 12; ++streak) {
            // The end is held to the last point of the spine, so a streak that starts near the tip
            // is merely shorter.
            const int from = roll(count - 1), to = min(count - 1, from + 2 + roll(6));
            // The streak's offset is limited by the width where it starts, since the limb tapers.
            // Two dark streaks are drawn for each light one.
            const double width = lerp(startWidth, endWidth, 1. * from / count);
            const Point off = polar(jit(width * .5), bearing(spine[from], spine[to]) + 90);
            fill(lens(spine[from] + off, spine[to] + off, rnd(1, 1.6 + girth * .04), jit(3)),
                 tone(c, streak % 3 ? -.6 : .45), .45);
        }
        for (int patch = 0; patch < count / 5; ++patch)
            spot(spine[roll(count)] + Point{-girth * .3, -girth * .2}, girth * .45, girth * .7, MOSS, .45);
    }
}

void liana(const Points& through, double width, Colour leaves) {
    const Points spine = spline(through, 6);
    Points twine;
    // The second strand circles the first, turning 48 degrees at each point, so it goes round once
    // in 7.5 points.
    for (const Point p : spine)
        twine.push_back(p + polar(width * .8, twine.size() * 48.));
    tube(poly(spine, false), "#6a7030", width, .7);
    line(curve(twine), "#a0a848", width * .36);
    for (const Point p : spine)
        if (chance(.42))
            smallLeaf(p, rnd(9, 13) + width, rnd(-20, 200), leafTone(leaves, jit(.3)));
}

void trailers(const Points& edge, double length, Colour c, double leafSize) {
    for (const Point top : spline(edge, leafSize * 1.1)) {
        // Multiplying two random numbers makes short trailers common and long ones rare, between
        // .2 and 1 of the length.
        const double drop = length * (.2 + .8 * rnd() * rnd()), phase = rnd(0, TAU);
        const Colour green = leafTone(c, jit(.3) - .08);
        Points string{top - Point{0, 2}};
        Path leaves;
        for (const double y : range(0, drop, leafSize * .55)) {
            string.push_back(top + Point{std::sin(phase + y * .06) * 2.5, y});
            // Leaves shrink from 1.15 to .65 of leafSize on the way down. The parity of
            // string.size() sends them left and right in turn, so they need the point pushed just
            // before.
            const double size = leafSize * (1.15 - .5 * y / drop);
            leaves +=
                lens(string.back(), string.back() + polar(size, (string.size() % 2 ? 45 : 135) + jit(20)), size * .62);
        }
        line(poly(string, false), leafTone(c, -.55), 1);
        fill(leaves, green, 1, leafTone(green, -.55), .5);
    }
}

void moss(const Points& edge, double depth, Colour c) {
    const Points along = spline(edge, depth * .4);
    // Three rows of tufts, the dark one hanging lowest and the bright one along the edge itself.
    // At depth 10 the dark tufts are centred 1.8 to 9 below the edge, and the later rows cover
    // their tops.
    for (const auto& [drop, k] : Rows<double, double>{{.6, -.45}, {.25, -.08}, {-.05, .3}}) {
        Path tufts;
        for (const Point p : along)
            tufts += ell(p.x + jit(2), p.y + depth * drop * rnd(.3, 1.5), depth * rnd(.25, .5),
                         depth * rnd(.15, .3 + drop * .6));
        fill(tufts, leafTone(c, k));
    }
}

void plant(Leaf kind, double x, double y, double size, Colour c, double heading) {
    // Leaves are painted in this order, each a little lighter and shorter than the one before, so
    // the last stand in front. The sixth entry of `few` matters by position: the code below treats
    // i == 5 as the front leaf.
    const std::vector<double> few{-14, 30, -48, 62, -76, 8}, many{-8, 14, -28, 34, -48, 54, -70, 74, -18, 24};
    const auto& fan = kind == FERN || kind == SWORD ? many : few;
    WITH(at(x, y))
        for (std::size_t i = 0; i < fan.size(); ++i) {
            const double angle = heading + fan[i] + jit(9), length = size * rnd(.8, 1.05) * (1 - .025 * i);
            const Colour green = leafTone(c, -.32 + .48 * i / fan.size() + jit(.08));
            if (kind == FERN) {
                fernFrond(angle, length * 1.1, green);
            } else if (kind == SWORD) {
                swordLeaf(angle, length, green);
            } else {
                const bool banana = kind == BANANA;
                const Point neck = polar(length * (banana ? .2 : i == 5 ? .42 : .6), angle - 90);
                line(path("M0 0Q{} {} {} {}", neck.x * .3, neck.y * .8, neck.x, neck.y), leafTone(green, -.2),
                     size * .025);
                // Banana leaves continue the line of their stalk. On the other broad kinds the
                // blade tips over further, so a stalk at 62 carries a leaf at about 105, hanging
                // below the horizontal, and the front leaf is turned almost upside down to face
                // the viewer.
                const double turn = banana ? angle : i == 5 ? heading + 160 : angle + fan[i] * .7;
                // The shapes are 100 long, so a factor of .0085 makes a banana leaf .85 of the
                // length, and .0048 makes the others about half. The second scale narrows the leaf
                // without shortening it.
                WITH(at(neck, length * (banana ? .0085 : .0048), turn), scaled(rnd(.8, 1), 1))
                    broadLeaf(kind, green);
            }
        }
}

void undergrowth(Box area, int count, double size, Haze haze) {
    for (const Point p : scattered(area, count)) {
        // FERN is listed twice to make it twice as likely, and the greens below are weighted the
        // same way. Wine red is kept to SWORD and TARO.
        const Leaf kind = pick({MONSTERA, TARO, BANANA, FERN, FERN, SWORD});
        const Colour c = (kind == SWORD || kind == TARO) && chance(.45)
                             ? WINE
                             : pick({LIME, EMERALD, EMERALD, VIRIDIAN, VIRIDIAN, OLIVE, LEAF});
        // A dark patch behind each plant sets it off from the one before; it fades as the haze
        // thickens and is gone at an amount of 1.
        spot(p.x, p.y - size * .15, size * .8, size * .45, GLOOM, .5 * (1 - haze.amount));
        plant(kind, p.x, p.y, size * rnd(.75, 1.15), haze.over(c), jit(14));
    }
}

void grass(Box area, int count, Colour c) {
    for (const Point p : scattered(area, count))
        fill(blades(p.x, p.y, rnd(6, 13)), leafTone(c, jit(.35)));
}

void blossom(Box area, int count, Colour c, double size) {
    for (const Point p : scattered(area, count)) {
        const double r = size * rnd(.6, 1.1);
        fill(dots(ring(p.x, p.y, r * .62, r * .55, 5), r * .48), tone(c, jit(.25)));
        fill(ell(p, r * .28), SUN);
    }
}

void bromeliad(Colour c) {
    plant(SWORD, 0, 0, 66, VIRIDIAN);
    // Rows at -52, -41, -30 and -19. The reach grows from about 10 at the top to 29 at the bottom,
    // and each lower, darker pair overlaps the one above.
    for (const double y : range(-52, -8, 11))
        for (const double side : {-1, 1})
            form(lens({0, y + 8}, {side * (40 + y * .58), y - 20}, 11, side * 4), tone(c, -y * .006 - .15), 1.5, .8);
    form(lens({0, -44}, {0, -82}, 10), GOLD, 1.5, .8);
}

void heliconia(Colour c) {
    tube("M0 0Q3 -50 0 -96", LEAF, 3, .7);
    // Six bracts run down the stem from y -90 to -25, alternating sides and growing from .6 to
    // 1.05.
    for (int i = 0; i < 6; ++i)
        WITH(at(0, -90 + i * 13, .6 + i * .09), mirrored(i % 2 ? 1 : -1),
             formed("M-2 6Q22 12 34 -18Q16 -6 -2 -8Z", c, 2, 1))
            line("M4 -7Q20 -6 34 -18", "#ffe040", 6);
}

void hibiscus(Colour c) {
    for (const double angle : {-125, 110, 175})
        put([] { leaf(EMERALD, 1.3); }, 0, 0, 1.45, angle);
    for (const double angle : range(10, 360, 72))
        WITH(turned(angle), formed("M0 0C-30 -14 -26 -42 -6 -38Q2 -44 10 -38C28 -36 22 -12 0 0Z", c, 2, .9))
            fill(lens({0, 0}, {-5, -25}, 4) + lens({0, 0}, {6, -24}, 4), tone(c, -.55), .7);
    spot(0, 0, 14, 14, tone(c, -.8), .9);
    tube("M0 0Q8 -8 20 -14", BONE, 2.4, .5);
    fill(dots(ring(21, -15, 4, 4, 5), 2), GOLD);
}

void orchid(Colour c) {
    for (const double angle : {-70, 66, -36})
        put([] { leaf(EMERALD, .8); }, 0, 0, 1, angle);
    tube("M0 0C-6 -50 0 -92 40 -80", OLIVE, 2.4, .6);
    for (const Point p : Points{{36, -74}, {10, -80}, {-10, -60}, {8, -42}})
        WITH(at(p, 1, jit(20))) {
            for (const double angle : {-90, 50, 130})
                form(lens({}, polar(17, angle), 10), tone(c, -.12), 0, .6);
            form(ell(-8, -2, 8, 7) + ell(8, -2, 8, 7), tone(c, .25), 0, .6);
            form(ell(0, 3, 3.6, 5), GOLD, 0, .6);
        }
}

void lotus(Colour c) {
    form("M0 0L30 9A48 12 0 1 1 44 4Z", EMERALD, 2, .9);
    // The upright petal comes last in the list so that it lies over the bases of the other six.
    for (const double angle : {-20, 20, -48, 48, -76, 76, 0})
        WITH(turned(angle))
            form("M0 0C-16 -12 -10 -30 0 -42C10 -30 16 -12 0 0Z", c, 0, .7, linear({c, tone(c, .75)}));
}

void pitcher(Colour c) {
    tube("M-26 -96C-40 -40 -30 10 0 -2", OLIVE, 2.4, .6);
    // The lid comes first and the rim last, so the pitcher's body stands in front of the one and
    // its top edge is hidden by the other.
    form(ell(14, -82, 14, 8), c, 2, .9);
    WITH(formed("M-9 -66C-2 -46 -22 -30 -14 -10Q2 8 18 -10C26 -30 12 -46 22 -72Z", LIME, 5, 1)) {
        spot(6, -62, 34, 44, c, .95);
        fill(dots(scattered({-14, -44, 34, 38}, 12), 2), c);
    }
    WITH(at(6, -69, 1, -12)) {
        fill(ell(0, 0, 16, 6), tone(c, -.8));
        tube(ell(0, 0, 16, 6), c, 3.4, .7);
    }
}

void toadstools(Colour c) {
    for (const auto& [x, scale, lean] : Rows<double, double, double>{{0, 1, -4}, {-20, .6, -22}, {18, .5, 24}})
        WITH(at(x, 0, scale, lean)) {
            form("M-8 0Q-3 -24 -5 -48H6Q4 -24 9 0Q0 4 -8 0Z", BONE, 3, 1);
            WITH(formed("M-32 -44C-28 -80 28 -80 32 -44Q0 -34 -32 -44Z", c, 5, 1.1))
                fill(dots({{-17, -53}, {-2, -63}, {5, -48}, {19, -56}}, 4), BONE, .9);
        }
}

void cocoaPods(Colour c) {
    for (const auto& [angle, length] : Rows<double, double>{{118, 62}, {66, 70}, {92, 84}}) {
        // Each pod is 50 long whatever the length; the rest is stalk, so a length of 62 leaves 12
        // of it.
        const Point stalk = polar(length - 50, angle), tip = polar(length, angle);
        tube(segment({}, stalk), OLIVE, 2.4, .6);
        WITH(formed(lens(stalk, tip, 28), c, 4, 1))
            line(lens(stalk, tip, 11), tone(c, -.5), 1.2, .7);
    }
}

} // namespace art::scenes::tangle
