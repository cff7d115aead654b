/*
 * Draws the market's buying window and its star, and lists them as pictures; the star is drawn
 * once for 88 pixels and reused at .75 for a second library, giving 66.
 */
#include "kit/Ui.h"

namespace art {

namespace {

void buyWindow() {
    ui::window({0, 0, 780, 500}, {.beam = 34});
    ui::divider(70, 182, 640);
    ui::card({62, 194, 246, 250});
    ui::showcase({70, 202, 229, 229}, ui::SKY_GLOW);
    ui::inset({528, 200, 192, 172});
}

void levelStar() {
    form(rounded(star(44, 46, 46, 27, 5), .16), BLUE, 5, 2);
    sparkle(22, 26, 8);
}

LIBRARY("market") {
    lib.picture("mi_bg", 780, 500, buyWindow);
    lib.picture("mi_req", 88, 88, levelStar);
    lib.other("miniItemBuyWindow").picture("star", 66, 66, [] { put(levelStar, 0, 0, .75); });
}

} // namespace

} // namespace art
