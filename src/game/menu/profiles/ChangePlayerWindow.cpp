/*
 * Puts a confirming and a cancelling answer on the name form, at equal distances from its middle.
 * Once a name is accepted, this window gives way to the main and welcome windows, and the game is
 * then told to create the player.
 */
#include "game/menu/profiles/ChangePlayerWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double FIELD_WIDTH = 318;
constexpr int MAX_CHARS = 15;
constexpr double BUTTON_FROM_MIDDLE = 88;

} // namespace

ChangePlayerWindow::ChangePlayerWindow(Menu* menu) : PlayerWindow(menu, FIELD_WIDTH, MAX_CHARS) {
    setOkButton(addAnswer(true, {middle() - BUTTON_FROM_MIDDLE, BUTTON_Y}, [this] { eventFinishNameTyping(); }));
    // Captures the menu and not this window, which is removed by the first call.
    addAnswer(false, {middle() + BUTTON_FROM_MIDDLE, BUTTON_Y}, [menu] {
        menu->removeChangePlayerWindow();
        menu->createChangeWindow();
    });
    centre();
    growIn();
}

void ChangePlayerWindow::onAccepted() {
    menu().removeChangePlayerWindow();
    menu().createMainWindow();
    menu().createWelcomeWindow();
    Main::instance().game().createNewPlayer();
}

} // namespace game
