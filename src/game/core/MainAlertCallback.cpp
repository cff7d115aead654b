/*
 * Shows the start menu over the game, or does nothing without a menu.
 */
#include "game/core/MainAlertCallback.h"

#include "game/core/Main.h"
#include "game/menu/Menu.h"

namespace game {

void MainAlertCallback::positiveCallback() {
    if (Menu* menu = Main::instance().menu())
        menu->showOverGame();
}

} // namespace game
