// Rehearsal in the mermaids' hall: a singer in a scallop, a harp, a fiddle, and a crab who thinks he is in charge.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

// Sets up an underwater concert hall in perspective, with fixed architecture and players behind a
// scatter of items that may differ between two versions. The view point here steers the chequered
// floor, while the rest is placed by plain coordinates. SCENE paints the hall, dais, garden and
// players in turn, then adds the items from the ceiling down to the pit. Columns, organ pipes and
// lamps are referred to again by number in later functions, so shifting one means looking for its
// position elsewhere.
constexpr View VIEW{{320, 210}};
constexpr Colour MARBLE = "#e8d0d8", KELP = "#289878";

void backWall() {
    clad({{-10, 380}, {650, 380}, {650, -10}, {-10, -10}}, stones("#388ca8", 30), -.1);
    stains({0, 0, HALF, 380}, 40, "#30c0a0", 44, .3);
    // The view through a window reaches 10 above and 10 below the arch, which spans y 110 to 340,
    // so the frame has no bare edge.
    for (const double x : {14, 516})
        window(
            archway({x, 110, 110, 230}),
            [=] {
                fill(rect(x, 100, 120, 250), linear({"#b0fff0", "#40c8e8", "#2090d0"}));
                farLand({x - 30, 270, 180, 80}, "#2888c0", "#38b0e0");
                seaweed(x + 80, 350, 150, "#30a8b8", 4);
                shoal({x, 140, 110, 100}, 14, "#2090c8", 11);
            },
            MARBLE, 10);
    spot(320, 220, 210, 230, "#182060", .8);
}

// Gives the y of a pipe's mouth, lowest in value at the middle, so the tallest pipe stands at x
// 320. There it is 78, and at x 188 it is about 160.
double pipeTop(double x) {
    return 78 + abs(x - 320) * .62;
}

void organ() {
    for (const double x : range(188, 460, 22)) {
        const double top = pipeTop(x);
        // Pipes are 22 apart, so the remainder by 44 alternates 0 and 22: gold at 188, pink at
        // 210, gold at 232. The cast is needed because % does not accept a double.
        const Colour c = int(x - 188) % 44 ? Colour("#f0a890") : GOLD;
        shiny(rect(x - 9.5, top, 19, 380 - top, 2), c, .8);
        fill(ell(x, top, 11, 3.6), tone(c, -.8), 1, tone(c, .5), 1.8);
        fill(archway({x - 5, top + 44, 10, 13}), tone(c, -.85));
        line(path("M{} {}q9 4 18 0", x - 9, top + 22), tone(c, -.5), 1.4);
    }
}

void column(double x) {
    spot(x + 10, 200, 44, 260, SHADE, .4);
    WITH(formed(rect(x - 15, 40, 30, 340), MARBLE, 4, 1, metal(MARBLE)))
        for (const double y : range(30, 400, 20))
            line(path("M{} {}q16 2 32 -16", x - 16, y), tone(MARBLE, -.45), 2, .6);
    form(rect(x - 23, 370, 46, 18, 5), MARBLE, 3);
    WITH(at(x, 66))
        scallop(36, "#f8b8a8");
    barnacles({x - 14, 310, 26, 56}, 14, 3);
}

void chequers() {
    // Turns a whole-number grid position into a point on the floor. Squares are 62 wide, counted
    // from the middle of the wall's foot at 320, 380, and the depth is negative because rows come
    // towards the viewer instead of going behind the wall.
    const auto corner = [](int across, int away) { return VIEW.behind({320. + across * 62, 380}, -away * 62.); };
    for (int row = 0; row < 11; ++row)
        for (int file = -6; file < 6; ++file) {
            // The sum can be negative, and then % 2 gives -1 for odd values. That still counts as
            // true, so the pattern runs unbroken across the middle.
            const Colour c = tone((row + file) % 2 ? Colour("#38a0b8") : Colour("#e8f0e0"), jit(.1));
            // Neighbouring squares ask for the same corners and therefore meet exactly, apart from
            // the slight rounding.
            fill(rounded({corner(file, row), corner(file + 1, row), corner(file + 1, row + 1), corner(file, row + 1)},
                         .04),
                 linear({tone(c, -.1), tone(c, .15)}), 1, "#306880", 1);
        }
    grain(rect(0, 380, HALF, 372), "#206888", .3, .02, .07);
    pebbles({0, 400, HALF, 340}, 50, "#c8c0d8", 3.5);
    fill(rect(0, 380, HALF, 80), linear({{0, NAVY, .55}, {1, NAVY, 0}}));
    for (int i = 0; i < 70; ++i)
        line(rounded(ring(rnd(0, HALF), rnd(420, 740), 28, 9, 6, .35)), WHITE, 1.6, rnd(.1, .35));
}

void hall() {
    backWall();
    organ();
    // This base must go under the tiles. It matches their outline colour, so the small gaps at the
    // rounded corners look like grout.
    fill(rect(0, 378, HALF, 380), "#306880");
    chequers();
    column(152);
    column(488);
    for (const double x : range(-20, HALF, 136))
        drape({{x, -16}, {x + 68, -12}, {x + 136, -16}}, {{x, 6}, {x + 68, 34}, {x + 136, 6}}, "#c04880", 4);
    // The pearls need a loop of their own after the curtains, or the next swag could cover the
    // last pearls of the one before. Their curve hangs 2 to 4 below the hem.
    for (const double x : range(-20, HALF, 136))
        for (const Point p : spline({{x, 8}, {x + 68, 38}, {x + 136, 8}}, 8))
            ball(p, 3.6, CREAM, .5);
}

void dais() {
    spot(324, 428, 190, 34, SHADE, .6);
    // The points are used as pairs of height and half width. The wide lower step comes first, and
    // the upper one, whose side ends at y 400, then stands on its top at 404.
    for (const auto& [y, r] : Points{{404, 150}, {386, 122}}) {
        shiny(path("M{} {}v14a{} 28 0 0 0 {} 0v-14Z", 320 - r, y, r, r * 2), "#d880a8", .8);
        form(ell(320, y, r, 28), "#f8e0d8", 2, .8);
        // The dash is nearly zero long, which leaves a row of dots, placed halfway down the 14
        // high side.
        dashed(path("M{} {}a{} 28 0 0 0 {} 0", 320 - r, y + 7, r, r * 2), CREAM, 4.5, "0.1 11");
    }
    WITH(at(320, 356)) {
        scallop(152, "#f888b0");
        spot(0, -60, 100, 90, SUN, .7);
    }
    spot(320, 390, 110, 16, SHADE, .5);
    // The ribs draw together towards the foot. At x = 100 a rib goes from 420 through 410 to 370.
    // The loop's limit is 101 to take in that last one.
    WITH(formed("M212 352Q230 394 320 394Q410 394 428 352Z", "#e878a8", 4))
        for (const double x : range(-100, 101, 20))
            line(path("M{} 356Q{} 386 {} 396", 320 + x, 320 + x * .9, 320 + x * .5), "#a84078", 1.3);
    form(ell(320, 352, 108, 16), "#ffe0e0", 2, .8);
    WITH(formed(rounded(ring(312, 346, 62, 17, 8)), PLUM, 5))
        dashed("M252 350Q312 368 372 350", GOLD, 2.4, "3 3");
}

// The strings go first so that the frame hides their ends. They lengthen away from the player: at
// t = .12 a string is about 44 long, at t = .56 about 100. The sine term bends their tops to
// follow the curved neck.
void harp() {
    for (const double t : range(.12, 1, .11))
        line(path("M{} {}V{}", 26 + t * 74, -88 - t * 34 + std::sin(t * TAU) * -7, -66 + t * 110), CREAM, 1.1);
    form(taper({{24, -80}, {56, -10}, {98, 56}}, 8, 20), BRASS, 3);
    tube("M24 -82Q40 -112 62 -104T104 -126", GOLD, 9);
    tube("M104 -126Q114 -40 102 56", GOLD, 8);
    form(rect(78, 52, 42, 11, 4), BRASS, 2);
}

void players() {
    for (const double x : {56, 586}) {
        spot(x, 504, 80, 18, SHADE, .6);
        // The lambda fixes the rock's arguments, since put is given a drawing that takes none.
        put([] { rock(42, 74, false, "#9890c0"); }, x, 498);
    }
    // The two players share height and size, and the second is mirrored so that both face the
    // stage. Named fields must keep the order in which the struct declares them, and those left
    // out take its defaults, as most do for the singer.
    WITH(at(62, 432, 1.05))
        mermaid({.skin = "#a86c48",
                 .hair = "#483068",
                 .tail = ROSE,
                 .bodice = GOLD,
                 .nearArm = {{{8, -38}, {42, -48}}},
                 .farArm = {{{38, -56}, {62, -70}}},
                 .instrument = harp});
    WITH(at(582, 432, 1.05), mirrored())
        mermaid({.skin = "#f8c8a0",
                 .hair = "#f070a8",
                 .tail = "#f0a030",
                 .bodice = TEAL,
                 .nearArm = {{{-10, -36}, {18, -42}}},
                 .farArm = {{{40, -48}, {64, -66}}},
                 .instrument = [] {
                     WITH(at(6, -66, 1, 86))
                         prop("fiddle", 0, 0, 74);
                     tube("M22 -40L38 -102", CREAM, 1.8, .6);
                 }});
    WITH(at(304, 338, 1.15))
        mermaid({.nearArm = {{{-34, -50}, {-54, -64}}}, .singing = true});
}

void garden() {
    for (const double x : {4, 636})
        seaweed(x, 380, 170, KELP, 3);
    for (const double x : {152, 488})
        hangingWeed({{x - 18, 68}, {x + 18, 68}}, 34, KELP);
    // The fish are the audience. They are drawn before the shells 78 below them, so the shells
    // cover their lower ends like seats.
    for (const auto& [x, c] : Rows<double, Colour>{{206, ORANGE}, {326, GREEN}, {446, GOLD}})
        put(reefFish(c, CREAM), x, x == 326 ? 590 : 578, .8, -64 + jit(10));
    for (const double x : {8, 632})
        seaweed(x, 760, 230, KELP, 6);
    for (const auto& [x, y, c] :
         Rows<double, double, Colour>{{210, 656, "#b880e0"}, {330, 668, ROSE}, {450, 656, TEAL}}) {
        spot(x, y, 70, 18, SHADE, .6);
        WITH(at(x, y))
            scallop(74, c);
    }
    reefClump(56, 676, 80, "#8890b8");
    reefClump(590, 680, 80, "#8890b8");
    // The bubbles rise from the mouths of three organ pipes: pipeTop gives about 146 at x 210 and
    // 430, and about 105 at 276. A change to that formula needs new numbers here.
    for (const Point from : Points{{210, 146}, {430, 146}, {276, 104}})
        bubbles(from, 66);
    papers({240, 544, 70, 14}, 2, 30);
}

// The note count is captured by value for drawing later. Notes stand at x -16 and 10 on a page
// that reaches 30 to either side, so two fit, while a third would land at 36. Zero gives a blank
// page.
Draw musicStand(int notes) {
    return [=] {
        tube("M0 -44V-8M-16 0L0 -10L16 0", BRASS, 4);
        form("M-30 -86H30L26 -42H-26Z", CREAM, 2);
        line("M-24 -72H24M-24 -66H24M-23 -60H23M-23 -54H23", NAVY, .6, .6);
        for (int note = 0; note < notes; ++note)
            put(quavers(1, NAVY), note * 26 - 16, -54, .55);
        tube("M-30 -42H30", BRASS, 4);
    };
}

// Crab, baton and bow are drawn around one origin, so scene.put can place, size and reverse them
// as a single figure.
void conductor() {
    prop("crab", 0, 0, 100);
    tube("M40 -62L62 -104", WHITE, 4);
    put(bow(NAVY), 0, -10, .4);
}

void overhead(Scene& scene) {
    // The threads stop at y 56, above the jellyfish put at the same x just below. Copying x and y
    // matters, because the loop variables are gone by the time a stored drawing runs.
    for (const auto& [x, y] : Points{{84, 100}, {556, 100}})
        scene.paint([=] { line(path("M{} 30V{}", x, y - 44), CREAM, 1.2); });
    scene.put("jellyfish", 84, 104, 56).afloat().recoloured(-110);
    scene.put("jellyfish", 556, 104, 56).hue(100).afloat().resized(.7);
    scene.put("starfish", 320, 70, 42).afloat().tilted(36);
    scene.put(quavers(2, GOLD), 236, 96, 38).turn(-12).afloat().swapped(quavers(1, GOLD));
    scene.put(quavers(1, "#90f8e0"), 400, 94, 38).turn(12).afloat().removed();
    scene.put("starfish", 152, 110, 32).hue(-50).hanging().added();
    scene.put("snail", 490, 150, 36).turn(-90).afloat().reversed();
    scene.put(reefFish(GOLD, NAVY), 68, 196, 52).afloat().reversed();
    scene.put("seahorse", 572, 210, 56).flip().afloat().recoloured(-80);
    scene.put("pufferfish", 56, 272, 44).afloat().resized(1.35);
    scene.put(reefFish(ROSE, WHITE), 580, 278, 44).flip().afloat().removed();
    // The mirror and the trumpet hang on the columns that hall places at x 152 and 488.
    scene.put("handMirror", 152, 200, 50).hanging().removed();
    scene.put("trumpet", 488, 196, 58).turn(70).hanging().reversed();
}

void onStage(Scene& scene) {
    // The crown shares x 304 with the singer from players, so it has to move with her.
    scene.put("crown", 304, 212, 34).turn(-12).afloat().removed();
    scene.put(quavers(1, TEAL), 372, 238, 34).afloat().recoloured(130);
    scene.put(quavers(2, PLUM), 416, 296, 32).turn(14).afloat().added();
    scene.put(quavers(2, ORANGE), 222, 250, 32).turn(-14).afloat();
    scene.put("conch", 216, 408, 44).tint(ORANGE, .25).recoloured(160);
    scene.put("pearls", 306, 412, 50).tint(TEAL, .4).lying().removed();
    scene.put("starfish", 46, 326, 24).hue(30).afloat().added();
    scene.put(bow(GOLD), 604, 328, 30).turn(20).afloat().recoloured(150);
    scene.put("shell", 172, 306, 30).afloat().recoloured(200);
    scene.put("oyster", 432, 402, 42).swapped(drawingOf("shell"));
}

void inThePit(Scene& scene) {
    scene.put(musicStand(2), 236, 528, 76).swapped(musicStand(1));
    scene.put(conductor, 318, 528, 66).reversed();
    // The octopus is placed before the drums so that they stand in front of it. The first drum
    // carries no difference, and the flip and hue of the second apply to both pictures.
    scene.put("octopus", 420, 502, 72).recoloured(70);
    scene.put("drum", 398, 528, 38);
    scene.put("drum", 438, 530, 38).hue(200).flip();
    scene.put("concertina", 40, 526, 46).turn(-10).recoloured(170);
    scene.put("comb", 604, 520, 42).turn(14).lying().added();
    scene.put("shell", 546, 524, 28).tint(PLUM, .2).removed();
}

SCENE(4, 2, "The Mermaids' Music Room") {
    // Of the backdrop parts, the players come last so that the dais and garden cannot cover them.
    for (const auto part : {hall, dais, garden, players})
        scene.paint(part);
    overhead(scene);
    onStage(scene);
    inThePit(scene);
    scene.paint(plateEdge);

    scene.light = [] {
        ambience("#f0ffff", "#6088d0", {320, 320}, 640);
        pool(320, 300, 220, WHITE);
        // The jellyfish serve as lamps: at their x positions one pool lights the ceiling and
        // another the floor, and the glow below adds a tint to match.
        for (const double x : {84, 556})
            pool(x, 90, 110, WHITE), pool(x, 380, 150, "#fff4e8", .8);
    };
    scene.glow = [] {
        // One shaft falls on the stage from above. The next two start inside the side windows and
        // mirror each other about x 320, leaning in towards the pit.
        shaft({250, -10}, {330, 440}, 60, 220, "#c0fff0", .24);
        shaft({60, 140}, {230, 560}, 80, 150, "#60e0f0", .16);
        shaft({580, 140}, {410, 560}, 80, 150, "#60e0f0", .16);
        pool(84, 70, 70, "#f890e0", .4);
        pool(556, 70, 70, "#f8c890", .4);
        motes(PICTURE, 110, "#c0fff8", 1.1);
    };
    scene.thumbnail = {140, 110, 360};
}

} // namespace
} // namespace art::scenes::tales
