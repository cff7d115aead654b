/*
 * Asks whether to leave the game: one button exits the application, the other closes the window in
 * the same way as the back key.
 */
#include "game/menu/ExitWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double WINDOW_Y = 70;
constexpr double QUESTION_Y = 50;
constexpr double QUESTION_WIDTH = 330;
constexpr double BUTTON_Y = 178;
// Taken to both sides of the middle, so the pair stays centred whatever the width of the
// background.
constexpr double BUTTON_FROM_MIDDLE = 88;

} // namespace

ExitWindow::ExitWindow(Menu* menu) : MenuWindow(menu) {
    const double middle = addBitmap(_content, "menu_exit_game", LIBRARY)->width() / 2;
    addText(_content, textOf("menu_exit"), "MENU_EXIT_TEXT", {middle, QUESTION_Y}, 8, TextAlign::Center,
            QUESTION_WIDTH);
    addAction("menu_ok", {middle - BUTTON_FROM_MIDDLE, BUTTON_Y}, labelled("btn_okay"), [] { app().exit(); });
    addAction("menu_cancel", {middle + BUTTON_FROM_MIDDLE, BUTTON_Y}, labelled("btn_cancel"),
              [this] { keyboardBack(); });

    centreAt(WINDOW_Y);
    // The back key is listened to only once the window has finished growing, whereas the buttons
    // are added before it begins.
    growIn().onComplete([this] { SpecialKeysManager::addToBackKeyListener(this); });
}

void ExitWindow::keyboardBack() {
    SpecialKeysManager::removeFromBackKeyListener(this);
    menu().removeExitWindow();
}

} // namespace game
