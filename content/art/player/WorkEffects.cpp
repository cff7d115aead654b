// What flies when a blow lands. Each effect is one blow in 17 pictures, which the game lays over the thing worked on.

#include "kit/Kit.h"

#include <cmath>

namespace art {
namespace {

// The time passed to blow() is frame / FRAMES, so it runs from 0 to 16/17 and never reaches 1.
constexpr int FRAMES = 17, WIDTH = 180, HEIGHT = 170;
/// The game puts the picture's bottom edge 50 below the object's anchor.
constexpr Point IMPACT{WIDTH / 2.0, HEIGHT - 50 - 22};

// One row per kind of work. The name is both the prefix of the picture names and the seed for
// their randomness.
struct Effect {
    const char* name;
    Colour dust;
    int pieces;
    /// How hard pieces are pulled down: leaves drift, stones drop.
    double weight;
    // Draws one piece around the origin; it is called once per piece and may choose a different
    // shape each time.
    Draw piece;
};

void chip() {
    form(lens({-6, 0}, {6, jit(2)}, 5), pick({PINE, BONE, WOOD}), 1, .7);
}

void pebble() {
    form(rounded(ring(0, 0, 4.5, 3.6, 5, .25), .2), tone(ROCK, jit(.25)), 1.2, .7);
}

void leaf() {
    form(lens({-7, 0}, {7, 0}, 7, .2), pick({LEAF, GRASS, GREEN}), 1, .7);
}

void nail() {
    tube("M-5 0H5M5 -2.5V2.5", STEEL, 1.8, .6);
}

void spark() {
    fill(poly(star(0, 0, 6, 2.8, 5)), GOLD, 1, ORANGE, .8);
}

void offcut() {
    form(rect(-8, -2.5, 16, 5, 1), pick({PINE, WOOD}), 1, .7);
}

void confetti() {
    fill(rect(-4, -2.5, 8, 5, 1), pick({RED, GOLD, TEAL, BONE, PLUM}), 1, INK, .4);
}

void blow(const Effect& effect, double t) {
    // Eases out: at t .5 the pieces have already covered .875 of their way.
    const double spread = 1 - (1 - t) * (1 - t) * (1 - t);
    WITH(faded(.85 * (1 - t) * (1 - t) + .02)) {
        for (const double angle : range(0, 360, 45)) {
            const Point way = polar(rnd(24, 40) * spread + 4, angle + jit(15));
            form(ell(way.x, way.y * .45 + 8 - 8 * t, rnd(7, 11) * (.5 + spread)), effect.dust, 3, 0);
        }
    }
    // Pieces stay solid until t is about .69, then fade quickly.
    WITH(faded(std::min(1.0, 3.2 * (1 - t)))) {
        for (int piece = 0; piece < effect.pieces; ++piece) {
            // Each piece gets its own slice of a fan from -160 to -20 degrees, which is upwards.
            // With 9 pieces a slice is about 15.6 degrees, so they cannot bunch together.
            const Point thrown = polar(rnd(46, 76), -160 + 140.0 * (piece + rnd()) / effect.pieces);
            WITH(at(thrown * spread + Point{0, effect.weight * t * t}, rnd(.8, 1.2), rnd(0, 360) + jit(420) * t))
                effect.piece();
        }
    }
    // The flash shows in frames 0 to 3 only. It comes after the random draws above, so leaving it
    // out does not shift them.
    if (t < .2) {
        spot(0, 0, 26, 26, SUN, .8 - 3 * t);
        fill(poly(star(0, 0, 14 + 70 * t, 5 + 12 * t, 7)), WHITE, 1 - 3.5 * t, GOLD, 1.2);
    }
}

LIBRARY("player") {
    const Effect effects[] = {
        {"choppingEffect", "#fbeccb", 9, 70, [] { chance(.75) ? chip() : leaf(); }},
        {"miningEffect", "#e4dcd4", 9, 84, [] { chance(.75) ? pebble() : spark(); }},
        {"cuttingEffect", "#d8f4b0", 12, 34, leaf},
        {"buildingEffect", BONE, 8, 66,
         [] {
             pick<Draw>({spark, nail, chip})();
         }},
        {"shipyardBuildingEffect", "#f0dcb4", 10, 76,
         [] {
             pick<Draw>({offcut, offcut, nail})();
         }},
        {"shipBuildingEffect", "#e0fbff", 18, 30, [] { chance(.8) ? confetti() : spark(); }},
    };
    // The frames of an effect share one seed, so a piece keeps its direction and shape from
    // picture to picture. The lambda copies the effect, because the table is local to this body.
    for (const Effect& effect : effects)
        for (int frame = 0; frame < FRAMES; ++frame)
            lib.picture(effect.name + ("_" + std::to_string(frame)), WIDTH, HEIGHT,
                        [=] {
                            WITH(at(IMPACT))
                                blow(effect, 1.0 * frame / FRAMES);
                        })
                .seeded(effect.name);
}

} // namespace
} // namespace art
