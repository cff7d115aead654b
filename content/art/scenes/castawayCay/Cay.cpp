/*
 * Holds the shared drawing parts of the cay: boards and cloth, cords and ladders, sand and grass,
 * fire, wreck and reef. Surfaces go through materials, which are functions that paint a patch:
 * salvage() makes one, upright() wraps another to turn it, and cover() lays one over four corners.
 * Most of the rest draw straight away at a given point and scale their details from one size.
 * reefClump() shows how they combine, stacking coral, sponges, rock and anemones from back to
 * front.
 */
#include "scenes/castawayCay/Cay.h"

namespace art::scenes::cay {
namespace {

// Grows a branch and then two more from its tip until forks reaches 0. Pieces are gathered by
// their remaining forks, so a whole level can be drawn at one thickness; levels needs at least
// forks + 1 entries. Starting with 3 gives 1 + 2 + 4 + 8 pieces.
void branch(Point from, double angle, double length, int forks, std::vector<Path>& levels) {
    const Point to = from + polar(length, angle);
    levels[forks] += curve({from, lerp(from, to, .5) + polar(jit(length * .14), angle + 90), to});
    // Each child turns 22 to 48 degrees aside and is then pulled 15% back towards straight up: a
    // turn from -90 to -50 ends at -56.
    if (forks > 0)
        for (const double side : {-1, 1})
            branch(to, lerp(angle + side * rnd(22, 48), -90, .15), length * rnd(.6, .9), forks - 1, levels);
}

} // namespace

Material salvage(Colour c, double size, double length, double paintShare) {
    return [=](const Patch& p) {
        // Rounds down but keeps at least one row: a height of 100 with size 27 gives 3 rows, each
        // a little taller than asked for.
        const int rows = max(1., p.height() / size);
        for (int row = 0; row < rows; ++row)
            for (double u = 0, next; u < 1; u = next) {
                next = u + rnd(.6, 1.2) * length / p.width();
                // A board that would end past .92 is stretched to the edge. This avoids a sliver
                // at the end of the row and lets the loop finish at exactly 1.
                next = next > .92 ? 1 : next;
                const Patch board = p.part(u, 1. * row / rows, next, (row + 1.) / rows);
                const Colour paint = pick<Colour>({TEAL, "#d06048", BONE, "#68a8b8"});
                planks(chance(paintShare) ? mix(c, paint, .6) : tone(c, jit(.08)), size * 1.2, 9000)(board);
                // Nails sit 7 in from the ends, as a share of the board's width: .1 on a board 70
                // wide. The limit of .3 keeps the two pairs apart on very short boards.
                const double in = min(.3, 7 / board.width());
                fill(dots({board(in, .3), board(in, .7), board(1 - in, .3), board(1 - in, .7)}, 1.1), INK, .55);
            }
    };
}

// Swaps the two directions of the patch, so boards that would run across run up instead.
Material upright(Material material) {
    return [=](const Patch& p) { material(p.transposed()); };
}

// Reads corners 0 to 3 without checking, so at least four are needed, and their order decides
// which way the material runs.
void cover(const Points& corners, const Material& material, double light) {
    const auto corner = [&](int i) { return View::vec(corners[i].x, corners[i].y); };
    WITH(View{}.seen())
        material(quad(corner(0), corner(1), corner(2), corner(3)).litAs(light));
}

void sailcloth(const Path& outline, Point pulledFrom, Colour c, int patches) {
    const Box box = measure([&] { fill(outline, c); });
    // Picks a point within 40% of the size on either side of the centre, which keeps patches and
    // creases aimed away from the very edge.
    const auto anywhere = [&] { return box.centre() + Point{jit(box.w * .4), jit(box.h * .4)}; };
    WITH(formed(outline, c, min(14., box.w * .08), 1)) {
        for (const double x : range(box.x + 14, box.right(), 34))
            dashed(path("M{} {}q10 {} -4 {}", x, box.y, box.h / 2, box.h), tone(c, -.5), .8, "4 2", .5);
        for (int patch = 0; patch < patches; ++patch)
            WITH(at(anywhere(), rnd(.7, 1.2), jit(25))) {
                fill(rect(-14, -11, 28, 22, 2), mix(c, pick({RED, TEAL, WOOD}), .45));
                dashed(rect(-14, -11, 28, 22, 2), OAK, 3, "1 4", .7, BUTT);
            }
        // Larger cloths get more creases: a box of 100 by 80 gets 8. They fan out from pulledFrom,
        // the point where the cloth is held, and aim 1.3 times as far as the chosen spot.
        for (int crease = 0; crease < 4 + (box.w + box.h) / 45; ++crease) {
            const Point to = lerp(pulledFrom, anywhere(), 1.3), from = lerp(pulledFrom, to, rnd(0, .3));
            const double bend = jit(14), width = rnd(3, 5 + box.w * .03);
            fill(lens(from, to, width, bend), tone(c, -.6), .24);
            // A paler, narrower copy up and to the left gives the dark fold a lit side; it must
            // use the same bend to stay parallel.
            fill(lens(from - Point{3, 3}, to - Point{4, 4}, width * .6, bend), tone(c, .9), .4);
        }
        stains(box, 5, WOOD, 30, .18);
    }
}

// Drops the middle point by sag, so a positive value hangs down. The wider dark line goes first
// and remains visible as an edge around the dashes.
void cord(Point a, Point b, double sag, double width) {
    const Path d = curve({a, lerp(a, b, .5) + Point{0, sag}, b});
    line(d, tone(HEMP, -.75), width + 1.2);
    dashed(d, HEMP, width, "3 1", 1, BUTT);
}

void nail(double x, double y) {
    ball(x, y, 2.4, IRON, .6);
}

void ladder(Point foot, Point top, double width, Colour c) {
    const Point side{width / 2, 0};
    spar(foot - side, top - side * .85, width * .16, c);
    spar(foot + side, top + side * .85, width * .16, c);
    // The rungs are width * .7 apart, turned into a share of the ladder's length. A width of 42
    // over a length of 257 gives steps of about .11. Foot and top must not be the same point.
    for (const double t : range(.08, .98, width * .7 / dist(foot, top))) {
        const Point middle = lerp(foot, top, t), reach{width * .64, jit(3)};
        spar(middle - reach, middle + reach, width * .14, tone(c, .15));
        for (const double end : {-.72, .72})
            line(path("M{} {}l6 7m0 -7l-6 7", middle.x + reach.x * end - 3, middle.y + reach.y * end - 3.5), OAK, 1.4);
    }
}

void floats(const Points& through, double gap) {
    rope(through, 3.4);
    for (const Point p : spline(through, gap))
        WITH(at(p.x, p.y + 2, rnd(.85, 1.1), jit(30)))
            form(rect(-8, -6, 16, 12, 5), pick<Colour>({"#d89850", "#e07848", "#e8c890"}), 2.5, .8);
}

void drift(double x, double y, double width, Colour c) {
    const double w = width / 2, h = 4 + width * .07;
    const Path crest = path("M{} {}Q{} {} {} {}T{} {}", x - w, y + 2, x - w * .5, y - h * 1.3, x, y - h, x + w, y + 2);
    // The second path has no starting move: it continues from the right end of the crest and
    // returns underneath. The fill fades out downwards, so the heap blends into the sand.
    fill(crest + path("Q{} {} {} {}Z", x, y + h * 1.6, x - w, y + 2), linear({{0, tone(c, .35)}, {.65, c}, {1, c, 0}}));
    line(crest, tone(c, -.4), .8, .5);
}

void ripples(double x, double y, double width, Colour c) {
    for (const double k : {.5, .66, .85})
        dashed(path("M{} {}a{} {} 0 1 0 {} 0", x - width * k * .95, y - 3, width * k, width * k * .17, width * k * 1.9),
               c, 2.6 - k * 1.8, "30 6 12 5", 1.25 - k);
}

void duneGrass(double x, double y, double height, Colour c) {
    for (int blade = 0; blade < 13; ++blade) {
        const double lean = jit(.75);
        // Later blades are lighter, from about -.35 up to .13 in tone, so the front of the tuft
        // stands out from the back.
        const Colour green = tone(c, jit(.15) + blade * .04 - .35);
        fill(lens({x + lean * 9, y}, {x + lean * height, y - height * rnd(.6, 1) * (1 - abs(lean) * .4)},
                  2 + height * .04, -lean * height * .3),
             green, 1, tone(green, -.5), .5);
    }
}

void fire(double x, double y, double height) {
    spot(x, y - height * .3, height, height * .9, ORANGE, .45);
    // Three layers from large and dark to small and pale, each with two side flames and then the
    // middle one. The flame path is 60 tall, hence the division; a side flame at .26 reaches about
    // .69 of the middle one's height.
    for (const auto& [size, c] : Rows<double, Colour>{{1, "#f05a1c"}, {.74, "#ffa020"}, {.45, "#fff0a0"}})
        for (const double side : {-.26, .24, 0.})
            WITH(at(x + side * height * size, y, height * size * (1 - abs(side) * 1.2) / 60, side * 40),
                 mirrored(pick({-1, 1})))
                fill("M0 2C-24 0 -20 -22 -10 -32Q-9 -24 -5 -23C-9 -38 -2 -50 7 -60C4 -42 20 -34 18 -16Q16 1 0 2Z", c);
}

void farWreck(Colour c) {
    WITH(turned(-9)) {
        line("M-20 -30L-14 -128M-50 -98L22 -108M42 -30L50 -76M78 -36L122 -58", c, 4);
        line("M-14 -122L-74 -50M-14 -122L30 -32M-14 -122L112 -54", c, .9);
        fill("M-47 -97L19 -106Q24 -84 16 -66L6 -78L0 -58L-14 -74L-26 -56L-32 -72L-44 -64Q-40 -80 -47 -97Z",
             mix(c, BONE, .65));
        fill("M-92 -58L-50 -52L-48 -34L4 -30L10 -14L18 -26L26 -12L34 -31L88 -40Q80 0 50 8L-76 -12Q-90 -26 -92 -58Z",
             linear({tone(c, .2), tone(c, -.25)}));
        line("M-88 -36L2 -21M34 -22L82 -29M-82 -22L70 -10", tone(c, -.4), 1);
        fill(rect(-82, -50, 7, 8) + rect(-70, -48, 7, 8), tone(c, -.6));
    }
}

void farBirds(Box area, int count, Colour c) {
    for (int bird = 0; bird < count; ++bird)
        WITH(at(rnd(area.x, area.right()), rnd(area.y, area.bottom()), rnd(.4, .8), jit(20)))
            line("M-10 -3Q-4 -7 0 0Q4 -7 10 -3", c, 1.8, .8);
}

void hangingWeed(const Points& edge, double length, Colour c) {
    for (const Point p : spline(edge, 5)) {
        const double h = length * rnd(.25, 1);
        const Colour green = tone(c, jit(.25));
        fill(taper(spline({p, p + Point{jit(4), h * .5}, p + Point{jit(5), h}}, 5), 6.5, 1.4), green, 1,
             tone(green, -.6), .6);
    }
}

void branchCoral(double x, double y, double height, Colour c) {
    std::vector<Path> levels(4);
    // Only the middle stem forks three times, so levels[3] holds just its trunk. The lower levels
    // are drawn first and thicker, with the thin twigs over them.
    for (const double angle : {-125, -88, -55})
        branch({x, y}, angle + jit(8), height * .34, angle == -88 ? 3 : 2, levels);
    tube(levels[3] + levels[2], tone(c, -.15), 2 + height * .07, .8);
    tube(levels[1] + levels[0], c, 2 + height * .05, .8);
}

void anemone(double x, double y, double r, Colour c) {
    form(ell(x, y - r * .35, r * .5, r * .38), tone(c, -.4), 2, .7);
    // Long, darker tentacles go first and short, pale ones in front. Dividing by reach spaces the
    // short ones about 26 degrees apart instead of 17.
    for (const double reach : {1., .65})
        for (const double angle : range(-190, 15, 17 / reach)) {
            const Point root{x + std::cos(radians(angle)) * r * .3, y - r * .5},
                tip = root + polar(r * reach, angle + jit(7));
            fill(lens(root, tip, r * .24, jit(r * .3)), tone(c, .6 - reach * .6), 1, tone(c, -.5), .5);
            fill(ell(tip, r * .07), tone(c, .8));
        }
}

void tubeSponge(double x, double y, double height, Colour c) {
    // The points are used as pairs of lean and share of the height. The tallest tube comes first
    // so the shorter ones stand in front of it.
    for (const auto& [lean, share] : Points{{-6, 1}, {16, .78}, {-26, .62}, {5, .45}})
        WITH(at(x + lean * height * .006, y, height * share / 60, lean)) {
            WITH(formed("M-5 0Q-11 -30 -9 -60H9Q11 -30 5 0Z", tone(c, jit(.1)), 4, .9))
                fill(dots(ring(0, -30, 4, 20, 7, .5), 1.1), tone(c, -.6), .6);
            fill(ell(0, -60, 8.5, 3.6), tone(c, -.85), 1, tone(c, .45), 2);
        }
}

void reefClump(double x, double y, double size, Colour stone) {
    const auto bright = [] { return pick<Colour>({"#ff7080", "#ff9850", "#e078d8", "#f8c848", "#70e0b0"}); };
    spot(x, y + size * .1, size * 1.5, size * .35, SHADE, .55);
    seaweed(x + jit(size * .6), y - size * .2, size * 1.7, "#48a058", 6);
    branchCoral(x - size * .35, y - size * .35, size * 1.1, bright());
    tubeSponge(x + size * .5, y - size * .2, size * .9, bright());
    WITH(at(x, y))
        rock(size * .9, size * .55, false, stone);
    for (const Point p : Points{{-.15, -.3}, {.62, .14}, {-.7, .1}})
        anemone(x + p.x * size, y + p.y * size, size * rnd(.2, .32), bright());
    barnacles({x - size * .5, y - size * .2, size, size * .4}, size / 5, 2 + size * .025);
    pebbles({x - size * 1.2, y + size * .2, size * 2.4, size * .25}, 9, stone, size * .08);
}

void glassFloat(double x, double y, double r, Colour c) {
    ball(x, y, r, c);
    WITH(at(x, y, r / 10), clipped(ell(0, 0, 10)))
        line("M0 -10Q-12 0 0 10Q12 0 0 -10V10M-10 -3Q0 1 10 -3M-10 4Q0 8 10 4", HEMP, .8);
}

void lumber(const Draw& draw, double x, double y, double size, double turn) {
    spot(x + size * .08, y - size * .04, size * .66, size * .16, SHADE, .6);
    // Fits the drawing into a square standing on the origin, aligned to the middle of its lower
    // edge, so the turn pivots on the foot.
    WITH(at(x, y, 1, turn))
        fitted({-size / 2, -size, size, size}, draw, {.5, 1});
}

Path breach(const Patch& p, int boardCount) {
    Points corners;
    // Walks up the left side of the hole and then down the right, so the points form one closed
    // outline.
    for (const double side : {-1, 1})
        for (int board = 0; board < boardCount; ++board) {
            // One reach per board makes the break step from board to board, and the sine makes it
            // widest halfway. With 4 boards the limit is about .31 for the outer ones and .48 for
            // the inner ones.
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

} // namespace art::scenes::cay
