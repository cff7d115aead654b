/*
 * Draws the loose things that fill a scene, from coins and sacks to flasks and fishing gear, each
 * function painting straight into the current picture. Later strokes cover earlier ones, so the
 * order of the lines runs from back to front: usually a soft shadow, then the body, then its
 * trimmings. Bodies are often set out in fixed units round their foot or centre, with up as
 * negative y, and WITH(at(...)) places, scales and turns them. Tints, sizes and angles are drawn
 * at random on the way, so a value that two strokes must share is taken once and kept. The hamper
 * and the barrow run the caller's drawing between their far and near sides.
 */
#include "scenes/stage/Goods.h"

#include "scenes/stage/Stage.h"

namespace art::scenes {
namespace {

// The dark ellipse 1.5 lower is the coin's edge, and the gold face covers the rest of it. Both use
// the same squash, taken once, or face and edge would tilt differently.
void goldPiece(Point p, double r, double light) {
    const double squash = rnd(.35, .7);
    WITH(at(p, 1, jit(28))) {
        fill(ell(0, 1.5, r, r * squash), tone(BRASS, light - .55));
        fill(ell(0, 0, r, r * squash), tone(GOLD, light + jit(.25)), 1, tone(BRASS, light - .3), .5);
    }
}

// Picks afresh on each call, so a caller that needs the same colour for several strokes must keep
// the result, as silks does.
Colour dye() {
    return pick<Colour>({"#c83860", TEAL, PLUM, "#e08030", BLUE, "#d8b040", "#58a048"});
}

// This, tin and tub share one signature and one frame, with the middle of the foot at the origin,
// so that oddments can pick among them as functions.
void parcel(double w, double h) {
    form(rect(-w / 2, -h, w, h, 2.5), chance(.6) ? tone(SACKING, jit(.3)) : mix(dye(), SACKING, .35), 2, .7);
    line(path("M{} {}V0M{} {}h{}", jit(w * .2), -h, -w / 2, -h / 2, w), pick({LINEN, OAK}), 1.2);
}

void tin(double w, double h) {
    const Colour c = mix(dye(), IRON, .25);
    // The body takes .84 of w and the lid .9, which leaves the lid jutting out by .03 of w on
    // either side.
    shiny(rect(-w * .42, -h, w * .84, h, 2), c, .7);
    shiny(rect(-w * .45, -h, w * .9, 4, 1), BRASS, .6);
    fill(ell(0, -h * .42, w * .22, h * .2), PAPER, .8);
}

void tub(double w, double h) {
    shiny(rect(-w / 2, -h, w, h, 4), tone(WOOD, jit(.2)), .7);
    line(path("M{} {}h{}M{} {}h{}", -w / 2, -h * .25, w, -w / 2, -h * .75, w), IRON, 1.8, 1, BUTT);
}

} // namespace

// Set out 100 wide and 64 high from the bottom middle of b, then stretched separately each way: a
// box of 200 by 64 doubles the widths and leaves the heights. The ears reach 76 up, so the drawing
// spills a little over the top of b.
void bale(Box b, Colour c) {
    spot(b.centre().x + 6, b.bottom() - 2, b.w * .66, 10, SHADE, .55);
    WITH(at(b.centre().x, b.bottom()), scaled(b.w / 100, b.h / 64)) {
        form("M-42 -58L-54 -76L-30 -68ZM42 -58L55 -74L30 -68Z", c, 2);
        WITH(formed("M-46 -66Q-32 -76 -18 -68Q0 -77 18 -68Q32 -75 46 -65Q56 -48 49 -32Q57 -14 47 -1Q32 5 18 0Q0 6 -18 "
                    "0Q-32 5 -47 -1Q-57 -14 -49 -32Q-56 -48 -46 -66Z",
                    c, 9, 1)) {
            // The start of each thread row wanders between -60 and -56 so that the dashes of
            // neighbouring rows don't line up in columns. At 120 long a row still crosses the
            // whole body.
            for (const double y : range(-72, 4, 4))
                dashed(path("M{} {}h120", -rnd(56, 60), y), tone(c, -.5), .7, "2 2", .35);
            // Wide faint strokes along the lines where the ropes go afterwards, so that the cloth
            // seems to dip under them.
            line("M-18 -70V4M18 -70V4M-52 -32Q0 -26 52 -32", tone(c, -.6), 11, .25);
        }
        // The middle point is moved out from 18 to 19.8, which bends the rope round the bulge.
        for (const double x : {-18, 18})
            rope({{x, -69}, {x * 1.1, -32}, {x, 1}}, 3.6);
        rope({{-50, -32}, {0, -28}, {50, -32}}, 3.6);
    }
}

// Set out 100 high from the foot, so size is the full height up to the frill and lean turns the
// sack about (x, y). The frill comes before the body, which covers its lower end, and the tie
// comes last to hide the join.
void grainSack(double x, double y, double size, double lean, Colour c) {
    spot(x + size * .08, y - 2, size * .56, size * .12, SHADE, .55);
    WITH(at(x, y, size / 100, lean)) {
        form("M-9 -78L-20 -98Q-8 -94 -2 -100Q8 -93 20 -97L9 -78Z", c, 3);
        WITH(formed("M-9 -80C-36 -68 -44 -34 -42 -12L-47 0Q0 8 46 0L42 -12C44 -36 36 -68 9 -80Z", c, 11)) {
            fill(lens({-4, -78}, {-24, -44}, 4, 4) + lens({4, -78}, {16, -50}, 4, -3) +
                     lens({-40, -12}, {-8, -6}, 3, 3),
                 tone(c, -.55), .5);
            line("M-46 -38Q0 -26 46 -38M-46 -30Q0 -18 46 -30", pick({RED, BLUE, TEAL}), 3, .45);
        }
        tube("M-11 -79Q0 -75 11 -79", OAK, 4);
    }
}

// Seen end on, in units where the radius is 50. The hoop's stroke covers 44.5 to 49.5, which
// leaves a ring of bare wood between it and the head at 39. An untapped one gets a bung instead of
// the tap.
void tun(Point centre, double r, Colour c, bool tapped) {
    spot(centre + Point{r * .15, r * .2}, r * 1.3, r * 1.2, SHADE, .6);
    WITH(at(centre, r / 50)) {
        form(ell(0, 0, 50), tone(c, -.15), 4);
        line(ell(0, 0, 47), "#62687c", 5);
        WITH(formed(ell(0, 0, 39), c, 0, 1)) {
            // Boards 16 wide from -40 reach 40 with the fifth, just past the head's radius of 39.
            // Each has a thin sliver of grain added to its outline.
            for (const double x : range(-40, 40, 16))
                fill(rect(x, -40, 16, 80) + lens({x + 7, rnd(-36, -10)}, {x + 9, rnd(0, 36)}, 1),
                     tone(c, jit(.12) + .1), 1, tone(c, -.6), 1);
            // The ring of shade is centred at (4, 5). On the upper left its inner edge is about 31
            // from the middle and shows on the head, on the lower right about 44 and so beyond it.
            // This makes the head look sunk into the rim.
            line(ell(4, 5, 43), SHADE, 11, .35);
        }
        if (tapped) {
            tube("M0 16V34M-6 13H6", BRASS, 5);
            ball(0, 22, 6, BRASS);
        } else {
            ball(0, 20, 4.5, PINE);
        }
    }
}

// Squash narrows the wheel sideways and leaves its height alone, as if it were turned away from
// us. The rim is laid over the spoke ends and the hub over their crossing, so neither needs a neat
// joint.
void cartwheel(Point centre, double r, Colour c, double squash) {
    WITH(at(centre), scaled(squash, 1)) {
        // Each tube is a whole diameter, so the six angles from 8 to 158 give twelve spokes; 188
        // would fall on 8 again.
        for (const double angle : range(8, 188, 30))
            tube(segment(polar(r * .9, angle), polar(-r * .9, angle)), c, r * .085, .8);
        tube(ell(0, 0, r * .9), c, r * .17);
        line(ell(0, 0, r), IRON, r * .06);
        form(ell(0, 0, r * .2), c, 3);
        ball(0, 0, r * .09, IRON);
    }
}

void ropeHeap(double x, double y, double width) {
    const double thick = width * .085;
    spot(x + 5, y - thick, width * .66, width * .2, SHADE, .6);
    fill(ell(x, y - width * .3, width * .4, width * .14), TAR);
    // Built from the bottom up so that each turn lies over the last. With a width of 100 the rope
    // is 8.5 thick, each turn is 6.8 higher, and the radii shrink from 48 through 45 and 42 to 39.
    for (int turn = 0; turn < 4; ++turn) {
        Points loop =
            ring(x + jit(2), y - width * .15 - turn * thick * .8, width * (.48 - turn * .03), width * .14, 12);
        // Repeating the first point closes the coil; otherwise the rope would stop one step short
        // of its start.
        loop.push_back(loop.front());
        rope(loop, thick);
    }
}

void heap(Box box, double r, Colour c) {
    // Rows run from the top down, so nearer pieces overlap those behind. They are closer together
    // than their diameter, 1.05 r between rows and 1.8 r along a row, to leave few gaps.
    for (double y = box.y + r; y < box.bottom() + r; y += r * 1.05) {
        // Gives the heap its sloping sides: a row 60 above the bottom is drawn in by 42 at either
        // end. The last row may lie below the bottom, where max keeps it from growing wider than
        // the box.
        const double inset = max(0., (box.bottom() - y) * .7);
        for (double x = box.x + inset + r * rnd(.8, 1.5); x < box.right() - inset - r * .6; x += r * 1.8)
            ball(x, y + jit(1.5), r * rnd(.9, 1.1), tone(c, jit(.18)), .6);
    }
}

// The load is drawn in the hamper's own units, 100 to the width with the origin at the foot and
// the opening near y = -56. It comes after the dark inside and before the woven front, which hides
// whatever hangs below the rim.
void hamper(double x, double y, double width, const Draw& load) {
    spot(x + 8, y, width * .66, width * .15, SHADE, .55);
    WITH(at(x, y, width / 100)) {
        fill(ell(0, -56, 48, 12), DARK_OAK, 1, WOOD, 4);
        load();
        // Odd rows shift by 8, half the spacing of 16, as in basketwork. The squared term lifts
        // the ends of a row, by 7.7 at 48 from the middle, so that the rows curve like the rim
        // above them.
        WITH(formed("M-50 -56Q0 -38 50 -56L38 -3Q0 8 -38 -3Z", OAK, 8))
            for (int row = 0; row < 8; ++row)
                for (const double across : range(-56 + row % 2 * 8, 56, 16))
                    fill(ell(across, -42 + row * 6.4 - across * across / 300, 8.6, 3.2), tone("#dca458", jit(.15)), 1,
                         OAK, .6);
        rope({{-50, -56}, {-26, -49}, {0, -47}, {26, -49}, {50, -56}}, 7, PINE);
    }
}

void barrow(double x, double y, double length, Colour paint, const Draw& load) {
    spot(x + length * .1, y - 2, length * .7, length * .11, SHADE, .6);
    // Takes fractions of the length with up as positive: for a length of 200, on(.5, .25) is 100
    // to the right of x and 50 above y.
    const auto on = [=](double across, double up) { return Point{x + across * length, y - up * length}; };
    cartwheel(on(.26, .25), length * .2, tone(WOOD, -.4));
    spar(on(-.4, .3), on(-.42, 0), length * .04, OAK);
    spar(on(-.3, .36), on(-.74, .44), length * .035, OAK);
    clad({on(-.42, .36), on(.56, .34), on(.6, .56), on(-.44, .58)}, planks(OAK, length * .07, 600), -.4);
    // The load's origin is .4 of the length above the ground, while the near side's top edge is at
    // .47 to .49. That board is drawn next and hides the foot of the load. Anything moved across
    // this line changes sides of the load.
    put(load, x, y - length * .4, length / 100);
    clad({on(-.48, .27), on(.48, .25), on(.52, .47), on(-.52, .49)}, planks(paint, length * .07, 600));
    clad({on(.48, .25), on(.56, .34), on(.6, .56), on(.52, .47)}, planks(paint, length * .07, 600), -.45);
    for (const double across : {-.46, -.16, .16, .46})
        timber(on(across, .25), on(across * 1.07, .51), length * .035, PINE);
    spar(on(.4, .26), on(-.82, .34), length * .04, WOOD);
    // The centre is as high as the radius, .22, so this wheel stands on y. The far one, at .25
    // with a radius of .2, ends .05 higher and so looks further off.
    cartwheel(on(.14, .22), length * .22, "#d05838");
}

void logPile(Box box, double r) {
    int row = 0;
    // Odd rows start one radius further in, so each log settles between two below: with r = 10 the
    // centres are at 10, 30, 50 and then 20, 40, 60. Rows are therefore 1.7 r apart instead of 2
    // r. The test is on the centre, so the top row may rise above the box.
    for (double y = box.bottom() - r; y > box.y; y -= r * 1.7, ++row)
        for (double x = box.x + r * (1 + row % 2); x < box.right() - r * .9; x += r * 2) {
            const Point p{x + jit(1.5), y + jit(1.5)};
            fill(rounded(ring(p.x, p.y, r * 1.12, r * 1.1, 7, .08)), DARK_OAK, 1, INK, .8);
            fill(rounded(ring(p.x, p.y, r * .9, r * .88, 7, .08)), tone("#d8a868", jit(.25) - .1));
            line(ell(p, r * .5) + ell(p, r * .2) + segment(p, p + polar(r * .8, rnd(0, 360))), OAK, .7, .55);
        }
}

void teaChest(const View& view, Box front, double depth, Colour c, const std::string& mark) {
    view.shadowUnder(front, depth);
    view.cuboid(front, depth, planks(c, 22, 500));
    line(rect(front.grown(-3)), BRASS, 5);
    // Dashes of almost no length become dots 9 apart, the nails in the brass edging.
    dashed(rect(front.grown(-3)), DARK_OAK, 1.8, ".1 9");
    line(rect(front), ink(c), 1);
    const Point centre = front.centre();
    // The smaller of two limits: on a front of 100 by 60 a mark of 3 characters is held by the
    // height at 21.6, one of 8 by the width at 13.75. It counts bytes. An empty mark makes the
    // second limit infinite, so the height decides.
    const double size = min(front.h * .36, front.w * 1.1 / std::ssize(mark));
    fill(letters(centre.x, centre.y + size * .36, mark, size), LINEN, .7);
}

void oddments(double x, double y, double width, double height) {
    // One stack after another from the left. It ends when 12 or less is left, and a stack near the
    // end is cut to the room that remains, so no slivers appear.
    for (double left = x; left < x + width - 12;) {
        const double across = min(rnd(20, 42), x + width - left), limit = y - height * rnd(.5, 1);
        spot(left + across * .6, y - 1, across * .8, 4, SHADE, .6);
        double w = across;
        // Each piece is narrower than the one it stands on. A piece may pass the limit by 4 at
        // most: with 20 left, a drawn height of 26 is cut to 24. Since the loop needs more than 6
        // left, the cut never makes one lower than 10.
        for (double foot = y; foot > limit + 6 && w > 12; w *= rnd(.7, .95)) {
            const double h = min(rnd(12, 26), foot - limit + 4);
            // Pieces on the ground stand straight; the ones stacked on them may tilt.
            WITH(at(left + across / 2 + jit(2), foot, 1, foot < y ? jit(4) : 0))
                pick({parcel, parcel, tin, tub})(w, h);
            foot -= h;
        }
        left += across + jit(2);
    }
}

void silks(double x, double y, double width, double height) {
    spot(x + 3, y - 1, width * .66, 5, SHADE, .6);
    // The bolts are sized by the width, so the height just decides how many there are, and the
    // last may rise above it. Each is drawn 1 taller than its step so that no gap shows over the
    // one below.
    for (double top = y; top > y - height + 4;) {
        const double h = width * rnd(.1, .16), w = width * rnd(.82, 1), left = x - w / 2 + jit(3);
        const Colour c = dye();
        top -= h;
        form(rect(left, top, w, h + 1, h / 2), c, 2, .7);
        line(path("M{} {}h{}", left + w * .5, top + h * .55, w * .5), tone(c, -.65), 1);
        dashed(path("M{} {}h{}", left + 4, top + h * .5, w * .36), GOLD, h * .3, "2 3", .7, BUTT);
    }
}

void carpetRoll(Point a, Point b, double width, Colour c) {
    const double length = dist(a, b), r = width / 2;
    // The shadow has its own frame because its offset is added before the turn; it falls down and
    // to the right whichever way the roll points.
    WITH(at(a + Point{5, 5}, 1, bearing(a, b)))
        fill(rect(0, -r, length, width, r), SHADE, .35);
    WITH(at(a, 1, bearing(a, b))) {
        WITH(formed(rect(0, -r, length, width, r * .4), c, r * .5, .8))
            for (const double x : range(12, length - 8, 28)) {
                line(path("M{} {}q-6 {} 0 {}", x, -r, r, width), GOLD, 2, .7);
                fill(poly(star(x + 12, 0, r * .6, r * .3, 4)), LINEN, .55);
            }
        // The open end at b is drawn as a circle narrowed to .45 along the roll, with two offset
        // rings that suggest the winding.
        WITH(at(length, 0), scaled(.45, 1)) {
            form(ell(0, 0, r), tone(c, .3), 0, 1);
            line(ell(1, 0, r * .66) + ell(0, 1, r * .32), tone(c, -.7), 1.5);
        }
    }
}

// The crest should run from left to right; its curve is closed by two corners at bottom. The rest
// is layered on that shape: a dim halo, the gold body, rows of coins, light and shade, then jewels
// and glints.
void hoard(const Points& crest, double bottom, double light) {
    Points outline = spline(crest, 10);
    outline.push_back({crest.back().x, bottom});
    outline.push_back({crest.front().x, bottom});
    const Box area = measure([&] { fill(poly(outline), WHITE); });
    // Three faint strokes overlap into a halo that is strongest at the crest and fades outwards.
    // The body painted next covers their lower halves.
    for (const double width : {44, 26, 12})
        line(curve(crest), "#50140c", width, .13);
    fill(poly(outline), linear({tone(BRASS, light), tone(BRASS, light - .6)}));
    const Points ridge = spline(crest, 4);
    // Each row is the ridge moved 5.5 further down, so the coins follow the shape of the pile and
    // lower ones overlap upper ones. From 170 below the ridge the plain gradient is left to show.
    for (double below = 0; below < area.h; below += 5.5) {
        // Coins grow with their y in the picture, from 6 at 380 to 7 at 570, as nearer ones
        // should. They darken on the way down: 75 below the ridge k is light - .2, and from 93 on
        // it stays at light - .32.
        const double r = 4 + (area.y + below) / 190, k = light + .3 - min(below / 150, .62);
        // i counts ridge points, with a random start and uneven steps so that the rows don't form
        // columns. It is cut to a whole index, which stays below the size of ridge.
        for (double i = rnd(0, 2); i < std::ssize(ridge); i += r * rnd(.4, .9))
            if (const Point p = ridge[static_cast<int>(i)] + Point{0, below + jit(3)}; p.y < bottom && below < 170)
                goldPiece(p, r, k);
    }
    WITH(clipped(poly(outline))) {
        // As y grows downwards, a positive slope means that the ridge falls to the right. Those
        // flanks are shaded and the others lit, as if the light came from the left. Starting at 4
        // keeps ridge[i - 4] in range.
        for (std::size_t i = 4; i < ridge.size(); i += 9)
            if (const double slope = ridge[i].y - ridge[i - 4].y; slope > 1)
                spot(ridge[i] + Point{0, 60}, 70, 70, "#701c20", .2);
            else
                spot(ridge[i] + Point{0, 12}, 50, 30, SUN, .22);
    }
    // One try for each 22 of width, ten for 220. A point too near the bottom is dropped without
    // another try, so there may be fewer jewels.
    for (int jewel = 0; jewel < area.w / 22; ++jewel)
        if (const Point p = ridge[roll(std::ssize(ridge))] + Point{0, rnd(8, 110)}; p.y < bottom - 6)
            WITH(at(p, 1, jit(50)))
                fitted(Box{}.grown(rnd(4, 8)), [c = pick({RED, GUINEA, BLUE, AMETHYST})] { props::gem(c); });
    for (int glint = 0; glint < area.w / 70; ++glint)
        if (const Point p = ridge[roll(std::ssize(ridge))] + Point{0, rnd(4, 50)}; p.y < bottom)
            sparkle(p.x, p.y, rnd(3, 7));
}

// Adding two random offsets gathers the coins towards the middle and thins them out at the sides.
// The radius follows the same rule as in hoard, taken at the top of the area, so that both kinds
// match.
void looseCoins(Box area, int count) {
    for (int i = 0; i < count; ++i)
        goldPiece(area.centre() + Point{(jit(.25) + jit(.25)) * area.w, jit(area.h / 2)}, 4 + area.y / 190, .1);
}

// Fits a drawing into a square of the given size and holds it to the middle of the bottom edge, so
// it stands on (x, y) and turns about that point. The shadow is outside the turned frame and stays
// flat.
void lumber(const Draw& draw, double x, double y, double size, double turn) {
    spot(x + size * .08, y - size * .04, size * .66, size * .16, SHADE, .6);
    WITH(at(x, y, 1, turn))
        fitted({-size / 2, -size, size, size}, draw, {.5, 1});
}

void bookPile(double x, double y, double width, int count) {
    const double thick = width * .19;
    spot(x + 6, y, width * .75, thick, SHADE, .6);
    for (int i = 0; i < count; ++i)
        WITH(at(x + jit(width * .08), y - i * thick, width / 100 * rnd(.88, 1.05), jit(2))) {
            const Colour c = mix(pick({RED, TEAL, BLUE, PLUM, LEAF}), OAK, .4);
            form("M-50 -19L-40 -30H44L50 -19Z", tone(c, .25), 0, .8);
            form(rect(-50, -19, 100, 19, 4), c, 3, .8);
            if (i % 2)
                fill(rect(-44, -15, 94, 11, 2), PAPER, 1, OAK, .6);
            else
                line("M-36 -18v17M36 -18v17M-16 -9h32", GOLD, 2.4, .8);
        }
}

void bowlStack(double x, double y, double width, int count, Colour c) {
    spot(x + 3, y - 1, width * .6, width * .14, SHADE, .5);
    // Each bowl is 14 units high but stands just 6.8 above the last, so they nest. The next bowl
    // covers most of the dark opening, which stays in full view on the top one.
    for (int i = 0; i < count; ++i)
        WITH(at(x + jit(1.5), y - i * width * .17, width / 40, jit(5))) {
            form("M-20 -14Q-18 -2 -8 0H8Q18 -2 20 -14Z", tone(c, jit(.2)), 3, .7);
            fill(ell(0, -14, 20, 4), tone(c, -.45), 1, tone(c, .5), 1.4);
        }
}

void bandbox(double x, double y, double width, double height, Colour c) {
    const double r = width / 2, top = y - height;
    spot(x + 5, y - 2, r * 1.3, r * .3, SHADE, .55);
    // The sides stop .2 r above y, and the curve between them dips by half its control height of
    // .4 r, so the lowest point is exactly y. The stripes are one line stroked as thick as the box
    // is high, whose dashes become upright bars.
    WITH(formed(path("M{} {}V{}q{} {} {} 0V{}Z", x - r, top, y - r * .2, r, r * .4, width, top), c, r * .25, .8))
        dashed(path("M{} {}h{}", x - r, y - height / 2, width), LINEN, height, "4 7", .55, BUTT);
    form(path("M{} {}v7q{} {} {} 0v-7z", x - r - 2, top, r + 2, r * .4, width + 4), tone(c, -.25), 1, .7);
    form(ell(x, top, r + 2, r * .2), tone(c, .25), 0, .7);
}

void rags(double x, double y, double width, Colour c) {
    spot(x + 3, y - 1, width * .62, width * .12, SHADE, .5);
    WITH(at(x, y, width / 100))
        for (const char* fold : {"M-52 2L-38 -14Q0 -22 40 -15L52 -1L24 0L10 8Q-20 -2 -52 2Z",
                                 "M-40 -8Q-44 -22 -26 -25Q6 -22 28 -30L42 -12Q20 -4 4 -10Q-18 -2 -40 -8Z",
                                 "M-24 -20Q-22 -34 -6 -35L22 -29L6 -20L-4 -2Q-10 -16 -24 -20Z"})
            WITH(formed(fold, c, 4, 1), turned(jit(30))) {
                dashed("M-70 -15H70", WHITE, 90, "4 10", .3, BUTT);
                dashed("M0 -70V40", tone(c, -.6), 140, "3 9", .3, BUTT);
            }
}

// The back leg and the rung come first, then the splayed front legs, and the seat last, to cover
// the tops of the legs. The darker ellipse .2 r lower is the seat's thickness.
void stool(double x, double y, double width, double height, Colour c) {
    const double r = width / 2, top = y - height;
    spot(x + 5, y - 5, r * 1.4, r * .4, SHADE, .55);
    spar({x + 2, top}, {x + 4, y - r * .4}, r * .22, tone(c, -.5));
    spar({x - r * .7, y - height * .35}, {x + r * .7, y - height * .35}, r * .15, tone(c, -.3));
    for (const double side : {-1, 1})
        spar({x + side * r * .5, top}, {x + side * r * .85, y}, r * .26, tone(c, -.15));
    form(ell(x, top + r * .2, r, r * .3), tone(c, -.4), 0);
    form(ell(x, top, r, r * .3), tone(c, .15), 1.5, .8);
}

void flaskRow(double x, double y, double width, double height) {
    // Flasks are up to .4 of the height wide and a new one starts while more than .25 is left, so
    // the last can reach .15 past the width. Steps of 2 to 2.5 radii keep them from overlapping.
    for (double left = x; left < x + width - height * .25;) {
        const double h = height * rnd(.65, 1), r = height * rnd(.12, .2), neck = height * .055;
        const Colour c = pick<Colour>({"#2f7a4e", "#8a4a20", "#5a8a38", "#7a2838", "#386888", "#b88030"});
        WITH(at(left + r, y)) {
            // The cork goes 2 down into the neck and is drawn first, so that the glass covers its
            // lower end.
            fill(rect(-neck * .8, -h - 4, neck * 1.6, 6, 1), PINE);
            fill(path("M{} 0V{}Q{} {} {} {}V{}H{}V{}Q{} {} {} {}V0Z", -r, -h * .5, -r, -h * .66, -neck, -h * .7, -h,
                      neck, -h * .7, r, -h * .66, r, -h * .5),
                 metal(c), 1, ink(c), .8);
            if (chance(.6))
                fill(rect(-r * .75, -h * .4, r * 1.5, h * .24, 1), PAPER, .8);
        }
        left += r * rnd(2, 2.5);
    }
}

void plate(Point centre, double r, Colour c) {
    spot(centre + Point{3, 3}, r * 1.25, r * 1.25, SHADE, .5);
    form(ell(centre, r), "#e8e4dc", r * .1, .7);
    dashed(ell(centre, r * .82), c, r * .16, "3 2", .8, BUTT);
    line(ell(centre, r * .6), c, .9);
    fill(rounded(star(centre.x, centre.y, r * .5, r * .1, 6)), c, .7);
}

// Hangs down from (x, y), since 90 degrees points down here. Leaves start .22 of the length below
// the top and may end near 1.05 of it. The red tie is drawn last, over the gathered stems.
void herbs(double x, double y, double length, Colour c) {
    twine({{x, y}, {x, y + length * .3}}, 1.2);
    for (int sprig = 0; sprig < 34; ++sprig) {
        const double angle = 90 + jit(24);
        const Point root = Point{x, y + length * .22} + polar(length * rnd(0, .55), angle);
        fill(lens(root, root + polar(length * .28, angle + jit(30)), length * .08), tone(c, jit(.35)), 1, tone(c, -.6),
             .4);
    }
    tube(path("M{} {}h6", x - 3, y + length * .27), RED, 3, .5);
}

void potPlant(double x, double y, double size, Colour bloom) {
    spot(x + 3, y - 1, size * .4, size * .1, SHADE, .5);
    WITH(at(x, y, size / 60)) {
        form("M-11 0L-15 -22H-17V-28H17V-22H15L11 0Z", COPPER, 4, .9);
        foliage({0, -42}, 20, LEAF, 11);
        // A bloom that tests as false gives a plant with leaves alone.
        if (bloom)
            for (const Point p : ring(0, -46, 13, 11, 6, .4))
                flower(p.x, p.y, 4.4, bloom);
    }
}

// The sheet hangs from its nail, close to (x, y), and turns about that point. The outline cuts off
// the lower right corner, as if it were curled or torn.
void notice(double x, double y, double width, double turn) {
    WITH(at(x, y, width / 40, turn)) {
        fill(rect(-17, 2, 40, 52), SHADE, .3);
        form("M-20 -2H20L19 42L11 50H-20Q-18 24 -20 -2Z", tone(PAPER, jit(.14) - .05), 2, .5);
        dashed("M-13 10H13", TEXT, 4, "4 1.5 3 1.5", .7, BUTT);
        dashed("M-14 20H14M-14 26H14M-14 32H12M-14 38H4", TEXT, 1.2, "6 2 3 2", .55);
        ball(0, 2, 2, IRON, .4);
    }
}

void hungCloth(Point a, Point b, double drop, Colour c, Colour stripe) {
    const double sway = drop * .06;
    const Points left{a, a + Point{sway + 2, drop * .5}, a + Point{sway - 2, drop}};
    const Points right{b, b + Point{sway - 2, drop * .5}, b + Point{sway + 3, drop * .94}};
    // One fold for each 19 of width, so 10 for 190, and at least 4 on a narrow cloth. Both edges
    // have three points because drape needs as many on each; the right one ends at .94 of the drop
    // to keep the hem from looking level.
    drape(left, right, c, max(4., dist(a, b) / 19));
    if (stripe)
        for (const double t : {.55, .7, .8})
            line(segment(lerp(left[1], left[2], t), lerp(right[1], right[2], t)), stripe,
                 drop * (t == .7 ? .045 : .018), .65, BUTT);
}

void cushion(double x, double y, double width, Colour c) {
    spot(x + 4, y - 3, width * .66, width * .14, SHADE, .6);
    WITH(at(x, y, width / 100)) {
        WITH(formed("M-42 -34Q0 -42 42 -34Q46 -20 52 -8Q0 10 -52 -8Q-46 -20 -42 -34Z", c, 7))
            line("M-42 -34L-14 -22M42 -34L14 -22M-50 -9L-16 -17M50 -9L16 -17", tone(c, -.5), 1.5, .6);
        dashed("M-52 -8Q0 2 52 -8", GOLD, 2.5, "3 3");
        fill(lens({-52, -9}, {-57, 6}, 7) + lens({52, -9}, {57, 6}, 7), GOLD, 1, OAK, .8);
    }
}

void lobsterPot(double x, double y, double scale) {
    WITH(at(x, y, scale)) {
        spot(4, 0, 62, 12, SHADE, .6);
        // The clip follows the same outline as the hoops below. The net is drawn as a plain
        // rectangle and cut to it, and the hoops then cover the cut edge.
        WITH(clipped("M-46 0V-30Q-44 -60 -20 -60H24Q46 -60 46 -30V0Z")) {
            fill(rect(-50, -62, 100, 64), SHADE, .45);
            netting({{-50, -70}, {50, -70}, {50, 4}, {-50, 4}}, 10, "#78b890", 0);
        }
        tube("M-46 0V-30Q-44 -60 -20 -60H24Q46 -60 46 -30V0M-8 0V-30Q-8 -60 4 -60M-46 -30H46", PINE, 3.6);
        timber({-50, -2}, {50, -2}, 8, WOOD);
    }
}

void netHeap(double x, double y, double width, Colour c) {
    spot(x + 4, y - 2, width * .66, width * .12, SHADE, .6);
    WITH(at(x, y, width / 100)) {
        for (const char* fold : {"M-36 -8Q-34 -36 -8 -38Q12 -42 22 -26Q40 -24 42 -6Z",
                                 "M-54 2Q-46 -22 -22 -20Q-4 -24 10 -12Q40 -22 54 0Q30 8 6 4Q-24 10 -54 2Z"})
            WITH(formed(fold, tone(c, -.35), 6, 70 / width))
                for (const double k : range(-100, 60, 6))
                    line(path("M{} -44q14 30 44 54M{} -44q-14 30 -44 54", k, k + 46), tone(c, .45), .7, .85);
        for (const Point p : Points{{-38, -4}, {-18, -14}, {4, -6}, {30, -6}, {8, -30}})
            WITH(at(p, 1, jit(40)))
                form(rect(-4.5, -3, 9, 6, 2.5), pick<Colour>({"#e8a050", "#e86840"}), 1.4, .5);
    }
}

// The pole's foot is at (x, y) and lean turns everything about it. The float is drawn over the
// pole, which shows again above and below it.
void marker(double x, double y, double height, Colour c, double lean) {
    WITH(at(x, y, height / 100, lean)) {
        tube("M0 0V-100", WOOD, 5);
        WITH(formed("M-6 -12Q-20 -34 -17 -62Q0 -74 17 -62Q20 -34 6 -12Z", c, 5)) {
            line("M-22 -50Q0 -42 22 -50", LINEN, 11, .92);
            line("M-22 -28Q0 -21 22 -28", LINEN, 4, .92);
        }
    }
}

} // namespace art::scenes
