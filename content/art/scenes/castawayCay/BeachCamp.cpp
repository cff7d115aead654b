// The castaway's camp on a bright morning. The tutorial is played here, and relies on the order of the first six things
// and on the turtle shell's place.

#include "scenes/stage/Stage.h"

namespace art::scenes::cay {
namespace {

// The sky meets the sea at this height, and VIEW uses the same value, so the boxes on the beach
// and the painted sea agree on one horizon.
constexpr double HORIZON = 215;
// The crates, shelves and decks of this scene are drawn through this one view. Moving its point
// changes the slant of all of them at once, while the flat shapes around them stay where they are.
constexpr View VIEW{{700, HORIZON}};
constexpr Colour COOL_SHADOW = "#6a5a98";

/// A broken ship, about 200 long, aground on the origin.
void farWreck(Colour c) {
    // Masts and rigging go first so that the hull covers the feet of the masts. The tilt turns
    // about the origin, where the ship is aground.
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

void skyAndSea() {
    // The sky runs 2 past the horizon and the ocean is painted over that overlap, so no gap can
    // show between them.
    fill(rect(0, 0, WIDTH, HORIZON + 2), linear({"#2c98e8", "#7cd0f8", "#e8f8f0"}));
    spot(430, 10, 260, 170, WHITE, .7);
    wisps({450, 20, 800, 120}, 7);
    cloud(760, 196, 330, WHITE, "#b8dcf4");
    cloud(1090, 204, 260, WHITE, "#b8dcf4");
    cloud(930, 84, 170);
    farLand({930, 168, 330, 49}, "#58a8a8", "#d0f0f0");
    farLand({380, 120, 300, 97}, "#3c9c88", "#c0ece0");
    ocean({0, HORIZON, WIDTH, 260}, "#1290d0", "#7cf0d8");
    stains({560, 270, 720, 90}, 12, "#90f8dc", 70, .4);
    // At scale .62 the wreck is roughly 124 long. Its foot is 25 below the horizon, and the surf
    // on the next line breaks across it from x 715 to 860.
    put([] { farWreck("#6a7890"); }, 790, 240, .62);
    surf({{715, 244}, {790, 243}, {860, 240}}, 4);
    surf({{900, 275}, {1000, 281}, {1120, 279}, {1280, 292}}, 3.5);
    farBirds({700, 60, 200, 70}, 5);
}

void shore() {
    // The one shoreline that the wet sand, the dry sand, both lines of surf and the washed-up
    // litter are built from. Moving a point here moves them together.
    const Points edge{{380, 268}, {560, 282}, {670, 312}, {790, 350}, {960, 372}, {1120, 378}, {1290, 410}};
    // Closes the shoreline into an area: down from its right end to 760, back to the left and up
    // to the first point's height.
    const Path land = curve(edge) + "V760H-10V268Z";
    WITH(at(30, -17))
        surf(edge, 4);
    fill(land, "#dcb880");
    // The dry sand is the same curve moved inland, which leaves a strip of the darker wet sand
    // showing along the water. The shift would end it at x 1256, so h60 carries it on to 1316,
    // past the end of the wet sand at 1290.
    WITH(at(-34, 17))
        ground(curve(edge) + "h60V760H0V250Z", "#fbe0a0");
    surf(edge, 8);
    WITH(at(-40, 26))
        for (const Point p : spline(edge, 26))
            litter({p.x, p.y, 24, 8}, 3, pick<Colour>({"#7a8a40", "#a87848"}), 12);
}

void jungle() {
    crag({{-30, 300}, {-30, 20}, {120, 0}, {330, 70}, {470, 170}, {540, 300}}, "#a8a0a0", 64);
    thicket({-60, -50, 330, 200}, "#48a838", 44);
    thicket({-70, 150, 170, 190}, "#48a838", 36);
    thicket({380, 190, 190, 125}, "#60b838", 30);
    for (const Point p : Points{{490, 236}, {530, 268}, {476, 284}})
        flower(p.x, p.y, 7, "#ff6a78");
    put([] { rock(36, 34, true); }, 575, 312);
}

// Painted before the things that cast the shadows, so the hut, palms and platform stand on top of
// them. The shapes are placed by hand and do not follow if one of those is moved.
void groundShadows() {
    WITH(silhouette(3, .3, COOL_SHADOW)) {
        fill("M20 440H420L470 400L500 430L540 478L90 492Z", INK);
        line("M606 376Q700 392 800 396", INK, 13);
        WITH(at(830, 400, 1, 0, .3))
            for (const double angle : range(0, 360, 45))
                palmLeaf(angle, 110, INK, 0);
        WITH(at(330, 590, 1, 0, .36))
            for (const double angle : range(10, 370, 40))
                palmLeaf(angle, 260, INK, 0);
        fill("M860 500H1130L1170 470L1190 500L1150 520H880Z", INK);
    }
    for (const double t : steps(13)) {
        // A trail of footprints from the near sand to the shore. The sine bends the path, and
        // prints whose rounded step is odd move 16 to the right, giving left and right feet. The
        // scale falls from 1.1 towards .5 with distance.
        const Point p = lerp(Point{600, 640}, Point{700, 352}, t) +
                        Point{std::sin(t * 5) * -56 + (std::lround(t * 13) % 2) * 16, 0};
        WITH(at(p, 1.1 - t * .6, 10, .55))
            fill(ell(0, 0, 6, 13) + dots({{-5, -17}, {0, -19}, {5, -17}}, 2.4), "#c89858", .6);
    }
    pebbles({440, 410, 800, 220}, 44, "#d0b8a0", 4);
    litter({0, 450, 560, 190}, 50, "#b89050", 20);
}

// Built from the inside out: walls, shade, deck, shelves and goods, then front posts, roof and
// what lies on the roof. A new item has to go in at its depth or it will cover the wrong things.
void hut() {
    // The back wall and the left wall share the corner at x 106, from y 150 to 399, so both quads
    // have to change together. upright() makes the salvaged boards run up the wall.
    clad({{106, 399}, {447, 399}, {447, 150}, {106, 150}}, upright(salvage(DRIFT, 27)), -.12);
    clad({{20, 426}, {106, 399}, {106, 150}, {20, 150}}, canes("#c8b060", 10), -.35);
    window(
        ell(385, 262, 27),
        [] {
            thicket({330, 220, 110, 100}, LEAF, 22);
        },
        BRASS, 9);
    for (const double x : range(288, 320, 6))
        for (const double y : {330, 350})
            line(path("M{} {}l{} 13", x - 22, y, jit(1.5)), BONE, 1.4, .85);
    line("M262 341l32 -8M262 361l36 -8", BONE, 1.4, .85);
    // Darkens both walls and the window at once, as 20 + 427 reaches the back wall's right edge at
    // 447. It comes before the shelves and their goods, which therefore keep their full colours.
    fill(rect(20, 150, 427, 250), linear({{0, SHADE, .8}, {.4, "#502840", .3}, {1, "#502840", .25}}));
    netting({{150, 180}, {300, 180}, {280, 206}, {170, 216}}, 13, HEMP, 12);
    glassFloat(196, 204, 10, TEAL);
    fill("M18 438H414L446 408V444L420 464H24Z", "#4a3050", .55);
    // The stilts start at y 430, behind the front edge of the deck painted next, which hides their
    // tops.
    for (const double x : {40, 170, 300, 398})
        spar({x, 430}, {x, 462}, 16, OAK);
    VIEW.cuboid({14, 426, 400, 15}, 135, planks(DRIFT, 20, 200), upright(salvage("#d8b078", 28)));
    VIEW.shelf(108, 264, 170, 26, "#a87040");
    VIEW.shelf(100, 332, 150, 26, "#5aa098");
    bowlStack(130, 263, 36, 2, TEAL);
    potRow(152, 263, 66, 38);
    oddments(172, 331, 80, 50);
    herbs(360, 176, 56);
    herbs(388, 176, 48, "#c09040");
    hungCloth({108, 338}, {170, 338}, 40, "#e8b040", RED);
    oddments(160, 400, 96, 50);
    lumber(props::sack, 284, 408, 52, -5);
    VIEW.crate({306, 366, 76, 52}, 60);
    sailcloth("M24 170H104Q92 260 58 320Q72 370 66 418L26 424Z", {50, 320}, "#e88868", 1);
    lashing({46, 322}, 30, 90, 2);
    spar({26, 432}, {32, 150}, 19, DRIFT);
    spar({408, 432}, {414, 150}, 19, DRIFT);
    lashing({413, 200}, 19);
    spar({-10, 176}, {478, 168}, 13, OAK);
    // The roof reaches down to about y 160 and the front posts up to 150, so painting the thatch
    // after them hides where they end.
    clad({{-24, 160}, {488, 154}, {396, 66}, {50, 58}}, thatch("#e8b848", 4), .1);
    spar({36, 58}, {412, 66}, 12, DRIFT);
    sailcloth("M236 58L346 62Q370 96 392 126Q320 116 256 134Q252 92 236 58Z", {240, 58}, "#8cc0d0", 1);
    // These two cords start at the lower corners of the blue cloth above, (256, 134) and (392,
    // 126), and have to follow if its outline changes.
    cord({256, 134}, {246, 172});
    cord({392, 126}, {420, 170});
    netting({{44, 62}, {200, 64}, {190, 140}, {6, 128}}, 15, "#58806c", 10);
    floats({{8, 130}, {96, 152}, {190, 142}}, 30);
    for (const double angle : {120, 165})
        WITH(at(236, 70))
            palmLeaf(angle, 96, "#78b038", .1);
    brokenPlank({250, 92}, {384, 106}, 14, "#c86850");
    VIEW.cuboid({190, 458, 130, 10}, 40, planks(DRIFT, 22, 300));
}

void palms() {
    tallPalm({600, 378}, {640, 44}, 27, 165);
    duneGrass(586, 382, 34);
    duneGrass(620, 384, 26);
    tallPalm({1250, 500}, {1176, 6}, 40, 200, "#48a830");
    // The washing line from the first palm to the raft's mast, which raft() paints later over its
    // right end. The clothes below are drawn to its sag of 34 and do not follow if that changes.
    cord({628, 176}, {985, 196}, 34);
    sailcloth("M672 191L742 204L748 232L734 236L733 270Q704 272 676 262L680 226L664 220Z", {700, 190}, "#f0f0f8", 0);
    line("M681 234l52 8M679 246l54 8M682 222l50 8", RED, 4, .8, BUTT);
    sailcloth("M896 216L944 208L950 274L930 276L922 238L916 278L896 276Z", {920, 206}, "#6a88c0", 1);
}

// Painted after palms() because the platform is built around the second trunk; the brace and its
// lashing meet that trunk near (1210, 263).
void lookout() {
    oddments(1082, 174, 50, 46);
    grainSack(1196, 174, 50, 6);
    ladder({1168, 430}, {1128, 176}, 42);
    timber({1210, 262}, {1110, 186}, 11, OAK);
    // The deck comes after the goods standing at y 174, so its front edge covers their feet.
    VIEW.cuboid({1066, 176, 220, 13}, 60, salvage(DRIFT, 16, 150));
    lashing({1208, 264}, 34, 84);
    for (const double x : {1074, 1270})
        spar({x, 178}, {x - 3, 116}, 8, DRIFT);
    cord({1072, 122}, {1268, 122}, 16, 3);
    hungCloth({1076, 186}, {1112, 186}, 44, TEAL, LINEN);
    pennants({{1072, 120}, {1170, 138}, {1268, 120}}, 17);
}

void raft() {
    WITH(at(880, 356))
        rock(52, 40, false, "#a09898");
    ripples(884, 366, 120);
    ripples(950, 346, 54);
    // Logs go from far to near so each overlaps the one behind. They thicken from 15 towards 23,
    // and the left ends slide from x 900 to 846, which makes the raft widen towards the viewer.
    for (const double t : steps(6)) {
        const Point left = lerp(Point{900, 432}, Point{846, 496}, t),
                    right = lerp(Point{1112, 432}, Point{1124, 496}, t);
        // The same offset moves both the log and its cut face, which keeps the face on the end of
        // the log.
        const double girth = 15 + t * 8, out = jit(9);
        spar(left + Point{out, 0}, right + Point{jit(9), 0}, girth, tone("#c08848", jit(.12)));
        form(ell(left.x + out + 2, left.y, girth * .28, girth * .48), "#f4d498", 1, .7);
    }
    rope({{926, 425}, {905, 462}, {884, 490}, {883, 507}}, 5);
    rope({{1088, 425}, {1094, 462}, {1098, 490}, {1097, 507}}, 5);
    spar({1000, 452}, {980, 160}, 12, DRIFT);
    lashing({999, 440}, 14);
    sailcloth("M986 226L1092 238Q1112 300 1098 372Q1050 356 998 378Q1012 300 986 226Z", {990, 228}, CANVAS, 4);
    spar({972, 224}, {1102, 238}, 7, DRIFT);
    cord({1098, 372}, {1108, 430});
    litter({830, 506, 300, 28}, 40, PINE, 10, 3);
}

void campfire() {
    spot(722, 494, 84, 24, "#5a4038", .7);
    for (const double x : {652, 794}) {
        spar({x, 496}, {x + 3, 392}, 7, OAK);
        spar({x + 2, 412}, {x + 14, 388}, 5, OAK);
    }
    // The kettle and the ladle are hidden at y 396 to hang from this bar, so it cannot be moved
    // without them.
    spar({636, 402}, {818, 400}, 6, DRIFT);
    // Lays stones along an arc of a flat ring around the fire. Since y grows downwards, angle 270
    // gives y 484 at the back and 90 gives y 512 in front. The back arc is laid before the flames
    // and the front arc after them, so the fire burns inside the ring.
    const auto stones = [](double from, double to) {
        for (const double angle : range(from, to, 29))
            put([] { boulder(12, 14, "#a8a0a8"); }, 720 + 50 * std::cos(radians(angle)),
                498 + 14 * std::sin(radians(angle)), rnd(.85, 1.2));
    };
    stones(190, 360);
    spar({688, 498}, {738, 478}, 10, OAK);
    spar({752, 500}, {704, 478}, 10, OAK);
    blaze(720, 494, 48, 58);
    stones(5, 185);
    // Smoke rises from y 400 towards 300, growing wider and thinner on the way.
    for (const double t : steps(7))
        spot(716 + t * 50 + jit(8), 400 - t * 100, 14 + t * 22, 14 + t * 12, WHITE, .3 - t * .2);
}

void salvagePile() {
    VIEW.crate({470, 292, 84, 56}, 70, "#58988c");
    WITH(turned(-6, {500, 290}))
        VIEW.crate({478, 254, 56, 38}, 50, "#d8a060");
    tun({572, 330}, 23);
    marker(458, 352, 76, RED, -6);
    wrack(500, 348, 70);
    wrack(570, 352, 50);
    put([] { rock(34, 34, true, "#b0a098"); }, 596, 420);
    WITH(turned(-8, {950, 410}))
        VIEW.crate({912, 386, 70, 44}, 60, "#78a8a0");
    netHeap(856, 432, 104, "#c89868");
    wrack(756, 354, 70);
    wrack(812, 376, 50);
}

void shipyard() {
    bale({1020, 396, 70, 48});
    cask(1098, 440, 48, 62, "#a87848");
    oddments(1026, 394, 58, 34);
    ropeHeap(950, 456, 56);
    timber({892, 492}, {1000, 470}, 15, PINE);
    // The shadow has the same lower edge as the crate, y 528, and has to be painted before it.
    VIEW.shadowUnder({1120, 462, 92, 66}, 70);
    VIEW.crate({1120, 466, 88, 62}, 80, "#c87850");
    grainSack(1228, 506, 70, 8);
}

void stores() {
    grainSack(16, 520, 96, 6);
    cask(72, 544, 92, 88);
    bale({250, 484, 76, 50});
    hamper(208, 540, 84, [] { heap({-50, -92, 100, 42}, 11, ORANGE); });
    spot(530, 526, 96, 14, SHADE, .6);
    spar({452, 516}, {596, 500}, 36, "#b89878");
    form(ell(454, 516, 10, 18), "#f0d8a8", 2, .8);
    // The cloth's corners lie on top of the log: at x 492 the log's middle is near y 512, and half
    // its girth of 36 brings the top to 494.
    hungCloth({492, 494}, {552, 487}, 44, "#d85848", LINEN);
    logPile({776, 478, 62, 32}, 9);
    WITH(at(1250, 548))
        rock(58, 52, true, "#b0a098");
    duneGrass(436, 452, 32);
    duneGrass(640, 516, 50);
}

void sandcastle(double x, double y) {
    const Colour c = "#f0c880";
    spot(x + 20, y, 110, 20, COOL_SHADOW, .6);
    // Each row is a tower's offset from the middle, its half width and its height. The tallest is
    // first because it stands behind the wall and the two side towers.
    for (const auto& [out, r, h] :
         Rows<double, double, double>{{0, 26, 84}, {0, 56, 34}, {-56, 19, 56}, {56, 19, 52}}) {
        // The top edge is five notches long, alternately up and down, and 5 * .4 * r is exactly
        // the width 2 * r. Changing the .4 or the number of notches breaks the right-hand corner.
        const double left = x + out - r, top = y - h, notch = r * .4;
        form(path("M{} {}L{} {}h{}v8h{}v-8h{}v8h{}v-8h{}L{} {}Z", left - 5, y, left, top, notch, notch, notch, notch,
                  notch, left + 2 * r + 5, y),
             c, 5, .8);
        fill(archway({x + out - 4, top + 17, 8, 15}), OAK, .7);
    }
    drift(x, y + 4, 190, "#f0cc94");
}

void foreground() {
    // Spells HELP in stones, flattened to lie on the sand. Each stroke is dotted three times: a
    // shifted shadow, the stone and a smaller highlight. The dash pattern repeats every 17, the
    // same as the stone's width, so neighbours just about touch.
    WITH(at(700, 580, 1, -3, .45))
        for (const char* letter : {"M-150 -50V50M-100 -50V50M-150 0H-100", "M-20 -50H-66V50H-20M-66 0H-30",
                                   "M14 -50V50H60", "M94 50V-50C160 -56 160 8 94 4"}) {
            WITH(at(3, 7))
                dashed(letter, COOL_SHADOW, 17, "1 16", .4);
            dashed(letter, "#786870", 17, "1 16");
            WITH(at(-1, -3))
                dashed(letter, "#d8d0d0", 12, "1 16");
        }
    VIEW.crate({1010, 590, 130, 92}, 90, "#c89058");
    tun({968, 648}, 44);
    netHeap(1050, 706, 170, "#e0c080");
    marker(912, 690, 120, BLUE, 16);
    duneGrass(890, 700, 64);
    sandcastle(680, 730);
    spot(350, 650, 220, 40, COOL_SHADOW, .6);
    WITH(formed("M160 660Q190 590 300 578L470 570Q500 610 486 664Z", "#48a0a0", 10)) {
        // The boards cover a larger area than the outline, x 150 to 500, so that they reach its
        // edges all round.
        clad({{150, 670}, {500, 670}, {500, 566}, {150, 580}}, salvage("#48a0a0", 21, 200, .2));
        netting({{300, 560}, {440, 556}, {470, 660}, {290, 660}}, 15, BONE, 4);
    }
    tube("M156 660Q186 586 300 575L474 566", DRIFT, 9);
    floats({{300, 600}, {370, 622}, {456, 604}});
    wrack(250, 664, 130);
    wrack(440, 668, 130);
    lobsterPot(350, 726, 1.3);
    ropeHeap(470, 736, 100);
    thicket({-90, 570, 300, 220}, "#40a040", 74);
    thicket({1110, 590, 280, 200}, "#40a040", 74);
    for (const Point p : Points{{60, 606}, {128, 622}, {1190, 618}})
        flower(p.x, p.y, 15, "#ff5a68");
}

SCENE(0, 0, "Castaway's Camp") {
    // The parts are painted in this order and later ones cover earlier ones. The shadows go down
    // before anything that stands on them, and the foreground comes last.
    for (const auto part : {skyAndSea, shore, jungle, groundShadows, hut, palms, lookout, salvagePile, raft, shipyard,
                            campfire, stores, foreground})
        scene.paint(part);

    scene.hide("ladle", 768, 396, 62).dangling();
    scene.hide("octopus", 876, 334, 72);
    scene.hide("turtleShell", 520, 400, 76).turn(-4).pinned({481.3, 354.35});
    scene.hide("candlestick", 350, 364, 64);
    scene.hide("bottle", 762, 352, 56).turn(62);
    scene.hide("fishingRod", 668, 380, 104).turn(-4);

    scene.hide("seagull", 196, 60, 56).flip();
    scene.hide("nest", 110, 128, 60).turn(-6);
    hang(scene, "horseshoe", 412, 300, 38).turn(8);
    scene.hide("lantern", 128, 176, 60).hanging();
    scene.hide("bananas", 456, 172, 60).turn(50).dangling();
    // The teapot, and the tomes two lines down, stand just above the shelves that hut() draws at y
    // 264 and 332.
    scene.hide("teapot", 246, 263, 58);
    scene.hide("fiddle", 316, 186, 98).turn(8).hanging();
    scene.hide("tomes", 138, 331, 56);
    scene.hide("boot", 124, 416, 62).turn(-5);
    scene.hide("cat", 216, 422, 82);
    scene.hide("pineapple", 146, 532, 82).turn(-10);
    scene.hide("watermelon", 288, 484, 56).turn(-8);
    scene.hide("chest", 374, 532, 82).turn(-9);
    scene.hide("shovel", 452, 496, 92).turn(12);
    scene.hide("chart", 70, 474, 66).turn(-10).lying(.55);
    scene.hide("strawHat", 528, 498, 70).turn(-7);
    scene.hide("coconut", 626, 532, 46).turn(12);
    scene.hide("kettle", 704, 396, 58).dangling();
    scene.hide("fishbone", 800, 536, 62).turn(10).lying();
    scene.hide("crab", 604, 452, 58).turn(-5);
    scene.hide("starfish", 846, 428, 44).turn(20).lying(.9);
    scene.hide("conch", 944, 392, 50).flip();
    scene.hide("saw", 936, 496, 88).turn(-14).lying(.8);
    scene.hide("lifebuoy", 1052, 480, 70).turn(20);
    scene.hide("hammer", 1152, 470, 64).turn(70).lying(.8);
    scene.hide("sock", 846, 216, 54).dangling();
    scene.hide("pirateFlag", 1010, 176, 70).turn(-3).afloat();
    scene.hide("trumpet", 1240, 176, 62).turn(-6);
    scene.hide("spyglass", 1146, 177, 72).turn(-14).flip();
    scene.hide("bell", 1250, 188, 46).dangling();
    scene.hide("lizard", 1222, 372, 76).turn(78).lying(1);
    scene.hide("butterfly", 540, 236, 42).turn(24).afloat();
    scene.hide("toyBoat", 950, 346, 48).turn(6).afloat();
    // From here on, small heaps and tufts are painted after the hidden things to bury their feet:
    // this drift lies over the chest, the next over the shovel. Each sits beside its object, so
    // moving the object means moving its cover.
    scene.paint([] { drift(372, 530, 112); });
    scene.paint([] { drift(444, 496, 40); });
    scene.paint([] { duneGrass(124, 544, 40), duneGrass(600, 540, 34); });
    scene.paint([] { wrack(584, 456, 36), duneGrass(636, 458, 30); });
    scene.paint([] { wrack(836, 432, 40); });
    scene.paint([] { litter({760, 530, 70, 8}, 12, PINE, 12, 3); });
    scene.paint([] { litter({82, 116, 56, 14}, 22, STRAW, 18); });

    scene.light = [] { ambience("#fffef8", "#c8a8c4", {640, 300}, 900), pool(230, 300, 240, "#fff8e8", .8); };
    scene.glow = [] {
        pool(440, -20, 260, "#fff0d0", .3);
        // The shafts of light spread as they fall: the outer two are 220 apart at the top and 374
        // apart at the bottom.
        for (const double x : {470, 560, 690})
            shaft({x - 40, -30}, {x * 1.7 - 130, 470}, 26, 110, SUN, .16);
        pool(720, 474, 70, ORANGE, .25);
    };
    scene.thumbnail = {200, 20, 600};
}

} // namespace
} // namespace art::scenes::cay
