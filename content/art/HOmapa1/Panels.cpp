// The furniture of the island maps: scene panels, icon frames, locks and buttons.

#include "HOmapa1/RedAnchor.h"
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {
namespace {

constexpr int PANEL_WIDTH = 385, PANEL_HEIGHT = 116;
constexpr int FRAME_WIDTH = 127, FRAME_HEIGHT = 114;
constexpr int BUTTON_SIZE = 100;
/// A panel's board runs on past the edge of the screen.
constexpr Box BOARD{0, 1, 420, 112};
// The shadow in iconFrame starts 2 further right and 3 lower than this box, so it ends at 4 + 123
// = 127 and 3 + 111 = 114, exactly the picture's size. A larger frame would push it over the edge.
constexpr Box FRAME{2, 0, 123, 112};

void emblem(Box box, const Draw& draw) {
    WITH(dropped(.5, 1.5, 1), outlined(.7)) {
        fitted(box, draw);
    }
}

// The slot takes its shape from redAnchor itself, so a change to that drawing changes the slots of
// panels and icon frames too.
void anchorHollow(Box box) {
    WITH(silhouette(0, .26, "#ffe0b0")) {
        fitted(box, redAnchor);
    }
}

void panel(Colour wood, Colour trim) {
    fill(rect(BOARD.x + 2, BOARD.y + 4, BOARD.w, BOARD.h - 1, 14), INK, .4);
    ui::board(BOARD, wood, 14);
    ui::well({9, 42, 152, 58}, 10);
    // Slots are 26 wide and 33 apart, which leaves gaps of 7.
    for (const double slot : range(0, 4))
        anchorHollow({22 + 33 * slot, 47, 26, 29});
    fill(rect(12, 81.5, 146, 16, 8), "#1c0c10", .6);
    ui::well({178, 53, 56, 34}, 14);
    emblem({166, 49, 28, 42}, icons::energy);
    form(rect(240, 7, 105, 100, 9), trim, 2.5);
    // The dark field lies 4 inside the trim on every side (240 + 4 across, 105 - 8 = 97 wide), so
    // the rest of the form remains as a border.
    fill(rect(244, 11, 97, 92, 5), INK);
    // The post runs from -4 to 120 in a picture 116 high, so neither of its ends shows. The ropes
    // come later because they wrap over it.
    ui::board({354, -4, 20, 124}, OAK, 3);
    for (const double y : {42, 51, 60, 69})
        rope({{352, y - 2}, {364, y + 2}, {376, y - 1}}, 8);
}

/// The scene's picture shows through the middle.
void iconFrame(Colour wood, Colour trim) {
    const Path opening = rect(12, 8, 103, 76, 8);
    // The mask is white everywhere but in the opening. Its outer rectangle overshoots the picture
    // on all sides, so only the opening is cut out of the shadow and the board.
    WITH(masked([=] { fillPierced(rect(-5, -5, 140, 130) + opening, WHITE); })) {
        fill(rect(FRAME.x + 2, FRAME.y + 3, FRAME.w, FRAME.h - 1, 14), INK, .4);
        ui::board(FRAME, wood, 14);
    }
    // From here on the mask no longer applies: the rim has to cover both sides of the cut edge,
    // and the energy well lies over the opening, where the mask would erase it.
    tube(opening, trim, 3, .9);
    ui::well({10, 86, 107, 23}, 8);
    for (const double slot : range(0, 4))
        anchorHollow({16.5 + 25.5 * slot, 88, 18, 19});
    ui::well({18, 53, 40, 27}, 12);
    emblem({5, 48, 23, 35}, icons::energy);
}

void lockedIcon() {
    // This shade has the board's outline but no opening, so laid over an icon frame it darkens the
    // scene's picture as well.
    fill(rect(FRAME, 14), SHADE, .58);
    ui::padlock(68, 46, 44);
}

/// Hangs from the panel above, whose anchor it asks for.
/// The top of the picture stays empty, so that the panel's title shows through.
void anchorSign() {
    ui::button({0, 60, 150, 54}, ui::AMBER);
    emblem({104, 68, 30, 34}, redAnchor);
}

void comingSoon() {
    ui::ribbon({0, 6, 290, 66}, ui::LAGOON);
    heading(145, 46, "Coming soon", 30);
}

void cottage() {
    form("M-30 0V-38L0 -62L30 -38V0Z", PLASTER, 5);
    form("M-9 0V-22Q0 -34 9 -22V0Z", TEAL, 2);
    // The chimney goes before the roof, which hides its foot at -44.
    form(rect(16, -68, 11, 24), STONE, 2);
    form("M-44 -32Q-18 -48 0 -74Q18 -48 44 -32L36 -25Q14 -38 0 -56Q-14 -38 -36 -25Z", "#e8542e", 3);
    ball(0, -41, 5, "#ffe27a");
}

LIBRARY("HOmapa1") {
    lib.picture("hoPanel", PANEL_WIDTH, PANEL_HEIGHT, [] { panel(WOOD, PINE); });
    lib.picture("mgPanel", PANEL_WIDTH, PANEL_HEIGHT, [] { panel("#2f8f7a", GOLD); });
    lib.picture("hoExtraPanel", PANEL_WIDTH, PANEL_HEIGHT, [] { panel(PLUM, GOLD); }).also("mgExtraPanel");
    lib.picture("hoPanelShd", PANEL_WIDTH, PANEL_HEIGHT, [] { fill(rect(BOARD, 14), SHADE, .55); }).also("mgPanelShd");
    lib.picture("mgPanel_comingSoon", 290, 76, comingSoon);
    lib.picture("lockedIco", 72, 64, [] { ui::padlock(46, 26, 46); });
    ui::addFaces(lib, {"anchorUnlockON", "anchorUnlockOFF"}, 150, 114, anchorSign);
    ui::addButton(lib, {"unlockBtnON", "unlockBtnOFF"}, 212, 54, GREEN, [] {
        emblem({172, 11, 28, 28}, icons::guinea);
    });

    lib.picture("hoIcoBg", FRAME_WIDTH, FRAME_HEIGHT, [] { iconFrame(WOOD, PINE); });
    lib.picture("hoExtraIcoBg", FRAME_WIDTH, FRAME_HEIGHT, [] { iconFrame(PLUM, GOLD); });
    lib.picture("hoIcoShd", FRAME_WIDTH, FRAME_HEIGHT, lockedIcon);
    lib.icon("anchorSmall_red", 25, 27, redAnchor);

    ui::addRopeButton(lib, {"exitIcoON", "exitIcoOFF"}, BUTTON_SIZE, props::helm);
    ui::addRopeButton(lib, {"homeIcoON", "homeIcoOFF"}, BUTTON_SIZE, cottage);
    ui::addRopeButton(lib, {"inventorIcoON", "inventorIcoOFF"}, BUTTON_SIZE, [] { props::shutChest(); });
}

} // namespace
} // namespace art
