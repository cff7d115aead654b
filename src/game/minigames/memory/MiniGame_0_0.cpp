/*
 * Lays out a memory table: background, menu bar, time bar, two buttons and the grid that places
 * the cards. preCreate places its parts from the menu bar upwards, each measured from one already
 * there, and records the middle of the background. cardPosition builds on that middle, so it
 * depends on preCreate having run.
 */
#include "game/minigames/memory/MiniGame_0_0.h"

#include "game/adventure/scenes/ComboPanel.h"
#include "game/core/Core.h"

namespace game {
namespace {

constexpr double CARD = 120;
constexpr double GAP = 5;
/// Heights are from the top of the menu bar.
constexpr Point MENU_BUTTON{160, 16};
constexpr Point HINT_BUTTON{952, 16};
constexpr double TIME_BAR_Y = -17;
constexpr double FILL_DROP = 5;
constexpr double CAP_OVERLAP = 5;
constexpr double COMBO_SINK = 3;

} // namespace

void MiniGame_0_0::preCreate() {
    _boardCenter = addBitmap(_bgLayer, "bg", _library.name())->boundsInParent().center();
    const Ref<Bitmap> bar = addBitmap(_menuLayer, "menu_bg", _library.name());
    bar->setY(Constants::DEFAULT_HEIGHT - bar->height());
    createTimeBar(bar->y() + TIME_BAR_Y);
    // The panel is placed from the time bar, so createTimeBar has to run before this; its lower
    // edge ends 3 pixels below the top of the fill.
    _combo->setShownY(_timeBar->y() - _combo->height() + COMBO_SINK);

    const auto addMenuButton = [&](std::string_view face, std::string_view textId, Point offset) {
        return addButton(_menuLayer, face, face, _library.name(), bar->xy() + offset,
                         {.text = textOf(textId), .style = "MG_0_1_BTN", .align = 7, .textOffsetY = -3});
    };
    addMenuButton("menu_left_button", "btn_menu", MENU_BUTTON)->onClick(this, [this] { eventMenu(); });
    addMenuButton("menu_right_button", "hofd_hint", HINT_BUTTON)->onClick(this, [this] { eventHint(); });
}

void MiniGame_0_0::createTimeBar(double y) {
    const Ref<Bitmap> empty = addBitmap(_menuLayer, "menu_progress_unactive", _library.name());
    empty->setXY((Constants::DEFAULT_WIDTH - empty->width()) / 2, y);
    _timeBar = addBitmap(_menuLayer, "menu_progress_active", _library.name(), {empty->x(), y + FILL_DROP});
    // The fill is stretched to the empty bar's width, so both cover the same span when the bar is
    // full.
    _timeBar->setWidth(empty->width());
    const Ref<Bitmap> leftCap = addBitmap(_menuLayer, "menu_left_end_progress", _library.name());
    leftCap->setXY(empty->x() - leftCap->width() + CAP_OVERLAP, y);
    addBitmap(_menuLayer, "menu_right_end_progress", _library.name(), {empty->x() + empty->width() - CAP_OVERLAP, y});
}

Point MiniGame_0_0::cardPosition(int column, int row) const {
    constexpr double pitch = CARD + GAP;
    // A card's origin is the middle of its right edge, hence the whole CARD across but only half
    // of it down. With 5 columns the grid is 620 wide: column 0 has its origin 190 left of the
    // centre and column 4 310 right of it.
    return _boardCenter +
           Point{CARD - (pitch * COLUMNS - GAP) / 2 + pitch * column, CARD / 2 - pitch * ROWS / 2 + pitch * row};
}

} // namespace game
