// A lake deep under the island, lit only by its crystals. Somebody came by raft to survey it and pitched camp.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// Builds a cave picture in layers, from the lit water at the back to dark rock along the bottom
// edge, then hides finds among them. Small helpers such as column(), cascade() and terrace() are
// called by the larger painting functions, which SCENE runs in order. Later layers lean on earlier
// coordinates: ladders and crates need the terraces, and the hoist is lashed to columns from
// walls(). After the finds come a few tufts and crystals that overlap their feet. Lengths given as
// negative numbers make stone grow upwards.
constexpr View VIEW{{640, 200}};
constexpr Colour FLOWSTONE = "#8868c0", PALE = "#b098d8", FAR = "#4868c8";

// Two spikes that run through each other and read as one pillar. With foot = 390 the upper one
// reaches from -20 down to 311.5 and the lower, its length negative, from 390 up to 97.5. The
// lower one is a tenth wider and 2 to the right, so the pillar is not quite regular.
void column(double x, double foot, double width, Colour c) {
    dripstone({x, -20}, width, foot * .85, c);
    dripstone({x + 2, foot}, width * 1.1, -foot * .75, c);
}

void depths() {
    fill(rect(0, 0, WIDTH, 360), radial({"#a0f0f8", "#4878d8", "#302078"}, {.5, .7}, .6));
    for (const double x : {452, 530, 760, 846})
        column(x + jit(10), 330, rnd(44, 70), mix(FAR, AQUA, .25));
    fringe({{300, -10}, {640, -4}, {980, -10}}, 190, FAR);
    shards({420, 322, 460, 8}, 30, 34, mix(AQUA, FAR, .4));
    // These spikes stand up from about y 330. The water is drawn next, from 326 down, and hides
    // their bases, which makes a shoreline.
    fringe({{300, 334}, {640, 330}, {980, 334}}, -70, mix(FAR, AQUA, .15));
    ocean({0, 326, WIDTH, 430}, "#48c8e8", "#2040a8", "#c8ffff");
    // The mask lets the reflections through fully at first, then fades them out towards the foot
    // of its box. The three colours and places answer the great crystals in heart(), so a change
    // there should be repeated here.
    WITH(masked([] { fill(rect(300, 380, 700, 360), linear({{.3, WHITE}, {1, WHITE, 0}})); }))
        for (const auto& [x, c] : Rows<double, Colour>{{540, ROSE_QUARTZ}, {760, AMETHYST}, {640, AQUA}})
            glitter({x - 70, 380, 140, 360}, c);
}

void walls() {
    strata({{-60, -60}, {480, -60}, {440, 60}, {370, 140}, {350, 260}, {400, 380}, {330, 440}, {-60, 460}},
           tone(FLOWSTONE, -.3), 46);
    strata({{1340, -60}, {820, -60}, {870, 60}, {930, 150}, {940, 270}, {900, 370}, {960, 440}, {1340, 460}},
           tone(FLOWSTONE, -.3), 46);
    // The columns stand on the inner edges of the two rock walls, and the rubble that follows
    // covers their feet at 390 and 384. workings() ties its hoist to these same two x positions.
    column(366, 390, 96, FLOWSTONE);
    column(916, 384, 84, FLOWSTONE);
    rubble({290, 376, 140, 44}, FLOWSTONE, 17);
    rubble({866, 366, 130, 50}, FLOWSTONE, 17);
    creeper({330, 60, 70, 170}, 5, "#38b8a8");
    creeper({886, 60, 60, 150}, 5, "#38b8a8");
    vein({{0, 60}, {140, 110}, {300, 70}}, 7, ROSE_QUARTZ);
    vein({{960, 90}, {1100, 60}, {1280, 110}}, 7, AQUA);
    fringe({{-10, -6}, {300, 6}, {640, -8}, {980, 6}, {1290, -6}}, 100, tone(FLOWSTONE, -.15));
    // The last argument is the lean from upright: 165 and 196 are close to upside down and hang
    // from the roof, while 64 and -60 point inwards from the sides.
    druse({470, 10}, 96, ROSE_QUARTZ, 165);
    druse({820, 6}, 88, AQUA, 196);
    druse({-4, 130}, 84, AQUA, 64);
    druse({1284, 250}, 84, ROSE_QUARTZ, -60);
}

void cascade(double x, double top, double bottom, double width) {
    // After the first point the path is relative, so it must close by its own sums. For
    // cascade(212, 270, 362, 24) the lip runs from 212 to 236 and the foot from 204 to 244,
    // flaring 8 on each side.
    fill(path("M{} {}h{}q8 10 8 {}h{}q0 {} 8 {}Z", x, top, width, bottom - top, -width - 16, top - bottom + 10,
              top - bottom),
         linear({{0, "#c8ffff", .9}, {1, AQUA, .6}}));
    // One streak for each unit of width, so wide and narrow falls look equally dense. A streak may
    // start as late as bottom - 24 and be up to 30 long, overshooting by 6 at most; the surf drawn
    // afterwards breaks up that edge.
    for (int thread = 0; thread < width; ++thread) {
        const Point p{rnd(x - 3, x + width + 3), rnd(top, bottom - 24)};
        fill(lens(p, p + Point{0, rnd(14, 30)}, 2), WHITE, .6);
    }
    surf({{x - 10, bottom}, {x + width + 10, bottom}}, 5);
}

void tarn(double x, double y, double rx, double ry) {
    fill(curve(ring(x, y, rx, ry, 9, .1), true), linear({"#2890c8", "#90fff8"}), 1, tone(PALE, .6), 2);
}

/// A ledge with what grows along its back and its lip.
void terrace(Box top, double drop, Colour c, Colour gems) {
    const double middle = top.centre().y;
    ledge(top, drop, c);
    fringe({{top.x + top.w * .1, middle - top.h * .14},
            {top.centre().x, top.y + 5},
            {top.x + top.w * .86, middle - top.h * .18}},
           -26 - top.h * .3, tone(c, -.15));
    shards({top.x + top.w * .15, top.y + top.h * .2, top.w * .7, top.h * .15}, top.w / 24, 26, gems);
    pebbles({top.x + top.w * .15, middle, top.w * .7, top.h * .3}, top.w / 20, c, 5);
    for (const double share : {.24, .72}) {
        const Box patch{top.x + top.w * (share + jit(.06)) - 30, top.y + top.h * .84, 60, 8};
        // The creeper is 36 wide and starts 12 inside a patch of 60, so it hangs from the middle.
        // The moss comes second to cover its root at the lip.
        creeper({patch.x + 12, patch.y + 4, 36, drop * 1.2}, 3, "#38b8a8");
        moss(patch, 34, "#48c8a0");
    }
}

void terraces() {
    rubble({-60, 560, 500, 50}, tone(FLOWSTONE, -.3), 26);
    rubble({880, 560, 460, 46}, tone(FLOWSTONE, -.3), 26);
    surf({{-10, 612}, {200, 616}, {440, 608}}, 3, AQUA);
    surf({{870, 606}, {1100, 612}, {1290, 608}}, 3, AQUA);
    // Lower shelves go before higher ones, so that a higher shelf's face covers the spikes rising
    // from the back of the one below. The face of the second shelf ends at 340 + 56 + 52 = 448,
    // just past the back of the first at 440.
    terrace({-40, 440, 470, 110}, 50, "#8890d0", AQUA);
    terrace({-40, 340, 370, 56}, 52, PALE, ROSE_QUARTZ);
    terrace({90, 244, 250, 38}, 44, "#c890c0", AMETHYST);
    terrace({-30, 160, 250, 32}, 42, "#9088d0", GOLD);
    terrace({230, 128, 130, 22}, 30, PALE, AMETHYST);
    tarn(226, 262, 44, 9);
    tarn(224, 366, 62, 14);
    tarn(250, 466, 70, 15);
    // The falls link the three pools, so they are drawn after them. The first leaves the top pool
    // at its near rim, 262 + 9 = 271, and lands at 362 in the pool centred on 366; the second runs
    // from 380 to 462 in the same way. Move a pool and its falls must follow.
    cascade(212, 270, 362, 24);
    cascade(232, 380, 462, 30);
    druse({26, 356}, 110, AMETHYST, 10);
    druse({318, 262}, 56, AQUA, 20);
    druse({384, 484}, 66, ROSE_QUARTZ, 16);
    toadstools(120, 172, 32, "#90f070");
    toadstools(24, 490, 50, "#90f070");
    pebbles({20, 490, 340, 40}, 24, FLOWSTONE);

    terrace({870, 420, 470, 124}, 50, "#c098b8", AMETHYST);
    terrace({950, 296, 370, 46}, 50, "#8890d0", GUINEA);
    terrace({940, 170, 290, 34}, 44, "#c890c0", GOLD);
    druse({1076, 186}, 84, AMETHYST, -6);
    druse({966, 320}, 60, ROSE_QUARTZ, -22);
    toadstools(1130, 316, 38, ORANGE);
    toadstools(900, 480, 40, "#90f070");
    pebbles({930, 480, 340, 44}, 24, FLOWSTONE);
}

void heart() {
    spot(640, 420, 230, 44, "#c8ffff", .6);
    rubble({470, 396, 340, 30}, FLOWSTONE, 15);
    ledge({474, 350, 330, 56}, 18, "#8890d0");
    druse({580, 366}, 200, ROSE_QUARTZ, -26);
    druse({704, 366}, 210, AMETHYST, 24);
    druse({640, 374}, 270, "#30d8f0");
    shards({500, 378, 280, 14}, 26, 22, AQUA);
    druse({600, 388}, 50, AMETHYST, -20);
    druse({690, 390}, 44, ROSE_QUARTZ, 20);
    // Two small ledges kept clear for finds: the crab is placed on this one and the oyster on the
    // next.
    ledge({800, 388, 76, 18}, 14, PALE);
    ledge({410, 518, 110, 22}, 18, PALE);
    for (const Point p : Points{{642, 112}, {600, 200}, {704, 230}, {548, 250}})
        sparkle(p.x, p.y, 14);
}

void camp() {
    spot(1190, 462, 120, 20, SHADE, .7);
    drape({{1160, 360}, {1196, 414}, {1226, 466}}, {{1260, 350}, {1290, 400}, {1320, 446}}, "#e89040", 5);
    form("M1160 360L1092 462L1226 466Z", "#f0b060", 3);
    fill("M1160 372L1128 462L1190 464Z", radial({SUN, ORANGE, OAK}, {.5, .9}, .9));
    spar({1160, 464}, {1160, 346}, 6, PINE);
    // The washing line needs its present sag, since the cloth below and the sock among the finds
    // are both placed along it.
    twine({{1160, 352}, {1060, 384}, {934, 350}});
    hungCloth({1010, 375}, {1046, 383}, 40, RED, LINEN);
    VIEW.crate({976, 452, 70, 48}, 50);
    oddments(926, 476, 48, 64);
    grainSack(1074, 476, 62, 6);
    tun({1254, 480}, 28);
    bookPile(1176, 528, 48, 3);
    carpetRoll({1130, 500}, {1190, 490}, 20, TEAL);
    ropeHeap(1030, 528, 44);
    papers({1070, 474, 50, 14}, 3);

    spot(700, 540, 150, 24, "#102070", .7);
    // Logs are laid from far to near. The far one runs from 610 to 800 and the near one from 574
    // to 812, which gives the raft its depth. Only the right ends are jittered, so the left side
    // stays even.
    for (const double t : steps(5))
        spar({lerp(610, 574, t), lerp(480, 532, t)}, {lerp(800, 812, t) + jit(8), lerp(476, 528, t)}, 14,
             tone(WOOD, jit(.2)));
    rope({{630, 472}, {600, 538}}, 4);
    rope({{780, 470}, {790, 534}}, 4);
    oddments(626, 486, 84, 56);
    cask(766, 484, 46, 56);
    netHeap(636, 526, 70, HEMP);
    spar({724, 496}, {730, 396}, 7, PINE);
    form("M731 400Q760 396 786 412Q758 420 730 428Z", RED, 2);
    rope({{790, 500}, {850, 516}, {910, 496}}, 3);
    line("M560 540Q700 556 826 534", "#c8ffff", 2, .6);
}

/// The survey has turned into a quarry: ladders, a hoist and the first loads.
void workings() {
    // Returns a drawing for a hamper to run as its contents. The colour is captured by value
    // because the inner lambda outlives the call that made it.
    const auto load = [](Colour c) { return [c] { druse({-18, -46}, 56, c, -18), druse({18, -46}, 50, c, 20); }; };
    ladder({176, 350}, {160, 176}, 30, PINE);
    ladder({1250, 316}, {1214, 180}, 30, PINE);
    VIEW.crate({104, 136, 50, 38}, 40);
    oddments(96, 262, 28, 40);
    hamper(84, 380, 58, load(AQUA));
    teaChest(VIEW, {112, 436, 80, 52}, 50, "#38806c", "ORE");
    hamper(326, 494, 64, load(GOLD));
    cushion(244, 526, 84, "#287878");
    cask(1136, 186, 40, 50);
    oddments(1014, 190, 34, 40);
    bale({996, 280, 58, 38});
    oddments(1150, 312, 34, 44);
    candles(1110, 322, 3, 26);

    lashing({366, 196}, 44, 90, 2);
    lashing({916, 140}, 46, 90, 2);
    rope({{372, 196}, {470, 226}, {560, 222}, {760, 196}, {914, 140}}, 3);
    for (const auto& [x, y] : Points{{516, 226}, {840, 170}}) {
        twine({{x, y}, {x - 24, y + 58}}, 1.4);
        twine({{x, y}, {x + 24, y + 58}}, 1.4);
        // The clip keeps the crystals of a load within the hanging basket's space. At (516, 226)
        // it allows 482 to 550 across and 226 to 314 down, with the basket's foot at 310.
        WITH(clipped(rect(x - 34, y, 68, 88)))
            hamper(x, y + 84, 50, load(GUINEA));
    }
    VIEW.cuboid({400, 486, 190, 9}, 110, planks(OAK, 12, 200), boards(PINE, 18));
    // The comma keeps both calls in the unbraced loop body, so each post gets its ripples.
    for (const double x : {490, 580})
        spar({x, 520}, {x, 470}, 10, OAK), ripples(x, 521, 22, "#c8ffff");
    oddments(440, 476, 44, 44);
    hamper(566, 478, 50, load(ROSE_QUARTZ));
}

void glowWorms() {
    for (int thread = 0; thread < 46; ++thread) {
        // length is really the y where the thread ends, since V takes an absolute position. From
        // 30, a value of 60 gives a thread 30 long. The glow and the white dot use the same y to
        // sit at its tip.
        const double x = rnd(10, 1270), length = rnd(60, 150);
        dashed(path("M{} 30V{}", x, length), "#a8fff0", 1.6, ".1 7", .7);
        spot(x, length, 8, 8, AQUA, .7);
        fill(ell(x, length, 1.6), WHITE);
    }
}

void foreground() {
    const Colour dark = tone(FLOWSTONE, -.5);
    fringe({{-10, 760}, {200, 764}, {440, 790}}, -200, dark);
    fringe({{860, 790}, {1080, 766}, {1290, 760}}, -200, dark);
    druse({110, 760}, 190, AMETHYST, 14);
    druse({330, 770}, 110, AQUA, 24);
    druse({1170, 764}, 200, ROSE_QUARTZ, -16);
    toadstools(960, 756, 100, "#90f070");
    rubble({500, 690, 300, 50}, FLOWSTONE, 24);
    druse({600, 706}, 120, GOLD, -14);
    druse({690, 710}, 90, AQUA, 18);
    toadstools(760, 724, 60, ORANGE);
    ripples(650, 744, 300, "#c8ffff");
}

SCENE(3, 3, "Crystal Grotto") {
    // Terraces must precede workings, whose ladders and crates stand on them, and the foreground
    // comes last to frame everything else.
    for (const auto part : {depths, walls, glowWorms, heart, terraces, workings, camp, foreground})
        scene.paint(part);

    scene.hide("harp", 66, 180, 76).turn(-6);
    scene.hide("snail", 130, 136, 46);
    scene.hide("crystalBall", 288, 142, 54);
    scene.hide("fossil", 52, 222, 46).tint(FLOWSTONE, .2).hanging();
    scene.hide("goblet", 136, 270, 52).turn(-10);
    scene.hide("frog", 274, 272, 44).flip();
    scene.hide("lizard", 366, 280, 66).turn(70).hanging();
    scene.hide("conch", 132, 380, 54);
    scene.hide("duck", 204, 372, 50).afloat();
    scene.hide("ring", 298, 376, 34).turn(20);
    scene.hide("trident", 80, 504, 106).turn(14);
    scene.hide("turtleShell", 160, 516, 62);
    scene.hide("pearls", 244, 516, 60).turn(-6);
    scene.hide("starfish", 334, 520, 48).turn(20).lying(.9);
    scene.hide("oyster", 446, 532, 48);
    scene.hide("bat", 510, 156, 60).turn(12).afloat();
    scene.hide("butterfly", 722, 270, 42).turn(24).hue(170).afloat();
    scene.hide("dragonfly", 444, 310, 54).turn(-30).afloat();
    // The spider's thread is painted just before the spider, so that the body covers its lower
    // end.
    scene.paint([] { line("M424 90V150", WHITE, .8, .7); });
    scene.hide("spider", 424, 140, 46).dangling();
    scene.hide("crown", 522, 388, 52).turn(-12);
    scene.hide("dagger", 766, 390, 64).turn(-150);
    scene.hide("skull", 644, 402, 44).turn(8);
    scene.hide("crab", 846, 402, 52);
    scene.hide("jellyfish", 848, 476, 52).turn(-10).afloat();
    scene.hide("bottle", 508, 480, 56).turn(8);
    scene.hide("oar", 666, 526, 104).turn(72).lying(.8);
    scene.hide("lantern", 770, 520, 62);
    scene.hide("perfume", 990, 194, 50).turn(-10);
    scene.hide("hourglass", 1180, 196, 52).turn(10);
    scene.hide("key", 1104, 198, 46).turn(14).lying(.8);
    scene.hide("scorpion", 916, 236, 56).turn(-70).hanging();
    scene.hide("magicLamp", 1072, 328, 66);
    scene.hide("snake", 1206, 326, 60).flip();
    scene.hide("sock", 974, 362, 46).dangling();
    scene.hide("sextant", 1026, 452, 52).turn(8);
    scene.hide("teddyBear", 1160, 468, 58);
    scene.hide("fryingPan", 1092, 524, 68).turn(-10).lying(.75);
    scene.hide("pickaxe", 1232, 530, 76).turn(30);
    scene.hide("magnifier", 962, 528, 54).turn(20).lying(.75);
    scene.paint([] { ripples(848, 472, 44, "#c8ffff"); });
    // These tufts must follow the finds whose feet they overlap. This one lies at the crystal
    // ball's foot, (288, 142); the others serve the skull, crown, snake and turtle shell in turn.
    scene.paint([] { shards({276, 144, 36, 2}, 3, 16, AMETHYST); });
    scene.paint([] { shards({620, 402, 50, 3}, 4, 16, AQUA); });
    scene.paint([] { shards({500, 388, 44, 3}, 3, 15, ROSE_QUARTZ); });
    scene.paint([] { moss({1176, 322, 50, 6}, 22, "#48c8a0"); });
    scene.paint([] { moss({134, 514, 56, 6}, 22, "#48c8a0"); });

    scene.light = [] {
        ambience("#f0e8ff", "#9080d0", {640, 300}, 900);
        pool(640, 280, 330, "#e8ffff");
        pool(1130, 440, 210, "#fff0d0");
        pool(170, 330, 250, "#ffe0ff", .7);
        for (const double x : {110, 330, 960, 1170})
            pool(x, 680, 150, WHITE, .8);
        pool(120, 140, 170, "#ffe0ff", .7);
        pool(1090, 190, 190, "#ffe0ff", .7);
    };
    scene.glow = [] {
        pool(640, 250, 280, "#2088e0", .2);
        // With y running downwards 270 is straight up, so the rays leave in mirrored pairs, 70 and
        // 35 degrees to either side.
        for (const double angle : {200, 235, 305, 340})
            shaft({640, 280}, Point{640, 280} + polar(480, angle), 30, 150, AQUA, .14);
        pool(1160, 430, 90, ORANGE, .35);
        pool(1110, 296, 70, ORANGE, .45);
        motes({0, 0, WIDTH, 700}, 110, "#c8ffff", 1.7);
    };
    scene.thumbnail = {390, 30, 500};
}

} // namespace
} // namespace art::scenes::hollow
