// The fort's gun battery at dawn. The night watch has made itself at home, and has not yet tidied up for inspection.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

// The paving, parapet, shelves, crates and tables below all take their perspective from this one
// view, so they agree with one another. The things hidden on them have places written out as plain
// numbers, which do not follow a change here.
constexpr View VIEW{{520, 190}};
constexpr Colour WALL = "#d0b49c", BRONZE = "#c08c40";

void dawn() {
    fill(rect(0, 0, WIDTH, 240), linear({"#5c64b8", "#c884b8", "#ffac88", "#ffe4a0"}));
    wisps({0, 20, 900, 170}, 14, "#ffd8c0", .5);
    orb(300, 218, 36, "#fffce0", "#ffc860");
    cloud(230, 96, 220, "#ffd4b4", "#a878b8");
    cloud(500, 150, 170, "#ffdcb0", "#c888b0");
    ocean({0, 232, WIDTH, 140}, "#9878b0", "#3878b0", "#ffd8b8");
    glitter({230, 234, 140, 110}, "#ffe8a8");
    farLand({130, 206, 130, 28}, "#b080b0", "#ffc8a0");
    // Ordered from smallest to largest, so the ship at .46, which also rides lowest at 258, is
    // painted over the others where they meet.
    for (const auto& [x, y, scale] : Rows<double, double, double>{{176, 240, .22}, {508, 240, .26}, {462, 258, .46}})
        put([] { farShip("#584070", "#ffd8c8"); }, x, y, scale);
}

void farPalace() {
    crag({{540, 290}, {580, 214}, {630, 178}, {900, 150}, {900, 300}}, "#a884a4", 36);
    clad(Box{630, 128, 250, 56}, stones("#f0c4bc", 9));
    // Each row is a tower's centre, top and width, and its wall runs down to 188. The first, 44
    // wide about 748, spans 726 to 770 and stands 126 high.
    for (const auto& [x, top, w] :
         Rows<double, double, double>{{748, 62, 44}, {690, 96, 30}, {808, 88, 32}, {628, 126, 28}, {852, 116, 26}}) {
        form(rect(x - w / 2, top, w, 188 - top), "#f8d0c0", w * .22, .5);
        // The eaves reach .66 of the width to either side, past the wall's .5, and the tip stands
        // 1.2 widths above the wall. For the first tower that is 29 either side and a tip at 9.2.
        form(path("M{} {}Q{} {} {} {}Q{} {} {} {}Z", x - w * .66, top, x - w * .2, top - w * .4, x, top - w * 1.2,
                  x + w * .2, top - w * .4, x + w * .66, top),
             "#6878c0", 4, .5);
        // With a top of 62 the windows fall at 72, 96, 120, 144 and 168, so the last still ends
        // above the foot at 188. Each one is lit or dark by its own throw.
        for (const double y : range(top + 10, 170, 24))
            fill(archway({x - 3.5, y, 7, 13}), chance(.5) ? LAMPLIGHT : Colour("#80609c"));
    }
    // Painted after the towers, because the trees cover the line where their walls stop at 188.
    for (const double x : range(600, 880, 22))
        foliage({x, 190 + jit(6)}, 13, "#6c8878", 7);
    spot(720, 250, 260, 130, "#f8b8b0", .55);
}

void parapet() {
    paving(VIEW, 400, 58, "#c0a494", "#b09890");
    VIEW.cuboid({-10, 326, 900, 80}, 90, stones(WALL, 26));
    // Listed from the farthest to the nearest to VIEW's x of 520, not from left to right: the
    // block centres lie 298, 222, 123 and 52 away. Each block can then cover the receding side of
    // one farther out.
    for (const double x : {170., 690., 345., 520.}) {
        // The block ends at 330, 4 below the top of the wall at 326, so no gap shows between them.
        VIEW.cuboid({x, 276, 104, 54}, 90, stones(WALL, 26));
        // The cap's top edge at 270 is where the scene stands the spyglass, seagull, sextant and
        // pelican. Raise or lower it and they must move too.
        VIEW.cuboid({x - 4, 270, 112, 11}, 100, painted(tone(WALL, .15)));
    }
    weather(rect(0, 328, WIDTH, 430), "#583858", .3);
    fill(rect(0, 326, 890, 80), linear({{0, "#482868", .2}, {1, "#482868", .5}}));
    // The x and width of each entry repeat those of the four blocks above, and have to be changed
    // along with them.
    longShadows({300, 100}, {{170, 404, 104, 330}, {345, 404, 104, 330}, {520, 404, 104, 380}, {690, 404, 104, 420}});
    puddle(410, 630, 210, "#ffd8a8");
    netting({{520, 280}, {624, 280}, {630, 380}, {500, 384}}, 13, HEMP, 10);
    stains({0, 330, 880, 70}, 22, "#587048", 34, .3);
    for (const double x : range(150, 880, 37))
        tuft(x + jit(14), 408, "#789848", rnd(6, 12));
    litter({100, 420, 1000, 300}, 160, STRAW, 14, 1.6);
}

void sentryBox() {
    clad(Box{-10, 136, 150, 300}, stones(WALL, 25), .05);
    // Runs from left to right, shaded on the far side and warm on the side facing the sun at x
    // 300. The middle stop is SHADE at zero strength, so the shade fades out without changing
    // colour. The keep mirrors this, being on the other side of the sun.
    fill(rect(-10, 136, 150, 300), linear({{0, SHADE, .4}, {.6, SHADE, 0}, {1, "#ffc070", .35}}, {1, 0}));
    vault({26, 206, 76, 130}, WALL, [] { fill(rect(20, 200, 90, 140), "#48345c"); });
    VIEW.cuboid({6, 336, 120, 12}, 30, painted(WALL));
    // The ribs share the tip at (64, 44) and the foot at 134 with the dome's outline, so a change
    // of outline needs the same change in both.
    WITH(formed("M-24 134Q-10 56 64 44Q138 56 152 134Z", "#58a098", 14))
        for (const double x : {4, 44, 84, 124})
            line(path("M64 44Q{} 70 {} 134", x, x), "#286068", 2, .7);
    // Comes after the dome and the wall to cover the join between them, from the dome's foot at
    // 134 to the wall's top at 136.
    moulding(-24, 128, 180, 17, WALL);
    ball(64, 38, 9, GILT);
    ivy({{136, 420}, {130, 330}, {140, 250}, {128, 170}}, 9);
}

void keep() {
    clad(Box{872, -10, 420, 450}, stones("#c8a48c", 30));
    weather(rect(872, 0, 410, 440), "#583848", .35);
    for (const double y : range(-10, 430, 38))
        form(rect(866, y, rnd(30, 56), 37, 4), tone(WALL, jit(.1) + .1), 3, .8);
    fill(rect(872, 0, 420, 440), linear({{0, "#ffc070", .35}, {.3, SHADE, 0}, {1, SHADE, .3}}, {1, 0}));
    vault({930, 236, 150, 204}, WALL, [] {
        fill(rect(920, 230, 170, 220), "#402838");
        clad(Box{920, 230, 170, 220}, bricks("#784840", 13), -.3);
        spot(1005, 300, 90, 90, "#ffa040", .6);
        VIEW.shelf(920, 322, 170, 30, OAK);
        jumble(STORES, 930, 1084, 321, 44);
        // Casks of radius 26 stand 52 apart, so neighbours just touch. The upper row is shifted by
        // 26 and raised by 44, which puts it in the hollows, and so the lower row has to be
        // painted first. The outermost two are centred on or beyond the sides of the arch, so the
        // stack seems to run on behind it.
        for (const Point p :
             Points{{956, 414}, {1008, 414}, {1060, 414}, {982, 370}, {1034, 370}, {930, 370}, {1086, 370}})
            tun(p, 26, "#a06840");
    });
    vault({1090, 34, 84, 126}, WALL, [] { clad(Box{1080, 30, 100, 140}, boards(NAVY, 16), -.2); });
    banner(950, 12, 70, 104, NAVY);
    shadeBelow({872, 176, 420, 60}, .6);
    // The braces end at 172, inside the gallery floor that spans 162 to 179. The floor is painted
    // next and hides their heads.
    for (const double x : {884, 1106, 1270})
        timber({x, 226}, {x - 22, 172}, 13);
    VIEW.cuboid({836, 162, 460, 17}, 60, planks(WOOD, 20, 300));
    for (const double x : {846, 1030, 1220})
        timber({x, 96}, {x, 162}, 10, WOOD);
    rope({{846, 102}, {940, 124}, {1030, 102}, {1126, 122}, {1220, 102}, {1290, 116}}, 4);
    jumble(STORES, 920, 1040, 161, 50), jumble(STORES, 1206, 1290, 161, 64);
    ivy({{876, 0}, {884, 50}, {872, 96}}, 12), ivy({{1290, 180}, {1240, 186}, {1226, 220}}, 12);
    netting({{1036, 178}, {1130, 178}, {1122, 250}, {1084, 236}}, 12, HEMP, 14);
    cordage(1204, 190, 52), cordage(896, 310, 70);
    VIEW.shelf(1124, 286, 160, 30);
    jumble(STORES, 1164, 1284, 285, 46);
    pikes(1214, 1276, 470, 170, 5);
    timber({1120, 322}, {1290, 322}, 10);
    notice(896, 246, 32, -5);
}

void signals() {
    spar({654, 410}, {654, -10}, 13, PINE);
    spar({574, 62}, {734, 54}, 7, PINE);
    // The yard slopes from 62 to 54, so halfway along, at the mast's x of 654, it is at 58.
    lashing({654, 58}, 14);
    lashing({654, 350}, 14);
    pennants({{70, 40}, {340, 56}, {650, 6}}, 25);
    // The sock, fish and glove hang from this line at places fixed in the scene, and the two
    // cloths below are tilted to suit its sag. Bend it and all five need moving.
    twine({{150, 140}, {400, 176}, {654, 132}});
    hungCloth({196, 151}, {246, 161}, 62, LINEN, BLUE);
    hungCloth({540, 158}, {590, 148}, 58, "#c84848", LINEN);
}

/// About 330 long, pointing left, with its trucks on the origin's line.
void greatGun(Colour carriage) {
    spot(20, -2, 180, 22, SHADE, .75);
    // The far pair of trucks, painted first. They sit a little to the right of the near pair and
    // touch down at -6 instead of 0, which makes them look farther off.
    form(ell(-34, -34, 28) + ell(108, -30, 24), DARK_OAK, 3);
    // The barrel is drawn level about its own axis, then raised by 108 and turned by 9 degrees,
    // which lifts the muzzle at -186 by about 29.
    WITH(at(0, -108, 1, 9)) {
        ball(134, 0, 13, BRONZE);
        const Paint round = linear({{0, tone(BRONZE, .2)}, {.2, tone(BRONZE, .8)}, {.45, BRONZE}, {.85, "#583038"}});
        form("M-186 -25L-164 -19L100 -35Q128 -30 128 0Q128 30 100 35L-164 19L-186 25Z", BRONZE, 0, 1.4, round);
        // The second number is half the height of a ring, not a y. Each has to exceed the barrel
        // there to stand proud of it: at -66 the barrel is about 25 and the ring 28.
        for (const auto& [x, r] : Points{{-184, 27}, {-156, 22}, {-66, 28}, {-54, 29}, {30, 33}, {96, 38}})
            form(rect(x - 4, -r, 8, 2 * r, 4), BRONZE, 0, .9, round);
        flourish(-108, 0, 60, tone(BRONZE, .2));
        flourish(62, -8, 46, tone(BRONZE, .2));
    }
    WITH(formed("M-78 -24V-100H24V-84H62V-68H100V-52H146V-24Z", carriage, 4))
        clad(Box{-80, -102, 230, 80}, planks(carriage, 19, 400));
    tube("M-52 -100A20 20 0 0 1 -12 -100M-32 -98V-30M44 -82V-30", IRON, 7);
    ball(-32, -106, 11, BRONZE);
    rope({{134, -88}, {70, -48}, {-20, -66}, {-100, -44}, {-150, -62}}, 7);
    // Here the second number is the radius. Centring each truck at -r rests both sizes on the
    // origin's line.
    for (const auto& [x, r] : Points{{-48, 31}, {98, 27}}) {
        form(ell(x, -r, r), WOOD, 4);
        line(ell(x, -r, r - 2), IRON, 5);
        ball(x, -r, 8, IRON);
    }
}

void sandbags(double x, double y, double size, int rows) {
    spot(x, y, size * (rows * .5 + .3), size * .16, SHADE, .6);
    // Row 0 holds as many bags as there are rows, and each row above has one fewer, centred by the
    // half step. Three rows of size 54 give bags at -49.7, 0 and 49.7, then at -24.8 and 24.8,
    // then one at 0. Dividing by 2. matters: a whole-number division would lose the half and push
    // the middle row sideways.
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i)
            WITH(at(x + (i - (rows - row - 1) / 2.) * size * .92, y - row * size * .33, size / 100, jit(5))) {
                // Picked once for each bag, so that the seam is darker than its own bag whatever
                // shade that got.
                const Colour c = tone(SACKING, jit(.16));
                WITH(formed("M-46 -36Q0 -48 44 -36L56 -40L50 -22Q56 -6 44 -2Q0 6 -46 -2Q-56 -18 -46 -36Z", c, 8))
                    dashed("M-50 -20Q0 -12 50 -22", tone(c, -.6), 1.4, "4 3", .7);
            }
}

void brazier(double x, double y) {
    smoke({x, y - 110}, {x + 30, y - 240}, 40, "#e8d0e0", .3);
    spot(x, y, 50, 10, SHADE, .6);
    WITH(at(x, y)) {
        tube("M-30 0L-10 -56M30 0L10 -56M0 -56V-6", IRON, 5);
        blaze(0, -76, 56, 56);
        WITH(formed("M-38 -84H38L24 -50H-24Z", "#e85820", 0))
            coals({-60, -100, 120, 50}, 60, 6, true);
        // Follows the bowl's outline again, after the flames and coals, so that the bars stand in
        // front of the fire.
        tube("M-38 -84H38L24 -50H-24ZM-19 -84L-12 -50M0 -84V-50M19 -84L12 -50", IRON, 4);
    }
}

void guns() {
    sandbags(436, 428, 54, 3);
    VIEW.crate({126, 430, 76, 50}, 50);
    sandbags(800, 326, 40, 2);
    put([] { greatGun("#40589c"); }, 640, 446, .72);
    shotPile(812, 432, 13, 4);
    put([] { greatGun("#b04038"); }, 306, 552, 1.2);
    cask(62, 560, 104, 112);
    spiltSilk(166, 548, 100, "#8898b8");
    ropeHeap(250, 640, 150);
}

void stores() {
    VIEW.crate({1076, 404, 120, 96}, 70);
    jumble(STORES, 1070, 1112, 400, 50);
    strongbox(VIEW, {1130, 506, 160, 90}, 110, "#48687c");
    cask(1040, 590, 108, 116, OAK);
    fill(letters(1040, 548, "XX", 26), BONE, .7);
    hamper(920, 480, 84, [] { heap({-50, -84, 100, 36}, 12, "#585c74"); });
    jumble(STORES, 640, 900, 640, 84);
    VIEW.table({590, 516, 370, 130}, 170, WOOD);
    fill(poly({{690, 464}, {790, 464}, {850, 516}, {720, 516}}), LINEN, 1, ink(LINEN));
    // Hangs from the front edge of the linen laid above, between the same x of 720 and 850, and
    // starts 1 higher to leave no gap.
    hungCloth({720, 515}, {850, 515}, 56, LINEN, RED);
    flaskRow(748, 478, 44, 56), bowlStack(702, 480, 40, 3), bookPile(616, 482, 46, 2), potRow(848, 482, 40, 40);
    WITH(at(748, 499, 1, 0, .4))
        plate({}, 32);
    brazier(532, 640);
}

void foreground() {
    shotPile(110, 770, 33, 4);
    sandbags(1130, 770, 130, 4);
    spot(400, 716, 170, 16, SHADE, .5);
    spar({230, 738}, {470, 692}, 10, PINE);
    // Turned by -11 to lie along the spar, which rises 46 over 240, or about 10.8 degrees.
    WITH(at(470, 692, 1, -11))
        form(rect(0, -18, 62, 36, 14), LINEN, 6);
    barrow(760, 790, 230, NAVY, [] { heap({-44, -34, 96, 30}, 7, "#585c74"); });
}

// The parts go from the sky forward to the foreground, and the hidden things follow, so they lie
// on top of the scenery. Whatever must cover a hidden thing has to be painted after it.
SCENE(5, 0, "The Gun Battery") {
    for (const Draw& part : std::initializer_list<Draw>{dawn, farPalace, parapet, sentryBox, keep, signals,
                                                        shadowed(guns), shadowed(stores), foreground})
        scene.paint(part);

    scene.hide("starfish", 58, 131, 38).turn(-12).lying(.8);
    scene.hide("lantern", 64, 214, 54).dangling();
    scene.hide("cat", 66, 337, 62);
    scene.hide("horseshoe", 1132, 60, 36).turn(176).hanging();
    scene.hide("drum", 60, 456, 56);
    scene.hide("sock", 290, 165, 46).dangling();
    scene.hide("fish", 350, 173, 54).dangling();
    scene.hide("glove", 494, 166, 40).turn(175).dangling();
    scene.hide("kite", 470, 42, 74).turn(24).dangling();
    scene.hide("bell", 590, 62, 42).dangling();
    scene.hide("nest", 690, 54, 42);
    scene.hide("spyglass", 222, 270, 68).turn(4);
    scene.hide("seagull", 398, 270, 54);
    scene.hide("sextant", 552, 270, 48);
    scene.hide("pelican", 752, 270, 66).flip();
    scene.hide("crab", 482, 324, 40);
    hang(scene, "lifebuoy", 838, 334, 52);
    scene.hide("tricorn", 330, 392, 58).turn(8);
    scene.hide("lizard", 200, 380, 52).turn(12);
    scene.hide("oilCan", 462, 490, 46);
    scene.hide("bucket", 526, 478, 50);
    scene.hide("teddyBear", 164, 530, 60).turn(-12);
    hang(scene, "hammer", 316, 462, 54).turn(70);
    scene.hide("toySoldier", 676, 342, 48);
    scene.hide("trumpet", 890, 162, 62).turn(-4);
    scene.hide("boot", 1064, 162, 48);
    hang(scene, "crossbow", 1236, 22, 66).turn(20);
    scene.hide("monkey", 1032, 98, 50);
    scene.hide("paintbrush", 1180, 162, 52).turn(14);
    hang(scene, "key", 1160, 196, 46).turn(90);
    scene.hide("skull", 786, 408, 32).turn(-14);
    scene.hide("compass", 1144, 285, 36);
    scene.hide("cutlass", 1156, 316, 82).turn(-12).hanging();
    hangBy(scene, "slingshot", 960, 190, 44, {948, 184}, {949, 198}).turn(160); // By the end of its handle.
    scene.hide("kettle", 1040, 478, 52);
    scene.hide("pistol", 1156, 502, 62).lying(.8);
    scene.hide("cards", 646, 510, 48).turn(-10).lying();
    scene.hide("friedEgg", 748, 508, 42).lying(.62);
    scene.hide("tankard", 822, 498, 44);
    scene.hide("pipe", 900, 512, 50);

    // A second, smaller fold of the silk from guns(), laid over the foot of the teddy bear to tuck
    // it in.
    scene.paint([] { spiltSilk(170, 540, 64, "#8898b8"); });
    scene.paint([] { sandbags(424, 274, 34, 1); });

    scene.paint([] { ropeHeap(782, 274, 40); });

    scene.light = [] {
        ambience("#f4d8d8", "#8070b0", {480, 260}, 950);
        pool(300, 220, 380, "#fff4dc");
        pool(1020, 300, 320, "#ffe0c0", .8);
    };
    scene.glow = [] {
        pool(300, 220, 260, "#ff9848", .4);
        // The shafts start at the sun and must move with it, as must the pools at (300, 220).
        shaft({300, 220}, {760, 620}, 50, 260, "#ffc078", .2);
        shaft({300, 220}, {1100, 330}, 40, 200, "#ffc078", .16);
        // The brazier's fire, 90 above its foot at (532, 640).
        pool(532, 550, 90, "#ff7020", .35);
        shaft({300, 220}, {230, 700}, 40, 200, "#ffc078", .14);
    };
    scene.shadowFall = {5, 3};
    scene.thumbnail = {110, 30, 760};
}

} // namespace
} // namespace art::scenes::fort
