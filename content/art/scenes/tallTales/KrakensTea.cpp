// Four o'clock on a calm sea. The kraken pours, and two shipwrecked guests mind their manners.

#include "scenes/tallTales/Cast.h"

namespace art::scenes::tales {
namespace {

using figures::Beard, figures::Hat;

// Paints a tea party at sea from the sunset forward, sinking each group of figures into the water
// by drawing wave rows over their lower parts. The backdrop functions run first, in the order
// SCENE lists them, and the loose items follow on top. Several items are held, worn or served by
// something in the backdrop, such as the teapot in a tentacle or the pie on its plate. Those pairs
// share positions but no variable, so moving one half means editing the other by hand.
constexpr Colour WATER = "#28a8b8";

void evening() {
    fill(rect(0, 0, HALF, 330), linear({"#5880d0", "#c8a0d8", "#ffb8a8", "#ffe8a0"}));
    orb(120, 292, 34, SUN, "#ffd890");
    wisps({0, 30, HALF, 200}, 9, "#ffe0d8", .45);
    billows({{330, 280}, {450, 230}, {540, 250}, {660, 180}}, 34, "#fff0d0", "#e8a0b8", 70);
    billows({{-20, 250}, {30, 286}, {90, 316}}, 24, "#fff8d8", "#f8b0a8", 50);
    farLand({470, 280, 190, 42}, "#9878b8", "#e8b0b8");
    farBirds({50, 120, 90, 30}, 4, "#785898");
    ocean({0, 320, HALF, 440}, "#68a8d0", "#1888a8", "#ffe8d0");
    // Both formulas lead up to the row that raft paints at y 428. Wave height goes from about 24
    // to 33, then 44 there, while the share of the hazy blue falls from .7 to .375 and would reach
    // 0 at 428, leaving plain WATER.
    for (const double y : {372, 398})
        waveRow(0, HALF, y, y * .36 - 110, mix(WATER, "#78a8d8", (428 - y) / 80), 50);
    // The box runs from x 50 to 190, which centres the sparkle under the sun at x 120.
    glitter({50, 322, 140, 90});
}

void wreckedMasts() {
    shrouds({604, 100}, {556, 440}, {654, 440}, "#685070");
    spar({13, 446}, {34, 52}, 13);
    spar({630, 446}, {604, 56}, 13);
    spar({548, 128}, {650, 112}, 7);
    drape({{556, 130}, {566, 150}, {572, 168}}, {{650, 116}, {650, 160}, {650, 200}}, CREAM, 5);
    // Both strings of flags meet at 330, -10, above the top edge, so they look like one line that
    // leaves the picture and returns.
    bunting({{34, 62}, {130, 72}, {230, 50}, {310, 8}, {330, -10}});
    bunting({{330, -10}, {350, 8}, {420, 40}, {510, 66}, {604, 66}});
    // The lashings follow the bunting so that they cover the ends tied to the masts.
    lashing({33, 66}, 15);
    lashing({605, 70}, 15);
}

// Arms come before the body, so the body overlaps them, and their roots at y 420 to 430 are later
// washed over by the first wave row in raft. The last points curl the tips around places where
// theHost puts the teapot, umbrella, teacup and boat.
void host() {
    tentacle({{230, 420}, {182, 350}, {186, 270}, {192, 200}, {176, 156}, {150, 152}, {146, 174}, {158, 182}}, 50, -1);
    tentacle({{410, 420}, {456, 350}, {452, 280}, {462, 226}, {488, 204}, {506, 218}, {496, 234}}, 50, 1);
    tentacle({{190, 430}, {140, 396}, {126, 350}, {104, 328}, {70, 330}, {54, 320}, {58, 308}}, 40, -1);
    tentacle({{450, 430}, {506, 396}, {516, 348}, {540, 322}, {580, 322}, {598, 312}, {594, 298}}, 40, 1);
    put(kraken, 320, 416);
    for (const double x : {150, 490})
        ripples(x, 420, 110);
    // The stream of tea is a broad dark stroke with a thin bright one beside it. It is painted
    // before the teapot and cup are placed, so they can cover its ends, but it will not follow
    // them if they move.
    line("M106 196Q84 210 82 292", "#a85820", 5);
    line("M104 196Q83 212 81 288", "#f0b060", 1.6);
    form(ell(84, 318, 30, 5), WHITE, 1.5, .8);
    form(ell(556, 311, 34, 5), STEEL, 1.5, .8);
}

void raft() {
    waveRow(0, HALF, 428, 44, WATER, 70);
    spot(320, 560, 290, 60, "#103868", .6);
    // The raft widens towards the viewer. The first log runs from about x 150 to 490 and is 17
    // thick; at t = 1 it would run from 110 to 530, 72 lower and 21 thick.
    for (const double t : steps(5))
        spar({150 - t * 40 + jit(8), 500 + t * 72}, {490 + t * 40 + jit(8), 501 + t * 72}, 17 + t * 4, "#b88050");
    for (const double side : {-1, 1})
        rope({{320 + side * 150, 494}, {320 + side * 172, 540}, {320 + side * 186, 582}}, 5);
    spot(326, 548, 190, 26, SHADE, .6);
    roundTable({320, 444}, 180, 52, 54, "#fff4ec", ROSE);
    // These plates belong under the pie, lemon and crab in theTable. Being backdrop, they remain
    // when the crab is removed.
    for (const auto& [x, y, r] : Rows<double, double, double>{{190, 450, 30}, {390, 483, 28}, {446, 456, 28}})
        form(ell(x, y, r, r * .26), "#e0f0ff", 1.5, .6);
    pebbles({200, 440, 240, 40}, 16, PINE, 1.6);
    // This crockery is painted straight into the backdrop, so it cannot carry a difference like
    // the similar pieces in theTable.
    for (const auto& [id, x, y, size] : Rows<const char*, double, double, double>{{"candle", 208, 424, 34},
                                                                                  {"teacup", 358, 420, 26},
                                                                                  {"grapes", 440, 428, 26},
                                                                                  {"loaf", 284, 418, 30},
                                                                                  {"teacup", 208, 478, 26},
                                                                                  {"bananas", 424, 480, 26},
                                                                                  {"goblet", 484, 448, 26}})
        lumber(drawingOf(id), x, y, size);
    prop("spoon", 316, 482, 38, 80);
    // Negating side makes the two curls mirror each other. The roots at y 604 vanish under the row
    // that nearWater starts at 592.
    for (const double side : {-1, 1})
        tentacle({{320 + side * 100, 604},
                  {320 + side * 70, 540},
                  {320 + side * 84, 508},
                  {320 + side * 108, 510},
                  {320 + side * 106, 526}},
                 30, -side);
}

void guests() {
    put(sailor({.hair = "#d8d0c8", .beard = Beard::LONG, .stripes = BLUE, .girth = 1.25}, Gesture::OFFER, 50), 62, 520,
        1.5);
    put(sailor({.skin = "#b87848", .hair = INK, .hat = Hat::BANDANA, .waistcoat = TEAL}, Gesture::OFFER, 130), 580, 518,
        1.5);
    // The boats go over the sailors to hide their legs, and the short wave rows below then cover
    // the hulls. Those rows stop at x 90 and start again at 560, clear of the raft between them.
    WITH(at(52, 530, 1, -4))
        dinghy(RED);
    WITH(at(592, 530, 1, 4), mirrored())
        dinghy(BLUE);
    waveRow(0, 90, 538, 40, WATER, 50);
    waveRow(560, HALF, 538, 40, WATER, 50);
}

// Waves and floating things alternate on purpose. The barrel stands at y 706 and the next row
// begins at 690, so its bottom is under water; drawn after that row, it would seem to lie on the
// surface. The rows grow taller and change tone as they come nearer.
void nearWater() {
    waveRow(0, HALF, 592, 64, WATER);
    tentacle({{90, 690}, {56, 630}, {68, 580}, {108, 566}, {128, 592}, {110, 608}}, 52, 1);
    prop("teacup", 250, 636, 52, 12);
    waveRow(0, HALF, 636, 80, tone(WATER, -.1));
    tentacle({{540, 730}, {584, 660}, {570, 600}, {524, 586}, {502, 614}, {522, 632}}, 60, -1);
    prop("barrel", 390, 706, 74, -24);
    waveRow(0, HALF, 690, 100, tone(WATER, -.22));
    waveRow(0, HALF, 744, 124, tone(WATER, -.36));
}

// The glass sits 42 to the right of the centre line at x 320, and its chain starts on the rim at
// 390, 276. Not worn means nothing is drawn, leaving the bare eye.
void monocle(bool worn) {
    if (!worn)
        return;
    fill(ell(362, 264, 30), WHITE, .2);
    hoop(362, 264, 30, GOLD, 3.5);
    dashed("M390 276Q402 296 396 306", GOLD, 2.5, "2 3");
}

void inTheAir(Scene& scene) {
    scene.put(pennant(RED), 58, 56, 50).afloat().recoloured(200);
    scene.put("seagull", 606, 57, 44).flip().afloat().reversed();
    scene.put(flyingGull, 170, 42, 48).afloat().removed();
    scene.put(puff("#fff0e0", "#d8a8d0"), 500, 36, 72).afloat().added();
    // The two lanterns hang along the left string of flags from wreckedMasts, so a change to its
    // curve leaves them in mid-air.
    scene.put(paperLantern(ORANGE), 92, 72, 50).dangling().recoloured(110);
    scene.put(paperLantern(TEAL), 206, 58, 54).dangling().removed();
    scene.put(flyingGull, 410, 112, 42).flip().afloat().reversed();
    scene.put("sock", 556, 128, 44).dangling().recoloured(140);
    scene.put("starfish", 28, 180, 36).hanging().added();
}

void theHost(Scene& scene) {
    scene.put(topHat(NAVY, GOLD), 306, 142, 112).turn(-10).afloat().swapped(topHat(NAVY, ROSE));
    scene.put("teapot", 130, 214, 76).turn(-28).afloat().recoloured(130);
    scene.put("umbrella", 486, 232, 88).turn(8).afloat().recoloured(-130);
    scene.put("teacup", 86, 318, 46).afloat().swapped(drawingOf("tankard"));
    scene.put(sloop, 556, 310, 70).turn(5).afloat().reversed();
    scene.put("starfish", 376, 196, 34).turn(20).afloat().removed();
    scene.put(bow(TEAL), 320, 378, 64).afloat().recoloured(170);
    // The flag is inverted because the monocle belongs to the unaltered picture.
    scene.differ([](bool altered) { monocle(!altered); });
    // A second eye is laid over the kraken's face in the altered picture, 42 to the left of centre
    // to match the monocle on the right. The clip keeps it within 28 sideways and 31 up or down.
    scene.differ([](bool altered) {
        if (altered)
            WITH(clipped(ell(278, 264, 28, 31)))
                eye({278, 264}, 26, {.3, .2}, KRAKEN, .56);
    });
}

void theTable(Scene& scene) {
    scene.put(cake(ROSE, 3), 318, 468, 80).swapped(cake(ROSE, 2));
    scene.put("pie", 190, 452, 48).swapped(drawingOf("cheese"));
    scene.put("jug", 250, 420, 44).reversed();
    scene.put(cupcake("#88d8f0"), 250, 482, 38).recoloured(140);
    scene.put("kettle", 394, 422, 48).resized(.72);
    scene.put("lemon", 390, 484, 30).swapped(drawingOf("apple"));
    scene.put("crab", 452, 458, 42).removed();
    // The hat shares x 62 with the sailor in the left boat, whom guests paints beneath it.
    scene.put("strawHat", 62, 414, 62).turn(-8).afloat().swapped(drawingOf("tricorn"));
    scene.put("teacup", 540, 474, 34).afloat().removed();
    scene.put("lifebuoy", 596, 490, 40).hanging().recoloured(120);
    scene.put("teacup", 102, 476, 34).flip().afloat();
}

SCENE(4, 0, "The Kraken's Tea Party") {
    // nearWater is the last part because its rows must cover the raft's lower edge and the
    // tentacle roots.
    for (const auto part : {evening, wreckedMasts, host, raft, guests, nearWater})
        scene.paint(part);
    inTheAir(scene);
    theHost(scene);
    theTable(scene);
    scene.paint(plateEdge);

    scene.light = [] { ambience(WHITE, "#a8a0d8", {290, 340}, 720); };
    // The warm pool is centred close to the setting sun.
    scene.glow = [] {
        pool(110, 290, 240, "#ff9850", .3);
        motes({0, 380, HALF, 300}, 40);
    };
    scene.thumbnail = {90, 40, 460};
}

} // namespace
} // namespace art::scenes::tales
