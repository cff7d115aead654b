/*
 * Picks the look of the menu and lays out its markers in rows.
 */
#include "game/adventure/differences/FDMenu.h"

#include "game/core/Constants.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

/// Shares of the panel.
constexpr Point FIRST_MARKER{0.25, 0.5};
constexpr double MARKER_GAP = 5;
constexpr int MARKERS_PER_ROW = 13;

} // namespace

FDMenu::FDMenu(bool useHoMenu)
    : SceneMenu({.library = "fdMenu",
                 .panel = useHoMenu ? "ho_main_menu" : "fd_main_menu",
                 .prefix = useHoMenu ? "ho" : "fd",
                 .bird = useHoMenu ? "bird1" : "bird2",
                 .infoTextId = "fd_game_info",
                 .comboSeconds = Constants::FD_COMBO_DURATION / 1000.0}) {}

// Rebuilds the markers on each call, so `count` is the whole number to show, not a change to it.
void FDMenu::setDifferences(int count, const Image& marker) {
    GameManager::destroyVectors(_vecDiff);
    const Point first{FIRST_MARKER.x * _panel->width() + MARKER_GAP, FIRST_MARKER.y * _panel->height()};
    for (int i = 0; i < count; ++i) {
        // Marker 15, counted from 0, falls in row 1, column 2. The gap separates the rows, while
        // markers in a row stand edge to edge.
        const int row = i / MARKERS_PER_ROW;
        const int column = i % MARKERS_PER_ROW;
        const Point offset{1.0 * column * marker.width(), row * (marker.height() + MARKER_GAP)};
        _vecDiff.push_back(add<Bitmap>(marker, first + offset));
    }
}

} // namespace game
