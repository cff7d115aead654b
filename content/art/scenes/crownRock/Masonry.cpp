/*
 * Paints stonework, glass, ivy and weapons straight onto the current canvas through shared helpers
 * such as fill, form and line. The functions keep no state between calls, so paint order holds a
 * piece together: later trims and rails cover the ends of what lies beneath. Sizes mostly follow
 * from the box, width or height passed in, while random jitter makes repeated calls differ. Where
 * a View is passed, it sets the depth.
 */
#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {

// Rows start at far and come towards the viewer, as the depth given to behind is negative and
// grows with row. The loop ends once a row starts at or below HEIGHT, so size must be positive.
void paving(const View& view, double far, double size, Colour a, Colour b) {
    fill(rect(0, far, WIDTH, HEIGHT - far), tone(b, -.6));
    const auto corner = [&](int across, int row) {
        return view.behind({view.vanishing.x + across * size, far}, -row * size * 1.15);
    };
    // Tiles are laid this many to either side of the vanishing point: a size of 48 gives 18 + 1 =
    // 19.
    const int reach = static_cast<int>(900 / size) + 1;
    for (int row = 0; corner(0, row).y < HEIGHT; ++row)
        for (int i = -reach; i < reach; ++i) {
            const Points tile{corner(i, row), corner(i + 1, row), corner(i + 1, row + 1), corner(i, row + 1)};
            if (max(tile[1].x, tile[2].x) < 0 || min(tile[0].x, tile[3].x) > WIDTH)
                continue;
            // A negative i can leave a remainder of -1, which still counts as true, so the chequer
            // stays unbroken across the middle.
            const Colour c = tone((i + row) % 2 ? a : b, jit(.09));
            fill(rounded(tile, .06), linear({tone(c, .12), tone(c, -.12)}, {.5, 1}), 1, tone(c, -.55), 1);
            line(segment(tile[0] + Point{3, 1.5}, tile[1] + Point{-3, 1.5}), tone(c, .6), 1, .5);
            const Point from = lerp(tile[0], tile[1], rnd()), to = lerp(tile[3], tile[2], rnd());
            line(poly({from, lerp(from, to, .3) + Point{jit(9), 0}, lerp(from, to, rnd(.5, 1))}, false),
                 tone(c, pick({-.5, .5})), .9, .35);
        }
    shadeBelow({0, far, WIDTH, 50}, .5);
}

// Panes are whole squares from the top left corner; the clip trims those that overrun the box.
void glazing(Box box, double size, Colour c) {
    WITH(clipped(rect(box)))
        for (const double y : range(box.y, box.bottom(), size))
            for (const double x : range(box.x, box.right(), size)) {
                fill(rect(x, y, size, size), tone("#e4ecf0", jit(.08)), 1, "#98a8c0", .8);
                fill(rounded(star(x + size / 2, y + size / 2, size * .46, size * .1, 4), .3) + ell(x, y, size * .13), c,
                     rnd(.45, .75));
            }
}

// The capital hangs down from top and the base rises from foot, both painted over the shaft's
// ends. Their units are r / 20, so a width of 28 scales them by 0.7.
void column(double x, double top, double foot, double width, Colour c, Colour trim) {
    const double r = width / 2;
    spot(x + r * .5, foot, r * 2.2, r * .5, SHADE, .55);
    fill(rect(x + r, top, r * .7, foot - top), linear({{0, SHADE, .4}, {1, SHADE, 0}}, {1, 0}));
    fill(rect(x - r, top, width, foot - top),
         linear({{0, tone(c, -.15)}, {.25, tone(c, .4)}, {.8, tone(c, -.5)}, {1, tone(c, -.3)}}, {1, 0}), 1, ink(c));
    for (const double angle : range(22, 180, 22.6))
        line(path("M{} {}V{}", x + polar(r, angle).x, top, foot), tone(c, -.6), r * .09, .4);
    WITH(at(x, foot, r / 20)) {
        form(rect(-28, -12, 56, 12, 1), c, 2, .6);
        form(rect(-26, -20, 52, 8, 4) + rect(-23, -26, 46, 6, 3), trim, 2, .6);
    }
    WITH(at(x, top, r / 20)) {
        form("M-29 6H29Q20 18 21 32H-21Q-20 18 -29 6Z", trim, 4, .6);
        for (const double off : range(-18, 19, 9))
            form(lens({off, 33}, {off * 1.2, 12}, 7), tone(trim, .2), 0, .4);
        form(rect(-32, 0, 64, 7, 1) + rect(-23, 31, 46, 5, 2), trim, 1.5, .6);
        for (const double side : {-27, 27})
            hoop(side, 12, 4, trim, 3.4);
    }
}

// In sixtieths of the height, a baluster spans 6 to 52 while the rails cover 0 to 7.2 and 50.4 to
// 60, so the rails come last to hide its ends.
void balustrade(Box box, Colour c) {
    for (const double x : range(box.x + box.h * .2, box.right(), box.h * .36))
        WITH(at(x, box.bottom(), box.h / 60))
            form("M-6 -6C-2 -10 -13 -16 -6 -29Q-1 -40 -4 -46L-6 -52H6L4 -46Q1 -40 6 -29C13 -16 2 -10 6 -6Z", c, 3, .6);
    form(rect(box.x, box.bottom() - box.h * .12, box.w, box.h * .12), c, 1.5, .7);
    form(rect(box.x - 3, box.y, box.w + 6, box.h * .16, 2), tone(c, .15), 2, .7);
}

void panelling(Box box, int count, Colour c, Colour trim) {
    form(rect(box), tone(c, -.2), 0, .8);
    // The margin stops growing at 9, reached at a height of 56.25. Neighbouring panels stand two
    // margins apart.
    const double pitch = box.w / count, margin = min(9., box.h * .16);
    for (int i = 0; i < count; ++i) {
        const Box panel = Box{box.x + i * pitch, box.y, pitch, box.h}.grown(-margin);
        line(rect(panel, 3), SHADE, 5, .3);
        form(rect(panel, 3), c, 3, .5);
        line(rect(panel.grown(-margin * .6), 4), trim, 1.5, .85);
    }
}

void moulding(double x, double y, double width, double height, Colour c) {
    shadeBelow({x, y + height, width, height * 1.3}, .45);
    form(rect(x, y, width, height, 2), c, height * .16, .8);
    for (const double bead : range(x + height * .4, x + width - 3, height * .66))
        fill(ell(bead, y + height * .6, height * .2, height * .24), tone(c, .45), 1, tone(c, -.6), .7);
    line(path("M{} {}h{}", x, y + height * .24, width), tone(c, -.5), 1);
}

void vault(Box box, Colour stone, const Draw& within) {
    const double r = box.w / 2, thick = clamp(r * .26, 12., 28.);
    WITH(clipped(archway(box))) {
        within();
        // The strokes overlap along the edge, so the shade deepens there. The extra 40 of height
        // keeps the bottom edge unshaded.
        for (const double width : {44, 28, 14})
            line(archway({box.x, box.y, box.w, box.h + 40}), SHADE, width, .16);
    }
    for (const double side : {-1, 1})
        for (const double y : range(box.y + r, box.bottom() - 4, thick * 1.2)) {
            // Random width grows outwards only, so the inner faces stay flush with the opening.
            const double w = thick * rnd(.95, 1.35), x = side < 0 ? box.x - w : box.right();
            form(rect(x, y, w, min(thick * 1.2, box.bottom() - y), 3), tone(stone, jit(.12)), 2.5, .8);
        }
    archStones({box.x + r, box.y + r}, r, r, thick, stone);
}

void puddle(double x, double y, double width, Colour sky) {
    const Path water = rounded(ring(x, y, width / 2, width * .1, 16, .35));
    spot(x, y, width * .7, width * .17, SHADE, .45);
    fill(water, linear({{0, sky, .75}, {1, sky, .15}}));
    WITH(clipped(water))
        for (int ripple = 0; ripple < 14; ++ripple) {
            const Point p{x + jit(width * .4), y + jit(width * .08)};
            fill(lens(p, p + Point{rnd(16, 50), 0}, 2), pick({WHITE, sky, SHADE}), .45);
        }
}

// A point of the stem gets a dark leaf, then a lighter one. Flowers wait for a second loop so that
// no leaf covers them; a bloom that tests false leaves them out.
void ivy(const Points& through, double spread, Colour c, Colour bloom) {
    line(curve(through), DARK_OAK, 2);
    const Points stem = spline(through, 4);
    for (const Point p : stem)
        for (const double light : {-.35, .1}) {
            const Point root = p + Point{jit(spread), jit(spread)};
            fill(lens(root, root + polar(rnd(10, 16), rnd(20, 160)), 9), tone(c, light + jit(.22)), 1, tone(c, -.7),
                 .5);
        }
    for (const Point p : stem)
        if (bloom && chance(.3))
            flower(p.x + jit(spread), p.y + jit(spread), rnd(3.5, 5.5), tone(bloom, jit(.2)));
}

void strongbox(const View& view, Box front, double depth, Colour c, Colour bands) {
    view.shadowUnder(front, depth);
    view.cuboid(front, depth, planks(c, 20, 500));
    line(path("M{} {}h{}", front.x, front.y + front.h * .3, front.w), ink(c), 2.5);
    for (const double share : {.06, .3, .7, .94}) {
        const Point top{front.x + front.w * share, front.y};
        // One open line crosses the lid from its back edge and turns down the front, so the band
        // has no join at the corner.
        tube(poly({view.behind(top, depth), top, {top.x, front.bottom()}}, false), bands, 7, .6, BUTT);
        for (const double y : range(front.y + 7, front.bottom(), 14))
            fill(ell(top.x, y, 1.5), tone(bands, .7));
    }
    form(rect(front.centre().x - 7, front.y + front.h * .3 - 7, 14, 19, 3), BRASS, 1.5, .7);
}

void shotPile(double x, double y, double r, int rows) {
    spot(x + r * .5, y - 2, r * (rows + 1.2), r * .9, SHADE, .65);
    // Row 0 is the bottom. With three rows the balls sit at -2r, 0 and 2r, then -r and r, then 0;
    // rising by 1.65 r, less than a ball's height, makes them nest.
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i)
            ball(x + (2 * i - (rows - row - 1)) * r, y - r - row * r * 1.65, r, tone("#484c64", jit(.1)));
}

void pikes(double left, double right, double y, double height, int count) {
    for (const double t : steps(count - 1))
        WITH(at(lerp(left, right, t), y, 1, jit(4))) {
            // The head adds .16 of the height above the shaft, so tips end between .96 and 1.04 of
            // it.
            const double top = -height * rnd(.8, .88);
            spar({0, 0}, {0, top}, 6, WOOD);
            form(lens({0, top + 4}, {0, top - height * .16}, 13), STEEL, 2, .8);
            form(path("M-3 {}h6l4 15h-14z", top + 2), VELVET, 1.5, .6);
        }
}

} // namespace art::scenes::fort
