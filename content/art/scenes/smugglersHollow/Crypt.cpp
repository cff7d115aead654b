// The admirals' crypt, where smugglers hold their suppers: nobody asks about lights in a haunted chapel.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// Paints a vaulted burial chamber laid out for a feast and places the hidden objects on its
// ledges, steps and table. Recessed openings share two helpers: lancet builds a pointed outline
// from a box, and recess fills and frames an outline. The part painters hold no state of their own
// and fit together by common coordinates, with the floor, window and perspective all centred on x
// 600. The scene body runs them from the back wall forwards, adds objects and a few overlapping
// details, then stores the functions for light and glow.
constexpr View VIEW{{600, 210}};
constexpr Colour ASHLAR = "#9098a8", MARBLE = "#d0d0c8", IVY = "#58a848", WISP = "#80ffb8";

Path lancet(Box b) {
    // The sides rise straight to 62% of the width below the top, then two curves meet in a point.
    // For the box {456, 14, 288, 392} they turn at y 192.56 and meet at (600, 14). The box must be
    // taller than .62 of its width, or the sides would have no straight part.
    const double spring = b.y + b.w * .62, middle = b.centre().x;
    return path("M{} {}V{}Q{} {} {} {}Q{} {} {} {}V{}Z", b.x, b.bottom(), spring, b.x, b.y + b.w * .2, middle, b.y,
                b.right(), b.y + b.w * .2, b.right(), spring, b.bottom());
}

// The wall inside is drawn under a clip, but the frame is drawn after it so that it can straddle
// the edge. Callers that add something inside the opening have to clip again themselves.
void recess(const Path& opening, Box box, Colour c, double frame) {
    WITH(clipped(opening)) {
        clad(box, stones(c, 20), -.4);
        // Half of this stroke falls outside the clip, so the shadow reaches 2 * frame inwards.
        // With a frame of 20 that is 40, of which the frame itself later covers 10.
        line(opening, SHADE, frame * 4, .3);
        shadeBelow({box.x, box.y, box.w, box.h * .6}, .6);
    }
    tube(opening, tone(ASHLAR, .25), frame);
    // Dashes of 1.2 spaced 24 apart and as wide as the frame read as joints between its stones;
    // butt ends keep them thin.
    dashed(opening, tone(ASHLAR, -.6), frame, "1.2 24", .8, BUTT);
}

void chapel() {
    clad(Box{0, 0, WIDTH, 410}, stones(ASHLAR, 34));
    stains({0, 0, WIDTH, 410}, 46, JUNGLE, 60, .35);
    stains({0, 0, WIDTH, 410}, 50, PLUM, 40, .22);
    // The dark base shows through wherever the shaken corners of the flagstones leave gaps, and so
    // supplies the joints.
    fill(rect(0, 400, WIDTH, 360), TAR);
    for (int row = 0; row < 10; ++row)
        for (int file = -8; file < 9; ++file) {
            // Takes a corner of the flag grid, 84 wide and 62 deep, and puts it into perspective;
            // the negative depth brings the rows from y 404 towards the viewer. The jitter differs
            // from call to call, so a flag's corners are stored once and used for both its shape
            // and its crack.
            const auto corner = [&](int u, int v) {
                return VIEW.behind({600. + (file + u) * 84, 404}, -(row + v) * 62.) + Point{jit(1.5), jit(1)};
            };
            const Points flag{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            // The chequer also holds for negative files: row 0 and file -3 give -1, which counts
            // as true just as 1 does.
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
        // Twelve petals at 30 degrees fill the circle, and since twelve is even the two colours
        // still alternate where the last meets the first. The beads use 15, half a step, to fall
        // between petals.
        for (int petal = 0; petal < 12; ++petal)
            WITH(turned(petal * 30)) {
                fill(lens({20, 0}, {82, 0}, 30), radial({petal % 2 ? ORANGE : AQUA, petal % 2 ? "#e01858" : "#10a070"}),
                     1, TAR, 2.5);
                fill(ell(polar(71, 15), 8), GOLD, 1, TAR, 2);
                line("M24 0H80", TAR, 1, .6);
            }
        // The hub, with radius 25, covers the petals' inner ends at 20; the ring, spanning 82 to
        // 94, covers their tips and the edge of the disc.
        fill(ell(0, 0, 25), radial({WHITE, GOLD}), 1, TAR, 3);
        tube(ell(0, 0, 88), tone(ASHLAR, .25), 12);
    }
    VIEW.cuboid({490, 310, 220, 96}, 30, stones("#585880", 32));
    VIEW.cuboid({480, 300, 240, 12}, 40, painted(MARBLE));
    hungCloth({500, 302}, {700, 302}, 56, "#702878", GOLD);
    candles(566, 299, 4, 36);
    candles(704, 299, 2, 26);
}

void niches() {
    for (const auto& [x, y] : Rows<double, double>{{30, 70}, {206, 70}, {30, 186}, {206, 186}, {30, 302}, {206, 302}}) {
        const Box box{x, y, 148, 88};
        // The curve's control point is 56 above the sides, so its top rises half of that, 28, to y
        // + 4, just inside the box. The 148 in the path has to match the box width.
        recess(path("M{} {}v-56q74 -56 148 0v56Z", x, y + 88), box, "#886898", 9);
        VIEW.cuboid({x - 8, y + 84, 164, 10}, 24, painted(tone(ASHLAR, .3)));
    }
    // Ledges start at y + 84, that is 154, 270 and 386, so goods and hidden objects based at 153,
    // 269 and 385 stand on them.
    oddments(96, 153, 78, 52);

    oddments(100, 263, 74, 50);
    silks(284, 267, 44, 40);
    oddments(90, 379, 84, 56);
    oddments(212, 379, 100, 56);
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
    // Shrinking by 9, half the frame's 18, confines the night view to the inner edge of the frame
    // that recess has already drawn.
    WITH(clipped(lancet(door.grown(-9)))) {
        fill(rect(door), linear({"#283890", "#78b8e8"}));
        stars(door, 30);
        farLand({1010, 220, 240, 70}, "#284878", "#5890c0");
        for (const double x : range(1056, 1124, 16))
            tube(path("M{} 50V290", x), IRON, 4);
        tube("M1040 150H1122M1040 256H1122", IRON, 5);
    }
    // Steps go down and to the left, 14 out and 30 lower each time, painted from the top. The
    // third has its riser at y 350 to 372, and the next tread starts at 370, covering the riser's
    // lower edge.
    for (const double step : range(0, 6)) {
        const double x = 1020 - step * 14, y = 290 + step * 30;
        clad(Box{x, y, 400, 22}, stones(tone(ASHLAR, -.25), 22));
        shadeBelow({x, y, 400, 14}, .6);
        form(poly({{x + 6, y - 10}, {1300, y - 10}, {1300, y + 3}, {x - 4, y + 3}}), tone(ASHLAR, .4), 1.5, .8);
        moss({rnd(x, 1200), y - 2, 70, 6}, 24, IVY);
        litter({x, y - 8, 260, 6}, 8, "#c87830", 10, 5);
    }
    oddments(1210, 346, 70, 56);
    oddments(1130, 436, 56, 40);
    carpetRoll({1290, 428}, {1204, 426}, 18, "#b83850");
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
        // The shelves get their half width from y, which is negative, so the first end falls on
        // the left: -150 spans -45 to 45, and -78 spans -23.4 to 23.4. With the base at y 412 they
        // lie near 262 and 334, where the teapot and the cheese stand.
        for (const double y : {-150, -78})
            timber({y * .3, y}, {-y * .3, y}, 7, WOOD);
    }
    flaskRow(876, 406, 52, 54);
}

void piers() {
    banner(996, 30, 44, 150, "#284898");
    banner(1250, 20, 46, 170, "#982848");
    // The piers stand 194 to either side of x 600.
    for (const double x : {406, 794}) {
        spot(x + 20, 240, 70, 260, SHADE, .5);
        for (const double side : {-1, 1})
            tube(path("M{} 110q{} -90 {} -130", x + side * 12, side * 14, side * 170), tone(ASHLAR, .1), 20);
        // The middle shaft is last so that it overlaps its neighbours by 6 on both sides. The
        // three together span x - 33 to x + 33, the width of the joint lines below.
        for (const double shaft : {-20, 20, 0})
            shiny(rect(x + shaft - 13, 110, 26, 296), ASHLAR);
        for (const double y : range(150, 400, 46))
            line(path("M{} {}q33 7 66 0", x - 33, y), SHADE, 1.2, .4);
        // The capital covers y 100 to 130 and hides where the ribs and shafts begin at 110.
        WITH(formed(path("M{} 100h88l-11 30h-66Z", x - 44), MARBLE, 4))
            dashed(path("M{} 116h88", x - 40), tone(MARBLE, -.5), 12, "3 8", .6, BUTT);
        VIEW.cuboid({x - 44, 392, 88, 40}, 40, stones(ASHLAR, 40));
        creeper({x - 40, 128, 30, 120}, 4, IVY);
    }
    creeper({0, -4, 400, 64}, 26, IVY);
    torch(800, 205, .75);
}

/// The admiral in painted stone, asleep with his hands on his stomach.
void effigy() {
    constexpr Colour COAT = "#4868b0", FACE = "#e8c0a0";
    spot(0, 0, 190, 12, SHADE, .6);
    cushion(-128, 4, 84, "#a83850");
    form("M20 -36Q60 -40 84 -28L128 -20V0H20Z", LINEN, 5);
    line("M82 -28V0", RED, 4);
    // The far foot is drawn first and is darker: (124 - 134) * .02 gives -.2, while the near one
    // keeps the plain skin tone.
    for (const double x : {134, 124}) {
        form(path("M{} 0V-22q-2 -22 8 -28q12 -2 11 14q-2 14 2 26q0 10 -8 10Z", x), tone(FACE, (124 - x) * .02), 3);
        ball(x + 11, -49, 5, FACE);
    }
    WITH(formed("M-104 0Q-110 -36 -76 -44Q-20 -82 28 -40L56 0Z", COAT, 8)) {
        line("M-80 -42Q-20 -78 26 -38L52 0", GOLD, 5);
        line("M-70 -48L0 2", "#c83848", 10);
        fill(dots({{-26, -50}, {-10, -48}, {4, -42}, {16, -32}}, 2.6), GOLD);
    }
    // The sleeve comes after the coat and its trimmings, and the hand after the sleeve, so the arm
    // rests on top of the body.
    tube("M-86 -18L-52 -12L-38 -40", tone(COAT, .15), 17);
    line("M-47 -42l17 8", GOLD, 5);
    form(ell(-32, -51, 11, 8), FACE, 2);
    form(rect(-100, -32, 14, 28, 6), GOLD, 2);
    form("M-150 -38Q-148 -56 -134 -56L-124 -72Q-114 -70 -116 -58L-100 -50V-22Q-140 -10 -150 -38Z", FACE, 4);
    form("M-116 -60Q-90 -70 -70 -52Q-92 -44 -100 -22Q-116 -20 -122 -30Q-110 -42 -116 -60Z", WHITE, 3);
    for (const Point curl : Points{{-154, -42}, {-153, -31}, {-145, -23}, {-134, -21}})
        ball(curl, 8, MARBLE);
    line("M-134 -50q6 4 1 10", INK, 1.6);
    spot(-124, -42, 7, 7, RED, .4);
}

void tomb() {
    VIEW.shadowUnder({410, 470, 440, 140}, 130, .8);
    VIEW.cuboid({404, 590, 452, 24}, 150, stones(ASHLAR, 40));
    VIEW.cuboid({426, 484, 408, 106}, 120, painted(tone(MARBLE, -.2)));
    stains({440, 500, 380, 80}, 22, JUNGLE, 22, .3);
    for (const double x : {440, 494, 722, 776})
        recess(lancet({x, 508, 44, 74}), {x, 508, 44, 74}, ASHLAR, 5);
    form(rect(552, 516, 156, 58, 6), MARBLE, 3);
    fill(letters(630, 541, "NOT DEAD", 20) + letters(630, 564, "ONLY BECALMED", 17), tone(ASHLAR, -.6));
    // The glow is laid at y 476 to 488 before the lid, whose underside is at 479 until it is
    // turned about its right end. Light remains visible where the lid does not cover it.
    fill(rect(428, 476, 404, 12), WISP);
    WITH(turned(-1.2, {830, 480}))
        VIEW.cuboid({408, 460, 444, 19}, 170, painted(MARBLE));
    stains({440, 430, 380, 40}, 20, ASHLAR, 20, .5);
    line("M520 480l6 -16l-10 -10l14 -12M790 474l-8 -12l8 -8", SHADE, 1, .5);
    // The figure is drawn around its own origin with its underside at y 0, so 446 rests it on the
    // lid, behind the front edge at 460.
    put(effigy, 644, 446);
    moss({400, 606, 200, 10}, 70, IVY);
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
    flaskRow(268, 450, 44, 44);
    stool(190, 620, 70, 70);
    oddments(330, 470, 56, 56);
    bale({1130, 470, 60, 40});
    // The window's pattern cast on the floor: the same twelve steps of 30 and the same
    // alternation, squashed to .3 of its height. Keep it in line with roseWindow if the petals
    // change.
    WITH(at(650, 680, 1, 0, .3))
        for (int petal = 0; petal < 12; ++petal)
            WITH(turned(petal * 30))
                spot(110, 0, 80, 28, petal % 2 ? ROSE_QUARTZ : AQUA, .8);
    rubble({1040, 560, 260, 80}, ASHLAR, 26);
    for (const auto& [x, lean, upper, lower] :
         Rows<double, double, const char*, const char*>{{80, -8, "BACK", "SOON"}, {1160, 7, "GONE", "FISHING"}})
        WITH(at(x, 780, 1, lean), formed(archway({-74, -180, 148, 190}), tone(ASHLAR, -.2), 9)) {
            // This inner line runs to 26 below the origin, past the stone's end at 10, and is
            // trimmed by the enclosing shape.
            line(archway({-58, -164, 116, 190}), tone(ASHLAR, -.6), 2);
            fill(letters(0, -96, upper, 26) + letters(0, -64, lower, 26), tone(ASHLAR, -.7));
            stains({-74, -180, 148, 180}, 12, IVY, 24, .5);
        }
    candles(290, 690, 5, 56);
    candles(960, 700, 4, 50);
    toadstools(190, 750, 60, WISP);
}

SCENE(3, 4, "The Admirals' Crypt") {
    // Piers follow the niches, window and stairs because they stand in front of them; the tomb and
    // the table come last as the nearest parts.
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
    scene.hide("bat", 1146, 214, 42).turn(-14).afloat();
    dangle(scene, "bell", 700, 96, 200, 38);
    scene.hide("goblet", 508, 299, 44);
    scene.hide("pipe", 640, 299, 44);
    scene.hide("raven", 790, 100, 54).flip();
    hang(scene, "padlock", 792, 300, 32);
    scene.hide("ghost", 900, 176, 58).turn(8).afloat();
    scene.hide("teapot", 908, 258, 46);
    scene.hide("cheese", 904, 330, 42);
    scene.hide("spider", 190, 62, 34).hanging();
    hang(scene, "handcuffs", 996, 200, 48).turn(70);
    hang(scene, "wreath", 600, 24, 48);
    scene.hide("cat", 1166, 286, 56);
    hang(scene, "medal", 1246, 204, 42);
    scene.hide("pumpkin", 1096, 346, 44);
    scene.hide("concertina", 1168, 378, 48).turn(4);
    scene.hide("frog", 1010, 408, 34);
    scene.hide("boot", 1104, 436, 48).turn(-5);
    scene.hide("snake", 1226, 520, 50);
    scene.hide("bone", 1090, 516, 46).turn(14).lying();
    scene.hide("shovel", 1000, 532, 92).turn(-14);
    scene.hide("pineapple", 930, 508, 50).turn(-6);
    scene.hide("rose", 704, 414, 50).turn(80);
    scene.hide("pocketWatch", 446, 456, 34).lying(.85);
    scene.hide("dagger", 690, 468, 52).turn(8).lying(.8);
    scene.hide("tankard", 96, 464, 42);
    scene.hide("cards", 148, 470, 42).turn(10).lying(.65);
    scene.hide("pie", 246, 466, 48);
    scene.hide("die", 304, 462, 26).turn(12);
    scene.hide("garlic", 192, 176, 56).hanging();
    scene.hide("scorpion", 362, 524, 42);
    // The cobweb lies over the skull at (72, 153), the leaves over the bone at (1090, 516) and the
    // creeper over the shield at (410, 250), so these lines must follow those objects.
    scene.paint([] { cobweb({34, 150}, 40, -90); });
    scene.paint([] { litter({1062, 512, 56, 8}, 8, "#c87830", 12, 6); });
    scene.paint([] { creeper({424, 232, 14, 80}, 2, IVY); });

    scene.light = [] {
        ambience("#98b8d0", "#6068a8", {620, 300}, 920);
        pool(600, 170, 200, WHITE);
        pool(230, 150, 200, "#ffdca0");
        pool(190, 390, 250, "#ffdca0");
        pool(290, 660, 130, "#ffdca0");
        pool(960, 670, 130, "#ffdca0");
        pool(830, 240, 220, "#ffd498");
        pool(630, 450, 250, "#e0ffec");
        pool(1090, 490, 220, "#e0f0ff", .7);
        pool(650, 680, 160, WHITE, .6);
        pool(1130, 330, 230, "#e8f0ff", .8);
    };
    scene.glow = [] {
        pool(600, 166, 150, "#9068e0", .35);
        shaft({600, 166}, {660, 520}, 150, 330, "#b088f0", .18);
        // One beam starts at the centre of the rose window and the other inside the doorway; the
        // pool after them sits at the torch on the right pier, and the spot follows the crack
        // under the tomb's lid.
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
