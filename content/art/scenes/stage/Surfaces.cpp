/*
 * Covers areas with boards, stones, leads and shadows. A Material is a function that paints a
 * patch, and clad() makes the patch from flat corners and calls it. salvage() and upright() return
 * such functions with copies of their arguments, so the results can be kept, wrapped in one
 * another and used on several walls. The other functions, apart from breach(), which returns an
 * outline on a patch, paint straight into the picture.
 */
#include "scenes/stage/Surfaces.h"

#include "scenes/stage/Stage.h"

namespace art::scenes {

void clad(const Points& corners, const Material& material, double light) {
    // Four corners are read without a check, in the order that the box version gives: bottom left,
    // bottom right, top right, top left.
    const auto corner = [&](int i) { return View::vec(corners[i].x, corners[i].y); };
    WITH(View{}.seen())
        material(quad(corner(0), corner(1), corner(2), corner(3)).litAs(light));
}

void clad(Box b, const Material& material, double light) {
    clad({{b.x, b.bottom()}, {b.right(), b.bottom()}, {b.right(), b.y}, {b.x, b.y}}, material, light);
}

void shadeBelow(Box box, double opacity) {
    fill(rect(box), linear({{0, SHADE, opacity}, {1, SHADE, 0}}));
}

Material salvage(Colour c, double size, double length, double paintShare) {
    return [=](const Patch& p) {
        // The rows share the height evenly, so they may be taller than asked: 100 high at a size
        // of 30 gives 3 rows of 33.3. A patch lower than one row still gets one.
        const int rows = max(1., p.height() / size);
        for (int row = 0; row < rows; ++row)
            for (double u = 0, next; u < 1; u = next) {
                next = u + rnd(.6, 1.2) * length / p.width();
                // A board that would end past .92 runs on to the edge, which avoids a sliver at
                // the end and also finishes the row at exactly 1.
                next = next > .92 ? 1 : next;
                const Patch board = p.part(u, 1. * row / rows, next, (row + 1.) / rows);
                const Colour paint = pick<Colour>({TEAL, "#d06048", BONE, "#68a8b8"});
                planks(chance(paintShare) ? mix(c, paint, .6) : tone(c, jit(.08)), size * 1.2, 9000)(board);
                // Nails sit 7 from the ends, but on a board narrower than about 23 at .3 of its
                // width, so that the two pairs never cross.
                const double in = min(.3, 7 / board.width());
                fill(dots({board(in, .3), board(in, .7), board(1 - in, .3), board(1 - in, .7)}, 1.1), INK, .55);
            }
    };
}

Material upright(Material material) {
    // Swapping the patch's axes makes a material that lays its boards across run them upwards,
    // without a change to the material.
    return [=](const Patch& p) { material(p.transposed()); };
}

Path breach(const Patch& p, int boardCount) {
    Points corners;
    // One side runs from 1 to 0 and the other from 0 to 1, so the corners go round the hole in
    // order and the outline does not cross itself.
    for (const double side : {-1, 1})
        for (int board = 0; board < boardCount; ++board) {
            // A board breaks at one random reach, and the hole is widest in the middle: with 3
            // boards the limit is .5 for the middle one and about .35 for the outer two.
            const double reach = .5 * std::sqrt(std::sin(PI * (board + .5) / boardCount)) * rnd(.62, 1);
            for (const double share : steps(4))
                corners.push_back(p(.5 + side * (reach + jit(.045)), .5 + side * ((board + share) / boardCount - .5)));
        }
    return poly(corners);
}

void weather(const Path& area, Colour c, double strength) {
    grain(area, c, strength, .014, .03);
    grain(area, c, strength * .55, .3);
}

void cobbles(Box area, Colour c, double far, double near) {
    fill(rect(area), tone(c, -.45));
    // Rows go on past the lower edge by up to one near stone, so that no bare strip shows there.
    // The step comes from the size, so `far` and `near` must be above zero.
    for (double y = area.y; y < area.bottom() + near;) {
        // Stones grow towards the viewer and also look less flat: their height goes from .3 to .44
        // of their size.
        const double size = lerp(far, near, (y - area.y) / area.h), h = size * lerp(.3, .44, (y - area.y) / area.h);
        // A random start to the left staggers the joints between rows.
        for (double x = area.x - rnd(0, size); x < area.right();) {
            // The slant is zero at the centre and grows towards the sides, so the joints spread
            // out like lines in perspective.
            const double w = size * rnd(.75, 1.3), slant = (x - area.centre().x) / area.w * h * 1.3;
            const double top = y + std::sin(x / 150 + y / 90) * h * .3;
            const Colour stone = tone(mix(c, pick<Colour>({c, SAND, "#8890b8", "#c08868"}), .2), jit(.1));
            Points corners{
                {x + .6, top}, {x + w - .6, top}, {x + w + slant - .6, top + h - .6}, {x + slant + .6, top + h - .6}};
            for (Point& corner : corners)
                corner = corner + Point{jit(size * .04), jit(h * .08)};
            fill(rounded(corners, .33), tone(stone, -.14));
            // The corners are drawn a fifth of the way to a point on the top edge, so the lighter
            // face sits high on the stone and leaves a darker rim below.
            for (Point& corner : corners)
                corner = lerp(corner, Point{x + w * .35, top}, .2);
            fill(rounded(corners, .4), tone(stone, .12));
            x += w;
        }
        y += h;
    }
}

void archStones(Point centre, double rx, double ry, double thickness, Colour c) {
    // Doubling and adding one makes the count odd, so that one stone stands at the crown: radii of
    // 60 and a thickness of 20 give 5 * 2 + 1 = 11, and stone 5 is the taller keystone.
    const int count = static_cast<int>((rx + ry) * .9 / thickness) * 2 + 1;
    for (int i = 0; i < count; ++i) {
        const auto on = [&](int joint, double out) {
            const Point unit = polar(1, 180 + 180. * joint / count);
            return centre + Point{unit.x * (rx + out), unit.y * (ry + out)};
        };
        const double out = thickness * (i == count / 2 ? 1.3 : rnd(.9, 1.1));
        form(rounded({on(i, 0), on(i, out), on(i + 1, out), on(i + 1, 0)}, .14), tone(c, jit(.14) + .1),
             thickness > 12 ? 2.5 : 0, .6);
    }
}

void leading(Box box, double pitch, Colour c) {
    Path lattice;
    // The slanted lines shift sideways by .65 of the height, so they start a full height outside
    // the box on both sides to fill its corners. The clip cuts off the rest.
    for (const double x : range(box.x - box.h, box.right() + box.h, pitch))
        lattice += path("M{} {}l{} {}M{} {}l{} {}", x, box.y, box.h * .65, box.h, x, box.y, -box.h * .65, box.h);
    WITH(clipped(rect(box)))
        line(lattice, c, .5 + pitch * .035, .8);
}

void longShadows(Point light, const std::vector<Box>& feet, double opacity) {
    for (const Box foot : feet) {
        // A foot's box gives the shadow its measures: it starts in the middle of the top edge, as
        // wide as the box, and runs away from the light for the box's height, widening by half.
        const Point from{foot.centre().x, foot.y};
        shaft(from, from + polar(foot.h, bearing(light, from)), foot.w, foot.w * 1.5, SHADE, opacity);
    }
}

} // namespace art::scenes
