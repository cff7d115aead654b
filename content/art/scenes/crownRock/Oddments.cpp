/*
 * Fills shelves with small random goods. A stock kind selects a list of drawing functions, which
 * jumble shuffles and cycles through along a run, moving and scaling the origin for each piece.
 * The pieces take no arguments and choose their own colours and sizes when called, so a repeated
 * kind still varies. Bouquet reuses one of them as its vase, and shadowed wraps any drawing for
 * later use.
 */
#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

// Each oddment stands on the origin and is about 60 high and 44 wide.

using Oddment = void (*)();

// Picks afresh on each call, so a piece whose parts must match keeps the result in a local.
Colour enamel() {
    return pick<Colour>({"#48a8b8", "#4868c0", "#c84868", "#9060b8", "#50a070", "#e8e0e8"});
}

void vase(Colour c, Colour trim) {
    const char* body = pick({"M-9 0C-26 -26 -22 -44 -7 -48L-11 -60H11L7 -48C22 -44 26 -26 9 0Z",
                             "M-12 0C-30 -18 -10 -30 -5 -38V-54L-10 -62H10L5 -54V-38C10 -30 30 -18 12 0Z",
                             "M-13 0Q-26 -40 -10 -44Q-14 -54 -3 -55Q0 -66 3 -55Q14 -54 10 -44Q26 -40 13 0Z"});
    WITH(formed(body, c, 3, .9, metal(c))) {
        line("M-24 -4H24M-24 -43H24M-24 -13Q0 -9 24 -13", trim, 2);
        dashed("M-24 -26Q0 -20 24 -26", trim, 5, "0.1 8");
    }
}

void chinaVase() {
    vase(enamel(), GILT);
}

void goldVase() {
    vase(pick({GOLD, GILT, STEEL}), enamel());
}

void salver() {
    const Colour c = pick({GILT, GOLD, STEEL});
    form(rounded(star(0, -27, 30, 25, 14)), c, 3, .8);
    fill(ell(0, -27, 18), linear({tone(c, -.4), tone(c, .6)}, {1, 1}), 1, tone(c, -.5));
    dashed(ell(0, -27, 22), tone(c, -.55), 2, "0.1 5");
}

void casket() {
    const Colour c = enamel();
    form("M-24 -20Q-22 -36 0 -36T24 -20Z", tone(c, .15), 3, .8);
    form(rect(-24, -20, 48, 18, 1), c, 3, .8);
    tube("M-24 -20H24M-24 -2H24M-15 -32V0M15 -32V0M0 -22v6", GILT, 2.6, .5);
}

void preserve() {
    const Colour c = pick<Colour>({"#d83848", "#f09828", "#88a838", "#803878", "#e8c040"});
    const double h = rnd(34, 54);
    WITH(formed(rect(-16, -h, 32, h, 8), c, 3, .8, metal(c)))
        for (int fruit = 0; fruit < 9; ++fruit)
            fill(ell(jit(12), -rnd(4, h - 8), 4.5), tone(c, .4), .6, tone(c, -.4), .6);
    form(path("M-13 {}h26l1 6l5 8l-9 -2l-5 4l-5 -4l-6 4l-4 -4l-9 2l5 -8z", -h - 5), LINEN, 2, .6);
    // The string lies at 1 - h, just where the cloth, starting at -h - 5, has dropped 6 and begins
    // to flare.
    line(path("M-14 {}h28", 1 - h), RED, 1.6);
}

void canister() {
    const Colour c = mix(enamel(), SACKING, .3);
    const double h = rnd(30, 56);
    shiny(rect(-16, -h, 32, h, 2), c, .8);
    shiny(rect(-17.5, -h - 3, 35, 8, 2), tone(c, -.2), .7);
    fill(ell(0, -h * .45, 11, 8), PAPER, .9, GILT);
    dashed(path("M-7 {}h14", -h * .45), TEXT, 2, "3 2", .7, BUTT);
}

void jelly() {
    const Colour c = pick<Colour>({"#f04868", "#78c848", ORANGE, COPPER});
    form(ell(0, -3, 26, 5), MARBLE, 1, .7);
    // The points are pairs of radius and foot height, not positions. Tiers go from the top down
    // and flutes from the outside in, so nearer ones overlap: the second tier starts at -37 and
    // hides the first one's foot at -30.
    for (const auto& [r, y] : Points{{7, -30}, {14, -18}, {21, -4}})
        for (const double k : {-.7, .7, -.26, .26})
            shiny(archway({k * r - r * .32, y - 19, r * .64, 19}), c, .4);
}

void bowls() {
    bowlStack(0, 0, 44, 2 + roll(4), pick<Colour>({"#c89058", "#68a0b8", "#e0d0b0"}));
}

void keg() {
    cask(0, 0, 44, rnd(40, 52), pick({WOOD, OAK}));
}

void parcels() {
    bale({-24, -24, 48, 24}, tone(SACKING, jit(.2)));
    bale({-16 + jit(5), -46, 32, 20}, pick<Colour>({"#a87858", "#8898a8", LINEN}));
}

void pouch() {
    grainSack(0, 0, rnd(44, 56), jit(9), tone(SACKING, jit(.25)));
}

void crock() {
    potRow(-16, 0, 30, 56);
}

void ledgers() {
    bookPile(0, 0, 50, 2 + roll(4));
}

void powderBoxes() {
    bandbox(0, 0, 44, 20, enamel());
    bandbox(jit(4), -19, 30, rnd(12, 22), enamel());
}

// A function listed twice turns up more often. PLUNDER leaves the switch and takes the list at the
// end, as would a value with no case.
std::vector<Oddment> oddmentsOf(Stock stock) {
    switch (stock) {
    case PANTRY: return {preserve, canister, bowls, preserve, crock, jelly};
    case STORES: return {keg, parcels, pouch, crock, canister};
    case TOILETTE: return {powderBoxes, casket, chinaVase, canister};
    case DESK: return {ledgers, casket, chinaVase, ledgers};
    case PLUNDER: break;
    }
    return {goldVase, salver, casket, chinaVase, goldVase};
}

} // namespace

void jumble(Stock stock, double left, double right, double y, double height) {
    std::vector<Oddment> kinds = oddmentsOf(stock);
    shuffle(kinds);
    // One piece for each .6 of the height, rounded down but at least one: 40 to 350 at height 56
    // gives 310 / 33.6, so 9. Height must be positive.
    const int count = max(1., (right - left) / (height * .6));
    // Every other one stands a little behind its neighbours.
    for (const int first : {1, 0})
        for (int i = first; i < count; i += 2) {
            // The odd places are painted first and 3 higher, so the even ones overlap them. A
            // count of 1 skips that pass and centres its piece.
            const Point foot{lerp(left, right, (i + .5) / count) + jit(3), y - first * 3};
            spot(foot + Point{4, -height * .25}, height * .5, height * .5, SHADE, .3);
            spot(foot, height * .45, height * .08, SHADE, .55);
            put(kinds[i % kinds.size()], foot.x, foot.y, height / 60 * rnd(.85, 1.08));
        }
}

void bouquet(double x, double y, double height, Colour bloom) {
    WITH(at(x, y, height / 130)) {
        // Stems start at -56, inside the neck, so the vase must follow to hide their ends, and the
        // flowers come last to spill over its rim.
        for (const double angle : range(-170, -5, 13))
            form(lens({0, -56}, Point{0, -60} + polar(rnd(50, 72), angle), 13, jit(8)), tone(YEW, jit(.3)), 0, .5);
        chinaVase();
        for (int i = 0; i < 18; ++i) {
            const Point p = Point{0, -66} + polar(rnd(8, 50), rnd(-175, -5));
            flower(p.x, p.y, rnd(6, 9), pick({bloom, bloom, tone(bloom, .6), WHITE}));
        }
    }
}

// Captures both arguments by value, so the result can be kept after this call returns. One dropped
// scope surrounds the whole drawing.
Draw shadowed(Draw draw, Point fall) {
    return [=] {
        WITH(dropped(fall.x, fall.y, 6, .5))
            draw();
    };
}

} // namespace art::scenes::fort
