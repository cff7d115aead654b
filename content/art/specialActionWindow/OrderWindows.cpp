/*
 * Registers the frames, cards, icons and buttons of two libraries, specialActionWindow and
 * shipyard. Both get their frames from addFrame, which varies the name and width alone. The other
 * drawings are plain functions or small lambdas handed to the library.
 */
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {

// The order windows of the workshops, the second tavern and the shipyard.
namespace {

constexpr int HEIGHT = 600;

void addFrame(Library& lib, const std::string& name, int width) {
    lib.picture(name, width, HEIGHT, [=] {
        // Braces refuse to narrow a run-time int to double, hence the cast; HEIGHT is a constant
        // and converts by itself.
        ui::window({0, 0, static_cast<double>(width), HEIGHT}, {.titleWidth = 440, .titleHeight = 84, .beam = 32});
    });
}

void orderCard() {
    ui::card({0, 0, 212, 332});
    ui::showcase({9, 45, 193, 148}, ui::SKY_GLOW);
    ui::inset({9, 259, 193, 62});
}

void feast() {
    put(props::tankard, -52, -18, .72, -8);
    put(props::tankard, 56, -18, .72, 8);
    put(props::roast, 0, 0, 1.05);
    put(props::pie, -44, 16, .6);
    put(props::grapes, 50, 16, .5);
}

// The width must be that of the button: at 270 the coin spans 226 to 257 and leaves 13 free.
void guineaAtEnd(double width) {
    WITH(outlined(.8)) {
        fitted({width - 44, 11, 31, 31}, icons::guinea);
    }
}

void slipway() {
    constexpr Box PANE{9, 46, 251, 218};
    ui::card({0, 0, 270, 278});
    ui::showcase(PANE, ui::SKY_GLOW);
    WITH(clipped(rect(PANE.grown(-2), 8))) {
        for (const int band : {0, 1, 2}) {
            // Each band starts 12 further left and 24 lower. Nine swells of 34 make 306, so even
            // the last, from -24 to 282, passes the pane's right edge at 260.
            Path swell = path("M{} 270V{}", -12 * band, 186 + 24 * band);
            for (int i = 0; i < 9; ++i)
                swell += "q17 11 34 0";
            fill(swell + "V270Z", tone(SEA, .4 - .22 * band), 1, "#d8fbff", 2);
        }
    }
    ui::board({9, 8, 251, 36}, ui::LAGOON, 9);
}

LIBRARY("specialActionWindow") {
    addFrame(lib, "sa_bg", 1060);
    addFrame(lib, "sa_t_bg", 860);
    lib.picture("sa_item_bg", 212, 332, orderCard);
    lib.icon("sa_t_food", 170, 132, props::cauldron);
    lib.icon("sa_t_crew", 176, 132, feast);
    ui::addButton(lib, {"sa_gold_btn_on", "sa_gold_btn_off"}, 176, 54);
    ui::addButton(lib, {"sa_dong_order_on", "sa_dong_order_off"}, 176, 54, "#14b498");
}

LIBRARY("shipyard") {
    addFrame(lib, "bg", 1020);
    lib.picture("shipBg", 270, 278, slipway);
    lib.icon("arrow", 170, 96,
             [] { form("M-80 -8Q-30 -34 24 -22L22 -46L82 0L22 46L24 20Q-30 8 -72 30Z", GOLD, 7, 2); });
    ui::addButton(lib, {"orderBtnON", "orderBtnOFF"}, 200, 58);
    ui::addButton(lib, {"moneyBtnON", "moneyBtnOFF"}, 270, 58, ui::LAGOON, [] { guineaAtEnd(270); });
}

} // namespace

} // namespace art
