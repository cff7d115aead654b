/*
 * Draws the windows, cards, tabs, buttons and small icons of the market and the inventory. Plain
 * functions each paint one piece, and the block at the end registers them by name in the gui
 * library. The two windows share much: one picture is given a second name through also(), and the
 * arrows are registered once for each prefix. The card boxes set both the painting and the picture
 * size, so a change to a box carries through to both.
 */
#include "kit/Icons.h"
#include "kit/Props.h"
#include "kit/Ui.h"

namespace art {

namespace {

constexpr int WIDTH = 1100, HEIGHT = 752;
// The pane is where the goods are shown, in the coordinates of the card.
constexpr Box TILE{0, 0, 224, 246}, TILE_PANE{9, 39, 205, 160};
constexpr Box SHELF{0, 0, 228, 270}, SHELF_PANE{9, 39, 209, 138};

void shop() {
    ui::window({0, 18, WIDTH, HEIGHT - 18}, {.header = 66});
}

/// The card stops short of the picture's foot, so that the buy button hangs over its edge.
void tile() {
    ui::card({0, 0, TILE.w, TILE.h - 10});
    ui::showcase(TILE_PANE, ui::SKY_GLOW, true);
}

void shelf() {
    ui::card(SHELF);
    ui::showcase(SHELF_PANE, ui::PRIZE_GLOW);
}

/// Captions are white, so the chosen tab is told apart by colour and not by parchment.
void tab(bool chosen) {
    if (!chosen)
        return ui::tab({0, 0, 176, 50}, false);
    // The plate is 80 high but clipped at 50, which cuts off its lower rounded corners, so the tab
    // seems to run on into what lies below.
    WITH(clipped(rect(0, 0, 176, 50))) {
        form(rect(2, 2, 172, 80, 16), ui::LAGOON, 4, 1.5, linear({{0, "#52d4dc"}, {.6, ui::LAGOON}}));
        line(rect(7, 7, 162, 80, 12), GOLD, 2, .9);
        fill(rect(12, 11, 152, 14, 7), WHITE, .25);
    }
}

void freeSeal() {
    // The turn is about the middle of the 72 by 72 picture, so the seal stays centred.
    WITH(turned(12, {36, 36})) {
        ui::badge(36, 36, 34);
        heading(36, 43, "Free", 21);
    }
}

void inUsePlate() {
    ui::well({2, 3, 98, 38}, 16);
}

LIBRARY("gui") {
    lib.picture("m_bg", WIDTH, HEIGHT, shop).also("i_bg");
    lib.picture("m_footer", 620, 84, [] { ui::plaque({0, 0, 620, 84}); });
    // The prefix is a std::string because two string literals cannot be joined with a plus.
    for (const std::string prefix : {"m", "i"}) {
        ui::addGlyphButton(lib, prefix + "_left_*", 60, 76, ui::Glyph::LEFT);
        ui::addGlyphButton(lib, prefix + "_right_*", 60, 76, ui::Glyph::RIGHT);
    }
    lib.picture("m_top_on", 176, 50, [] { tab(true); }).also("i_bot_on");
    lib.picture("m_top_off", 176, 50, [] { tab(false); }).also("i_bot_off");
    lib.picture("m_bot_on", 166, 44, [] { ui::button({0, 0, 166, 44}, ui::LAGOON); });
    lib.picture("m_bot_off", 166, 44, [] { ui::board({2, 2, 162, 39}, "#b06c34", 16); });

    lib.picture("m_item_bg", TILE.w, TILE.h, tile);
    lib.picture("m_bg_item_on", TILE.w, TILE.h, [] {
        // The highlighted card is the ordinary one under a tint, so the two keep the same outline.
        WITH(tinted(ui::AMBER, .2)) {
            tile();
        }
    });
    // This shade has the size of the pane alone and starts at its own origin, so it covers the
    // pane only when placed at 9, 39 on the card.
    lib.picture("m_dark_bg", TILE_PANE.w, TILE_PANE.h,
                [] { fill(rect(1, 1, TILE_PANE.w - 2, TILE_PANE.h - 2, 9), "#20284a", .5); });
    lib.icon("m_lock", 54, 54, [] { ui::padlock(0, 0, 100); });
    lib.picture("m_free", 72, 72, freeSeal);

    lib.icon("mbw_rep", 36, 36, icons::reputation);
    lib.icon("tt_h_food", 36, 36, icons::food);
    lib.icon("mbw_bp", 64, 64, [] { props::tricorn(); });
    lib.icon("mbw_rt", 64, 64, props::bell);
    lib.icon("mbw_mg1", 64, 64, props::die);

    lib.picture("i_item_bg", SHELF.w, SHELF.h, shelf);
    ui::addButton(lib, {"i_use_on", "i_use_off"}, 102, 46, GREEN);
    ui::addButton(lib, {"i_sell_on", "i_sell_off"}, 102, 46, ORANGE);
    lib.picture("i_inuse_off", 102, 46, inUsePlate);
}

} // namespace

} // namespace art
