// The smuggler king holds court under the stern of a stolen galleon, among forty years of other people's gold.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// Paints one picture from back to front, then sets hidden objects into it. SCENE runs the five
// painting functions in a fixed order, places the finds, and last drops coins over the feet of
// some. The functions pass nothing to one another and agree through plain coordinates alone, so a
// find rests on a shelf or step because the numbers match. Furniture that carries a find therefore
// has to move together with it. VIEW is shared, so that shelves, steps and tables recede alike.
constexpr View VIEW{{640, 200}};
constexpr Colour CAVE = "#586098", VELVET = "#c02848", PAINTWORK = "#287880";

void cave() {
    strata({{-200, -200}, {1480, -200}, {1480, 600}, {-200, 600}}, CAVE, 48);
    cobbles({-20, 420, WIDTH + 40, 340}, "#806890", 50, 110);

    fringe({{-10, -6}, {640, -10}, {1290, -6}}, 90, CAVE);
    VIEW.shelf(20, 170, 250, 40, WOOD);
    oddments(84, 168, 80, 58);
    banner(210, 16, 50, 100, PAINTWORK);
    banner(44, 10, 46, 96, PLUM);
    banner(1256, 20, 50, 130, PAINTWORK);
    chain({990, 20}, {1230, 16}, 9, GOLD, 44);
    bookRow(216, 170, 50, 44);
    const Box canvas{1020, 84, 120, 132};
    // The tilt turns about the canvas's own centre, (1080, 150), so the picture keeps its place on
    // the wall. The painted sea runs from 186 to 226, ten past the canvas bottom at 216, which
    // leaves no strip of sky beneath it.
    WITH(turned(5, canvas.centre()))
        window(
            rect(canvas),
            [=] {
                fill(rect(canvas), linear({"#48a0c8", "#f8d090"}));
                fill(rect(1020, 186, 120, 40), PAINTWORK);
                put([] { farShip(DARK_OAK, LINEN); }, 1080, 192, .66, -6);
            },
            GOLD, 12);
    VIEW.shelf(1160, 214, 130, 40, WOOD);
    silks(1250, 213, 60, 44);
    torch(312, 189, .75);
    torch(970, 189, .75);
}

void stern() {
    const Path transom = "M440 400Q396 250 420 90Q640 10 860 90Q884 250 840 400Z";
    spot(640, 240, 360, 300, SHADE, .8);
    WITH(formed(transom, PAINTWORK, 14))
        clad(Box{390, 20, 500, 390}, planks(PAINTWORK, 17, 260));
    for (const double x : {456, 522, 706, 772}) {
        // 614 is 640 less half a pane, so abs(x - 614) is the distance of the pane's centre from
        // the midline. The outer panes are 158 away and drop 9.48, the inner ones 92 away and drop
        // 5.52. The gap from 574 to 706 is where the back of the throne goes.
        const Box pane{x, 128 + abs(x - 614) * .06, 52, 84};
        window(
            archway(pane),
            [=] {
                fill(rect(pane), radial({SUN, "#f08830"}, {.5, .7}, .7));
                leading(pane, 15, OAK);
            },
            GOLD, 6);
    }
    tube(transom, BRASS, 13);
    dashed(transom, SUN, 4, ".1 13", .9);
    tube("M420 122Q640 66 860 122", BRASS, 7);
    for (const double x : range(450, 850, 38)) {
        // A parabola about the midline: y is 60 at x = 640 and about 88 at x = 450. The step of 38
        // lands on 640 and on 830, the mirror of 450, so the row comes out even.
        const double y = 60 + std::pow((x - 640) / 220, 2) * 38;
        form(rounded(star(x, y + 12, 11, 5, 4), .2), BRASS, 1.5, .6);
        ball(x, y + 12, 3, RED, .5);
        line(path("M{} 378q8 -22 22 -14q-10 2 -4 10q8 6 20 4", x - 12), BRASS, 3);
    }
    // Each baluster runs from y 250 to 292. The rails must come afterwards, because the upper one,
    // 244 to 254, hides the tops; the lower one begins at 292, where the feet end.
    for (const double x : range(424, 862, 18))
        form(path("M{} 250q-6 20 0 26q-5 8 -2 16h10q3 -8 -2 -16q6 -6 0 -26Z", x - 3), GOLD, 1.5, .6);
    VIEW.cuboid({404, 244, 472, 10}, 30, planks(VELVET, 12, 600));
    VIEW.cuboid({410, 292, 460, 10}, 30, planks(VELVET, 12, 600));
    for (const double side : {-1, 1})
        WITH(at(640, 56), mirrored(side)) {
            tube("M0 0C30 -40 60 -10 46 2q-14 6 -14 -8M50 4C90 -30 130 0 116 14q-14 4 -12 -8", GOLD, 7);
            drape({{130, -70}, {220, 40}, {262, 130}, {240, 330}}, {{330, -70}, {300, 40}, {284, 130}, {310, 330}},
                  VELVET, 5);
            rope({{258, 126}, {274, 136}, {290, 126}}, 7, GOLD);
        }
}

void throne() {
    // The lowest step goes first, so that each higher one stands over it. Step 2 starts at 452 and
    // is 376 wide, step 0 starts at 520 and is 240 wide; both centre on 640.
    for (const double step : {2, 1, 0})
        VIEW.cuboid({520 - step * 34, 440 + step * 30, 240 + step * 68, 26}, 110, stones("#b098a8", 40));
    for (const double step : {0, 1, 2}) {
        // Each length of carpet is a tread 8 deep and a riser 24 high. The first riser ends at 464
        // and the next tread starts at 462, so the pieces overlap and no stone shows between them.
        const double half = 60 + step * 12, y = 440 + step * 30;
        fill(poly({{640 - half + 8, y - 8}, {640 + half - 8, y - 8}, {640 + half, y}, {640 - half, y}}),
             tone(VELVET, .2));
        fill(rect(640 - half, y, 2 * half, 24), linear({VELVET, tone(VELVET, -.5)}), 1, GOLD, 2);
    }
    VIEW.rug(460, 760, 360, 640, VELVET, "#382868");
    const Path back = "M586 380L576 220Q600 200 610 180Q640 150 670 180Q680 200 704 220L694 380Z";
    spot(650, 300, 120, 160, SHADE, .6);
    for (const double angle : range(-162, -10, 18))
        form(lens({640, 216}, Point{640, 216} + polar(84, angle), 20), BRASS, 3, .8);
    WITH(formed(back, PLUM, 14))
        for (const double y : range(200, 380, 26))
            for (const double x : range(580 + std::fmod(y, 52) / 2, 710, 26)) {
                line(path("M{} {}l13 26m-13 -26l-13 26", x, y), SHADE, 1.2, .4);
                ball(x, y, 2.4, GOLD, .4);
            }
    tube(back, GOLD, 11);
    dashed(back, RED, 5, ".1 26");
    form("M572 384H708V432H692Q680 404 640 412Q600 404 588 432H572Z", GOLD, 4);
    dashed("M590 399H692", GUINEA, 6, ".1 17");
    form(rect(578, 362, 124, 28, 13), PLUM, 6);
    for (const double x : {568, 712}) {
        tube(path("M{} 428V338", x), GOLD, 13);
        ball(x, 332, 12, GOLD);
    }
}

void dunes() {
    // The far ridges go in before the chests and casks, and the nearer ridges follow to bury their
    // feet. The chest marked MINE ends at 356 + 74 = 430, just where the near ridge passes (920,
    // 430).
    hoard({{-20, 250}, {90, 226}, {220, 290}, {360, 340}, {520, 420}}, 450, -.15);
    hoard({{760, 420}, {900, 350}, {1040, 280}, {1160, 300}, {1300, 270}}, 450, -.15);
    put([] { props::shutChest(PAINTWORK, GOLD); }, 180, 350, 1.05, 9);
    carpetRoll({1210, 330}, {1186, 236}, 24, VELVET);
    carpetRoll({110, 300}, {126, 208}, 22, BLUE);
    plate({246, 296}, 24, BLUE);
    plate({1084, 300}, 22, RED);
    cask(1130, 390, 84, 100, OAK);
    teaChest(VIEW, {900, 356, 100, 74}, 60, "#683888", "MINE");
    hoard({{-20, 380}, {100, 340}, {240, 356}, {360, 430}, {470, 500}}, 520);
    carpetRoll({350, 440}, {336, 366}, 22, TEAL);
    hoard({{810, 506}, {920, 430}, {1060, 410}, {1180, 376}, {1300, 400}}, 520);
}

void feast() {
    put([] { props::shutChest(VELVET, GOLD); }, 1160, 480, .8, -12);
    hoard({{1090, 500}, {1160, 470}, {1300, 450}}, 560, .05);
    silks(900, 470, 56, 40);
    VIEW.table({30, 482, 310, 130}, 130, OAK);
    hungCloth({110, 478}, {260, 478}, 74, "#3858b0", GOLD);
    flaskRow(104, 452, 40, 50);
    plate({280, 432}, 18, TEAL);
    candles(196, 458, 3, 34);
    teaChest(VIEW, {960, 510, 150, 90}, 90, PAINTWORK, "ALSO MINE");
    cushion(870, 540, 96, TEAL);
    cushion(414, 544, 88, PLUM);
    looseCoins({300, 520, 700, 220}, 170);
    hoard({{1040, 650}, {1110, 590}, {1170, 524}, {1240, 500}, {1300, 510}}, 660, .05);
    hoard({{-20, 620}, {110, 600}, {260, 660}, {430, 770}}, 780, -.1);
    put([] { props::coffer([] { props::coins(120, 44, 50); }, VELVET, GOLD); }, 900, 760, 1.5, -6);
    hoard({{760, 780}, {960, 736}, {1140, 650}, {1300, 620}}, 780, -.1);
    flaskRow(280, 690, 110, 90);
    cushion(160, 680, 140, VELVET);
}

/// A few coins over the foot of a thing, so that it lies in the gold and not on it.
void bury(Scene& scene, double x, double y) {
    scene.paint([=] { looseCoins({x - 30, y - 4, 60, 8}, 14); });
}

SCENE(3, 5, "The Smuggler King") {
    // The throne's steps span 452 to 828 while the dunes reach in to 520 and 760, so the dunes
    // have to come first or gold would cover part of the stairs.
    for (const auto part : {cave, stern, dunes, throne, feast})
        scene.paint(part);

    scene.hide("globe", 58, 169, 56);
    scene.hide("trophy", 184, 169, 48);
    hang(scene, "mask", 278, 70, 48).turn(-10);
    hangBy(scene, "cutlass", 124, 56, 84, {95, 46}, {95, 64}).turn(10); // By a loop through the guard.
    scene.hide("harp", 60, 262, 68).turn(-12);
    scene.hide("elephant", 178, 282, 52).turn(8);
    scene.hide("helm", 296, 350, 72).turn(12);
    scene.hide("vase", 70, 364, 62).turn(-16);
    scene.hide("pearls", 170, 394, 50);
    scene.hide("knightsHelmet", 280, 410, 48).turn(16);
    scene.hide("drum", 400, 410, 50).turn(14);
    scene.hide("roast", 78, 474, 58);
    scene.hide("grapes", 146, 472, 38);
    scene.hide("goblet", 246, 470, 44);
    scene.hide("cake", 308, 474, 46);
    scene.hide("cat", 414, 526, 60);
    scene.hide("monkey", 462, 244, 52);
    scene.hide("owl", 772, 56, 52).dangling();
    scene.hide("bell", 640, 94, 36).hanging();
    scene.hide("teapot", 530, 243, 40);
    scene.hide("spyglass", 770, 243, 60).turn(-4);
    hang(scene, "pistol", 500, 320, 56).turn(14);
    hang(scene, "key", 776, 312, 42).turn(90);
    scene.hide("crown", 644, 368, 54).turn(-8);
    scene.hide("sceptre", 742, 438, 76).turn(-14);
    scene.hide("slipper", 600, 472, 46).hue(-140);
    scene.hide("ring", 690, 500, 26).turn(14);
    scene.hide("magicLamp", 522, 498, 50).flip();
    scene.hide("fan", 790, 500, 48).turn(-14);
    scene.hide("crystalBall", 872, 522, 44);
    scene.hide("hourglass", 948, 354, 44);
    scene.hide("fiddle", 1040, 346, 80).turn(20);
    scene.hide("pineapple", 1130, 298, 50);
    scene.hide("perfume", 1192, 213, 40);
    hang(scene, "handMirror", 1190, 84, 56).turn(170);
    scene.hide("rockingHorse", 1230, 356, 66).turn(-8);
    scene.hide("umbrella", 1046, 446, 62).turn(-20);
    scene.hide("lobster", 1240, 452, 52).turn(-14);
    scene.hide("goldBar", 990, 504, 46);
    scene.hide("chessKnight", 1070, 504, 40);
    // Most of these points repeat the foot of a find above, to within 2; the last two lie by
    // carpet rolls from dunes(). The loop must follow the finds, since the coins belong in front
    // of them, and a find that moves needs its point moved too.
    for (const Point p : Points{{60, 262},
                                {296, 348},
                                {70, 362},
                                {280, 410},
                                {400, 410},
                                {1040, 346},
                                {1230, 356},
                                {130, 300},
                                {346, 440}})
        bury(scene, p.x, p.y);

    scene.light = [] {
        ambience("#f0d8d0", "#7864a0", {640, 320}, 900);
        // The pools at x = 312 and 970 belong to the two torches in cave(), and the glow below
        // repeats them at 172, nearer the flames.
        pool(312, 220, 280, "#ffecc8", .85);
        pool(970, 220, 280, "#ffecc8", .85);
        pool(640, 340, 260, "#fff8e8");
        pool(130, 330, 240, "#ffecd8", .6);
        pool(1170, 340, 240, "#ffecd8", .6);
    };
    scene.glow = [] {
        pool(312, 172, 100, ORANGE, .5);
        pool(970, 172, 100, ORANGE, .5);
        shaft({600, -20}, {650, 520}, 90, 300, GOLD, .14);
        motes({200, 100, 880, 420}, 60, LAMPLIGHT);
    };
    scene.thumbnail = {380, 20, 520};
}

} // namespace
} // namespace art::scenes::hollow
