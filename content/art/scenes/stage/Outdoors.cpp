/*
 * Builds sky, sea and land out of gradients and many small random marks, laid from back to front.
 * A typical piece fills its base shape first, then adds shade, highlights and texture, often
 * clipped to that shape. Marks are mostly scattered by area, so a larger box gets more of them at
 * the same density. Since y grows downwards, a larger y means nearer the viewer in the sea and on
 * the ground, and the marks there grow with it. Light falls from the upper left on rocks and
 * peaks.
 */
#include "scenes/stage/Outdoors.h"

#include "kit/Nature.h"

namespace art::scenes {
namespace {

Point anywhere(Box area) {
    return {rnd(area.x, area.right()), rnd(area.y, area.bottom())};
}

// Finds the extent by drawing the outline, so the white is only there to leave something to
// measure.
Box boundsOf(const Path& outline) {
    return measure([&] { fill(outline, WHITE); });
}

// The hull runs clockwise from the left in units of w and h, which are half sizes: with w 30 the
// block is about 60 wide. The faces below pick hull points by index (1 to 4 along the top, 4 to 6
// down the right), so the order of the points matters.
void cragBlock(Point centre, double w, double h, Colour c) {
    Points hull{{-1, .55}, {-.95, -.5}, {-.45, -.95}, {.5, -.9}, {1, -.4}, {.95, .65}, {.3, 1}, {-.5, .95}};
    for (Point& p : hull)
        p = centre + Point{(p.x + jit(.2)) * w, (p.y + jit(.2)) * h};
    // Two inner corners where the faces meet. They split the hull into a lit top, a dark right
    // side and the front.
    const Point knee = centre + Point{w * rnd(.1, .5), -h * rnd(.15, .5)},
                shoulder = centre + Point{-w * rnd(.3, .6), -h * rnd(.2, .5)};
    fill(rounded(hull, .12), linear({tone(c, .05), tone(c, -.36)}), 1, tone(c, -.55), .9);
    fill(rounded({knee, hull[4], hull[5], hull[6]}, .1), tone(c, -.6), .55);
    fill(rounded({hull[1], hull[2], hull[3], hull[4], knee, shoulder}, .14), linear({tone(c, .42), tone(c, .18)}));
    line(poly({hull[1], shoulder, knee}, false), tone(c, .7), 1.1, .6);
    line(poly({shoulder, lerp(shoulder, hull[7], .4) + Point{jit(5), 0}, lerp(shoulder, hull[7], .8)}, false),
         tone(c, -.7), 1, .4);
    Points pits;
    for (int pit = 0; pit < 6; ++pit)
        pits.push_back(centre + Point{jit(w * .8), jit(h * .7)});
    fill(dots(pits, rnd(.8, 1.6)), tone(c, -.7), .3);
}

} // namespace

void cloud(double x, double y, double width, Colour lit, Colour shade) {
    Path heap, tops;
    // Puffs shrink away from the middle. At width 200 the radius is about 28 at t = .04 and 9 at t
    // = .44, before the random factor.
    for (const double t : range(-.44, .45, .08)) {
        const double r = width * (.15 - abs(t) * .24) * rnd(.75, 1.2);
        const Point centre{x + t * width, y - r * rnd(.6, 1.15)};
        heap += ell(centre, r * 1.2, r);
        tops += ell(centre - Point{r * .16, r * .3}, r * 1.05, r * .82);
    }
    // A wide, thin ellipse joins the puffs into a flat base.
    heap += ell(x, y - width * .025, width * .54, width * .03);
    WITH(clipped(heap)) {
        fill(heap, linear({mix(lit, shade, .35), shade}));
        fill(tops, linear({{.3, lit}, {1, mix(lit, shade, .55)}}));
    }
}

void wisps(Box area, int count, Colour c, double opacity) {
    for (int i = 0; i < count; ++i) {
        const Point p = anywhere(area);
        spot(p, rnd(70, 190), rnd(4, 10), c, opacity);
        spot(p + Point{jit(70), 8}, rnd(40, 110), rnd(3, 6), c, opacity);
    }
}

void stars(Box area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point p = anywhere(area);
        // One star in 14, beginning with the first, is a larger one with four points.
        fill(i % 14 ? ell(p, rnd(.5, 1.3)) : poly(star(p.x, p.y, 4.5, .9, 4)), SUN, rnd(.4, 1));
    }
}

void orb(double x, double y, double r, Colour c, Colour halo) {
    spot(x, y, r * 7, r * 5.5, halo, .45);
    spot(x, y, r * 2.4, r * 2.4, halo, .8);
    fill(ell(x, y, r), radial({mix(c, WHITE, .7), c}));
}

void ocean(Box area, Colour far, Colour near, Colour crest) {
    fill(rect(area), linear({{0, mix(far, crest, .25)}, {.06, far}, {1, near}}));
    WITH(clipped(rect(area)))
        for (int wave = 0; wave < area.w * area.h / 330; ++wave) {
            // The power crowds waves towards the horizon: a draw of .5 lands at t = .33. Their
            // half length is scaled from .6 at the horizon to 2.8 at the near edge, which gives
            // the depth.
            const double t = std::pow(rnd(), 1.6), half = rnd(5, 16) * (.6 + t * 2.2);
            const Point p{rnd(area.x, area.right()), area.y + 2 + t * area.h}, reach{half, 0};
            // Two waves in three are dark troughs, tinted from the water colour of their half. The
            // third is a bright crest.
            if (wave % 3)
                fill(lens(p - reach, p + reach, 1 + t * 4, t * 3), tone(t < .5 ? far : near, -.35), .3);
            else
                fill(lens(p - reach * .7, p + reach * .7, .8 + t * 2, t * 3), crest, rnd(.2, .7));
        }
}

void glitter(Box area, Colour c) {
    spot(area.centre().x, area.y + area.h * .4, area.w * .5, area.h * .6, c, .35);
    for (int fleck = 0; fleck < area.h * 1.3; ++fleck) {
        // Below, the sum of two jitters gathers flecks around the centre line, while the spread
        // factor widens from .2 at the horizon to .6 nearby.
        const double t = rnd(), half = rnd(3, 14) * (.6 + t * 1.4);
        const Point p{area.centre().x + (jit(.5) + jit(.5)) * area.w * (.2 + t * .4), area.y + t * area.h};
        fill(lens(p - Point{half, 0}, p + Point{half, 0}, 1.2 + t * 2), c, rnd(.4, 1));
    }
}

void farLand(Box box, Colour c, Colour haze) {
    Points ridge{{box.x, box.bottom()}};
    // The inner power moves the summit left of the middle, to about t = .42, and the outer one
    // steepens the slopes. t has to stay below 1, where the sine would turn negative and its power
    // would not be a number.
    for (const double t : range(.06, .97, .06))
        ridge.push_back(
            {box.x + box.w * t, box.bottom() - box.h * std::pow(std::sin(PI * std::pow(t, .8)), 1.6) * rnd(.68, 1)});
    ridge.push_back({box.right(), box.bottom()});
    // Only stretches that fall to the right get a shadow, which fades out towards the base.
    WITH(formed(rounded(ridge, .25), c, 0, 0, linear({c, mix(c, haze, .65)})))
        for (std::size_t i = 2; i + 1 < ridge.size(); ++i)
            if (ridge[i].y < ridge[i + 1].y)
                fill(poly({ridge[i],
                           ridge[i + 1],
                           {ridge[i + 1].x + 14, box.bottom()},
                           {ridge[i].x - jit(12), box.bottom()}}),
                     linear({{0, tone(c, -.5), .35}, {1, tone(c, -.5), 0}}));
}

void surf(const Points& edge, double width, Colour c) {
    // At width 9 the points are about 11.7 apart and each froth ellipse is at least 16.2 wide, so
    // neighbours tend to overlap into one band.
    const Points points = spline(edge, width * 1.3);
    line(poly(points, false), c, width * 2, .22);
    Path froth;
    for (const Point p : points) {
        froth += ell(p.x + jit(3), p.y + jit(width * .15), width * rnd(.9, 1.7), width * rnd(.2, .48));
        line(ell(p.x + jit(9), p.y - width * rnd(.5, 1.3), width * rnd(.6, 1.5), width * .25), c, .9, .55);
    }
    fill(froth, c, .95);
}

void ground(const Path& outline, Colour c) {
    const Box area = boundsOf(outline);
    WITH(formed(outline, c, 0, 0, linear({tone(c, .15), c, tone(c, -.14)}))) {
        for (int drift = 0; drift < area.w * area.h / 3800; ++drift) {
            const Point p = anywhere(area);
            // Drifts grow from .6 of the drawn size at the top to 1.6 at the bottom: 40 becomes 24
            // or 64. An outline without height gets no drifts, so the division is never reached
            // with zero.
            const double r = rnd(20, 60) * (.6 + (p.y - area.y) / area.h);
            spot(p + Point{r * .2, r * .1}, r, r * .16, tone(c, -.4), .3);
            spot(p - Point{0, r * .06}, r, r * .15, tone(c, .6), .5);
            if (drift % 2)
                fill(lens(p - Point{r * .6, 0}, p + Point{r * .6, jit(3)}, 1.6, jit(6)), tone(c, -.45), .3);
        }
        // Two dark grits and a light one. Each is gathered into a single path, so its specks are
        // filled in one go.
        for (const double k : {-.55, -.35, .8}) {
            Path grit;
            for (int speck = 0; speck < area.w * area.h / 900; ++speck)
                grit += ell(anywhere(area), rnd(.5, 1.4), .7);
            fill(grit, tone(c, k), .55);
        }
    }
}

// Covers the outline's bounds with jittered rows of blocks, keeps those whose centre is inside,
// and draws them over a dark base that shows in the gaps. `size` must be above zero, or the rows
// would never advance.
void crag(const Points& outline, Colour c, double size) {
    const Box area = boundsOf(poly(outline));
    std::vector<Box> blocks;
    for (double y = area.y; y < area.bottom(); y += size * .42)
        for (double x = area.x - rnd(0, size); x < area.right(); x += size * rnd(.6, 1.1)) {
            const Point p{x, y + jit(size * .2)};
            // Blocks shrink towards the edge, which they roughen without losing its shape.
            const auto fits = [&](double r) {
                return std::ranges::all_of(ring(p.x, p.y, r * .7, r * .55, 6),
                                           [&](Point q) { return inside(q, outline); });
            };
            // Tries smaller radii until the block fits or has shrunk to a fifth of `size`. With
            // size 60, a start of 48 goes 38.4, 30.7 and so on, and gives up below 12. A block
            // that still doesn't fit is kept if its centre is inside.
            double r = size * pick({.55, .7, .8, 1.2});
            while (r > size * .2 && !fits(r))
                r *= .8;
            if (inside(p, outline))
                blocks.push_back({p.x, p.y, r, r * rnd(.6, .95)});
        }
    form(rounded(outline, .12), c, 0, 1.2, tone(c, -.35));
    // Lower and larger blocks come later and so lie in front. A block at y 100 with w 40 has key
    // 160 and covers one at y 120 with w 20, whose key is 150.
    std::ranges::stable_sort(blocks, {}, [&](Box block) { return block.y + block.w * 1.5; });
    for (const Box block : blocks)
        WITH(at(block.x, block.y, 1, jit(14) - 6))
            cragBlock({}, block.w, block.h, tone(mix(c, pick<Colour>({c, SAND, "#8a90c0"}), .12), jit(.08)));
}

void palmLeaf(double angle, double length, Colour c, double droop) {
    // The sag grows with the square of t, so the leaf leaves the origin straight and bends most at
    // its tip. With length 100 and droop .4 the tip drops by 40.
    const auto rib = [&](double t) { return polar(length * t, angle) + Point{0, droop * length * t * t}; };
    Points spine;
    for (const double t : steps(20))
        spine.push_back(rib(t));
    // Leaflets go from the tip back to the root, so each overlaps the one beyond it. The rib is
    // drawn last and hides where they join.
    for (const double side : {-1, 1})
        for (int i = 20; i > 1; --i) {
            const Point root = spine[i];
            const double heading = bearing(spine[i - 1], root), t = i / 20.;
            // Leaflets are longest about .37 of the way along, at .27 of the leaf's length, and
            // shrink to .1 at the tip. Their splay closes from 58 degrees near the root to 22 at
            // the tip.
            const double reach = length * (.1 + .17 * std::sin(PI * std::pow(t, .7))) * rnd(.9, 1.1);
            const Point out = polar(reach, heading + side * (62 - 40 * t) + jit(4));
            const double k = (out.y > 0 ? -.22 : .14) + jit(.1) + t * .15;
            fill(lens(root, root + out + Point{0, reach * .3}, length * .05, side * 3), tone(c, k), 1, tone(c, k - .55),
                 .7);
        }
    fill(taper(spine, length * .02, 1), tone(c, .55), 1, tone(c, -.5), .6);
}

void tallPalm(Point foot, Point top, double girth, double reach, Colour leaves) {
    // The knee is further across than it is up, so the trunk leans early and then straightens.
    // From (0, 0) to (100, -400) it sits at (68, -192).
    const Point knee{lerp(foot.x, top.x, .68), lerp(foot.y, top.y, .48)};
    const Points spine = spline({foot, knee, top}, girth * .5);
    const Paint bark = linear({{0, "#c8965a"}, {.25, "#e0b478"}, {.6, "#a8703c"}, {1, "#6a4028"}}, {1, 0});
    for (std::size_t i = 1; i < spine.size(); ++i) {
        // The eighth power flares only the foot. With girth 20 the half width starts near 14 and
        // narrows to about 6.6 at the crown.
        const double t = 1. * i / spine.size(), r = girth * (.5 - .17 * t + .2 * std::pow(1 - t, 8));
        // The 2 extra units overlap the next segment, so that no gap opens where the trunk bends.
        const double h = dist(spine[i - 1], spine[i]) + 2;
        WITH(at(spine[i - 1], 1, bearing(spine[i - 1], spine[i]) + 90)) {
            fill(path("M{} 0Q0 {} {} 0L{} {}Q0 {} {} {}Z", -r * .93, r * .5, r * .93, r, -h, -h + 2, -r, -h), bark, 1,
                 "#5e3620", .9);
            line(path("M{} 1v{}M{} 2v{}", jit(r * .7), -h * .5, jit(r * .7), -h * .4), "#5e3620", .8, .4);
        }
    }
    WITH(at(top)) {
        // The back fronds are mixed with JUNGLE and drawn first, so the brighter ones cover them.
        // The one at 80 degrees hangs down in front of the trunk and is kept short.
        for (const double angle : {35, 145, 250, 290, 80})
            palmLeaf(angle + jit(8), reach * (angle == 80 ? .55 : .85), mix(leaves, JUNGLE, .7), .3);
        for (const double angle : {222, 318, 195, 345, 170, 10})
            palmLeaf(angle + jit(7), reach * rnd(.9, 1.05), tone(leaves, jit(.12)), .45);
    }
}

void thicket(Box area, Colour c, double leafSize) {
    const Point centre = area.centre();
    // A dark blob behind the leaves, so that gaps between them look deep and not empty.
    fill(rounded(ring(centre.x, centre.y, area.w * .48, area.h * .48, 16, .1)), mix(tone(c, -.8), JUNGLE, .3));
    // Back layers are darker and denser. An area of 400 by 200 with leafSize 40 gets about 108, 80
    // and 52 leaves.
    for (const double depth : {.85, .5, .15})
        for (int i = 0; i < area.w * area.h / (leafSize * leafSize) * (.8 + depth * 1.6); ++i) {
            // The square root spreads leaves evenly over the disc. Without it they would crowd the
            // centre.
            const Point unit = polar(std::sqrt(rnd()) * .48, rnd(0, 360));
            const Colour green = tone(mix(c, JUNGLE, depth), jit(.12) - depth * .35 - unit.y * .5 - unit.x * .2);
            WITH(at(centre + Point{unit.x * area.w, unit.y * area.h}, leafSize / 38 * rnd(.7, 1.2),
                    unit.x * 190 + jit(55)))
                leaf(green, rnd(.7, 1.2));
        }
}

void seaweed(double x, double y, double height, Colour c, int strands) {
    for (int strand = 0; strand < strands; ++strand) {
        const double h = height * rnd(.55, 1), lean = (strand % 2 ? 1 : -1) * rnd(0, .42), phase = rnd(0, TAU);
        Points spine;
        // Lean and sway are both multiplied by t, so the root stays put while the tip moves most.
        for (const double t : steps(8))
            spine.push_back(
                {x + (strand - strands / 2.) * 3 + lean * h * t + std::sin(phase + t * 8) * h * .07 * t, y - h * t});
        // Later strands are lighter and lie in front: five strands run from -.3 to .1.
        const Colour green = tone(c, .5 * strand / strands - .3);
        fill(taper(spine, 4 + height * .07, 2.5), linear({tone(green, .3), tone(green, -.3)}), 1, ink(green), .7);
    }
}

} // namespace art::scenes
