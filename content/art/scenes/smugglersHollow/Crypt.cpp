// The admirals' crypt, where smugglers hold their suppers: nobody asks about lights in a haunted chapel.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

constexpr View VIEW{{600, 210}};
constexpr Colour ASHLAR = "#80a0a0", MARBLE = "#d0d0c8", IVY = "#58a848", WISP = "#80ffb8";

Path lancet(Box b) {
    const double spring = b.y + b.w * .62, middle = b.centre().x;
    return path("M{} {}V{}Q{} {} {} {}Q{} {} {} {}V{}Z", b.x, b.bottom(), spring, b.x, b.y + b.w * .2, middle, b.y,
                b.right(), b.y + b.w * .2, b.right(), spring, b.bottom());
}

void recess(const Path& opening, Box box, Colour c, double frame) {
    WITH(clipped(opening)) {
        clad(box, stones(c, 20), -.4);
        line(opening, SHADE, frame * 4, .3);
        shadeBelow({box.x, box.y, box.w, box.h * .6}, .6);
    }
    tube(opening, tone(ASHLAR, .25), frame);
    dashed(opening, tone(ASHLAR, -.6), frame, "1.2 24", .8, BUTT);
}

void chapel() {
    clad(Box{0, 0, WIDTH, 410}, stones(ASHLAR, 34));
    stains({0, 0, WIDTH, 410}, 46, JUNGLE, 60, .3);
    fill(rect(0, 400, WIDTH, 360), TAR);
    for (int row = 0; row < 10; ++row)
        for (int file = -8; file < 9; ++file) {
            const auto corner = [&](int u, int v) {
                return VIEW.behind({600. + (file + u) * 84, 404}, -(row + v) * 62.) + Point{jit(1.5), jit(1)};
            };
            const Points flag{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            form(rounded(flag, .06), tone((row + file) % 2 ? "#a8b8b0" : "#586890", jit(.12)), 1.5, .8);
            if (chance(.3))
                line(poly({flag[0], lerp(flag[0], flag[2], .4) + Point{jit(16), 0}, lerp(flag[2], flag[3], .4)}, false),
                     TAR, 1, .5);
        }
    shadeBelow({0, 402, WIDTH, 70}, .7);
    stains({0, 420, WIDTH, 320}, 30, JUNGLE, 70, .3);
    litter({0, 430, WIDTH, 300}, 130, "#c87830", 12, 6);
}

void roseWindow() {
    const Box apse{456, 14, 288, 392};
    recess(lancet(apse), apse, "#6878b0", 20);
    WITH(at(600, 166)) {
        fill(ell(0, 0, 84), "#3868e0");
        for (int petal = 0; petal < 12; ++petal)
            WITH(turned(petal * 30)) {
                fill(lens({20, 0}, {82, 0}, 30), radial({SUN, petal % 2 ? "#f04880" : "#38d8a0"}), 1, TAR, 2.5);
                fill(ell(polar(71, 15), 8), GOLD, 1, TAR, 2);
                line("M24 0H80", TAR, 1, .6);
            }
        fill(ell(0, 0, 25), radial({WHITE, GOLD}), 1, TAR, 3);
        tube(ell(0, 0, 88), tone(ASHLAR, .25), 12);
    }
    VIEW.cuboid({490, 310, 220, 96}, 30, stones(MARBLE, 32));
    VIEW.cuboid({480, 300, 240, 12}, 40, painted(MARBLE));
    hungCloth({560, 300}, {640, 300}, 60, PLUM, GOLD);
    candles(566, 299, 4, 36);
    candles(704, 299, 2, 26);
}

void niches() {
    for (const auto& [x, y] : Rows<double, double>{{30, 70}, {206, 70}, {30, 186}, {206, 186}, {30, 302}, {206, 302}}) {
        const Box box{x, y, 148, 88};
        recess(path("M{} {}v-56q74 -56 148 0v56Z", x, y + 88), box, "#886898", 9);
        VIEW.cuboid({x - 8, y + 84, 164, 10}, 24, painted(tone(ASHLAR, .3)));
    }
    potRow(112, 153, 62, 44);
    candles(228, 153, 3, 30);
    bookRow(40, 269, 56, 44);
    flaskRow(300, 269, 50, 50);
    tun({62, 360}, 25);
    candles(326, 385, 3, 34);
    cobweb({34, 104}, 44, -20);
    cobweb({350, 222}, 40, 100);
}

void stairway() {
    const Box door{1040, 40, 170, 250};
    recess(lancet(door), door, ASHLAR, 18);
    WITH(clipped(lancet(door.grown(-9)))) {
        fill(rect(door), linear({"#283890", "#78b8e8"}));
        stars(door, 30);
        farLand({1010, 220, 240, 70}, "#284878", "#5890c0");
        for (const double x : range(1056, 1124, 16))
            tube(path("M{} 50V290", x), IRON, 4);
        tube("M1040 150H1122M1040 256H1122", IRON, 5);
    }
    for (int step = 5; step >= 0; --step)
        VIEW.cuboid({1020. - step * 20, 286. + step * 30, 300. + step * 20, 30}, 40, stones(tone(ASHLAR, .15), 30),
                    painted(tone(ASHLAR, .3)));
    for (const double step : range(0, 6))
        shadeBelow({1020 - step * 20, 288 + step * 30, 420, 26}, .4);
    candles(1030, 346, 3, 24);
    candles(1240, 406, 4, 30);
    creeper({1030, 90, 40, 130}, 6, IVY);
    creeper({1160, 60, 120, 130}, 12, IVY);
}

void coffin() {
    const Box bay{836, 70, 130, 336};
    recess(lancet(bay), bay, "#886898", 12);
    WITH(at(900, 412, 1, 3)) {
        const Path box = "M-30 0L-52 -170L-28 -232H28L52 -170L30 0Z";
        WITH(formed(box, "#a82848", 14))
            for (const Point p : ring(0, -140, 24, 70, 9))
                spot(p, 7, 7, SHADE, .5);
        tube(box, OAK, 9);
        for (const double y : {-150, -78})
            timber({y * .3, y}, {-y * .3, y}, 7, WOOD);
    }
    flaskRow(876, 406, 52, 54);
}

void piers() {
    for (const double x : {406, 794}) {
        spot(x + 20, 240, 70, 260, SHADE, .5);
        for (const double side : {-1, 1})
            tube(path("M{} 110q{} -90 {} -130", x + side * 12, side * 14, side * 170), tone(ASHLAR, .1), 20);
        for (const double shaft : {-20, 20, 0})
            shiny(rect(x + shaft - 13, 110, 26, 296), ASHLAR);
        for (const double y : range(150, 400, 46))
            line(path("M{} {}q33 7 66 0", x - 33, y), SHADE, 1.2, .4);
        WITH(formed(path("M{} 100h88l-11 30h-66Z", x - 44), MARBLE, 4))
            dashed(path("M{} 116h88", x - 40), tone(MARBLE, -.5), 12, "3 8", .6, BUTT);
        VIEW.cuboid({x - 44, 392, 88, 40}, 40, stones(ASHLAR, 40));
        creeper({x - 40, 128, 30, 120}, 4, IVY);
    }
    creeper({0, -4, 400, 64}, 26, IVY);
    torch(800, 236);
}

void effigy() {
    form(rect(-160, -22, 62, 22, 9), tone(MARBLE, -.15), 4);
    WITH(formed("M-106 0Q-112 -34 -70 -38Q-20 -58 24 -30L112 -20V0Z", MARBLE, 6)) {
        line("M24 -30V0M30 -12L108 -9M72 -26V0", tone(MARBLE, -.5), 1.4);
        fill(dots({{-10, -36}, {2, -32}, {14, -27}}, 2.4), tone(MARBLE, -.45));
    }
    form("M108 0V-22L116 -48Q132 -52 130 -28V0Z", MARBLE, 4);
    form("M-134 -50l10 -15l8 15Z", MARBLE, 1);
    form(ell(-126, -34, 22, 19), MARBLE, 4);
    form("M-116 -50Q-88 -56 -78 -40Q-98 -18 -120 -20Q-108 -36 -116 -50Z", tone(MARBLE, .2), 3);
    line("M-136 -44q4 4 0 9", tone(MARBLE, -.7), 1.6);
    tube("M-86 -16L-52 -12L-44 -46", MARBLE, 13);
    form(lens({-44, -44}, {-46, -70}, 13), MARBLE, 2);
}

void tomb() {
    VIEW.shadowUnder({410, 470, 440, 140}, 130, .8);
    VIEW.cuboid({404, 590, 452, 24}, 150, stones(ASHLAR, 40));
    VIEW.cuboid({426, 484, 408, 106}, 120, painted(tone(MARBLE, -.2)));
    for (const double x : {440, 494, 722, 776})
        recess(lancet({x, 508, 44, 74}), {x, 508, 44, 74}, ASHLAR, 5);
    form(rect(552, 516, 156, 58, 6), MARBLE, 3);
    fill(letters(630, 541, "NOT DEAD", 20) + letters(630, 564, "ONLY BECALMED", 17), tone(ASHLAR, -.6));
    fill(rect(428, 476, 404, 12), WISP);
    WITH(turned(-1.2, {830, 480}))
        VIEW.cuboid({408, 460, 444, 19}, 170, painted(MARBLE));
    put(effigy, 640, 442);
    creeper({410, 474, 60, 90}, 6, IVY);
    candles(826, 452, 3, 30);
}

void supper() {
    VIEW.shadowUnder({50, 480, 270, 70}, 90, .7);
    VIEW.cuboid({60, 486, 250, 68}, 80, stones(ASHLAR, 34));
    VIEW.cuboid({46, 474, 278, 14}, 130, painted(MARBLE));
    hungCloth({120, 470}, {240, 470}, 58, "#c83848", LINEN);
    candles(190, 452, 2, 34);
    cask(930, 580, 78, 86, OAK);
    rubble({1040, 560, 260, 80}, ASHLAR, 26);
    for (const auto& [x, lean] : Rows<double, double>{{80, -8}, {1160, 7}})
        WITH(at(x, 780, 1, lean), formed(archway({-74, -180, 148, 190}), tone(ASHLAR, -.2), 9)) {
            line(archway({-58, -164, 116, 190}), tone(ASHLAR, -.6), 2);
            fill(letters(0, -96, "BACK", 28) + letters(0, -64, "SOON", 28), tone(ASHLAR, -.7));
            stains({-74, -180, 148, 180}, 12, IVY, 24, .5);
        }
    candles(290, 690, 5, 56);
    candles(960, 700, 4, 50);
    toadstools(190, 750, 60, WISP);
}

SCENE(3, 4, "The Admirals' Crypt") {
    for (const auto part : {chapel, roseWindow, niches, stairway, coffin, piers, tomb, supper})
        scene.paint(part);

    scene.hide("skull", 72, 153, 40).turn(-8);
    scene.hide("hourglass", 278, 153, 46);
    scene.hide("mouse", 328, 153, 38).flip();
    scene.hide("falseTeeth", 136, 269, 38).turn(-6);
    scene.hide("vase", 246, 269, 54);
    scene.hide("bottledShip", 132, 385, 60);
    scene.hide("knightsHelmet", 248, 385, 52).turn(6);
    scene.hide("owl", 408, 100, 52);
    hang(scene, "shield", 410, 250, 54).turn(-6);
    scene.hide("bat", 512, 108, 46).turn(-16).afloat();
    dangle(scene, "bell", 700, 96, 200, 38);
    scene.hide("goblet", 508, 299, 44);
    scene.hide("scroll", 640, 299, 48);
    scene.hide("raven", 790, 100, 54).flip();
    hang(scene, "key", 792, 300, 44).turn(90);
    scene.hide("ghost", 900, 176, 58).turn(8).afloat();
    scene.hide("teapot", 908, 258, 46);
    scene.hide("cheese", 904, 330, 42);
    dangle(scene, "spider", 996, 0, 110, 38);
    hang(scene, "handcuffs", 996, 200, 48).turn(70);
    scene.hide("wreath", 1086, 146, 52).hanging();
    scene.hide("cat", 1166, 286, 56);
    hang(scene, "medal", 1246, 204, 42);
    scene.hide("pumpkin", 1096, 346, 44);
    scene.hide("umbrella", 1180, 378, 64).turn(30);
    scene.hide("frog", 1000, 406, 34);
    scene.hide("boot", 1104, 436, 48).turn(-5);
    scene.hide("snake", 1216, 514, 52);
    scene.hide("bone", 1090, 516, 46).turn(14).lying();
    scene.hide("shovel", 1000, 532, 92).turn(-14);
    scene.hide("tricorn", 928, 504, 54).turn(6);
    scene.hide("rose", 660, 412, 52).turn(70);
    scene.hide("pocketWatch", 446, 456, 34).lying(.85);
    scene.hide("dagger", 740, 464, 52).turn(80).lying(.8);
    scene.hide("tankard", 96, 464, 42);
    scene.hide("cards", 148, 470, 42).turn(10).lying(.65);
    scene.hide("pie", 246, 466, 48);
    scene.hide("die", 304, 462, 26).turn(12);
    scene.hide("garlic", 192, 176, 56).hanging();
    scene.hide("snail", 366, 520, 36);

    scene.light = [] {
        ambience("#c8e0e0", "#6878a8", {620, 300}, 920);
        pool(600, 170, 200, WHITE);
        pool(200, 280, 300, "#ffe8c0", .85);
        pool(830, 260, 230, "#ffe8c0");
        pool(630, 450, 250, "#e0ffec");
        pool(1130, 330, 230, "#e8f0ff", .8);
    };
    scene.glow = [] {
        pool(600, 166, 150, "#9068e0", .35);
        shaft({600, 166}, {660, 520}, 150, 330, "#b088f0", .18);
        shaft({1140, 150}, {960, 560}, 110, 240, "#6098f0", .18);
        pool(800, 186, 90, ORANGE, .45);
        spot(630, 484, 260, 26, WISP, .4);
        wisps({0, 560, WIDTH, 170}, 22, WISP, .2);
        motes({380, 300, 520, 260}, 40, WISP, 1.8);
    };
    scene.thumbnail = {360, 60, 560};
}

} // namespace
} // namespace art::scenes::hollow
