// Prigg's study by lamplight: a wig for every occasion, a likeness on every wall and a desk of unread dispatches.

#include "scenes/crownRock/Fort.h"

namespace art::scenes::fort {
namespace {

// The floor, furniture and boxes share this vanishing point, so their receding edges agree;
// changing it shifts them together.
constexpr View VIEW{{660, 210}};
constexpr Colour DAMASK = "#287068", SILK = "#e088a0", POWDER = "#eeeaf4";

/// A wig on its block, `tiers` of curls high.
void wigStand(double x, double y, double scale, Colour c, int tiers) {
    // Painted outside the scaled scope, so its width must be multiplied by scale here.
    spot(x + 3, y - 1, 22 * scale, 4, SHADE, .6);
    WITH(at(x, y, scale)) {
        form("M-15 0Q-4 -4 -4 -18H4Q4 -4 15 0Z", WOOD, 2, .8);
        form(ell(0, -32, 13, 17), PINE, 4, .8);
        // Counts down to 0 inclusive, giving one roll more than tiers, with the lower, wider ones
        // over the upper. Two tiers give half-widths of 13, 16 and 19 from the top; the width
        // shrinks by 3 a tier, so tiers must stay below 7.
        for (int tier = tiers; tier >= 0; --tier)
            WITH(formed(ell(0, -47 - tier * 10, 19 - tier * 3, 9), c, 3, .7))
                line(path("M-8 {}q-3 -7 1 -14M1 {}v-14M9 {}q3 -7 -1 -14", -39 - tier * 10, -39 - tier * 10,
                          -39 - tier * 10),
                     tone(c, -.5), .8);
        for (const double side : {-1, 1})
            for (const double curl : {-18, -28, -38}) {
                // As curl is negative, the side curls draw in towards the top: 19.2, 18.2, then
                // 17.2 from the middle.
                ball(side * (21 + curl * .1), curl, 7, c, .7);
                line(ell(side * (21 + curl * .1), curl, 2.6), tone(c, -.6), 1);
            }
    }
}

void room() {
    fill(rect(0, 0, WIDTH, 440), DAMASK);
    for (int i = 0; i < 27; ++i) {
        if (i % 2)
            fill(rect(i * 50 - 25, 0, 50, 440), SHADE, .12);
        // Odd columns start 36 lower, half the step of 72, which staggers the pattern. It runs
        // down to 340, behind the panelling painted next.
        for (const double y : range(i % 2 * 36, 340, 72))
            fill(rounded(star(i * 50, y, 26, 7, 4), .35) + ell(i * 50, y + 36, 3), "#88c098", .35);
    }
    panelling({0, 330, WIDTH, 108}, 13, MAHOGANY);
    moulding(0, 322, WIDTH, 11, MAHOGANY);
    moulding(0, -2, WIDTH, 24);
    // Starts 2 above the wall's lower edge at 440, so no gap shows between them.
    paving(VIEW, 438, 48, "#b87840", "#985830");
    VIEW.rug(130, 740, 1040, 620, "#384888", VELVET);
    weather(rect(0, 0, WIDTH, HEIGHT), "#301838", .25);
}

void wigCabinet() {
    VIEW.drawers({24, 366, 330, 84}, 30, 2, MAHOGANY);
    VIEW.cabinet({24, 70, 330, 300}, 30, 3, "#b06848");
    moulding(10, 54, 358, 17);
    flourish(190, 44, 150);
    // The comma keeps both calls in the loop: a back row of goods, then a dark veil over it, so
    // the wigs placed later at 165, 265 and 365 stand out in front.
    for (const double y : {158., 258., 358.})
        jumble(TOILETTE, 40, 350, y, 56), fill(rect(32, y - 82, 316, 88), "#401828", .4);
    // The columns are near 64, 124, 190, 250 and 314. The seven places without a wig are taken by
    // hidden objects in the scene below, so change the two together.
    const Rows<Point, Colour> wigs{{{64, 165}, POWDER},     {{190, 165}, "#f8b8d0"}, {{250, 165}, POWDER},
                                   {{124, 265}, "#b8c8f8"}, {{250, 265}, "#c87838"}, {{314, 265}, POWDER},
                                   {{64, 365}, "#585068"},  {{190, 365}, "#f8e098"}};
    for (const auto& [p, c] : wigs)
        wigStand(p.x, p.y, 1.05, c, roll(3));
}

void chimneypiece() {
    likeness({560, 52, 190, 196}, false, "#a85848");
    panelling({516, 290, 278, 150}, 1, MARBLE);
    // The brickwork reaches 10 or more beyond the opening at the sides and top, so no bare edge
    // shows inside the frame.
    window(
        archway({580, 322, 150, 130}),
        [] {
            clad(Box{570, 310, 170, 150}, bricks("#582820", 13));
            blaze(655, 440, 130, 110);
        },
        GILT, 7);
    for (const double x : {534, 776})
        column(x, 286, 442, 28);
    // The shelf spans 274 to 289 and follows the columns, whose tops at 286 tuck in behind it.
    // Goods on it stand at 272 to 274.
    VIEW.cuboid({488, 274, 334, 15}, 40, painted(MARBLE));
    moulding(494, 288, 322, 9);
    likeness({404, 70, 66, 86}, true, BLUE);
    for (const double x : {510, 800}) {
        form(rounded(star(x, 134, 24, 11, 8)), GILT, 3);
        prop("candlestick", x, 142, 66);
    }
    jumble(TOILETTE, 544, 640, 272, 38), jumble(DESK, 690, 770, 272, 40);
    tube("M566 446V412H744V446M596 446V412M626 446V412M655 446V412M684 446V412M714 446V412", BRASS, 4);
}

void nightWindow() {
    // The sky alone uses pane. Stars, sea and glazing bars repeat its numbers, with the bars
    // centred at 858 + 65 = 923, so moving the window means changing them too.
    const Box pane{858, 60, 130, 250};
    window(
        archway(pane),
        [=] {
            fill(rect(pane), linear({"#282870", "#8860a8", "#f09078"}));
            stars({858, 60, 130, 120}, 20);
            ocean({858, 262, 130, 50}, "#685098", "#303878", "#f0b0a0");
            tube("M923 60V310M858 130H988M858 190H988M858 250H988", BONE, 4);
        },
        BONE, 9);
    // The negative width hangs the second curtain leftwards from its outer edge; both edges lie 91
    // from the window's centre.
    curtain(832, 30, 60, 370, VELVET), curtain(1014, 30, -60, 370, VELVET);
    swags({828, 26, 190, 40}, 2, VELVET);
    VIEW.shelf(856, 314, 134, 30, MARBLE);
    bookPile(950, 312, 44, 2);
}

void library() {
    VIEW.cabinet({1040, 70, 250, 380}, 30, 4, MAHOGANY);
    moulding(1026, 54, 270, 17);
    // A veiled back row again, 3 above the goods that stand in front at 161, 256 and 351.
    for (const double y : {158., 253., 348.})
        bookRow(1048, y, 236, 72), fill(rect(1046, y - 80, 240, 82), "#401828", .4);
    // The front rows leave gaps for hidden objects, such as 1130 to 1196 for the skull at 1164.
    bookRow(1050, 161, 80, 64), jumble(DESK, 1196, 1284, 161, 54);
    jumble(DESK, 1120, 1216, 256, 56), bookRow(1050, 351, 50, 62), bookRow(1180, 351, 100, 68);
    bookPile(1162, 54, 54, 2), bookPile(1270, 54, 50, 3);
    bookRow(1050, 446, 230, 66);
}

void dressingTable() {
    // The wig's foot at 384 is below the frame's edge at 362, so it seems to stand beyond the
    // glass. The pale wash goes over it to dull the reflection, and the gleams go over both.
    giltFrame({372, 232, 96, 130}, true, [] {
        fill(rect(360, 220, 120, 150), linear({"#d8f0f8", "#6890b0"}, {1, 1}));
        wigStand(424, 384, 1.7, POWDER, 2);
        fill(rect(360, 220, 120, 150), "#a8c8e0", .55);
        gleam("M384 310L440 250M396 326L456 262", 7, .4);
    });
    VIEW.shadowUnder({130, 440, 350, 80}, 110);
    VIEW.cuboid({130, 428, 350, 12}, 220, painted(MARBLE));
    drape({{480, 438}, {482, 474}, {484, 510}}, {{515, 394}, {516, 424}, {518, 452}}, tone(SILK, -.3), 3);
    drape({{132, 440}, {128, 476}, {124, 510}}, {{478, 440}, {480, 476}, {484, 510}}, SILK, 14);
    swags({132, 440, 346, 24}, 4, BONE);
    spot(330, 412, 60, 10, WHITE, .9);
    fill(poly({{236, 388}, {470, 388}, {440, 426}, {170, 426}}), "#88b8c8", .7, WHITE, 2);
    // From here the tabletop fills from back to front, with the goods at 398 before the boxes at
    // 402.
    jumble(TOILETTE, 350, 500, 398, 44), bandbox(222, 402, 36, 18, TEAL), bandbox(292, 402, 30, 14, PLUM);
    spiltSilk(452, 420, 52, SILK), spiltSilk(256, 404, 44, LINEN);
    hungCloth({290, 428}, {326, 428}, 66, NAVY, GILT);
    bandbox(62, 580, 130, 80, BLUE), bandbox(58, 510, 104, 58, SILK);
}

// The chair comes first because the desk stands before it. The middle panel fills 730 to 980
// exactly between the drawers, and the top, painted later, overhangs them by 20 at either side and
// covers their upper edges.
void desk() {
    const Path back = "M850 470V380Q850 344 906 344Q962 344 962 380V470Z";
    buttoned(back, {850, 340, 112, 130}, VELVET);
    tube(back, GILT, 8);
    flourish(906, 340, 90);
    VIEW.drawers({540, 536, 190, 150}, 200, 3, MAHOGANY);
    VIEW.drawers({980, 536, 190, 150}, 200, 3, MAHOGANY);
    panelling({730, 540, 250, 110}, 1, tone(MAHOGANY, -.3));
    flourish(855, 600, 150);
    VIEW.cuboid({520, 528, 670, 14}, 330, planks(MAHOGANY, 40, 900));
    fill(poly({{556, 521}, {1140, 521}, {1030, 450}, {574, 450}}), linear({"#287850", "#389860"}), 1, GILT, 2);
    moulding(520, 530, 670, 12);
    papers({610, 466, 440, 44}, 12, 60);
    // Sheets are 4 high and step up by 4, so the pile rises unbroken from 466 to 402.
    for (int sheet = 0; sheet < 16; ++sheet)
        form(rect(968 + jit(4), 462 - sheet * 4, 60, 4), tone(PAPER, jit(.15)), 0, .4);
    jumble(DESK, 560, 600, 480, 54), jumble(DESK, 650, 750, 468, 46), jumble(DESK, 910, 970, 470, 50);
    bookPile(1086, 490, 66, 4), bookPile(590, 520, 60, 2);
    // The paper bends at 528, the desk's front edge. Writing starts at 536, on the hanging part,
    // and the tube below is its rolled end.
    WITH(formed("M1080 506H1124L1140 528Q1134 570 1142 616H1092Q1084 570 1090 528Z", PAPER, 3, .7))
        for (const double y : range(536, 610, 8))
            dashed(path("M1096 {}h36", y), TEXT, 1.2, "7 2 3 2", .55);
    tube("M1092 618H1142", PAPER, 13);
    shiny("M802 468q18 -6 18 -22v-36h8v36q0 16 18 22z", BRASS);
    WITH(formed("M782 410L804 360H844L866 410Q824 420 782 410Z", "#ffd888", 4))
        line("M812 360L800 414M824 360V416M836 360L848 414", ORANGE, 1.5, .6);
    dashed("M782 414Q824 424 866 414", GILT, 8, "2 1.5", 1, BUTT);
}

void foreground() {
    strongbox(VIEW, {1190, 540, 120, 100}, 90, NAVY, BRASS);
    papers({260, 610, 300, 110}, 7, 66);
    spot(350, 690, 90, 16, SHADE, .7);
    tube("M300 630Q284 660 300 690M400 630Q416 660 400 690", GILT, 10);
    buttoned(rect(280, 590, 140, 50, 22), {280, 590, 140, 50}, SILK);
    wigStand(320, 608, 1.1, "#c8e8c8", 1);
    spiltSilk(200, 660, 150, NAVY), bookPile(520, 740, 110, 5), bookPile(1040, 770, 130, 4);
    bandbox(90, 790, 190, 110, PLUM), bandbox(76, 690, 120, 60, TEAL);
    // Twice the scale of the cabinet wigs, to bring it close to the viewer.
    wigStand(1200, 790, 2.1, POWDER, 2);
}

// Parts are painted from back to front, so the order of the list decides what covers what. The
// room goes in without a shadow, being the backdrop. Hidden objects follow, at positions that
// match shelves and gaps fixed in the functions above.
SCENE(5, 4, "Prigg's Study") {
    for (const Draw& part :
         std::initializer_list<Draw>{room, shadowed(wigCabinet), shadowed(chimneypiece), shadowed(nightWindow), library,
                                     shadowed(dressingTable), shadowed(desk), shadowed(foreground)})
        scene.paint(part);

    scene.hide("topHat", 126, 165, 50).turn(-6);
    scene.hide("perfume", 314, 165, 46);
    scene.hide("mask", 66, 262, 52).turn(-10);
    scene.hide("nest", 190, 265, 44);
    scene.hide("flatIron", 126, 365, 46);
    scene.hide("ladysShoe", 256, 365, 46);
    scene.hide("frog", 316, 365, 36);
    scene.hide("toyBoat", 70, 54, 46);
    scene.hide("arrow", 304, 54, 66).turn(-6);
    hang(scene, "handcuffs", 506, 178, 46).turn(20);
    hang(scene, "bowTie", 440, 180, 42).turn(10);
    scene.hide("clock", 656, 274, 50);
    scene.hide("toySoldier", 526, 274, 48);
    scene.hide("trophy", 792, 274, 52);
    scene.hide("pipe", 590, 274, 40);
    hang(scene, "dagger", 802, 166, 50).turn(90);
    scene.hide("sock", 738, 298, 44).hanging();
    scene.hide("spyglass", 912, 313, 66).turn(-22);
    scene.hide("bottledShip", 1100, 54, 60);
    scene.hide("duck", 1220, 54, 44);
    scene.hide("skull", 1164, 161, 44);
    scene.hide("globe", 1082, 256, 62);
    scene.hide("chessKnight", 1244, 256, 46);
    scene.hide("abacus", 1138, 351, 54);
    scene.hide("hairbrush", 190, 426, 54).turn(-6);
    scene.hide("scissors", 262, 428, 44).lying(.65);
    scene.hide("comb", 352, 427, 40).turn(8).lying();
    scene.hide("ring", 410, 422, 28).turn(20);
    scene.hide("fan", 54, 460, 56).turn(8);
    scene.hide("glove", 216, 442, 46).turn(170).hanging();
    scene.hide("dog", 486, 534, 66);
    scene.hide("bone", 410, 536, 42).turn(-10).lying(.85);

    scene.hide("quill", 612, 478, 62);
    scene.hide("spectacles", 668, 518, 46).lying(.8);
    scene.hide("teacup", 772, 474, 40);
    scene.hide("magnifier", 780, 520, 54).turn(10).lying();
    scene.hide("sextant", 880, 490, 52);
    scene.hide("pocketWatch", 960, 520, 38).lying(.8);
    scene.hide("cupcake", 1050, 514, 38);
    scene.hide("suitcase", 1230, 532, 62);

    // These last pieces follow the hidden objects and stand close to some of them: the box at 96
    // by the mask at 66, the books at 1196 by the skull at 1164.
    scene.paint([] { papers({990, 514, 6, 4}, 1, 44); });
    scene.paint([] { bookPile(1196, 163, 34, 2); });
    scene.paint([] { bandbox(96, 268, 26, 14, TEAL); });

    // Stored rather than run here. The pool at 655, 150 is centred on the portrait over the
    // fireplace, and the one at 810, 440 falls about the desk lamp.
    scene.light = [] {
        ambience("#e0c8c8", "#706098", {620, 320}, 920);
        pool(810, 440, 300, "#fff0c8");
        pool(655, 150, 250, "#ffe8c0");
        pool(220, 280, 280, "#ffe8d8", .8);
        pool(1150, 220, 240, "#ffe0c0", .75);
        pool(180, 110, 220, "#ffe8d8", .6);
    };
    // The centres repeat the lampshade's middle at 824 and the candlesticks at 510 and 800, so
    // they must move with them.
    scene.glow = [] {
        pool(824, 396, 120, "#ffa040", .4);
        for (const double x : {510, 800})
            pool(x, 100, 70, "#ffb050", .45);
    };
    scene.thumbnail = {20, 20, 800};
}

} // namespace
} // namespace art::scenes::fort
