// The results window of every scene, and the window that scolds wild tapping.

#include "HOmapa1/RedAnchor.h"
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

// Neither stop of the gradient is opaque, .72 in the middle and .92 at the rim, so whatever lies
// behind this picture shows through faintly.
void backdrop() {
    fill(rect(0, 0, 1280, 752), radial({{0, "#3a2a70", .72}, {1, "#140a28", .92}}, {.5, .45}, .7));
    ui::sunburst(640, 360, 720, GOLD, 22, .42);
    // The stars alternate between the two sides. An offset of 430 to 625 from x = 640 puts them at
    // 15 to 210 or at 1070 to 1265, which leaves the middle clear.
    for (int star = 0; star < 34; ++star)
        sparkle(640 + (star % 2 ? 1 : -1) * rnd(430, 625), rnd(90, 640), rnd(4, 11));
    for (const double x : {130, 1150})
        spot(x, 716, 190, 36, INK, .6);
    WITH(outlined(.8)) {
        put([] { props::coins(70, 96, 46); }, 170, 716, 1.15);
        put(props::chest, 112, 700, 1.35, -4);
        put(props::goblet, 214, 734, .8, 14);
        put(props::barrel, 1190, 696, 1.35);
        put(props::parrot, 1188, 572, 1.05);
        put([] { props::coins(70, 96, 46); }, 1120, 724, 1.1);
        put(props::pearls, 1196, 736, .9);
    }
}

void sheet() {
    ui::window({0, 0, 820, 612}, {.titleWidth = 360, .titleHeight = 88, .footer = 14});
    ui::sunburst(410, 150, 120, GOLD, 16, .55);
    ui::ribbon({255, 114, 310, 78}, ui::LAGOON);
    // The cards span 72 to 400 and 420 to 748, so both margins of the 820 wide sheet are 72. Each
    // ribbon starts 16 above its card and has to come after it to lie over the card's top edge.
    for (const double x : {72, 420}) {
        ui::card({x, 226, 328, 312}, "#fff0c8", 16);
        ui::ribbon({x + 44, 210, 240, 50}, x < 100 ? PLUM : ui::AMBER);
    }
    ui::divider(116, 426, 240);
    ui::divider(464, 408, 240);
}

void anchorPanel() {
    ui::board({0, 0, 170, 70}, WOOD, 10);
    ui::well({9, 4, 152, 38}, 8);
    // The slots are 33 apart, the same as the width of the ho_anchor picture below.
    for (const double slot : range(0, 4))
        WITH(silhouette(0, .3, "#ffe0b0")) {
            fitted({16 + 33 * slot, 8, 26, 29}, redAnchor);
        }
    ui::well({10, 42, 150, 20}, 9);
}

void highScoreBadge() {
    // The shift to (76, 76) is the outer scope, so the flip is about the centre of the badge. The
    // tails come before the badge, which hides their upper ends.
    for (const double side : {-1, 1})
        WITH(at(76, 76), mirrored(side)) {
            form("M4 10L36 4L56 70L38 62L26 76Z", BLUE, 3);
        }
    ui::badge(76, 76, 66, ui::CRIMSON);
    line(ell(76, 76, 52), GOLD, 2, .9);
}

void scolding() {
    ui::window({0, 10, 660, 370}, {.titleWidth = 400, .titleHeight = 84});
    ui::inset({150, 246, 380, 76}, 18);
    ui::pip(460, 285, 46, ui::CRIMSON);
    WITH(dropped(1, 2, 1.5), outlined(.8)) {
        put(props::bomb, 92, 330, .95, -8);
        put(props::hourglass, 574, 330, .95, 8);
    }
}

LIBRARY("hoCompleteWindow") {
    lib.picture("ho_bg", 1280, 752, backdrop);
    lib.picture("ho_content", 820, 612, sheet);
    lib.picture("ho_panel_fg", 170, 70, anchorPanel);
    lib.icon("ho_anchor", 33, 38,
             [] {
                 WITH(tinted(RED, .65)) {
                     redAnchor();
                 }
             })
        .alsoIn("HOmapa1", "anchorBig_red");
    lib.icon("ho_coins", 62, 62, icons::gold);
    lib.icon("ho_exp", 62, 62, icons::experience);
    lib.picture("ho_bar", 146, 16, [] { ui::barFill({0, 0, 146, 16}, GOLD); }).alsoIn("HOmapa1", "pb_1");
    lib.picture("high_score_order", 152, 152, highScoreBadge);
    ui::addButton(lib, {"ho_ok_btn_on", "ho_ok_btn_off"}, 220, 70);
    ui::addButton(lib, {"ho_playAgain_btn_on", "ho_playAgain_btn_off"}, 300, 70, GREEN, [] {
        WITH(dropped(.5, 1.5, 1), outlined(.8)) {
            // The box ends 18 short of the right edge of the 300 wide button, and fitted() scales
            // the icon into it without stretching.
            fitted({252, 12, 30, 40}, icons::energy);
        }
    });

    lib.other("hoPunishWindow").picture("punishWindow", 660, 380, scolding);
}

} // namespace
} // namespace art
