#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {

// The shortage offers and the tool offer, which share their frame and cards.
namespace {

constexpr Box PANE{9, 45, 191, 174};

void offerCard(double width) {
    ui::card({0, 0, width, 360});
    ui::showcase({PANE.x, PANE.y, width - 19, PANE.h}, ui::PREMIUM_GLOW);
    ui::divider(width / 2, 284, width - 60);
}

void tabPlate(bool chosen) {
    if (chosen)
        ui::plaque({0, 0, 300, 76}, ui::CRIMSON, false);
    else
        ui::board({12, 9, 276, 58}, "#94562a", 14);
}

void food(int size) {
    if (size == 0) {
        props::platter(62);
        put(props::cheese, -24, -6, .7);
        put(props::loaf, 20, -4, .8);
        put(props::apple, -2, 2, .42);
    } else if (size == 1) {
        props::basket([] {
            put(props::pineapple, -22, -22, .8, -12);
            put(props::ham, 22, -58, .75, -30);
            put(props::bananas, 0, -26, .7);
        });
    } else {
        put(props::barrel, -44, -10, 1.05);
        put(props::pineapple, 52, -12, .9, 8);
        put(props::roast, 6, 6, 1.05);
        put(props::tankard, -58, 12, .5);
        put(props::grapes, 62, 12, .5);
    }
}

void tonic(double x, double y, double scale, double turn = 0) {
    WITH(at(x, y, scale, turn)) {
        props::potion("#2fb4f0");
        put(props::bolt, 0, -30, .42);
    }
}

void energy(int size) {
    if (size == 2) {
        props::openCrate([] {
            tonic(-26, -24, .8, -10);
            tonic(26, -24, .8, 10);
            tonic(0, -26, .92);
        });
        return;
    }
    if (size == 1)
        tonic(44, -4, .85, 8);
    tonic(0, 0, 1, size == 1 ? -6 : 0);
}

void guineas(int rows, double baseY) {
    for (int row = rows; row-- > 0;)
        for (int i = 0; i < rows - row; ++i)
            put([] { props::gem(); }, (i - (rows - row - 1) / 2.) * 25 + jit(2), baseY - row * 15, .42, jit(24));
}

void treasure(bool gold, int size) {
    const auto load = [=](int rows, double y) {
        if (gold)
            put([=] { props::coins(14 * rows, 12. * rows, 8. * rows); }, 0, y + 6);
        else
            guineas(rows, y);
    };
    if (size == 0) {
        props::purse(gold ? "#a8502a" : PLUM);
        put([=] { load(2, 0); }, 34, 0);
    } else if (size == 1) {
        props::openSack([=] { load(3, -62); });
        put([=] { load(2, 0); }, 42, 2);
    } else {
        props::coffer([=] { load(4, -48); });
        put([=] { load(2, 0); }, -50, 6);
        put([=] { load(3, 0); }, 44, 10);
    }
}

void errand() {
    put(props::chart, -8, -48, 1, -10);
    put([] { guineas(2, 0); }, 30, -8, 1.3);
}

LIBRARY("gui") {
    lib.picture("oos_bg", 1000, 600, [] { ui::window({0, 24, 1000, 576}, {.beam = 34}); });
    lib.picture("oos_btn_on", 300, 76, [] { tabPlate(true); });
    lib.picture("oos_btn_off", 300, 76, [] { tabPlate(false); });
    lib.picture("oos_item_bg", 210, 360, [] { offerCard(210); });

    for (const int size : {0, 1, 2}) {
        const int side = 128 + 16 * size;
        const std::string card = to_string(size);
        lib.icon("ooef_0" + card, side, side, [=] { food(size); });
        lib.icon("ooef_1" + card, side, side, [=] { energy(size); });
        lib.icon("oogd_0" + card, side, side, [=] { treasure(true, size); });
        lib.icon("oogd_1" + card, side, side, [=] { treasure(false, size); });
    }
    lib.icon("ooef_03", 150, 150, errand).also("ooef_13").also("oogd_03").also("oogd_13");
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
