#include "kit/Ui.h"

namespace art {

// The shortage offers and the tool offer, which share their frame and cards. The goods on them are the market's.
namespace {

constexpr Box PANE{9, 45, 191, 174};

void offerCard(double width) {
    ui::card({0, 0, width, 360});
    ui::showcase({PANE.x, PANE.y, width - 19, PANE.h}, ui::PREMIUM_GLOW);
}

void tabPlate(bool chosen) {
    if (chosen)
        ui::plaque({0, 0, 300, 76}, ui::CRIMSON, false);
    else
        ui::board({12, 9, 276, 58}, "#94562a", 14);
}

LIBRARY("gui") {
    lib.picture("oos_bg", 1000, 600, [] { ui::window({0, 24, 1000, 576}, {.beam = 34}); });
    lib.picture("oos_btn_on", 300, 76, [] { tabPlate(true); });
    lib.picture("oos_btn_off", 300, 76, [] { tabPlate(false); });
    lib.picture("oos_item_bg", 210, 360, [] { offerCard(210); });
}

LIBRARY("miniItemBuyWindow") {
    lib.picture("bg", 1000, 600, [] { ui::window({0, 22, 1000, 578}, {.beam = 34}); });
    lib.picture("bgAdd", 640, 84, [] { ui::plaque({0, 0, 640, 84}); });
    ui::addGlyphButton(lib, {"closeBtnON", "closeBtnOFF"}, 62, 62, ui::Glyph::CLOSE, RED);
    lib.picture("elementBg", 208, 360, [] { offerCard(208); });
    lib.picture("elementCover", 189, PANE.h, [] { fill(rect(1, 1, 187, PANE.h - 2, 9), "#20284a", .5); });
}

} // namespace

} // namespace art
