// The explorers' camp by moon and firelight. They have gone to look for the jaguar, who is in their hammock.

#include "scenes/emeraldTangle/Tangle.h"

namespace art::scenes::tangle {
namespace {

constexpr View VIEW{{330, 290}};
constexpr Colour NIGHT = "#3858a0", CANVAS = "#f0dca8";
// HEARTH places the fire, its light and glow, and the kettle's x; MOON places the disc, its pool
// of light and the start of the moonbeam. Numbers typed near either point do not follow it: the
// kettle's y and the three grey marks on the moon have to be moved by hand.
constexpr Point HEARTH{318, 524}, MOON{430, 96};

// Everything here is painted from far to near: sky and moon, pale trees behind the mist, darker
// trees, then the ground and what lies on it. Each layer hides the foot of the one before, so
// moving a call forward would bare cut-off trunks or bury the litter.
void forest() {
    fill(rect(PICTURE), linear({{0, "#282870"}, {.22, "#5858b0"}, {.42, "#68a8c8"}}));
    stars({200, 0, 440, 200}, 70);
    orb(MOON.x, MOON.y, 30, "#f8f8e8", "#a8c8f8");
    fill(ell(420, 88, 6) + ell(441, 104, 8, 6) + ell(436, 82, 3), "#c0c8e0", .5);
    farTrees({0, 150, HALF, 240}, 8, 12, "#5080b8");
    mist({0, 290, HALF, 50}, 8, "#98d0e0", .4);
    WITH(silhouette(0, 1, "#4468a8")) {
        tallPalm({420, 350}, {400, 206}, 8, 56);
        tallPalm({520, 350}, {548, 220}, 7, 48);
    }
    farTrees({-20, 40, 340, 350}, 3, 24, "#305890");
    farTrees({540, 60, 120, 330}, 1, 24, "#305890");
    canopy({0, 310, HALF, 50}, 64, {VIRIDIAN, EMERALD}, {NIGHT, .5});
    // The ground's crest is a curve from y 372 through a control point at 346, so halfway along it
    // stands at .25 * 372 + .5 * 346 + .25 * 372 = 359. The undergrowth two lines below is rooted
    // between y 366 and 380 to break up this edge.
    ground("M-10 372Q320 346 650 372V760H-10Z", "#b88c58");
    stains({0, 380, HALF, 370}, 36, MOSS, 60, .5);
    undergrowth({0, 366, HALF, 14}, 18, 62, {NIGHT, .3});
    litter({0, 400, HALF, 340}, 170, OLIVE, 13, 4);
    litter({0, 400, HALF, 340}, 60, ORANGE, 11, 4);
    pebbles({0, 430, HALF, 300}, 40, ROCK, 4);
    // The three boxes of grass leave x 220 to 420 bare above y 580, which is where the hearth at
    // (318, 524) goes.
    grass({0, 390, 220, 340}, 90);
    grass({420, 390, 220, 340}, 90);
    grass({200, 580, 240, 160}, 50);
}

void trees() {
    // This trunk passes x 300 near y 90 and carries the right end of the hammock; the thick one
    // that starts at (4, 450) carries the left. The ropes in hammock() are typed to meet them, so
    // shift trunk and rope together.
    limb({{306, 370}, {312, 220}, {300, 90}, {312, -20}}, 36, 24, "#806058");
    limb({{620, 150}, {560, 128}, {490, 150}}, 22, 7);
    limb({{20, 110}, {100, 66}, {210, 56}, {260, 20}}, 28, 10);
    limb({{4, 450}, {26, 330}, {16, 160}, {30, -20}}, 84, 56);
    limb({{646, 430}, {620, 310}, {628, 150}, {610, -20}}, 78, 50);
    liana({{640, 380}, {596, 310}, {644, 250}, {604, 170}, {630, 80}}, 4, EMERALD);
    canopy({-10, -20, 360, 40}, 66, {VIRIDIAN, EMERALD}, {NIGHT, .2});
    canopy({530, -10, 120, 60}, 66, {VIRIDIAN, EMERALD}, {NIGHT, .2});
    trailers({{500, 40}, {590, 60}}, 70, VIRIDIAN);
    trailers({{10, 40}, {70, 40}}, 90, EMERALD);
    plant(MONSTERA, 20, 400, 100, EMERALD, 10);
    plant(BANANA, 640, 420, 120, LIME, -20);
    plant(FERN, 630, 500, 80, EMERALD, -20);
    plant(FERN, 0, 500, 70, LIME, 20);
    plant(FERN, 34, 270, 44, EMERALD, 30);
    plant(FERN, 240, 40, 40, EMERALD, 40);
    plant(SWORD, 492, 150, 24, VIRIDIAN, -100);
    put(dyed(bromeliad, PINK), 112, 58, .6);
    liana({{320, 30}, {370, 56}, {450, 36}, {520, 10}}, 3, VIRIDIAN);
}

// Only the far side of the cloth and its ropes are drawn here. sleeper() adds the near side later
// with the same end points, (84, 156) and (268, 154), so that the jaguar and its tail can lie
// between the two.
void hammock() {
    rope({{44, 128}, {84, 156}}, 3.5);
    rope({{300, 124}, {268, 154}}, 3.5);
    lashing({303, 124}, 28, 90, 2);
    form("M84 156Q176 170 268 154Q176 220 84 156Z", tone(RED, -.45), 0, 1);
}

void sleeper() {
    put([] { jaguar(false); }, 186, 178, .95);
    // The stripes use the sheet's own ends and differ only in how far they sag. Halfway along, a
    // curve with sag s is at 77.5 + s / 2, so they cross at 181.5, 188.5 and 195, inside a sheet
    // that reaches from 175.5 to 202.5 there.
    WITH(formed("M84 156Q176 196 268 154Q190 250 84 156Z", RED, 5, 1))
        for (const auto& [sag, c] : Rows<double, Colour>{{208, BONE}, {222, GOLD}, {235, TEAL}})
            line(path("M84 156Q182 {} 268 154", sag), c, 3);
}

// The tent is built from the back: shadow, rear pole, side wall, the lit opening with the bed
// inside, then the two door flaps, which cover the sides of the opening. The ropes and the grass
// along the foot of the wall come last.
void tent() {
    spot(250, 430, 230, 34, SHADE, .6);
    fill("M300 440L424 390L436 398L330 446Z", SHADE, .3);
    spar({356, 256}, {356, 234}, 5, BAMBOO);
    WITH(formed("M190 250Q280 268 356 252Q376 330 420 392Q360 404 306 436Z", CANVAS, 4, 1.1,
                linear({"#c8b090", "#e8b878"}))) {
        spot(310, 350, 80, 70, "#ffd870", .8);
        line("M246 260Q280 350 346 416M302 260Q330 340 384 400", "#886848", 1.2, .6);
        line("M300 424Q360 392 416 382", TEAL, 7, .8);
        for (const double x : range(210, 350, 24))
            fill(lens({x, 264}, {x + 44 + jit(10), 340 + jit(20)}, 4, 4), OAK, .14);
    }
    fill("M190 250L310 436H70Z", radial({"#ffe898", "#e09040", "#884828"}, {.5, .55}, .55));
    // The tent floor shares its front corners, (70, 436) and (310, 436), with the opening painted
    // just before. Change one and the other must follow.
    fill("M120 396H262L310 436H70Z", "#905030");
    line("M120 396L200 280L262 396", "#a86030", 1.4, .6);
    tube("M142 400l20 22M162 400l-20 22M222 400l20 22M242 400l-20 22", OAK, 3);
    form(rect(134, 388, 116, 14, 6), BLUE, 3, 1);
    form(ell(152, 385, 18, 8), BONE, 3, 1);
    drape({{190, 248}, {128, 330}, {92, 392}, {62, 436}}, {{192, 250}, {164, 330}, {110, 394}, {112, 440}}, CANVAS, 4);
    drape({{188, 250}, {218, 330}, {272, 394}, {270, 440}}, {{190, 248}, {250, 330}, {290, 392}, {316, 436}}, CANVAS,
          4);
    tube("M90 390l22 6M270 396l22 -6", TEAL, 4);
    spar({190, 256}, {190, 228}, 6, BAMBOO);
    line("M190 244L30 462M356 246L446 400", HEMP, 1.5);
    // The lantern that the scene puts at (190, 296) hangs from this cord, which ends at y 300.
    line("M190 256V300", INK, 1.2);
    grass({320, 424, 20, 10}, 4);
    grass({370, 400, 50, 8}, 6);
    // The washing line sags through a control point at (480, 272). At x 490 it is near y 250, and
    // the scene puts the bloomers at 247; the shirt and the sock are placed by eye in the same
    // way, so a new curve means new heights for all three.
    line("M356 238Q480 272 602 222", HEMP, 2);
}

void shirt(Colour stripe) {
    // The origin is at shoulder height, where the shirt meets the line. The stripes run from -50
    // to 50 although the shirt is only 80 wide, and depend on the formed() scope to end at its
    // outline.
    WITH(formed("M-22 0H-8Q0 8 8 0H22L40 24L28 32L21 22L23 62Q0 68 -23 62L-21 22L-28 32L-40 24Z", BONE, 4, 1))
        line("M-50 14H50M-50 28H50M-50 42H50M-50 56H50", stripe, 6);
    tube("M-18 -6v10M18 -6v10", PINE, 3, .6);
}

void bloomers(bool spotted) {
    WITH(formed("M-22 0H22Q36 30 28 56H6L0 24L-6 56H-28Q-36 30 -22 0Z", "#f8b0c0", 4, 1))
        if (spotted)
            fill(dots({{-14, 12}, {2, 10}, {17, 16}, {-22, 28}, {-11, 34}, {14, 32}, {24, 42}, {-20, 45}}, 4), RED);
    // A dash of length 0 leaves nothing but the line's caps, so with round caps this becomes a
    // frill of beads 6 wide, set 5.4 apart so that they just overlap.
    dashed("M-28 57H-6M6 57H28", WHITE, 6, "0 5.4");
    tube("M-16 -6v10M16 -6v10", PINE, 3, .6);
}

void helmet(Colour band) {
    form(ell(0, -6, 42, 9), CANVAS, 3, 1.2);
    WITH(formed("M-28 -9C-30 -52 30 -52 28 -9Q0 0 -28 -9Z", CANVAS, 6, 1.2))
        line("M-30 -14Q0 -5 30 -14", band, 9);
    ball(0, -42, 3.5, CANVAS);
}

void stores() {
    // The shadow takes the same box as the table and must be painted before it.
    VIEW.shadowUnder({440, 420, 180, 84}, 90);
    VIEW.table({440, 420, 180, 84}, 110, WOOD);
    VIEW.crate({14, 470, 92, 74}, 60);
    VIEW.crate({520, 520, 100, 76}, 60, "#a88858");
    cask(150, 590, 62, 74);
    prop("sack", 60, 590, 70, -6);
    prop("coil", 470, 590, 66);
    prop("shovel", 112, 562, 84, -10);
    papers({400, 520, 80, 40}, 3, 28);
}

void campfire() {
    WITH(at(HEARTH)) {
        spot(0, 4, 84, 26, "#301818", .8);
        spar({4, -10}, {-2, -122}, 5, BARK);
        // The ring of 13 stones is drawn in two passes. Those with y below 2 are behind the fire
        // and come before the logs and flames; the rest follow in a second loop. Both loops need
        // identical ring arguments and opposite tests, or a stone would be missing or drawn twice.
        for (const Point p : ring(0, 2, 52, 15, 13))
            if (p.y < 2)
                put([] { boulder(11, 13); }, p.x, p.y + 4);
        spar({-36, 8}, {24, -10}, 11, OAK);
        spar({36, 8}, {-22, -10}, 11, OAK);
        fire(-17, 2, 40);
        fire(17, 2, 44);
        fire(0, 6, 56);
        for (const Point p : ring(0, 2, 52, 15, 13))
            if (p.y >= 2)
                put([] { boulder(12, 13, tone(ROCK, -.2)); }, p.x, p.y + 8);
        spar({-66, 16}, {8, -124}, 6, BARK);
        spar({66, 16}, {-8, -124}, 6, BARK);
        // The two front legs cross at x 0, which is 66 / 74 of the way up, at y 16 - 140 * .892,
        // or about -109. The lashing sits on that crossing and the chain starts just below it.
        lashing({0, -108}, 10, 90, 2);
        chain({0, -104}, {0, -80}, 5);
    }
}

void watchingEyes() {
    for (const double side : {-1, 1})
        WITH(mirrored(side)) {
            fill("M4 2Q10 -8 20 -5Q18 6 4 2Z", "#f8ff70");
            fill(ell(12, -1.5, 1.5, 4), INK);
        }
}

void foreground() {
    spot(340, 650, 140, 18, SHADE, .6);
    limb({{236, 628}, {330, 636}, {430, 630}}, 42, 38);
    form(ell(230, 628, 13, 20), PINE, 2, 1);
    line(ell(230, 628, 8, 13) + ell(230, 628, 3, 6), OAK, 1);
    prop("fiddle", 380, 640, 84, 24);
    prop("tankard", 290, 616, 34);
    undergrowth({-10, 700, 190, 70}, 7, 120, {NIGHT, .15});
    undergrowth({480, 700, 170, 70}, 7, 120, {NIGHT, .15});
    undergrowth({200, 764, 260, 20}, 5, 80, {NIGHT, .2});
    put(dyed(toadstools, "#50e8e0"), 290, 690, .6);
    put(dyed(toadstools, "#50e8e0"), 330, 680, .34);
    put(dyed(orchid, BONE), 540, 720, 1);
}

SCENE(2, 1, "The Explorers' Camp") {
    for (const auto part : {forest, trees, hammock})
        scene.paint(part);
    // The tail goes in after the far side of the hammock and before sleeper(), so the jaguar and
    // the near cloth cover its root. The flag chooses between the two tails.
    scene.differ([](bool curled) { put([=] { jaguarTail(curled); }, 236, 166, 1); });
    for (const auto part : {sleeper, tent, stores, campfire})
        scene.paint(part);

    scene.put([] { owl(false); }, 548, 126, 56).afloat().swapped([] { owl(true); });
    scene.put([] { bat(true); }, 384, 160, 44).afloat();
    scene.put([] { bat(true); }, 462, 116, 30).turn(20).afloat();
    scene.put([] { bat(false); }, 150, 66, 42).dangling();
    scene.put([] { bat(false); }, 200, 62, 38).dangling().added();
    scene.put(dyed(treeSnake, LIME), 504, 138, 52).dangling().reversed();
    scene.put(dyed(shirt, BLUE), 420, 246, 58).turn(6).dangling().swapped(dyed(shirt, RED));
    scene.put([] { bloomers(true); }, 490, 247, 50).turn(-3).dangling().swapped([] { bloomers(false); });
    scene.put("sock", 548, 238, 38).dangling();
    scene.put("lantern", 190, 296, 48).dangling();
    scene.put(dyed(orchid, PINK), 44, 262, 52).afloat().swapped(dyed(orchid, GOLD));
    scene.put("lizard", 310, 214, 44).turn(80).afloat();
    scene.put(watchingEyes, 90, 322, 28).afloat().added();
    // A card used once, so it is drawn in place: two calls joined by a comma, the dashed border
    // lying 3 inside the 30 by 26 edge on all sides.
    scene.put([] { form(rect(0, 0, 30, 26), ORANGE, 1, .8), dashed(rect(3, 3, 24, 20), INK, 1, "3 3"); }, 318, 330, 26)
        .turn(-20)
        .afloat()
        .removed();
    scene.put("globe", 452, 413, 54).recoloured(140);
    scene.put("chart", 500, 419, 62).lying(.34);
    scene.put("candle", 518, 410, 38).removed();
    scene.put("teapot", 576, 416, 44).reversed();
    scene.put(dyed(monkey, FUR), 66, 466, 78).flip();
    scene.put(dyed(helmet, RED), 77, 402, 46).turn(10).afloat().swapped(dyed(helmet, BLUE));
    scene.put("bananas", 150, 520, 44).removed();
    scene.put("boot", 216, 474, 40).turn(-6);
    scene.put("boot", 192, 468, 40).turn(4);
    // campfire() ends its chain at HEARTH.y - 80, which is 444, so 440 hooks the kettle on. Only x
    // follows HEARTH.
    scene.put("kettle", HEARTH.x, 440, 48).dangling().reversed();
    scene.put("tomes", 486, 500, 50);
    scene.put("spyglass", 420, 570, 54).turn(14).lying();
    scene.put("pineapple", 570, 516, 52).resized(.7);
    scene.put(dyed(treeFrog, AZURE), 414, 500, 32);
    scene.put("fryingPan", 232, 574, 60).turn(70).lying(.6);
    // Painted after all the objects, so the log and the leaves along the bottom stand in front of
    // them.
    scene.paint(foreground);

    // The pools of light are centred on things drawn above: the fire, the tent's opening, the
    // table and the moon. They are typed separately, so a moved object leaves its light behind.
    scene.light = [] {
        ambience("#c8c8f0", "#8088c0", {320, 330}, 640);
        pool(HEARTH.x, HEARTH.y - 40, 300, "#ffe8b8");
        pool(190, 350, 150, "#fff0c8");
        pool(510, 370, 130, "#ffe8c0", .8);
        pool(MOON.x, MOON.y, 130, WHITE);
    };
    scene.glow = [] {
        pool(HEARTH.x, HEARTH.y - 20, 170, "#ff7820", .45);
        pool(190, 326, 70, "#ffb840", .55);
        // This pool belongs to the toadstools that foreground() puts near (290, 690).
        pool(296, 664, 56, "#30d0d0", .4);
        shaft(MOON, {200, 300}, 50, 220, "#88a8f0", .14);
        motes({280, 400, 80, 90}, 14, "#ffc050", 1.3);
        motes({20, 180, 600, 220}, 36, "#d8ff70", 1.9);
    };
    scene.thumbnail = {30, 90, 500};
}

} // namespace
} // namespace art::scenes::tangle
