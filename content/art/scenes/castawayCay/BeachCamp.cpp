// The castaway's camp on a bright morning. The tutorial is played here, and relies on the order of the first six things
// and on the turtle shell's place.

#include "scenes/castawayCay/Cay.h"

namespace art::scenes::cay {
namespace {

constexpr double HORIZON = 215;
constexpr View VIEW{{700, HORIZON}};
constexpr Colour COOL_SHADOW = "#6a5a98";

void skyAndSea() {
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
    put([] { farWreck("#6a7890"); }, 790, 240, .62);
    surf({{715, 244}, {790, 243}, {860, 240}}, 4);
    surf({{900, 275}, {1000, 281}, {1120, 279}, {1280, 292}}, 3.5);
    farBirds({700, 60, 200, 70}, 5);
}

void shore() {
    const Points edge{{380, 268}, {560, 282}, {670, 312}, {790, 350}, {960, 372}, {1120, 378}, {1290, 410}};
    const Path land = curve(edge) + "V760H-10V268Z";
    WITH(at(30, -17))
        surf(edge, 4);
    fill(land, "#dcb880");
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
        const Point p = lerp(Point{600, 640}, Point{700, 352}, t) +
                        Point{std::sin(t * 5) * -56 + (std::lround(t * 13) % 2) * 16, 0};
        WITH(at(p, 1.1 - t * .6, 10, .55))
            fill(ell(0, 0, 6, 13) + dots({{-5, -17}, {0, -19}, {5, -17}}, 2.4), "#c89858", .6);
    }
    pebbles({440, 410, 800, 220}, 44, "#d0b8a0", 4);
    litter({0, 450, 560, 190}, 50, "#b89050", 20);
}

void hut() {
    cover({{106, 399}, {447, 399}, {447, 150}, {106, 150}}, upright(salvage(DRIFT, 27)), -.12);
    cover({{20, 426}, {106, 399}, {106, 150}, {20, 150}}, canes("#c8b060", 10), -.35);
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
    fill(rect(20, 150, 427, 250), linear({{0, SHADE, .8}, {.4, "#502840", .3}, {1, "#502840", .25}}));
    netting({{150, 180}, {300, 180}, {280, 206}, {170, 216}}, 13, HEMP, 12);
    glassFloat(196, 204, 10, TEAL);
    fill("M18 438H414L446 408V444L420 464H24Z", "#4a3050", .55);
    for (const double x : {40, 170, 300, 398})
        spar({x, 430}, {x, 462}, 16, OAK);
    VIEW.cuboid({14, 426, 400, 15}, 135, planks(DRIFT, 20, 200), upright(salvage("#d8b078", 28)));
    VIEW.shelf(108, 264, 170, 26, "#a87040");
    VIEW.shelf(100, 332, 150, 26, "#5aa098");
    potRow(190, 263, 30, 34);
    potRow(176, 331, 70, 32);
    lumber(props::sack, 284, 408, 52, -5);
    VIEW.crate({306, 366, 76, 52}, 60);
    lumber(props::coil, 166, 408, 46);
    sailcloth("M24 170H104Q92 260 58 320Q72 370 66 418L26 424Z", {50, 320}, "#e88868", 1);
    lashing({46, 322}, 30, 90, 2);
    spar({26, 432}, {32, 150}, 19, DRIFT);
    spar({408, 432}, {414, 150}, 19, DRIFT);
    lashing({413, 200}, 19);
    spar({-10, 176}, {478, 168}, 13, OAK);
    cover({{-24, 160}, {488, 154}, {396, 66}, {50, 58}}, thatch("#e8b848", 4), .1);
    spar({36, 58}, {412, 66}, 12, DRIFT);
    sailcloth("M236 58L346 62Q370 96 392 126Q320 116 256 134Q252 92 236 58Z", {240, 58}, "#8cc0d0", 1);
    cord({256, 134}, {246, 172});
    cord({392, 126}, {420, 170});
    VIEW.cuboid({190, 458, 130, 10}, 40, planks(DRIFT, 22, 300));
}

void palms() {
    tallPalm({600, 378}, {640, 44}, 27, 165);
    duneGrass(586, 382, 34);
    duneGrass(620, 384, 26);
    tallPalm({1250, 500}, {1176, 6}, 40, 200, "#48a830");
    cord({628, 176}, {985, 196}, 34);
    sailcloth("M672 191L742 204L748 232L734 236L733 270Q704 272 676 262L680 226L664 220Z", {700, 190}, "#f0f0f8", 0);
    line("M681 234l52 8M679 246l54 8M682 222l50 8", RED, 4, .8, BUTT);
    sailcloth("M896 216L944 208L950 274L930 276L922 238L916 278L896 276Z", {920, 206}, "#6a88c0", 1);
}

void lookout() {
    ladder({1168, 430}, {1128, 176}, 42);
    timber({1210, 262}, {1110, 186}, 11, OAK);
    VIEW.cuboid({1066, 176, 220, 13}, 60, salvage(DRIFT, 16, 150));
    lashing({1208, 264}, 34, 84);
    for (const double x : {1074, 1270})
        spar({x, 178}, {x - 3, 116}, 8, DRIFT);
    cord({1072, 122}, {1268, 122}, 16, 3);
}

void raft() {
    WITH(at(880, 356))
        rock(52, 40, false, "#a09898");
    ripples(884, 366, 120);
    ripples(950, 346, 54);
    for (const double t : steps(6)) {
        const Point left = lerp(Point{900, 432}, Point{846, 496}, t),
                    right = lerp(Point{1112, 432}, Point{1124, 496}, t);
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
    spar({636, 402}, {818, 400}, 6, DRIFT);
    const auto stones = [](double from, double to) {
        for (const double angle : range(from, to, 29))
            put([] { boulder(12, 14, "#a8a0a8"); }, 720 + 50 * std::cos(radians(angle)),
                498 + 14 * std::sin(radians(angle)), rnd(.85, 1.2));
    };
    stones(190, 360);
    spar({688, 498}, {738, 478}, 10, OAK);
    spar({752, 500}, {704, 478}, 10, OAK);
    fire(720, 494, 44);
    stones(5, 185);
    for (const double t : steps(7))
        spot(716 + t * 50 + jit(8), 400 - t * 100, 14 + t * 22, 14 + t * 12, WHITE, .3 - t * .2);
}

void stores() {
    WITH(turned(12, {520, 330}))
        VIEW.crate({494, 306, 50, 36}, 70, "#b89868");
    drift(516, 343, 78);
    lumber([] { props::basket([] {}); }, 466, 352, 40);
    lumber(props::sack, 22, 520, 74, 6);
    lumber(props::coil, 956, 450, 54);
    cask(1086, 424, 40, 44, "#a87848");
    lumber(props::sack, 270, 526, 58, -8);
    drift(268, 525, 84);
    cask(72, 540, 84, 84);
    brokenPlank({120, 528}, {236, 500}, 15, "#6aa8a0");
    spar({452, 516}, {596, 500}, 30, "#b89878");
    form(ell(454, 516, 9, 15), "#f0d8a8", 2, .8);
    spar({560, 496}, {574, 474}, 9, "#b89878");
    WITH(at(1226, 540))
        rock(58, 52, true, "#b0a098");
    duneGrass(1160, 545, 40);
    duneGrass(436, 452, 32);
}

void foreground() {
    WITH(at(700, 580, 1, -3, .45))
        for (const char* letter : {"M-150 -50V50M-100 -50V50M-150 0H-100", "M-20 -50H-66V50H-20M-66 0H-30",
                                   "M14 -50V50H60", "M94 50V-50C160 -56 160 8 94 4"}) {
            WITH(at(3, 7))
                dashed(letter, COOL_SHADOW, 17, "1 16", .4);
            dashed(letter, "#786870", 17, "1 16");
            WITH(at(-1, -3))
                dashed(letter, "#d8d0d0", 12, "1 16");
        }
    brokenPlank({930, 604}, {1100, 572}, 24, "#c87858");
    brokenPlank({1090, 622}, {960, 560}, 20, DRIFT);
    drift(940, 612, 90);
    duneGrass(900, 640, 64);
    spot(350, 650, 220, 40, COOL_SHADOW, .6);
    WITH(formed("M160 660Q190 590 300 578L470 570Q500 610 486 664Z", "#48a0a0", 10)) {
        cover({{150, 670}, {500, 670}, {500, 566}, {150, 580}}, salvage("#48a0a0", 21, 200, .2));
        netting({{300, 560}, {440, 556}, {470, 660}, {290, 660}}, 15, BONE, 4);
    }
    tube("M156 660Q186 586 300 575L474 566", DRIFT, 9);
    floats({{300, 600}, {370, 622}, {456, 604}});
    drift(330, 664, 420);
    thicket({-90, 570, 300, 220}, "#40a040", 74);
    thicket({1110, 590, 280, 200}, "#40a040", 74);
    for (const Point p : Points{{60, 606}, {128, 622}, {1190, 618}})
        flower(p.x, p.y, 15, "#ff5a68");
}

SCENE(0, 0, "Castaway's Camp") {
    for (const auto part :
         {skyAndSea, shore, jungle, groundShadows, hut, palms, lookout, raft, campfire, stores, foreground})
        scene.paint(part);

    scene.hide("ladle", 768, 396, 62).dangling();
    scene.hide("octopus", 876, 334, 72);
    scene.hide("turtleShell", 520, 400, 76).turn(-4).pinned({481.3, 354.35});
    scene.hide("candlestick", 350, 364, 64);
    scene.hide("bottle", 762, 352, 56).turn(62);
    scene.hide("fishingRod", 668, 380, 104).turn(-4);

    scene.hide("seagull", 196, 58, 54).flip();
    scene.hide("nest", 110, 124, 50).turn(-6);
    scene.hide("horseshoe", 322, 114, 34).turn(20).lying(.9);
    scene.hide("lantern", 128, 178, 56).hanging();
    scene.hide("bananas", 456, 172, 54).turn(50).dangling();
    scene.hide("teapot", 248, 263, 54);
    scene.hide("fiddle", 316, 196, 88).turn(8).hanging();
    scene.hide("tomes", 138, 331, 48);
    scene.hide("boot", 128, 414, 56).turn(-5);
    scene.hide("cat", 224, 420, 74);
    scene.hide("pineapple", 66, 460, 62).turn(-8);
    scene.hide("watermelon", 262, 462, 48).turn(-8);
    scene.hide("chest", 372, 534, 76).turn(-9);
    scene.paint([] { drift(372, 530, 112); });
    scene.hide("shovel", 450, 492, 88).turn(14);
    scene.paint([] { drift(442, 492, 44); });
    scene.hide("chart", 176, 500, 58).turn(-14).lying(.6);
    scene.hide("strawHat", 524, 498, 62).turn(-7);
    scene.hide("coconut", 622, 534, 38).turn(12);
    scene.hide("kettle", 704, 396, 52).dangling();
    scene.hide("fishbone", 796, 536, 52).turn(10).lying();
    scene.hide("crab", 596, 444, 50).turn(-5);
    scene.hide("starfish", 842, 420, 40).turn(20).lying();
    scene.hide("conch", 952, 410, 46).flip();
    scene.hide("saw", 936, 486, 76).turn(-14).lying(.8);
    scene.hide("lifebuoy", 1046, 468, 64).turn(20);
    scene.hide("hammer", 1122, 532, 52).turn(70).lying(.8);
    scene.hide("sock", 846, 216, 44).dangling();
    scene.hide("pirateFlag", 1008, 176, 66).turn(-3).afloat();
    scene.hide("trumpet", 1240, 176, 56).turn(-6);
    scene.hide("spyglass", 1140, 176, 64).turn(-8).flip();
    scene.hide("bell", 1250, 188, 40).dangling();
    scene.hide("lizard", 1222, 372, 70).turn(78).lying(1);
    scene.hide("butterfly", 520, 226, 36).turn(24).afloat();
    scene.hide("toyBoat", 950, 346, 44).turn(6).afloat();

    scene.light = [] { ambience("#fffef8", "#dcc0cc", {640, 300}, 900); };
    scene.glow = [] {
        pool(440, -20, 260, "#fff0d0", .3);
        for (const double x : {470, 560, 690})
            shaft({x - 40, -30}, {x * 1.7 - 130, 470}, 26, 110, SUN, .16);
        pool(720, 474, 70, ORANGE, .25);
    };
    scene.thumbnail = {200, 20, 600};
}

} // namespace
} // namespace art::scenes::cay
