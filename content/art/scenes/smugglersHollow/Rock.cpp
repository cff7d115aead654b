/*
 * Builds the cave's rock, crystals and growth out of many small random shapes, so that equal calls
 * give different results. The larger painters first work out an outline, then fill it with pieces
 * laid in an order that makes nearer ones cover farther ones. Crystals share one building block,
 * the prism: druse fans it out from a root, shards scatters it, and vein calls shards along its
 * seam. fringe likewise repeats dripstone along a curve. Positions are in picture units with y
 * growing downwards, so height above a foot is negative.
 */
#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {

namespace {

Point anywhere(Box area) {
    return {rnd(area.x, area.right()), rnd(area.y, area.bottom())};
}

/// Deeper in colour than the kit's crystal, and lit from within.
void prism(double w, double h, Colour c) {
    // The base is at the origin, the tip at -h, and w is roughly half the width. Height should be
    // well over twice w, since the shoulders are measured down from the tip.
    const Colour deep = mix(c, "#3820a0", .55), bright = mix(c, WHITE, .7);
    const Point tip{jit(w * .3), -h}, left{-w, w * 1.3 - h}, right{w, w * 1.2 - h}, a{-w * .35, w * 1.6 - h},
        b{w * .5, w * 1.6 - h};
    const auto facet = [&](const Points& corners, Colour top, Colour foot) {
        fill(poly(corners), linear({top, foot}), 1, mix(top, WHITE, .5), .6);
    };
    line(poly({{-w * .6, 0}, left, tip, right, {w * .6, 0}}), tone(deep, -.4), 2);
    // Three long faces and then three that meet at the tip. They share the corners a and b, so no
    // gaps open between them, and they darken from left to right.
    facet({{-w * .6, 0}, left, a, {-w * .2, w * .2}}, bright, mix(c, deep, .3));
    facet({{-w * .2, w * .2}, a, b, {w * .3, w * .2}}, c, deep);
    facet({{w * .3, w * .2}, b, right, {w * .6, 0}}, deep, c);
    facet({left, tip, a}, WHITE, bright);
    facet({a, tip, b}, bright, mix(c, bright, .4));
    facet({b, tip, right}, c, mix(c, deep, .5));
    // One flaw for each 36 of height, rounded up: a crystal 120 tall gets four, and even a tiny
    // one gets one. The upper limit keeps them below the shoulders.
    for (int flaw = 0; flaw < h / 36; ++flaw) {
        const double y = -rnd(h * .1, h - w * 2.8), slant = jit(w * .7);
        fill(poly({{-w * .22, y}, {w * .32, y + slant}, {w * .32, y + slant - rnd(0, w * .7)}}), bright, .4);
    }
}

} // namespace

void basalt(Point top, double width, double bottom, Colour c) {
    // `bottom` is a height in the picture, while the drawing is relative to `top`, hence h. a is
    // negative and b positive: they are the two front corners of the rim.
    const double r = width / 2, lid = width * .19, h = bottom - top.y, a = -r * rnd(.3, .6), b = r * rnd(.3, .6);
    const Points rim{{-r, 0}, {a, lid}, {b, lid * rnd(.8, 1.1)}, {r, 0}};
    c = tone(mix(c, pick<Colour>({TEAL, PLUM, c}), .1), jit(.08));
    WITH(at(top)) {
        fill(rect(r, 4, 12, h - 4), linear({{0, SHADE, .45}, {1, SHADE, 0}}, {1, 0}));
        // Each pair of neighbouring rim points drops straight down to make a face. Going from .1
        // to -.5 puts the light on the left.
        for (const auto& [i, k] : Rows<int, double>{{0, .1}, {1, -.2}, {2, -.5}})
            fill(poly({rim[i], rim[i + 1], rim[i + 1] + Point{0, h}, rim[i] + Point{0, h}}),
                 linear({tone(c, k), tone(c, k - .35)}), 1, tone(c, -.7), .8);
        // A joint is the rim moved down and shaken a little, so it bends around the faces. The
        // pale copy 1.6 lower makes it look like a cut edge.
        for (double y = rnd(22, 60); y < h - 8; y += rnd(26, 70)) {
            Points joint = rim;
            for (Point& p : joint)
                p.y += y + jit(3);
            line(poly(joint, false), tone(c, -.8), 1.6, .7);
            WITH(at(0, 1.6))
                line(poly(joint, false), tone(c, .5), 1, .35);
        }
        for (int streak = 0; streak < h / 14; ++streak) {
            const Point p{jit(r * .85), rnd(lid, h - 20)};
            fill(lens(p, p + Point{0, rnd(8, 24)}, rnd(1, 3.4)), pick<Colour>({SHADE, SHADE, "#78c0a8"}), .2);
        }
        // The back corners mirror the front ones through the centre, which closes the six sides.
        // The top comes after the faces to cover their upper edges.
        fill(rounded({rim[0], rim[1], rim[2], rim[3], {-a, -lid}, {-b, -lid}}, .1),
             linear({tone(c, .2), mix(c, MOONLIGHT, .5)}), 1, tone(c, -.5), .8);
        line(poly(rim, false), MOONLIGHT, 1.1, .6);
        stains({-r * .6, -lid * .4, r * 1.2, lid}, 4, JUNGLE, r * .3, .4);
        moss({pick({-r, r * .4}), 0, r * .6, lid * .6}, 14, "#48a878");
        tuft(pick({-r, r}) * .72, 0, "#58b888", width * .2);
    }
}

void dripstone(Point root, double width, double length, Colour c) {
    Points left, right;
    for (const double t : steps(7)) {
        // The width falls off fast at first and then slowly. The .07 is what remains at t = 1, so
        // a stone 40 wide ends in a blunt tip about 3 across.
        const double half = width / 2 * (std::pow(1 - t, 1.5) * rnd(.85, 1.1) + .07), sway = jit(width * .03);
        // A negative length only turns the points upwards, which is how one stands on its root.
        left.push_back(root + Point{sway - half, length * t});
        right.push_back(root + Point{sway + half, length * t});
    }
    Points outline = left;
    // The right side is added backwards, so the outline goes down one edge and up the other
    // without crossing itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    fill(rounded(outline, .4), linear({{0, c}, {.3, tone(c, .35)}, {.56, tone(c, -.15)}, {1, tone(c, -.6)}}, {1, 0}), 1,
         tone(c, -.55), .7);
    for (std::size_t i = 1; i < 6; ++i)
        line(curve({left[i], lerp(left[i], right[i], .5) + Point{0, width * .05}, right[i]}), tone(c, -.6), .8, .28);
}

void fringe(const Points& through, double length, Colour c) {
    Points roots = spline(through, abs(length) * .15);
    // Without the shuffle each stone would overlap its left neighbour in the same way.
    shuffle(roots);
    for (const Point root : roots) {
        // The power makes long ones rare. With length 56 they range from 14 to 56, and a middling
        // draw of .5 gives only 22. abs keeps the width positive when a negative length makes them
        // stand.
        const double reach = length * (.25 + .75 * std::pow(rnd(), 2.4));
        dripstone(root, abs(length * .2 + reach * .14), reach, tone(c, jit(.14)));
    }
}

void ledge(Box top, double drop, Colour c) {
    const Point centre = top.centre();
    const Points rim = ring(centre.x, centre.y, top.w / 2, top.h / 2, 16, .06);
    spot(centre.x, top.bottom() + drop * .7, top.w * .62, drop * .9, SHADE, .65);
    fill(rounded(ring(centre.x, centre.y + drop * .45, top.w * .48, top.h / 2 + drop * .4, 14, .05)), tone(c, -.55));
    Points lip = spline(rim, 7, true);
    // Keeps the front half of the rim, where the stone can flow over. Sorting by height then
    // paints the nearest flows last.
    std::erase_if(lip, [&](Point p) { return p.y < centre.y - 2; });
    std::ranges::sort(lip, {}, &Point::y);
    for (const Point p : lip) {
        const double reach = drop * rnd(.5, 1.15), w = rnd(5, 9);
        const Colour flow = tone(c, jit(.1) - (p.x - centre.x) / top.w * .5);
        // Each flow is a tongue, 2w across, that ends below its middle. It starts 2 above the rim
        // so that the level top, painted afterwards, hides the join.
        fill(path("M{} {}q-1 {} {} {}q{} {} {} {}Z", lerp(p.x, centre.x, .03) - w, p.y - 2, reach * .8, w, reach, w + 1,
                  -reach * .2, w, -reach),
             linear({tone(flow, .05), tone(flow, -.45)}), 1, tone(flow, -.55), .6);
    }
    WITH(formed(curve(rim, true), c, 0, .7, linear({tone(c, -.12), tone(c, .38)}))) {
        stains(top, top.w / 16, tone(c, -.5), 14, .25);
        for (const double share : {.42, .3})
            line(curve(ring(centre.x, top.y + top.h * .35, top.w * share, top.h * share, 12, .12), true), tone(c, .6),
                 1, .35);
        line(curve(rim, true), tone(c, .7), 3.5, .55);
    }
}

void strata(const Points& outline, Colour c, double thickness) {
    // Drawn only to learn the outline's bounds. The thickness must be above zero, or neither loop
    // below would advance.
    const Box area = measure([&] { fill(poly(outline), WHITE); });
    WITH(formed(rounded(outline, .25), c, 0, 1.2, tone(c, -.6))) {
        // Courses go from the bottom up, each overlapping the top of the one beneath. They
        // continue three thicknesses past the top, because the waves push some blocks down.
        for (double y = area.bottom(); y > area.y - thickness * 3;) {
            const double h = thickness * rnd(.55, 1.35);
            const Colour bed = tone(mix(c, pick<Colour>({c, RED, SAND, PLUM}), .13), jit(.1));
            // A random start to the left keeps the joints of neighbouring courses from lining up.
            for (double x = area.x - rnd(0, thickness * 2); x < area.right();) {
                const double w = thickness * rnd(1.2, 3.6);
                const auto corner = [&](double u, double v) {
                    // The wave depends on x alone, so courses bend together. With thickness 40 it
                    // moves them by up to 24. The shake is drawn afresh on each call, so equal
                    // arguments give slightly different corners.
                    return Point{x + w * u + jit(h * .22),
                                 y + h * v + std::sin((x + w * u) / 170) * thickness * .6 + jit(h * .14)};
                };
                const Points block{corner(0, 0),    corner(.5, -.1),   corner(1.04, 0),
                                   corner(1, 1.15), corner(.45, 1.25), corner(0, 1.15)};
                // Skips blocks with no corner inside the outline; much of the bounding box can be
                // empty, as in an arch.
                if (std::ranges::any_of(block, [&](Point p) { return inside(p, outline); })) {
                    const double k = jit(.1);
                    spot(lerp(block[3], block[5], .5), w * .6, h * .4, SHADE, .45);
                    fill(rounded(block, .22),
                         linear({{0, tone(bed, k + .3)}, {.3, tone(bed, k)}, {1, tone(bed, k - .35)}}), 1,
                         tone(bed, -.6), .7);
                    fill(poly({corner(.75, .3), block[2], block[3], corner(.62, 1.1)}), tone(bed, -.7), .22);
                    line(poly({corner(.08, .3), corner(.4, .34), corner(.75, .28)}, false), tone(bed, .6), 1, .35);
                    fill(dots({corner(.2, .6), corner(.3, .8), corner(.55, .7)}, rnd(.7, 1.6)), tone(bed, -.7), .4);
                }
                x += w;
            }
            y -= h;
        }
    }
}

void vein(const Points& through, double width, Colour c) {
    Points upper, lower;
    const Points seam = spline(through, width * 1.8);
    for (std::size_t i = 0; i < seam.size(); ++i) {
        // The sine is zero at both ends and 1 in the middle, so the seam thins out to points. At
        // least two seam points are needed, as the divisor is their number less one.
        const double swell = std::sin(PI * i / (seam.size() - 1)) * rnd(.2, 1.2) * width;
        const Point p = seam[i] + Point{0, jit(width * .7)}, twig = p + polar(width * rnd(2, 5), rnd(0, 360));
        upper.push_back(p - Point{jit(3), swell});
        lower.push_back(p + Point{jit(3), swell});
        spot(p, width * 4, width * 4, c, .14);
        line(poly({p, twig, twig + Point{jit(12), jit(12)}}, false), i % 3 ? SHADE : c, 1.3, .5);
    }
    Points outline = upper;
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    line(poly(outline), SHADE, 4, .6);
    for (std::size_t i = 1; i < seam.size(); ++i) {
        // Each stretch is split into two triangles, the upper lightened and the lower darkened,
        // which makes the ore look faceted.
        fill(poly({upper[i - 1], upper[i], lower[i - 1]}), tone(c, rnd(0, .6)));
        fill(poly({upper[i], lower[i], lower[i - 1]}), tone(c, -rnd(.1, .5)));
    }
    // Written as i + 2 < size because size - 2 would wrap round for a short seam. Clusters are 4
    // or more points apart and stay off the ends.
    for (std::size_t i = 3; i + 2 < seam.size(); i += 4 + roll(4))
        shards({lower[i].x - width, lower[i].y - 2, width * 2, 2}, 3, width * 2.4, c);
}

void druse(Point root, double size, Colour c, double lean) {
    // Turning by lean - 90 puts the glow above the root for an upright druse and makes it follow
    // the crystals when they lean.
    spot(root + polar(size * .4, lean - 90), size * .95, size * .95, c, .42);
    // The wider the angle, the farther out a crystal starts: with size 120 the one at 50 degrees
    // stands 24 to the right. The short ones come last, in front of the tall.
    WITH(at(root, 1, lean))
        for (const auto& [angle, share] :
             Rows<double, double>{{-19, .78}, {23, .7}, {2, 1}, {-44, .52}, {50, .46}, {-14, .36}, {24, .28}})
            WITH(at(angle * size * .004, 0, 1, angle + jit(6)))
                prism(size * (.05 + share * .075), size * share * rnd(.9, 1.1), c);
}

void shards(Box area, int count, double size, Colour c) {
    for (int i = 0; i < count; ++i) {
        const Point p = anywhere(area);
        const double h = size * rnd(.5, 1.2);
        spot(p, h * .5, h * .16, SHADE, .5);
        WITH(at(p, 1, jit(42)))
            prism(h * .19, h, c);
    }
}

void moss(Box area, int count, Colour c) {
    // Three coats go from dark to light. Dark clumps are larger and sit lower, light ones smaller
    // and higher, so the dark shows as shade beneath. It makes three times `count` clumps.
    for (const double k : {-.45, -.1, .3}) {
        Path clumps;
        for (int i = 0; i < count; ++i) {
            const Point p = area.centre() + Point{(jit(.25) + jit(.25)) * area.w, jit(area.h / 2) - k * 3};
            clumps += ell(p, rnd(1.5, 4) - k * 3, rnd(1.2, 2.6) - k * 2);
        }
        fill(clumps, tone(c, k));
    }
}

void puddle(Box area, Colour c) {
    const Path rim = curve(ring(area.centre().x, area.centre().y, area.w / 2, area.h / 2, 13, .22), true);
    for (const double width : {20, 12, 5})
        line(rim, SHADE, width, .08);
    WITH(clipped(rim)) {
        fill(rim, linear({tone(c, -.6), c, tone(c, .3)}));
        for (int ripple = 0; ripple < area.w / 14; ++ripple)
            spot(anywhere(area), rnd(10, 30), 1.4, WHITE, .7);
        // Raised by 1.5 inside the clip, the pale rim shows along the near edge.
        WITH(at(0, -1.5))
            line(rim, mix(c, WHITE, .6), 1.2, .6);
    }
}

void rubble(Box heap, Colour c, double size) {
    Points lumps;
    // Enough lumps to cover the box at about one for each square of `size`: 206 by 46 with size 14
    // gives 54.
    for (int i = 0; i < heap.w * heap.h / (size * size) * 1.1; ++i) {
        const double across = jit(1);
        // Heights stay under an arch that is full at the middle and zero at the ends. The dark
        // mound below has the same curve, so it fills the gaps between lumps.
        lumps.push_back(
            {heap.centre().x + across * heap.w / 2, heap.bottom() - heap.h * (1 - across * across) * rnd()});
    }
    // Higher lumps lie farther back and must be drawn first.
    std::ranges::sort(lumps, {}, &Point::y);
    spot(heap.centre().x, heap.bottom(), heap.w * .68, size, SHADE, .6);
    fill(path("M{} {}q{} {} {} 0Z", heap.x, heap.bottom(), heap.w / 2, -heap.h * 2, heap.w), tone(c, -.65));
    for (const Point p : lumps)
        WITH(at(p, size / 20 * rnd(.6, 1.2), jit(25)))
            boulder(20, rnd(18, 28), tone(c, jit(.2)));
}

void toadstools(double x, double y, double size, Colour c) {
    spot(x, y - size * .5, size * 1.3, size, c, .4);
    for (const auto& [lean, share] : Rows<double, double>{{.1, 1}, {-.45, .7}, {.55, .55}, {-.15, .38}}) {
        // The foot moves only .4 as far as the cap, so the stems spread from a clump.
        const Point foot{x + lean * size * .4, y}, cap{x + lean * size, y - size * share};
        const double r = size * (.1 + share * .24);
        line(curve({foot, lerp(foot, cap, .5) - Point{lean * size * .1, 0}, cap}), mix(c, WHITE, .55), r * .3);
        fill(ell(cap, r, r * .25), mix(c, WHITE, .8));
        // The lower edge bends up a little, which leaves the pale underside drawn before it in
        // view.
        fill(path("M{} {}q{} {} {} 0q{} {} {} 0", cap.x - r, cap.y, r, -r * 1.7, 2 * r, -r, -r * .2, -2 * r),
             linear({mix(c, WHITE, .4), tone(c, -.25)}), 1, tone(c, -.5), .6);
        fill(dots({cap + Point{-r * .35, -r * .42}, cap + Point{r * .3, -r * .5}}, r * .1), WHITE, .9);
    }
}

void creeper(Box area, int strands, Colour c) {
    for (int strand = 0; strand < strands; ++strand) {
        const Point from{rnd(area.x, area.right()), area.y + jit(3)}, to = from + Point{jit(6), area.h * rnd(.25, 1)};
        const Points stem = spline({from, lerp(from, to, .5) + Point{jit(6), 0}, to}, 4.5);
        line(poly(stem, false), tone(c, -.6), 1.2);
        // An angle of 90 points down, and the spread of 85 keeps leaves from turning upwards.
        for (const Point p : stem)
            fill(lens(p, p + polar(rnd(7, 12), 90 + jit(85)), 5), tone(c, jit(.35)), 1, tone(c, -.65), .5);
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

} // namespace art::scenes::hollow
