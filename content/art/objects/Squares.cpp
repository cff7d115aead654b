// What lies flat on one square: the measure of the grid, the marks shown while placing, and the roads.

#include "objects/Listing.h"

namespace art::town {
namespace {

// Draws the flat pieces of the grid in two ways. The base square and the placing marks are
// diamonds given directly in picture coordinates, 145 by 72. Roads are designed as a plain square
// around the origin, and listRoad tilts that square into the diamond, lays the bed and clips the
// pattern to it. The pattern functions can therefore run past the edge, and they rely on listRoad
// having painted the ground below them.
constexpr int SQUARE_WIDTH = 145, SQUARE_HEIGHT = 72;
constexpr double HALF = SQUARE / 2;

void mark(Colour c) {
    // Inset by 2 to 4 from the picture's edge, which leaves room for half of the 3.5 wide rim.
    const Path diamond = rounded({{72.5, 2}, {141, 36}, {72.5, 70}, {4, 36}}, .08);
    fill(diamond, c, .68);
    // The pale rim is what tells a green mark from the grass.
    line(diamond, tone(c, .85), 3.5, 1);
}

/// A road is drawn from above, as a square round the origin, on a bed that just overlaps its neighbours'.
void listRoad(Library& lib, int number, Colour bed, Draw draw) {
    listPlain(lib, "r_" + to_string(number), [=] {
        const Path square = rect(-HALF - .4, -HALF - .4, SQUARE + .8, SQUARE + .8, 1.5);
        // The mapping sends x to the lower right and y to the lower left, so (x, y) lands on (x -
        // y, (x + y) / 2). The shift comes before it and therefore goes straight down on screen,
        // where the dark copy shows as the thickness of the road.
        WITH(at(0, 1.2), mapped({}, {1, .5}, {-1, .5}))
            fill(square, tone(bed, -.35));
        WITH(mapped({}, {1, .5}, {-1, .5})) {
            fill(square, bed);
            WITH(clipped(square))
                draw();
        }
    });
}

void paver(const Path& d, Colour c) {
    // Equal shifts in x and y cancel sideways once mapped: (.7, .7) becomes (0, .7), a shadow
    // directly below the stone.
    WITH(at(.7, .7))
        fill(d, tone(c, -.5));
    fill(d, linear({tone(c, .28), c, tone(c, -.06)}, {1, 1}));
}

void speckle(int count, double size, std::initializer_list<Colour> colours) {
    for (int speck = 0; speck < count; ++speck)
        fill(ell(jit(HALF), jit(HALF), size * rnd(.4, 1), size * rnd(.4, 1)), pick(colours), .8);
}

void sandPath() {
    speckle(14, 6, {"#f2d490", "#e6c078"});
    speckle(40, 1, {"#c89850", "#fff0c0"});
    for (Point step : {Point{-12, 4}, {0, -4}, {12, 4}})
        fill(ell(step, 3.2, 1.7) + ell(step.x - 4.6, step.y, 1.4), "#cfa25e");
}

void boardwalk() {
    // Planks are 7 wide and repeat every 8, which leaves a gap of 1 where the bed shows.
    for (double x : range(-HALF, HALF, 8)) {
        paver(rect(x + .3, -HALF, 7, SQUARE - .6, .8), tone("#cc9a5c", jit(.13)));
        fill(lens({x + rnd(2, 6), jit(18)}, {x + rnd(2, 6), jit(18)}, .7), OAK, .4);
        fill(dots({{x + 4, -20}, {x + 4, 20}}, .7), IRON);
    }
}

void shellPath() {
    speckle(130, 1.8, {WHITE, "#fff6e8", "#d8c4ac", "#ffc4c8"});
    for (Point p : ring(0, 0, 14, 14, 4, .4))
        WITH(at(p, .45, rnd(0, 360)))
            paver("M-3 5L-10 -3Q0 -15 10 -3L3 5Z", "#ffb0b8");
}

void cobbles() {
    // Stones have a radius of 5 but stand 9.6 apart, so they crowd each other like hand-set
    // cobbles.
    for (double x : range(-HALF + 4.8, HALF, 9.6))
        for (double y : range(-HALF + 4.8, HALF, 9.6))
            paver(rounded(ring(x + jit(.6), y + jit(.6), 5, 5, 7, .12), .45),
                  tone(pick<Colour>({"#c4c0bc", "#d0c4b0", "#b4b4bc"}), jit(.1)));
}

void herringbone() {
    // Starts two cells outside the square, so that bricks reaching in from beyond the edge are
    // there too.
    for (int a = -2; a < 9; ++a)
        for (int b = -2; b < 9; ++b) {
            // The 16 keeps the remainder positive, as a - b goes down to -10. Phase 0 starts a
            // brick along a, phase 3 one along b; phases 1 and 2 are the second cells of those
            // bricks and draw nothing. From cell (3, 3) a brick covers (3, 3) and (4, 3), and from
            // (3, 4) another covers (3, 4) and (3, 5).
            const int phase = (a - b + 16) % 4;
            if (phase == 0 || phase == 3)
                paver(rect(a * 6 - HALF + .3, b * 6 - HALF + .3, phase == 0 ? 11 : 5, phase == 0 ? 5 : 11, .7),
                      tone("#d4704a", jit(.14)));
        }
}

void flagstones() {
    speckle(60, 3, {"#6aa040", "#88b048"});
    // The five slabs tile a 48 by 48 square without gaps, four of them turning round the small
    // one. Measured from a corner, they are moved by HALF to centre them; the inset of .9 makes
    // the joints.
    for (Box slab : {Box{0, 0, 28, 19}, {28, 0, 20, 29}, {0, 19, 17, 29}, {17, 19, 11, 10}, {17, 29, 31, 19}})
        paver(rect(Box{slab.x - HALF, slab.y - HALF, slab.w, slab.h}.grown(-.9), 2.5), tone("#e0d4ba", jit(.07)));
    speckle(24, .8, {"#b8a888"});
}

void mosaic() {
    // The larger of the two distances from the centre gives square rings: a tile centred at 21 is
    // sand, one at 15 is blue.
    for (double x : range(-HALF, HALF, 6))
        for (double y : range(-HALF, HALF, 6))
            fill(rect(x + .3, y + .3, 5.4, 5.4, .6),
                 tone(max(abs(x + 3), abs(y + 3)) > 20 ? "#f0dca8" : "#2f84cc", jit(.13)));
    line(ell(0, 0, 11.5), BONE, 1.6);
    WITH(turned(45))
        fill(poly(star(0, 0, 13, 3.5, 4)), BONE);
    fill(poly(star(0, 0, 18, 4.5, 4)), GOLD, 1, "#a86a10", .6);
    fill(ell(0, 0, 2.2), RED);
}

LIBRARY("objects") {
    lib.picture("BaseSquare", SQUARE_WIDTH, SQUARE_HEIGHT, [] { fill("M72.500 0L145 36L72.500 72L0 36Z", GRASS); });
    lib.picture("greenSquare", SQUARE_WIDTH, SQUARE_HEIGHT, [] { mark("#00d878"); });
    lib.picture("redSquare", SQUARE_WIDTH, SQUARE_HEIGHT, [] { mark("#f03428"); });

    // The ground painting is aligned to the bounds of these pieces.
    for (const auto& [name, ground] : {std::pair{"g_1", "g"}, {"g_2", "w"}, {"g_4", "s"}})
        listRow(lib, name, ground, [](const Baked&) { return Point{-SQUARE_WIDTH / 2.0, -SQUARE_HEIGHT / 2.0}; });

    listRoad(lib, 1, "#ecc880", sandPath);
    listRoad(lib, 2, "#6e4624", boardwalk);
    listRoad(lib, 3, "#efe2cc", shellPath);
    listRoad(lib, 4, "#968670", cobbles);
    listRoad(lib, 5, "#d8b890", herringbone);
    listRoad(lib, 6, "#8a9058", flagstones);
    listRoad(lib, 7, "#c8c8c0", mosaic);
}

} // namespace
} // namespace art::town
