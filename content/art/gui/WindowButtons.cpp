#include "kit/Icons.h"
#include "kit/Ui.h"

namespace art {

namespace {

constexpr int BUY_WIDTH = 152, BUY_HEIGHT = 48;

LIBRARY("gui") {
    ui::addGlyphButton(lib, {"btn_close_on", "btn_close_off"}, 62, 62, ui::Glyph::CLOSE, RED);
    ui::addButton(lib, {"btn_share_on", "btn_share_off"}, 170, 56, BLUE);

    // The colour of a buy button tells what it asks for: gold, guineas, an unlock or real money.
    ui::addButton(lib, "m_buy_*_0", BUY_WIDTH, BUY_HEIGHT, GREEN);
    ui::addButton(lib, "m_buy_*_1", BUY_WIDTH, BUY_HEIGHT, "#14b498");
    ui::addButton(lib, "m_buy_*_2", BUY_WIDTH, BUY_HEIGHT, ui::AMBER);
    ui::addButton(lib, "m_buy_*_10", BUY_WIDTH, BUY_HEIGHT, BLUE);
}

} // namespace

} // namespace art
