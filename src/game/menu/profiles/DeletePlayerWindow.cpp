/*
 * Asks whether the profile named in the question should go, and acts on the answer. Agreeing
 * resets the player in memory, takes the current profile out of the configuration and has the menu
 * choose whichever profile is current after that. Refusing swaps this window for the profile list.
 */
#include "game/menu/profiles/DeletePlayerWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double QUESTION_Y = 50;
constexpr double QUESTION_WIDTH = 340;
constexpr double BUTTON_Y = 178;
constexpr double BUTTON_FROM_MIDDLE = 88;

} // namespace

DeletePlayerWindow::DeletePlayerWindow(Menu* menu) : MenuWindow(menu) {
    const double middle = addBitmap(_content, "menu_delete_bg", LIBRARY)->width() / 2;
    addText(_content, textOf("menu_delete", {menu->newPlayerName()}), "MENU_EXIT_TEXT", {middle, QUESTION_Y}, 8,
            TextAlign::Center, QUESTION_WIDTH);
    addAnswer(true, {middle - BUTTON_FROM_MIDDLE, BUTTON_Y}, [this] { deletePlayer(); });
    addAnswer(false, {middle + BUTTON_FROM_MIDDLE, BUTTON_Y}, [menu] {
        menu->removeDeletePlayerWindow();
        menu->createChangeWindow();
    });
    centre();
    growIn();
}

void DeletePlayerWindow::deletePlayer() {
    Game& game = Main::instance().game();
    game.createPlayer();
    // Cleared before a profile is chosen, so that the test below can be true only if a later step
    // has set it again. Without a player, the main window gives way to the one that asks for a
    // name.
    game.setPlayerCreated(false);
    DataManager::instance().deleteCurrentPlayerFromConfig();
    menu().removeDeletePlayerWindow();

    menu().choosePlayer(DataManager::instance().getCurrentPlayerName());
    if (game.playerCreated()) {
        menu().createMainWindow();
    } else {
        menu().removeMainWindow();
        menu().createNewPlayerWindow();
    }
}

} // namespace game
