/*
 * Builds timber and rope pieces from beams, tubes, slabs and lines set between points in space.
 * Nothing is kept between calls, and depth comes from drawing order: far parts first, near parts
 * over them, which is why several pieces are drawn in two halves. The balcony and the crane call
 * back into the caller so that its own drawing lands at the right moment or place. Lines hung with
 * cloth share one sag curve, sampled once for the cord and again for what hangs on it.
 */
#include "objects/parts/Parts.h"

namespace art::town {
namespace {

Vec sagging(Vec a, Vec b, double t) {
    return between(a, b, t) - up(length(b - a) * .5 * t * (1 - t));
}

void slackLine(Vec a, Vec b) {
    Vecs through;
    for (double t : steps(10))
        through.push_back(sagging(a, b, t));
    line(outline(through, false), "#6e4420", .6);
}

} // namespace

void post(double x, double y, double height, double width, Colour c) {
    beam({x, y, 0}, {x, y, height}, width, c);
}

// Legs stand only under the x1 and y1 edges, the sides in view. They end at z - 3, inside the slab
// that starts at z - 3.5, so no gap shows.
void deck(Plan plan, double z, Colour c) {
    const Plan legs = plan.grown(-3);
    for (double t : steps(2)) {
        post(legs.x1, lerp(legs.y0, legs.y1, t), z - 3, 4.5);
        post(lerp(legs.x0, legs.x1, t), legs.y1, z - 3, 4.5);
    }
    slab(plan, z - 3.5, z, painted(tone(c, -.25)), planks(c, 7));
}

void railing(const Vecs& through, double height, Colour c, double gap) {
    for (size_t n = 1; n < through.size(); ++n) {
        const Vec a = through[n - 1], b = through[n];
        // A run shorter than the gap still gets one bay. A run of 20 with gap 5.5 gives three bays
        // and four uprights, the outer two thicker.
        for (double t : steps(max(1, static_cast<int>(length(b - a) / gap))))
            tube(outline({between(a, b, t), between(a, b, t) + up(height)}, false), c, t == 0 || t == 1 ? 2.6 : 1.5,
                 .4);
        tube(outline({a + up(height), b + up(height)}, false), c, 2.4, .5);
    }
}

// The far rail, then the caller's contents, then the near rails: whatever inside draws ends up
// standing behind the front railing. It may be empty.
void balcony(Plan plan, double z, Colour c, const Draw& inside) {
    for (double x : {plan.x0 + 3, plan.x1 - 3})
        beam({x, plan.y0, z - 13}, {x, plan.y1 - 2, z - 2}, 2.4);
    slab(plan, z - 3, z, painted(tone(c, -.2)), planks(PINE, 6));
    const Vecs corners = plan.grown(-1).corners(z);
    railing({corners[0], corners[3]}, 10, c, 5.5);
    if (inside)
        inside();
    railing({corners[1], corners[2], corners[3]}, 10, c, 5.5);
}

// Steps descend as y grows, so nearer ones cover those behind. The extra .6 leaves a last rise to
// the floor: for z 10 and two steps the tops are at 7.7 and 3.8.
void stairs(double x0, double x1, double y, double z, int count, const Material& material) {
    for (double n : range(0, count))
        slab({x0, y + n * 5, x1, y + n * 5 + 5}, 0, z * (count - n) / (count + .6), material);
}

void ladder(Vec foot, Vec top, Vec halfWidth, Colour c) {
    beam(foot - halfWidth, top - halfWidth, 2.2, c);
    for (double t : range(.12, .95, 7.5 / length(top - foot)))
        beam(between(foot, top, t) - halfWidth, between(foot, top, t) + halfWidth, 1.7, c);
    beam(foot + halfWidth, top + halfWidth, 2.2, c);
}

void wheel(Vec centre, Vec axis, double radius, int spokes, Colour c) {
    WITH(across(centre, axis)) {
        for (double angle : range(12, 372, 360.0 / spokes))
            tube(segment({}, polar(radius, angle)), c, 1 + radius * .06, .4);
        tube(ell(0, 0, radius), c, 1.8 + radius * .09, .6);
        ball(0, 0, 1.2 + radius * .1, IRON, .5);
    }
}

// The load is handed the lower end of the hoisting line. Height 66 with reach {6, 22, 0}, about
// 22.8 long, puts the tip near 69.4 and the hook near 49.6.
void crane(Vec base, double height, Vec reach, const std::function<void(Vec)>& load) {
    const Vec head = base + up(height), tip = head + reach + up(length(reach) * .15), hook = tip - up(height * .3);
    for (Vec foot : {Vec{-11, 0, 0}, {0, -11, 0}})
        beam(base + foot, base + up(height * .3), 3, WOOD);
    beam(base, head + up(9), 5.5, WOOD);
    beam(base + up(height * .62), between(head, tip, .6), 3.2, WOOD);
    beam(head - reach * .22 - up(2), tip, 4.4, PINE);
    stay(head + up(9), tip);
    for (Vec foot : {Vec{11, 0, 0}, {0, 11, 0}})
        beam(base + foot, base + up(height * .3), 3, WOOD);
    stay(tip, hook, 1.2);
    ball(project(tip - up(2)), 3, IRON, .5);
    load(hook);
}

void stay(Vec a, Vec b, double width) {
    line(outline({a, b}, false), "#6e4420", width * .8);
}

void chain(Vec a, Vec b) {
    line(outline({a, b}, false), IRON, 1.2);
    dashed(outline({a, b}, false), IRON, 3, "1.600 4");
    dashed(outline({a, b}, false), STEEL, .9, "1.600 4");
}

void flagCloth(Colour c, double phase, const Draw& device) {
    // The last factor holds the cloth still at the pole, and the wave grows towards the free end.
    // Phase counts whole turns, so 0 and 1 give the same shape.
    auto ripple = [=](double t) { return (1 + 3 * t) * std::sin(t * 7 - phase * TAU) * min(1.0, t * 5); };
    Points edge;
    for (double t : steps(12))
        edge.push_back({1 + 38 * t, 1 + ripple(t)});
    edge.push_back({32, 12 + ripple(.85)});
    for (double t : steps(12))
        edge.push_back({39 - 38 * t, 23 + ripple(1 - t)});
    WITH(formed(poly(edge), c, 1.5, .7)) {
        // The device sits at about t .4, so it rides on the ripple there and tilts with its slope;
        // 2.8 is 7 * .4.
        put(device, 16, 12 + ripple(.4), 1, 9 * std::cos(2.8 - phase * TAU));
        for (double t : steps(12))
            fill(rect(38 * t, -6, 3.2, 36), SHADE, max(0.0, std::cos(t * 7 - phase * TAU)) * .22);
    }
}

void flag(Vec base, double height, Colour c, double size) {
    beam(base, base + up(height), 1.8);
    if (castingShadow())
        return;
    WITH(at(project(base + up(height)), size)) {
        flagCloth(c, .5, [=] {
            c == PITCH ? put([] { skullAndBones(); }, 0, 0, .6) : put([] { props::emblem(BONE); }, 0, 0, .24);
        });
        ball(0, -1, 2.8, GOLD, .6);
    }
}

void pennant(Vec base, double height, Colour c) {
    beam(base, base + up(height), 1.4);
    WITH(at(project(base + up(height))))
        form("M.500 0Q8 -2 13 2Q17 5 24 3Q17 10 11 7Q6 5 .500 8Z", c, 1, .5);
}

void bunting(Vec a, Vec b) {
    slackLine(a, b);
    constexpr Colour COLOURS[] = {RED, GOLD, TEAL, BONE, BLUE};
    // A line shorter than 8 gets no flags, only the cord, and the divisions by count are never
    // reached.
    const int count = static_cast<int>(length(b - a) / 8);
    for (int n = 0; n < count; ++n)
        fill(outline({sagging(a, b, (n + .1) / count), sagging(a, b, (n + .9) / count),
                      sagging(a, b, (n + .5) / count) - up(7.5)}),
             COLOURS[n % 5]);
}

void washing(Vec a, Vec b) {
    slackLine(a, b);
    const Path garments[] = {"M-4 0H4L7 4L5 6L3.500 4V11H-3.500V4L-5 6L-7 4Z", "M-4 0H4L5 12H1L0 5L-1 12H-5Z",
                             "M-1.500 0H2V7L5 9L3 11L-1.500 9Z"};
    constexpr Colour COLOURS[] = {WHITE, BLUE, RED, GOLD};
    const int count = static_cast<int>(length(b - a) / 12);
    for (int n = 0; n < count; ++n)
        WITH(wall(sagging(a, b, (n + .5) / count), sagging(a, b, (n + .7) / count), 10).decal(0, 0))
            form(garments[n % 3], COLOURS[n % 4], 1, .3);
}

void parasol(Vec foot, double height, double radius, const Material& cover) {
    beam(foot, foot + up(height), 2.2, PINE);
    fill(disc(foot + up(height), radius), tone(WOOD, -.3));
    // The extra factor bulges the cover: halfway up it is .625 of the radius wide, where a
    // straight cone would have .5.
    cover(cone(foot + up(height), radius * .72, [=](double v) { return .5 + radius * (1 - v) * (1 + .5 * v); }));
    ball(project(foot + up(height + radius * .76)), 2, PINE, .5);
}

} // namespace art::town
