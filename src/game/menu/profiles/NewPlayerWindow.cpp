/*
 * Fills in the naming window for the case that no profile exists: the base class brings the field
 * and the check of the name, and this class adds the prompt, the OK button and the closing once a
 * name is accepted.
 */
#include "game/menu/profiles/NewPlayerWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double FIELD_WIDTH = 254;
constexpr double CONTENT_Y = 31;
constexpr double PROMPT_Y = 70;

} // namespace

NewPlayerWindow::NewPlayerWindow(Menu* menu) : PlayerWindow(menu, FIELD_WIDTH, Constants::MAX_CHAR_NAME) {
    addText(_content, textOf("menu_enter_name"), "MENU_ENTER_INFO", {middle(), PROMPT_Y});
    setOkButton(addAction("menu_ok", {middle(), BUTTON_Y}, labelled("btn_okay"), [this] { eventFinishNameTyping(); }));
    centreAt(0);
    _content->setY(CONTENT_Y);
    setAlpha(0);
    SpecialKeysManager::addToBackKeyListener(this);
}

// Asks about leaving the game instead of closing this window, which stays until there is a name.
void NewPlayerWindow::keyboardBack() {
    menu().createExitWindow();
}

void NewPlayerWindow::onAccepted() {
    menu().removeNewPlayerWindow();
}

} // namespace game
