/*
 * Draws ropes, pegs, bunting, floats, ladders and sailcloth, and hangs findable things from them.
 * The drawing functions paint at once, while hang(), hangBy() and dangle() add layers to a scene.
 * Those three first add the peg or cord as scenery and then hide the thing, so that the thing is
 * painted over its support. They return the new thing, so that the caller can go on adjusting it.
 */
#include "scenes/stage/Rigging.h"

#include "scenes/stage/Stage.h"

namespace art::scenes {

void twine(const Points& through, double width, Colour c) {
    // The darker line is 1.2 wider, so it shows as an edge of .6 on both sides and through the
    // gaps between the dashes.
    line(curve(through), tone(c, -.75), width + 1.2);
    dashed(curve(through), c, width, "3 1", 1, BUTT);
}

void cord(Point a, Point b, double sag, double width) {
    // Since y grows downwards, a positive sag lowers the middle point. With 0 the three points lie
    // on one straight line.
    twine({a, lerp(a, b, .5) + Point{0, sag}, b}, width);
}

void peg(double x, double y) {
    spot(x + 2, y + 3, 5, 5, SHADE, .5);
    ball(x, y, 2.8, IRON, .6);
}

void pegs(const Points& places) {
    for (const Point p : places)
        peg(p.x, p.y);
}

void pennants(const Points& through, double size) {
    const std::array<Colour, 5> colours{RED, GOLD, TEAL, LINEN, BLUE};
    const Points joints = spline(through, size * 1.05);
    // Joints are taken in pairs, so fewer than two give no pennant. A pennant fills .8 of its step
    // and leaves a gap, with its tip near the middle of its top edge.
    for (std::size_t i = 1; i < joints.size(); ++i)
        form(poly({joints[i - 1], lerp(joints[i - 1], joints[i], .8),
                   lerp(joints[i - 1], joints[i], .4) + Point{jit(3) + 2, size * 1.1}}),
             colours[i % colours.size()], 0, .5);
    // The line goes on last, to cover the top edges of the pennants.
    twine(through, 1.2);
}

void cordage(double x, double y, double length) {
    // The loops widen and deepen together: with a length of 100 their lowest points lie at 88, 94
    // and 100, so the longest ends just at the given length.
    for (const double r : {.14, .2, .26})
        rope({{x, y},
              {x - length * r, y + length * .6},
              {x, y + length * (.74 + r)},
              {x + length * r, y + length * .6},
              {x, y}},
             4.5);
    peg(x, y);
}

void floats(const Points& through, double gap) {
    rope(through, 3.4);
    for (const Point p : spline(through, gap))
        WITH(at(p.x, p.y + 2, rnd(.85, 1.1), jit(30)))
            form(rect(-8, -6, 16, 12, 5), pick<Colour>({"#d89850", "#e07848", "#e8c890"}), 2.5, .8);
}

void glassFloat(double x, double y, double r, Colour c) {
    ball(x, y, r, c);
    // The netting is drawn for a radius of 10, scaled with the ball, and clipped to its outline.
    WITH(at(x, y, r / 10), clipped(ell(0, 0, 10)))
        line("M0 -10Q-12 0 0 10Q12 0 0 -10V10M-10 -3Q0 1 10 -3M-10 4Q0 8 10 4", HEMP, .8);
}

void ladder(Point foot, Point top, double width, Colour c) {
    const Point side{width / 2, 0};
    spar(foot - side, top - side * .85, width * .16, c);
    spar(foot + side, top + side * .85, width * .16, c);
    // The step between rungs is .7 of the width, as a share of the ladder's length: 60 wide and
    // 300 long gives .14. It is divided by that length, so foot and top must not coincide.
    for (const double t : range(.08, .98, width * .7 / dist(foot, top))) {
        // Rungs reach .64 of the width to either side, past the rails at .5 or less. The crossed
        // lashings sit at .72 of that reach, about .46, over the rails.
        const Point middle = lerp(foot, top, t), reach{width * .64, jit(3)};
        spar(middle - reach, middle + reach, width * .14, tone(c, .15));
        for (const double end : {-.72, .72})
            line(path("M{} {}l6 7m0 -7l-6 7", middle.x + reach.x * end - 3, middle.y + reach.y * end - 3.5), OAK, 1.4);
    }
}

void sailcloth(const Path& outline, Point pulledFrom, Colour c, int patches) {
    const Box box = measure([&] { fill(outline, c); });
    const auto anywhere = [&] { return box.centre() + Point{jit(box.w * .4), jit(box.h * .4)}; };
    WITH(formed(outline, c, min(14., box.w * .08), 1)) {
        for (const double x : range(box.x + 14, box.right(), 34))
            dashed(path("M{} {}q10 {} -4 {}", x, box.y, box.h / 2, box.h), tone(c, -.5), .8, "4 2", .5);
        for (int patch = 0; patch < patches; ++patch)
            WITH(at(anywhere(), rnd(.7, 1.2), jit(25))) {
                fill(rect(-14, -11, 28, 22, 2), mix(c, pick({RED, TEAL, WOOD}), .45));
                dashed(rect(-14, -11, 28, 22, 2), OAK, 3, "1 4", .7, BUTT);
            }
        // Larger cloth gets more creases: a box of 200 by 115 has 4 + 315 / 45 = 11.
        for (int crease = 0; crease < 4 + (box.w + box.h) / 45; ++crease) {
            // A crease runs from near the pull through a random point and 30% beyond it, so the
            // folds fan out from where the cloth is held.
            const Point to = lerp(pulledFrom, anywhere(), 1.3), from = lerp(pulledFrom, to, rnd(0, .3));
            const double bend = jit(14), width = rnd(3, 5 + box.w * .03);
            // The pale fold lies up and to the left of the dark one and shares its bend, so the
            // pair reads as one ridge.
            fill(lens(from, to, width, bend), tone(c, -.6), .24);
            fill(lens(from - Point{3, 3}, to - Point{4, 4}, width * .6, bend), tone(c, .9), .4);
        }
        stains(box, 5, WOOD, 30, .18);
    }
}

Thing& hang(Scene& scene, const std::string& id, double x, double y, double size) {
    scene.paint([=] { peg(x, y + 1); });
    return scene.hide(id, x, y, size).hanging();
}

Thing& hangBy(Scene& scene, const std::string& id, double x, double y, double size, Point nail, Point knot) {
    // Captured by value, because the layer is painted long after this call returns. The peg
    // follows the cord to cover its end.
    scene.paint([=] {
        twine({nail, knot}, 1.6);
        peg(nail.x, nail.y);
    });
    return scene.hide(id, x, y, size).hanging();
}

Thing& dangle(Scene& scene, const std::string& id, double x, double from, double y, double size) {
    // The cord runs 6 past y, so that its end lies under the thing.
    scene.paint([=] { twine({{x, from}, {x, y + 6}}, 1.6); });
    return scene.hide(id, x, y, size).dangling();
}

} // namespace art::scenes
