// The fort's gun battery at dawn. The night watch has made itself at home, and has not yet tidied up for inspection.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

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
    put([] { farShip("#584070", "#ffd8c8"); }, 452, 250, .42);
}

void farPalace() {
    crag({{540, 290}, {580, 214}, {630, 178}, {900, 150}, {900, 300}}, "#a884a4", 36);
    clad(Box{630, 128, 250, 56}, stones("#f0c4bc", 9));
    for (const auto& [x, top, w] :
         Rows<double, double, double>{{748, 62, 44}, {690, 96, 30}, {808, 88, 32}, {628, 126, 28}, {852, 116, 26}}) {
        form(rect(x - w / 2, top, w, 188 - top), "#f8d0c0", w * .22, .5);
        form(path("M{} {}Q{} {} {} {}Q{} {} {} {}Z", x - w * .66, top, x - w * .2, top - w * .4, x, top - w * 1.2,
                  x + w * .2, top - w * .4, x + w * .66, top),
             "#6878c0", 4, .5);
        for (const double y : range(top + 10, 170, 24))
            fill(archway({x - 3.5, y, 7, 13}), chance(.5) ? LAMPLIGHT : Colour("#80609c"));
    }
    for (const double x : range(600, 880, 22))
        foliage({x, 190 + jit(6)}, 13, "#6c8878", 7);
}

void parapet() {
    paving(VIEW, 400, 58, "#c0a494", "#b09890");
    VIEW.cuboid({-10, 326, 900, 80}, 90, stones(WALL, 26));
    for (const double x : {170., 690., 345., 520.}) {
        VIEW.cuboid({x, 276, 104, 54}, 90, stones(WALL, 26));
        VIEW.cuboid({x - 4, 270, 112, 11}, 100, painted(tone(WALL, .15)));
    }
    stains({0, 330, 880, 70}, 22, "#587048", 34, .3);
    for (const double x : range(150, 880, 37))
        tuft(x + jit(14), 408, "#789848", rnd(6, 12));
    litter({100, 420, 1000, 300}, 160, STRAW, 14, 1.6);
}

void sentryBox() {
    clad(Box{-10, 136, 150, 300}, stones(WALL, 25), .05);
    fill(rect(-10, 136, 150, 300), linear({{0, SHADE, .4}, {.6, SHADE, 0}, {1, "#ffc070", .35}}, {1, 0}));
    vault({26, 206, 76, 130}, WALL, [] { fill(rect(20, 200, 90, 140), "#48345c"); });
    VIEW.cuboid({6, 336, 120, 12}, 30, painted(WALL));
    WITH(formed("M-24 134Q-10 56 64 44Q138 56 152 134Z", "#58a098", 14))
        for (const double x : {4, 44, 84, 124})
            line(path("M64 44Q{} 70 {} 134", x, x), "#286068", 2, .7);
    moulding(-24, 128, 180, 17, WALL);
    ball(64, 38, 9, GILT);
    ivy({{136, 420}, {130, 330}, {140, 250}, {128, 170}}, 9);
}

void keep() {
    clad(Box{872, -10, 420, 450}, stones("#c8a48c", 30));
    fill(rect(872, 0, 420, 440), linear({{0, "#ffc070", .35}, {.3, SHADE, 0}, {1, SHADE, .3}}, {1, 0}));
    vault({930, 236, 150, 204}, WALL, [] {
        fill(rect(920, 230, 170, 220), "#402838");
        spot(1005, 300, 90, 90, "#e08840", .6);
        for (const Point p : Points{{956, 414}, {1008, 414}, {1060, 414}, {982, 370}, {1034, 370}})
            tun(p, 26, "#a06840");
    });
    vault({1090, 34, 84, 126}, WALL, [] { clad(Box{1080, 30, 100, 140}, boards(NAVY, 16), -.2); });
    banner(950, 12, 70, 104, NAVY);
    shadeBelow({872, 176, 420, 60}, .6);
    for (const double x : {884, 1106, 1270})
        timber({x, 226}, {x - 22, 172}, 13);
    VIEW.cuboid({836, 162, 460, 17}, 60, planks(WOOD, 20, 300));
    for (const double x : {846, 1030, 1220})
        timber({x, 96}, {x, 162}, 10, WOOD);
    rope({{846, 102}, {940, 124}, {1030, 102}, {1126, 122}, {1220, 102}, {1290, 116}}, 4);
    grainSack(1262, 162, 66);
    VIEW.shelf(1124, 286, 160, 30);
    potRow(1204, 285, 80, 40);
    pikes(1214, 1276, 470, 170, 5);
    timber({1120, 322}, {1290, 322}, 10);
    notice(896, 246, 32, -5);
}

void signals() {
    spar({654, 410}, {654, -10}, 13, PINE);
    spar({574, 62}, {734, 54}, 7, PINE);
    lashing({654, 58}, 14);
    lashing({654, 350}, 14);
    pennants({{70, 40}, {340, 56}, {650, 6}}, 25);
    twine({{150, 140}, {400, 176}, {654, 132}});
    hungCloth({196, 151}, {246, 161}, 62, LINEN, BLUE);
    hungCloth({540, 158}, {590, 148}, 58, "#c84848", LINEN);
}

/// About 330 long, pointing left, with its trucks on the origin's line.
void greatGun(Colour carriage) {
    spot(20, -2, 180, 22, SHADE, .75);
    form(ell(-34, -34, 28) + ell(108, -30, 24), DARK_OAK, 3);
    WITH(at(0, -108, 1, 9)) {
        ball(134, 0, 13, BRONZE);
        const Paint round = linear({{0, tone(BRONZE, .2)}, {.2, tone(BRONZE, .8)}, {.45, BRONZE}, {.85, "#583038"}});
        form("M-186 -25L-164 -19L100 -35Q128 -30 128 0Q128 30 100 35L-164 19L-186 25Z", BRONZE, 0, 1.4, round);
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
    for (const auto& [x, r] : Points{{-48, 31}, {98, 27}}) {
        form(ell(x, -r, r), WOOD, 4);
        line(ell(x, -r, r - 2), IRON, 5);
        ball(x, -r, 8, IRON);
    }
}

void guns() {
    put([] { greatGun("#40589c"); }, 640, 446, .72);
    shotPile(812, 432, 13, 4);
    put([] { greatGun("#b04038"); }, 306, 552, 1.2);
    cask(62, 560, 104, 112);
    ropeHeap(170, 600, 130);
}

void stores() {
    VIEW.crate({1076, 404, 120, 96}, 70);
    strongbox(VIEW, {1130, 506, 160, 90}, 110, "#48687c");
    cask(1040, 590, 108, 116, OAK);
    fill(letters(1040, 548, "XX", 26), BONE, .7);
    VIEW.table({590, 516, 370, 130}, 170, WOOD);
    hungCloth({700, 512}, {850, 512}, 56, LINEN, RED);
    flaskRow(748, 478, 44, 50);
    potRow(872, 478, 40, 34);
    stool(540, 660, 84, 120);
}

void foreground() {
    shotPile(110, 770, 33, 4);
    for (const Point p : Points{{1000, 770}, {1110, 780}, {1230, 776}, {1056, 716}, {1176, 712}})
        grainSack(p.x, p.y, 140, jit(14));
    spar({260, 730}, {600, 676}, 10, PINE);
    WITH(at(600, 676, 1, -9))
        form(rect(0, -18, 62, 36, 14), LINEN, 6);
    cask(790, 790, 140, 130);
}

SCENE(5, 0, "The Gun Battery") {
    for (const auto part : {dawn, farPalace, parapet, sentryBox, keep, signals, guns, stores, foreground})
        scene.paint(part);

    scene.hide("weathercock", 128, 100, 60).turn(14);
    scene.hide("lantern", 64, 214, 54).dangling();
    scene.hide("cat", 66, 337, 62);
    scene.hide("horseshoe", 60, 352, 34).turn(176).hanging();
    scene.hide("drum", 60, 456, 56);
    scene.hide("sock", 290, 165, 46).dangling();
    scene.hide("fish", 350, 173, 54).dangling();
    scene.hide("glove", 494, 166, 40).turn(175).dangling();
    scene.hide("kite", 470, 42, 74).turn(24).dangling();
    scene.hide("bell", 590, 62, 42).dangling();
    scene.hide("nest", 690, 54, 42);
    scene.hide("spyglass", 222, 270, 68).turn(4);
    scene.hide("seagull", 398, 270, 54);
    scene.hide("hourglass", 552, 270, 42);
    scene.hide("pelican", 752, 270, 66).flip();
    scene.hide("crab", 482, 324, 40);
    scene.hide("lifebuoy", 832, 318, 52).hanging();
    scene.hide("tricorn", 330, 392, 58).turn(8);
    scene.hide("lizard", 200, 380, 52).turn(12);
    scene.hide("oilCan", 462, 490, 46);
    scene.hide("bucket", 526, 478, 50);
    scene.hide("teddyBear", 164, 530, 54).turn(-8);
    scene.hide("hammer", 316, 462, 54).turn(70).hanging();
    scene.hide("toySoldier", 676, 342, 48);
    scene.hide("trumpet", 890, 162, 62).turn(-4);
    scene.hide("boot", 1064, 162, 48);
    scene.hide("crossbow", 1236, 22, 66).turn(20).hanging();
    scene.hide("owl", 1030, 96, 48);
    scene.hide("paintbrush", 1190, 162, 48).turn(14);
    scene.hide("key", 1168, 190, 46).turn(90).hanging();
    scene.hide("bomb", 1008, 346, 42);
    scene.hide("mouse", 1146, 285, 38);
    scene.hide("cutlass", 1156, 316, 82).turn(-12).hanging();
    scene.hide("slingshot", 1134, 424, 48).turn(18).hanging();
    scene.hide("kettle", 1040, 478, 52);
    scene.hide("pistol", 1200, 500, 60).lying(.8);
    scene.hide("cards", 646, 510, 48).turn(-10).lying();
    scene.hide("friedEgg", 740, 510, 42).lying();
    scene.hide("tankard", 822, 498, 44);
    scene.hide("pipe", 900, 510, 44);

    scene.light = [] {
        ambience("#f4d8d8", "#8070b0", {480, 260}, 950);
        pool(300, 220, 380, "#fff4dc");
        pool(960, 330, 280, "#ffe0c0", .7);
    };
    scene.glow = [] {
        pool(300, 220, 260, "#ff9848", .4);
        shaft({300, 220}, {760, 620}, 50, 260, "#ffc078", .2);
        shaft({300, 220}, {1100, 330}, 40, 200, "#ffc078", .16);
        shaft({300, 220}, {230, 700}, 40, 200, "#ffc078", .14);
    };
    scene.shadowFall = {5, 3};
    scene.thumbnail = {110, 30, 760};
}

} // namespace
} // namespace art::scenes::fort
