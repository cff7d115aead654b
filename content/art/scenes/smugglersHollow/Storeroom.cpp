// The vault where contraband waits for a buyer: boats come in by the water gate, and goods go up through the hatch.

#include "scenes/smugglersHollow/Hollow.h"

namespace art::scenes::hollow {
namespace {

// As cuboid() tests this vanishing point, a box starting right of x 720 shows its left side, one
// ending left of it shows its right side, and a top shows only below y 220.
constexpr View VIEW{{720, 220}};
constexpr Colour BRICK = "#b8604c", DRESSED = "#a8a0a0", RACK = "#3c7068";

void vault() {
    clad(Box{0, 0, WIDTH, 420}, bricks(BRICK, 17));
    for (int brick = 0; brick < 260; ++brick)
        spot(rnd(0, WIDTH), rnd(0, 410), 20, 8, pick<Colour>({SHADE, PINE, PLUM}), .35);
    for (const Point p : Points{{120, 100}, {560, 130}, {900, 80}, {400, 300}, {1180, 90}})
        form(rounded(ring(p.x, p.y, 84, 44, 14, .35), .2), "#c8a888", 2, .6);
    stains({0, 0, WIDTH, 420}, 60, SHADE, 70, .3);
    stains({400, 300, 600, 110}, 24, "#388858", 44, .35);
    cobbles({-20, 410, WIDTH + 40, 350}, "#948c9c", 40, 96);
    shadeBelow({0, 408, WIDTH, 70}, .7);
    litter({100, 440, 1100, 280}, 240, STRAW, 17, 1.8);
    // The opening is 232 wide, and its curve rises 110 from y 250 to a crown at y 140. The
    // receding arches, archStones and the two jambs repeat these figures, so they have to change
    // together.
    const Path gate = "M604 414V250A116 110 0 0 1 836 250V414Z";
    WITH(clipped(gate)) {
        fill(gate, "#104858");
        // Each arch is smaller than the one before and painted over it, so the depths must grow
        // along the list; the other way round, the nearest arch would cover the rest.
        for (const double depth : {0, 260, 640, 1200, 2100}) {
            const Point a = VIEW.behind({604, 140}, depth), b = VIEW.behind({836, 414}, depth);
            const Colour c = mix("#185060", "#70e8d0", depth / 2400);
            fill(archway({a.x, a.y, b.x - a.x, b.y - a.y}), c);
            dashed(archway({a.x, a.y, b.x - a.x, b.y - a.y}), tone(c, -.4), (b.x - a.x) / 12, "9 2", 1, BUTT);
        }
        // The water narrows to the foot of the deepest arch. At depth 2100 behind() scales by 900
        // / 3000 = .3, so the sides fall at 720 - 116 * .3 = 685.2 and at 754.8, and the foot at
        // 220 + 194 * .3 = 278.2.
        fill("M604 414L686 278H754L836 414Z", linear({"#70e8d0", "#187888", "#104860"}));
        WITH(clipped(rect(730, 290, 70, 50)), turned(16, {762, 340}))
            cask(762, 354, 32, 38);
        line(ell(762, 340, 22, 3), "#d8fff8", 1.4, .7);
        glitter({660, 280, 120, 130}, "#d8fff8");
        for (const double x : range(618, 836, 26))
            tube(path("M{} 130V226", x), IRON, 5);
        tube("M604 176H836M604 208H836", IRON, 5);
    }
    archStones({720, 250}, 116, 110, 30, DRESSED);
    for (const double x : {574, 836})
        clad(Box{x, 250, 30, 166}, stones(DRESSED, 28));
    VIEW.cuboid({570, 412, 300, 14}, 30, stones(DRESSED, 30));
    creeper({590, 170, 40, 100}, 5, "#58a858");
    creeper({800, 160, 50, 80}, 5, "#58a858");
}

void ceiling() {
    const Path ribs = "M-20 -20H1300V150Q1100 -30 660 14Q200 -30 -20 130Z";
    // Follows the lower edge of the ribs and goes first: the stone then covers the upper half of
    // the stroke, and the other 35 of its 70 stays visible as a shadow on the wall.
    line("M1300 150Q1100 -30 660 14Q200 -30 -20 130", SHADE, 70, .3);
    WITH(formed(ribs, DRESSED, 8))
        clad(Box{0, -10, WIDTH, 170}, stones("#887c8c", 34), -.3);
    timber({-10, 56}, {1290, 50}, 24, DARK_OAK);
    window(
        "M440 -10H590L574 36H456Z",
        [] {
            fill(rect(430, -10, 170, 50), linear({MOONLIGHT, "#5888e0"}));
        },
        OAK, 9);
    // The rung ends drift with the lean of the rails: at y 240 a rung runs from 476 to 530.4,
    // where the rails stand at about 475.8 and 530.8. The rails come afterwards and cover the
    // ends.
    for (const double y : range(60, 440, 36))
        spar({488 - y * .05, y}, {540 - y * .04, y}, 7, PINE);
    spar({488, 20}, {464, 452}, 10, WOOD);
    spar({540, 20}, {522, 452}, 10, WOOD);
    chain({720, 56}, {720, 70}, 7);
    lamp(720, 66, 52);
    cobweb({1280, 64}, 90, 90);
    cobweb({0, 68}, 80, 0);
    netting({{180, 66}, {300, 64}, {290, 92}, {190, 96}}, 13, HEMP, 14);
    chain({850, 60}, {850, 150}, 8);
    lamp(214, 228, 40);
    for (const Point p : Points{{636, 112}, {1262, 70}})
        notice(p.x, p.y, 24, jit(12));
}

void loft() {
    shadeBelow({0, 222, 450, 200}, .8);
    for (const auto& [x, y, r] : Rows<double, double, double>{{60, 392, 56}, {174, 394, 56}, {116, 298, 52}})
        tun({x, y}, r, tone(WOOD, jit(.2)), y > 300);
    fill(letters(116, 300, "RUM", 24), DARK_OAK, .75);
    carpetRoll({396, 400}, {420, 300}, 22, BLUE);
    carpetRoll({370, 400}, {364, 296}, 20, "#d8a030");
    oddments(320, 362, 46, 56);
    teaChest(VIEW, {262, 366, 100, 82}, 60, "#a83838", "SPICE");
    teaChest(VIEW, {362, 392, 78, 58}, 60, RACK, "TEA");
    oddments(0, 200, 190, 104);
    bale({20, 150, 96, 58});
    teaChest(VIEW, {186, 134, 92, 74}, 50, "#3860a0", "NOT RUM");
    carpetRoll({420, 206}, {440, 96}, 20, TEAL);
    oddments(270, 196, 100, 84);
    silks(384, 208, 70, 48);
    grainSack(144, 208, 70, 4);
    for (const double x : {244, 436})
        timber({x, 220}, {x, 456}, 19);
    timber({432, 290}, {372, 224}, 12);
    // The eye level of 220 lies within the deck's 208 to 228, so cuboid() draws neither a top nor
    // an underside, and the goods above have to stand close to the front edge at 208. Painted
    // after the posts, the deck hides their upper ends.
    VIEW.cuboid({-10, 208, 462, 20}, 90, planks(WOOD, 20, 500));
    hungCloth({290, 208}, {346, 208}, 84, "#8848a8", GOLD);
    notice(244, 250, 30, -5);
}

void racks() {
    // Boards fall every 324 / 4 = 81, at y 185, 266, 347 and 428. They are 9 thick about those
    // heights, so goods and hidden props stand about 4 higher, at 181, 262, 343 and 424. A change
    // of box or row count moves all of these.
    VIEW.cabinet({896, 104, 210, 324}, 40, 4, RACK);
    VIEW.cabinet({1106, 134, 190, 294}, 40, 3, RACK);
    flaskRow(906, 181, 74, 56);
    oddments(1030, 181, 70, 60);
    oddments(904, 256, 110, 62);
    silks(1050, 262, 84, 54);
    oddments(904, 343, 84, 64);
    flaskRow(1050, 343, 50, 54);
    silks(944, 424, 76, 60);
    oddments(986, 422, 110, 54);
    oddments(1114, 220, 80, 66);
    oddments(1190, 320, 90, 74);
    oddments(900, 100, 44, 36);
    oddments(1040, 100, 60, 34);
    oddments(1110, 130, 76, 54);
    flaskRow(1196, 228, 90, 66);
    silks(1156, 326, 80, 66);
    bookRow(1116, 424, 160, 62);
    for (const double x : {884, 1150, 630})
        herbs(x, 60, 52, pick<Colour>({"#b88038", "#a06830"}));
}

void tallyDesk() {
    // The far edge of the desk top appears at 220 + 250 * 900 / 1050 = 434, so things lying on it
    // need a y between 434 and the front edge at 470.
    VIEW.table({930, 470, 330, 140}, 150, "#b87840");
    hungCloth({1130, 466}, {1210, 466}, 76, TEAL, GOLD);
    papers({1060, 450, 70, 12}, 4, 38);
    candles(1090, 446, 3, 30);
    stool(1040, 660, 88, 112);
    papers({880, 610, 300, 80}, 6, 50);
}

// (x, y) is the middle of the base. The sack is drawn in hundredths of its size, so a size of 84
// puts the tip of the heap 90 * .84 = 75.6 above y.
void spiceSack(double x, double y, double size, Colour spice) {
    spot(x + 6, y - 3, size * .7, size * .16, SHADE, .6);
    WITH(at(x, y, size / 100)) {
        WITH(formed("M-42 -62Q-56 -20 -44 -6L-50 2Q0 10 50 2L44 -6Q56 -20 42 -62Z", SACKING, 10)) {
            for (const double row : range(-60, 6, 4))
                dashed(path("M-56 {}q56 14 112 0", row), OAK, .8, "2 2", .35);
            line("M-56 -30q56 16 112 0", spice, 7, .6);
            fill(lens({-30, -50}, {-36, -8}, 4, 3) + lens({26, -50}, {34, -14}, 4, -3), OAK, .35);
        }
        form("M-42 -62Q-20 -72 0 -90Q20 -72 42 -62Q0 -44 -42 -62Z", spice, 6, .6);
        litter({-24, -72, 48, 14}, 50, spice, 4, 2.6);
        tube("M-44 -62Q0 -40 44 -62", tone(SACKING, .25), 12);
        litter({-30, 2, 70, 8}, 24, spice, 4, 3);
    }
}

void floorGoods() {
    puddle({690, 434, 200, 26}, TEAL);
    ropeHeap(560, 462, 56);
    oddments(410, 500, 62, 52);
    grainSack(340, 490, 58, 10);
    oddments(756, 502, 44, 40);
    // Laid before the crate and the silk chest because they stand on it: its far edge appears at
    // 220 + 470 * 900 / 1230 = 564, behind their feet at 570 and 580.
    VIEW.rug(420, 690, 440, 330, "#28588c", "#b83848");
    VIEW.crate({560, 478, 116, 92}, 90);
    teaChest(VIEW, {676, 510, 104, 70}, 90, "#a83838", "SILK");
    hungCloth({590, 474}, {640, 474}, 70, "#e04878", GOLD);
    cask(838, 556, 80, 92, OAK);
    bale({130, 500, 116, 70});
    cask(50, 600, 100, 112);
    spiceSack(310, 600, 84, "#e04820");
    spiceSack(400, 626, 80, "#f0b820");
    spiceSack(300, 690, 104, "#78a038");
    teaChest(VIEW, {-20, 660, 210, 120}, 110, RACK, "TURNIPS");
    cask(1230, 800, 170, 180, OAK);
    carpetRoll({470, 600}, {620, 650}, 34, PLUM);
    carpetRoll({480, 650}, {600, 690}, 36, "#d8a030");
    silks(690, 650, 100, 60);
    WITH(at(800, 730, 1.7))
        oddments(0, 0, 100, 50);
}

SCENE(3, 1, "The Secret Store") {
    // Loft and racks come before the ceiling, whose ladder and lamps hang in front of them; desk
    // and floor goods come last as the nearest.
    for (const auto part : {vault, loft, racks, ceiling, tallyDesk, floorGoods})
        scene.paint(part);

    scene.hide("fiddle", 70, 146, 76).turn(76);
    scene.hide("elephant", 230, 134, 52);
    scene.hide("vase", 306, 208, 56);
    scene.hide("topHat", 384, 165, 44).turn(4);
    dangle(scene, "ham", 150, 62, 72, 52).turn(70);
    scene.hide("bat", 716, 268, 44).turn(-12).afloat();
    hang(scene, "handcuffs", 32, 246, 48).turn(20);
    scene.hide("funnel", 190, 340, 40).turn(172).tint(GOLD, .25);
    scene.hide("globe", 300, 364, 56);
    scene.hide("pumpkin", 398, 390, 46);
    hang(scene, "padlock", 392, 262, 32);
    scene.hide("mousetrap", 282, 486, 46);
    scene.hide("cheese", 50, 494, 44);
    scene.hide("dog", 186, 502, 58).flip();
    scene.hide("slipper", 384, 512, 50).turn(-6);
    scene.hide("bucket", 500, 500, 48).turn(-6);
    scene.hide("owl", 506, 174, 52).dangling();
    hang(scene, "cutlass", 566, 82, 92).turn(84);
    dangle(scene, "pulley", 800, 58, 70, 48);
    scene.hide("toyBoat", 690, 366, 48).afloat();
    scene.hide("frog", 790, 412, 36).flip();
    hang(scene, "corkscrew", 588, 292, 42).turn(6);
    scene.hide("snail", 856, 262, 36).turn(-80).hanging();
    scene.hide("scales", 618, 470, 58);
    scene.hide("fan", 730, 504, 52).turn(14).hue(-140).lying(.8);
    scene.hide("bananas", 838, 472, 50);
    scene.hide("blunderbuss", 990, 100, 86).turn(-5);
    scene.hide("perfume", 1012, 181, 40);
    scene.hide("teapot", 940, 262, 50);
    scene.hide("clock", 1008, 343, 48);
    scene.hide("bomb", 1068, 422, 38);
    scene.hide("drum", 1214, 130, 48);
    scene.hide("bottledShip", 1152, 228, 62);
    scene.hide("mask", 1240, 326, 48).turn(-10);
    scene.hide("quill", 952, 456, 54);
    scene.hide("spectacles", 1006, 464, 44).turn(-8).lying(.85);
    scene.hide("abacus", 1160, 458, 48).turn(3);
    scene.hide("purse", 1222, 466, 40);
    // Added after the props so that it lies over them: this straw crosses the feet of the
    // mousetrap, slipper and bucket, and the three scraps below do the same beside the mask,
    // teapot and clock.
    scene.paint([] { litter({256, 482, 260, 30}, 36, STRAW, 17, 1.8); });
    scene.paint([] { silks(1262, 328, 40, 14); });
    scene.paint([] { oddments(960, 263, 28, 22); });
    scene.paint([] { oddments(1028, 344, 22, 26); });

    scene.light = [] {
        ambience("#b8a0c0", "#68609c", {660, 300}, 900);
        pool(720, 110, 300, "#ffe4b0", .85);
        pool(720, 330, 220, "#c0fff0");
        pool(1080, 380, 310, "#ffe4b0");
        pool(190, 250, 330, "#ffe4c8", .9);
        pool(1180, 130, 170, "#ffe4c8", .6);
        pool(440, 480, 200, "#e0ecff", .9);
    };
    // The orange pools sit on the flames. lamp() centres its bulb 36 / 60 of its size below the
    // hook, so 66 + 52 * .6 = 97 and 228 + 40 * .6 = 252, and the candles burn about 30 above 446.
    // A light that moves needs its pools moved too.
    scene.glow = [] {
        shaft({514, 20}, {400, 560}, 110, 240, "#80b0ff", .3);
        pool(720, 300, 150, "#20c8b0", .35);
        pool(720, 96, 100, ORANGE, .45);
        pool(214, 252, 80, ORANGE, .4);
        pool(1090, 416, 100, ORANGE, .35);
        motes({380, 80, 170, 400}, 50, MOONLIGHT);
    };
    scene.thumbnail = {540, 50, 560};
}

} // namespace
} // namespace art::scenes::hollow
