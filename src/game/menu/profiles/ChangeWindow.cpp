/*
 * Lists the players as radio rows, three at a time, with buttons to scroll, add, delete and go
 * back. The rows all exist from the start; scrollTo alone decides which are visible and where they
 * stand. Choosing a row goes straight to the menu, while adding and deleting deactivate this
 * window and open another. Once a game has been created the list can still be scrolled, but not
 * changed.
 */
#include "game/menu/profiles/ChangeWindow.h"

#include "game/core/Core.h"
#include "game/core/widgets/RadioButton.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr int VISIBLE_ROWS = 3;
constexpr Point FIRST_ROW{204, 76};
constexpr double ROW_PITCH = 64;
constexpr Point SCROLL_UP{402, 76};
constexpr Point SCROLL_DOWN{402, 204};
constexpr Point BACK{110, 290};
constexpr Point ADD{240, 290};
constexpr Point DELETE{370, 290};

} // namespace

ChangeWindow::ChangeWindow(Menu* menu) : MenuWindow(menu) {
    addBitmap(_content, "menu_list_bg", LIBRARY);
    addAction("menu_back", BACK, {}, [menu] { menu->backChangeWindow(); });
    const auto addPlayer = addAction("menu_add_player", ADD, {}, [this, menu] {
        deactivate();
        menu->createChangePlayerWindow();
    });
    const auto deletePlayer = addAction("menu_delete_player", DELETE, {}, [this, menu] {
        deactivate();
        menu->createDeletePlayer();
    });
    addPlayer->setEnabled(!menu->gameCreated());
    deletePlayer->setEnabled(!menu->gameCreated());

    _scrollUp = addScrollButton("menu_scroll_up", SCROLL_UP, -1);
    _scrollDown = addScrollButton("menu_scroll_down", SCROLL_DOWN, 1);
    addRows();
    // Needs the scroll buttons and the rows, and starts from the current player's index, which
    // addRows has left in _currentPos. For the last of five players, index 4 is clamped to 2 and
    // rows 2 to 4 show.
    scrollTo(_currentPos);
    centre();
}

void ChangeWindow::addRows() {
    const auto group = std::make_shared<RadioGroup>();
    for (const std::string& name : DataManager::instance().getPlayersList()) {
        const int index = static_cast<int>(_rows.size());
        const bool current = name == DataManager::instance().getCurrentPlayerName();
        const auto row = _content->add<RadioButton>(
            index, imageOf("menu_plist_bg_on", LIBRARY), imageOf("menu_plist_bg_off", LIBRARY), group,
            ButtonOptions{.text = name, .style = "MENU_PLAYER_LIST", .state = current});
        // The name is captured by value, since the click comes long after the loop. The name that
        // is already the menu's new player is not chosen again.
        bind(*row, [this, name] {
            if (name != menu().newPlayerName())
                menu().choosePlayer(name);
        });
        // Merely disabled, a row would still change its face.
        if (menu().gameCreated())
            row->ignoreInput();
        if (current)
            _currentPos = index;
        _rows.push_back(row);
    }
}

Ref<Button> ChangeWindow::addScrollButton(const std::string& stem, Point position, int step) {
    const auto button = addAction(stem, position, {}, [this, step] { scrollTo(_currentPos + step); });
    button->setInactive(imageOf(stem + "_inactive", LIBRARY));
    return button;
}

void ChangeWindow::scrollTo(int row) {
    // The last row that may stand at the top: 2 for five players, and 0 for three or fewer, which
    // disables both scroll buttons.
    const int lastStart = std::max(0, static_cast<int>(_rows.size()) - VISIBLE_ROWS);
    _currentPos = std::clamp(row, 0, lastStart);
    _scrollUp->setEnabled(_currentPos > 0);
    _scrollDown->setEnabled(_currentPos < lastStart);
    for (const auto& each : _rows) {
        const int place = each->index() - _currentPos;
        each->setVisible(place >= 0 && place < VISIBLE_ROWS);
        // Hidden rows are parked on the first or last place, so that they do not extend the
        // content beyond the three places. With _currentPos 1, row 4 has place 3, is hidden, and
        // is put at place 2, y 76 + 128 = 204.
        each->setXY(FIRST_ROW + Point{0, ROW_PITCH * std::clamp(place, 0, VISIBLE_ROWS - 1)});
    }
}

} // namespace game
