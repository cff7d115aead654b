#pragma once

#include "game/menu/MenuWindow.h"

namespace game {

/// Greets the current profile by name beside the main window, with buttons to share and to rate the game. It is built
/// above the top edge, for the menu to drop in.
class WelcomeWindow : public MenuWindow {
public:
    WelcomeWindow(Menu* menu, const std::string& playerName);
};

} // namespace game
