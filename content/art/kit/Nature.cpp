/*
 * Paints plants, rocks, crystals and coastal ground from a few small shapes: fronds make palms and
 * ferns, lens-shaped leaves make foliage, and boulders make rocks. Depth comes from the order of
 * painting, so far, dark or low parts go first and near, light ones cover them. Chance varies
 * positions, sizes and tones, so a shape used more than once is built once and kept. For the
 * ground, swell() shifts a coastline outwards or inwards; beach() must follow sea(), which fills
 * its whole area.
 */
#include "kit/Nature.h"

#include "kit/Kit.h"

namespace art {
namespace {

Point anywhere(Box area) {
    // Braces evaluate x before y, so the same chance gives the same point; the order of function
    // arguments would not be fixed.
    return {rnd(area.x, area.right()), rnd(area.y, area.bottom())};
}

Points byDepth(Points points) {
    // y grows downwards, so points further back come first and are painted over by nearer ones.
    std::ranges::sort(points, {}, &Point::y);
    return points;
}

void mossCap(double w, double h) {
    const double clump = min(w * .24, 13.0);
    const Points clumps = byDepth(ring(-w * .12, -h * .9, w * .4, h * .09, static_cast<int>(8 + w / 2.5), .7));
    // All the dark undersides come before the first green clump, or a shadow would cover its
    // neighbour's moss.
    for (Point p : clumps)
        fill(rounded(ring(p.x, p.y + 3, clump * 1.1, clump * .7, 7, .3)), "#3f8a2a");
    for (Point p : clumps) {
        const Colour green = tone(GRASS, jit(.15) - p.x / w * .4);
        fill(rounded(ring(p.x, p.y, clump, clump * .55, 7, .3)), green);
        tuft(p.x, p.y + 1, tone(green, .15), clump * .8);
    }
}

} // namespace

Path blades(double x, double y, double size) {
    Path all;
    // Five blades, splayed because the tips spread further than the roots: at size 10 the outer
    // roots lie 3.4 from the middle and their tips about 8.4. The outer blades reach 64 percent of
    // the full height.
    for (int i = -2; i <= 2; ++i)
        all += lens({x + i * size * .17, y}, {x + i * size * .42 + jit(1.5), y - size * (1 - .18 * abs(i))},
                    1 + size * .1, -i);
    return all;
}

void tuft(double x, double y, Colour c, double size) {
    fill(blades(x, y, size), c);
}

void flower(double x, double y, double r, Colour c) {
    const Path petals = dots(ring(x, y, r * .7, r * .6, 5), r * .55);
    // Drawn under the petals, so only the outer half of the line stays visible. Small flowers go
    // without it.
    if (r > 3.5)
        line(petals, tone(c, -.55), 1.1);
    fill(petals, c);
    fill(ell(x, y, r * .33), "#ffb81e");
}

// Draws a leaf with a notched rim, growing from the origin at `angle`. The spine climbs at first
// and `droop` pulls it down with the square of the distance: at angle 0 and droop .5, the tip ends
// .125 of the length below the root.
void frond(double angle, double length, Colour c, double droop, double width, int cuts) {
    const double dx = std::cos(radians(angle)), dy = std::sin(radians(angle)) * .62;
    auto point = [&](double t, double side = 0) {
        // The slope of the spine at t. With dx it gives the direction at right angles to the
        // spine, along which `side` is measured.
        const double ty = dy - .5 + droop * 2.5 * t;
        // The width is 0 at root and tip and greatest at about t = .4. Notches can pass t = 1,
        // hence the min, and the .01 prevents a division by zero where the spine has no direction.
        const double k =
            side * width * std::pow(abs(std::sin(PI * std::pow(min(1.0, t), .75))), .8) / max(.01, std::hypot(dx, ty));
        return Point{dx * t - ty * k, dy * t - .5 * t + droop * 1.25 * t * t + dx * k} * length;
    };
    Points spine;
    for (double t : steps(12))
        spine.push_back(point(t));
    for (double side : {1, -1}) {
        Points rim;
        // Each cut swells from .55 to beyond full width and ends slightly past the start of the
        // next, where the rim drops back to .55 and forms a tooth.
        for (int cut = 0; cut < cuts; ++cut)
            for (const Point notch : {Point{0, .55}, {.25, 1}, {.7, 1.08}, {1.08, 1.05}})
                rim.push_back(point((cut + notch.x) / cuts, side * notch.y));
        // Returning along the spine closes the half leaf, and both halves share that edge.
        rim.insert(rim.end(), spine.rbegin(), spine.rend());
        // The half that lies below the spine on the screen is the darker one, whichever way the
        // frond points.
        const double k = side * dx > 0 ? -.28 : .12;
        fill(poly(rim), linear({tone(c, k + .22), tone(c, k - .12)}), 1, tone(c, -.8), .7);
    }
    // The midrib stops short of the tip. This has to wait until both halves have used the whole
    // spine.
    spine.pop_back();
    line(poly(spine, false), tone(c, .6), 1.1, .8);
}

void leaf(Colour c, double plumpness) {
    // Plumpness changes the width alone; the leaf always runs from the origin to 38 above it.
    const double a = 15 * plumpness, b = 9 * plumpness;
    fill(path("M0 0C{} -14 {} -28 0 -38C{} -28 {} -14 0 0Z", -a, -b, b, a), linear({tone(c, .45), tone(c, -.35)}), 1,
         ink(c), .7);
    fill(path("M0 0V-38C{} -28 {} -14 0 0Z", b, a), tone(c, -.6), .28);
    line("M0 -4V-32", tone(c, .6), .7, .7);
}

Point palmTrunk(double height, double lean, double girth) {
    const int rings = max(4, static_cast<int>(height / 11.5));
    // The curve does not end at `lean`: the sine takes some back, so the top lies about .71 * lean
    // to the side. Callers should use the returned point.
    auto spine = [&](double t) { return Point{lean * t * (2 - t) + lean * .3 * std::sin(t * 5), -height * t}; };
    for (double n : range(0, rings)) {
        const Point a = spine(n / rings), b = spine((n + 1) / rings);
        // The girth shrinks towards the top. Each ring is also 1 unit narrower per side at its
        // foot than at its top, which gives the trunk its steps.
        const double r = girth * (1 - .42 * n / rings);
        fill(path("M{} {}Q{} {} {} {}L{} {}Q{} {} {} {}Z", a.x - r + 1, a.y, a.x, a.y + 5, a.x + r - 1, a.y, b.x + r,
                  b.y, b.x, b.y + 2, b.x - r, b.y),
             linear({"#e3b068", WOOD, "#74401f"}, {1, 0}), 1, "#5e3218", .8);
    }
    return spine(1);
}

void palmCrown(Colour c, bool coconuts) {
    // The points hold an angle and a droop. These four fronds go behind the coconuts and the next
    // four in front.
    for (const auto [angle, droop] : {Point{28, .62}, {152, .62}, {248, .26}, {296, .26}})
        frond(angle + jit(7), 62 + jit(6), mix(c, "#15804a", .7), droop, .15, 5);
    if (coconuts)
        for (Point nut : {Point{-6, 7}, {6, 8}, {0, 12}})
            ball(nut, 5.5, "#96602a");
    for (const auto [angle, droop] : {Point{212, .42}, {328, .42}, {182, .55}, {358, .55}})
        frond(angle + jit(7), 64 + jit(6), c, droop, .15, 5);
    frond(118 + jit(10), 40, tone(c, .12), .6, .22, 4);
}

void palm(double height, double lean) {
    const Point top = palmTrunk(height, lean);
    tuft(-5, 4, LEAF, 11);
    tuft(6, 4, "#3f9a30", 9);
    // The crown sits on the point that the trunk returned and tilts with it: a lean of 20 turns it
    // by 5 degrees.
    WITH(at(top, 1, lean * .25))
        palmCrown();
}

void fern(Colour c) {
    for (double angle : {265, 225, 310, 190, 350, 140, 45})
        frond(angle + jit(10), 30 + jit(4), tone(c, jit(.2)), .26, .2, 5);
}

void broadleaf(Colour c) {
    // Goes from the outer leaves to the upright one, which ends on top. Dividing the angle by 400
    // makes the left leaves lighter and the right ones darker.
    for (double angle : {-78, 74, -50, 46, -22, 20, 0})
        WITH(at(0, 0, 1 + jit(.15), angle + jit(6)))
            leaf(tone(c, jit(.12) - angle / 400));
}

void foliage(Point centre, double r, Colour c, double leafSize) {
    fill(rounded(ring(centre.x, centre.y + r * .12, r * 1.05, r * .78, 12, .1)), tone(c, -.8));
    // At least 3 layers, since the next step divides by layers - 1.
    const int layers = max(3, static_cast<int>(r / leafSize * 2.2));
    for (int layer = 0; layer < layers; ++layer) {
        // From the rim inwards, so that the inner leaves overlap the roots of the outer ones.
        const double share = lerp(.92, .14, layer / (layers - 1.0));
        for (Point p : ring(0, 0, r * share, r * share * .7, static_cast<int>(3 + 10 * r * share / leafSize), .14)) {
            // Light comes from the upper left, and inner layers get a little more of it.
            const double k = -(p.x * .42 + p.y * .72) / r + (.7 - share) * .4 + jit(.1);
            const double angle = std::atan2(p.y + r * .2, p.x) + jit(.4);
            // Inner leaves are raised and outer ones slightly lowered, which rounds the clump: by
            // .231 r upwards at share .14, and by .042 r downwards at .92.
            const Point root = centre + p * .85 - Point{0, r * (.28 - share * .35)};
            fill(lens(root, root + Point{std::cos(angle), std::sin(angle) * .85} * leafSize, leafSize * .58),
                 tone(c, k), 1, tone(c, k - .45), .6);
        }
    }
}

void bush(Colour c, Colour bloom, double r) {
    foliage({0, -r * .6}, r, c);
    if (bloom)
        for (Point p : ring(0, -r * .65, r * .62, r * .4, static_cast<int>(r / 3.6), .5))
            flower(p.x, p.y, 4, bloom);
}

void stump() {
    form("M-9 -13Q-9 -3 -15 1Q-6 1 -3 5Q4 2 14 3Q9 -3 9 -13Z", "#96582c", 3, .7);
    fill(ell(0, -13, 9, 4.5), "#f8d894", 1, "#6e3a1a");
    line(ell(0, -13, 4.5, 2), "#c8924c", .8);
}

void boulder(double w, double h, Colour c, bool moss) {
    // Corners as shares of w and h, clockwise from the left foot. The facets below pick them by
    // index, so their order matters. The last two are divided by h and multiplied by it again, so
    // the underside bulges with the width alone; h must not be 0.
    Points hull{{-1, 0},   {-.86, -.6}, {-.5, -.98},       {.2, -1.08},
                {.7, -.8}, {1, -.02},   {.4, w / h * .32}, {-.4, w / h * .3}};
    for (Point& p : hull)
        p = {p.x * w + jit(w * .12), p.y * h + jit(h * .06)};
    // The two inner corners are shared by neighbouring facets, so chance can move them without
    // opening gaps.
    const Point knee{w * rnd(.05, .3), -h * rnd(.58, .7)}, shoulder{-w * rnd(.35, .55), -h * rnd(.56, .68)};
    WITH(formed(rounded(hull, .14), c, w * .08, .9)) {
        fill(poly({knee, hull[4], {w * 2, 0}, {w, h}, hull[6]}), linear({tone(c, -.36), tone(c, -.6)}));
        fill(poly({shoulder, knee, hull[6], hull[7]}), linear({tone(c, .05), tone(c, -.3)}));
        fill(rounded({hull[1], hull[2], hull[3], hull[4], knee, shoulder}, .12),
             linear({tone(c, .5), tone(c, .32)}, {1, 1}));
        line(poly({hull[1], shoulder, knee, lerp(knee, hull[6], .5)}, false), tone(c, .8), 1.2, .8);
        // A boulder 40 high gets 3 cracks, one under 7.5 none. Each is a dark line with a light
        // one just below, which reads as a cut edge.
        for (int crack = 0; crack < h / 15 - .5; ++crack) {
            const Point p{jit(w * .7), -h * rnd(.05, .5)}, from = p + Point{-w * rnd(.15, .35), -3};
            line(poly({from, p + Point{0, 2}, p + Point{w * rnd(.1, .3), -4}}, false), tone(c, -.8), 1.1, .55);
            line(segment(from + Point{0, 1.3}, p + Point{0, 3.3}), tone(c, .6), 1, .6);
        }
        for (int pit = 0; pit < w * h / 110; ++pit)
            fill(ell(jit(w), -h * rnd(), rnd(1, 2.6), rnd(.7, 1.4)), tone(c, pick({-.6, .7})), .3);
        spot(0, w * .3, w * 1.4, h * .3, "#2c4a40", .36);
    }
    // Comes after the formed() block, so that the moss can stand out over the edge of the stone.
    if (moss)
        mossCap(w, h);
}

void rock(double w, double h, bool moss, Colour c) {
    // Each box holds a place and a size, both as shares; y is scaled by w as well. The lumps are
    // in order of y, so nearer ones cover those behind. Only the two tallest can carry moss.
    for (Box lump :
         {Box{.5, -.15, .6, .68}, {-.1, 0, .75, 1}, {-.7, .2, .42, .42}, {.5, .3, .46, .34}, {-.05, .42, .22, .14}})
        WITH(at(lump.x * w, lump.y * w))
            boulder(w * lump.w, h * lump.h, tone(c, jit(.08)), moss && lump.h > .5);
}

// Six facets share their corners: three tall sides and three that meet at the tip. The height
// should exceed 1.4 * w, or the right shoulder sinks below its foot.
void crystal(double w, double h, Colour c) {
    const Point tip{w * .1, -h}, left{-w, -h + w * 1.3}, right{w, -h + w * 1.4}, a{-w * .35, -h + w * 1.65},
        b{w * .5, -h + w * 1.7};
    const Point footLeft{-w * .7, 0}, footA{-w * .25, w * .3}, footB{w * .35, w * .3}, footRight{w * .7, 0};
    line(poly({footLeft, left, tip, right, footRight, footB, footA}), mix(tone(c, -.8), BLUE, .4), 1.8);
    auto facet = [&](const Points& corners, double k) {
        // Positive k lightens the face towards white and negative k shades it towards blue; 0
        // would leave the colour as it is.
        const Colour face = k > 0 ? mix(c, WHITE, k) : mix(c, "#4a6ad0", -k);
        fill(poly(corners), linear({mix(face, WHITE, .35), face, mix(face, "#8a7ae0", .25)}), 1, mix(face, WHITE, .6),
             .6);
    };
    facet({footLeft, left, a, footA}, .5);
    facet({footA, a, b, footB}, .05);
    facet({footB, b, right, footRight}, -.5);
    facet({left, tip, a}, .9);
    facet({a, tip, b}, .55);
    facet({b, tip, right}, -.2);
}

void crystals(double size, Colour c) {
    // In these boxes x is the place, y the tilt in degrees, and w and h the size as shares. The
    // short shards come last and stand a little lower, in front of the tall ones.
    for (Box shard : {Box{.2, 22, .15, .76},
                      {-.2, -24, .15, .7},
                      {0, -3, .19, 1},
                      {-.26, -52, .11, .45},
                      {.24, 50, .11, .42},
                      {.04, 8, .1, .34}})
        WITH(at(shard.x * size, shard.h < .5 ? size * .07 : 0, 1, shard.y))
            crystal(shard.w * size, shard.h * size, c);
}

void gull() {
    fill("M0 0Q-8 -11 -22 -5Q-10 -4 -3 4L-9 9L4 6L10 1L6 -1Q12 -8 24 -11Q8 -15 0 0Z", WHITE, 1, "#5a7a9a", .7);
}

// Moves every point at right angles to the line between its neighbours three places before and
// after, which smooths out small corners. The outline has to run clockwise on the screen for a
// positive distance to lead outwards. Vertical movement is foreshortened: for a distance of 10
// without a wave, a point on the side moves 10 and one at the top 5.8. An empty outline stays
// empty.
Points swell(const Points& outline, double distance, double wave) {
    // A fresh phase for each call, so two calls with the same distance give different edges.
    const double phase = jit(9);
    const size_t count = outline.size();
    Points pushed;
    for (size_t n = 0; n < count; ++n) {
        const Point a = outline[(n + count - 3) % count], b = outline[(n + 3) % count];
        const auto along = static_cast<double>(n);
        const double k =
            (distance + wave * (abs(std::sin(along * .23 + phase)) + .6 * std::sin(along * .09 + phase * 2))) /
            max(.01, dist(a, b));
        pushed.push_back(outline[n] + Point{b.y - a.y, (a.x - b.x) * .58} * k);
    }
    return pushed;
}

void sea(Box area, const Points& coast) {
    fill(rect(area), "#0d8cc6");
    WITH(clipped(rect(area)), blurred(17)) {
        // Deep water first; each shallower band then covers the inner part of the last, and the
        // blur melts them together.
        for (const auto& [reach, c] :
             {std::pair<double, Colour>{210, SEA}, {135, "#1cc4d8"}, {78, "#4fe0d8"}, {34, "#b0f5dc"}})
            fill(poly(swell(coast, reach, reach * .12)), c);
    }
    // A 400 by 300 area gets 24 ripples, each a faint dark lens with a white crest 3 units above
    // it.
    for (int ripple = 0; ripple < area.w * area.h / 5000; ++ripple) {
        const Point p = anywhere(area), reach{rnd(8, 24), 0};
        fill(lens(p - reach + Point{0, 3}, p + reach + Point{0, 3}, 4, 3), "#0878b8", .16);
        fill(lens(p - reach * .7, p + reach * .7, 1.8, 3), WHITE, rnd(.15, .6));
    }
}

void beach(const Points& coast) {
    dashed(poly(swell(coast, 46, 12)), WHITE, 2.2, "70 24 18 30 120 40", .55);
    // Kept, because a second call would wave differently and the wash, its edge and the foam would
    // come apart.
    const Points surf = swell(coast, 17, 13);
    fill(poly(surf), WHITE, .35);
    line(poly(surf), WHITE, 3.2, .9);
    fill(poly(swell(coast, 6, 8)), WHITE, .95);
    for (Point p : surf)
        fill(ell(p.x + jit(9), p.y + jit(6), rnd(1, 4), rnd(.8, 1.8)), WHITE, .8);
    fill(poly(swell(coast, -3, 5)), "#e3bd7a");
    // Dry sand builds up inland in four layers, from an opacity of .57 at 16 units to full at 28,
    // over the wet sand painted before.
    for (double in : {16, 20, 24, 28})
        fill(poly(swell(coast, -in, 6)), SAND, in / 28);
    for (Point p : swell(coast, -34, 12))
        fill(ell(p.x + jit(26), p.y + jit(12), rnd(.6, 2), .8), pick<Colour>({"#d2a060", "#fffbe6"}), .8);
}

void lawn(Box area, const Points& edge) {
    // Built once, since the layers of the edge, the clip and the test for tufts must all agree on
    // it.
    Points ragged = swell(edge, 0, 10);
    for (Point& p : ragged)
        p = p + Point{jit(3), jit(2.5)};
    // The same shape three times, each higher than the last: the soil and a dark green stay
    // visible as a rim below the grass.
    for (const auto& [drop, c] : {std::pair<double, Colour>{7, "#a9713a"}, {3.5, "#3f8a2a"}, {0, GRASS}})
        WITH(at(0, drop))
            fill(rounded(ragged), c);
    WITH(clipped(rounded(ragged))) {
        for (int patch = 0; patch < area.w * area.h / 5600; ++patch) {
            const double r = rnd(30, 110);
            spot(anywhere(area), r, r / 2, pick<Colour>({"#c4e04e", "#b0dc48", "#58ab35", "#3f9a48"}), .55);
        }
    }
    // The tries are spread over the whole area, 134 for 400 by 300, and those off the grass are
    // dropped. The density is thus the same however much of the area the lawn covers. The clip has
    // ended, so blades may stand over the edge.
    for (int clump = 0; clump < area.w * area.h / 900; ++clump) {
        const Point p = anywhere(area);
        if (!inside(p, ragged))
            continue;
        tuft(p.x, p.y, pick<Colour>({"#62ad2f", "#55a330", "#b5e055"}), rnd(4, 8));
        if (chance(.12))
            for (Point bloom : ring(p.x, p.y, 9, 5, 4, .6))
                flower(bloom.x, bloom.y, 2.3, pick<Colour>({WHITE, WHITE, "#ffe45c"}));
    }
}

} // namespace art
