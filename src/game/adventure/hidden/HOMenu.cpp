/*
 * Lays out the name slots over the panel and fills them with the texts it is given. The slots
 * exist only after setUp, so names set earlier have nowhere to go.
 */
#include "game/adventure/hidden/HOMenu.h"

#include "game/core/Core.h"

namespace game {
namespace {

/// Shares of the panel.
constexpr std::array SLOT_COLUMNS{0.3, 0.5, 0.7};
constexpr std::array SLOT_ROWS{0.62, 0.82};
constexpr double SLOT_WIDTH = 240;
constexpr Point HAND{1206, 78};
constexpr Point MAGNIFIER{990, 4};

} // namespace

HOMenu::HOMenu(bool masking)
    : SceneMenu({.library = "hoMenu",
                 .panel = "ho_main_menu2",
                 .prefix = "ho",
                 .bird = "bird1",
                 .infoTextId = "ho_game_info",
                 .comboSeconds = Constants::HOFD_COMBO_DURATION / 1000.0}),
      _masking(masking) {}

void HOMenu::setUp() {
    SceneMenu::setUp();
    // Row by row: slots 0 to 2 are above, 3 to 5 below.
    for (const double row : SLOT_ROWS)
        for (const double column : SLOT_COLUMNS) {
            _slots.push_back(
                addText(this, "", "HO_MENU_UGLYQUA_A", {column * _panel->width(), row * _panel->height()}));
            _slots.back()->ignoreInput();
        }
    if (_masking)
        addButton(this, "magnifier", "magnifier", "gui", MAGNIFIER, {.align = 7})->onClick(this, [this] {
            dispatch(GameEvent::MAGNIFIER);
        });
}

void HOMenu::createMenuComponents() {
    SceneMenu::createMenuComponents();
    addChild(_library.bitmap("hand", HAND));
}

void HOMenu::setTextList(const std::vector<std::string>& names) {
    // Slots past the end of `names` keep their text; clearing one takes an empty string.
    for (std::size_t i = 0; i < std::min(names.size(), _slots.size()); ++i) {
        // Full size is restored before the new text is fitted, or a short name would inherit the
        // shrinking of a longer one.
        _slots[i]->setScale(1);
        _slots[i]->changeText(names[i]);
        _slots[i]->shrinkToFit(SLOT_WIDTH);
    }
}

} // namespace game
