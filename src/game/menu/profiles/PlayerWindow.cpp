/*
 * Runs the naming of a profile from the first key to the accepted name. Each change of the text is
 * cleaned and checked, and the result is kept in the enabled state of the OK button, which
 * eventFinishNameTyping consults before it lists the profile and calls onAccepted. The subclass
 * must call setOkButton before any text can change.
 */
#include "game/menu/profiles/PlayerWindow.h"

#include "game/core/Core.h"
#include "game/menu/Menu.h"

namespace game {
namespace {

constexpr double FIELD_Y = 141;
constexpr Point MARK{404, 121};

} // namespace

PlayerWindow::PlayerWindow(Menu* menu, double fieldWidth, int maxChars)
    : MenuWindow(menu), _middle(addBitmap(_content, "menu_add_player_bg", LIBRARY)->width() / 2),
      _gts(_content->add<GameTextSprite>("", 5, "MENU_ENTER_NAME", TextAlign::Center, fieldWidth, 0, true)),
      _newInfo(_content->add<Bitmap>(Image(), MARK)) {
    _gts->setXY(_middle, FIELD_Y);
    _gts->setMaxChar(maxChars);
    _gts->gameTextField()->setWordWrap(false);
    _gts->gameTextField()->addListener(Event::CHANGE, this, &PlayerWindow::eventTextChange);
    // There is nothing else to type in, so a stray click does not take the keyboard away.
    menu->addListener(PointerEvent::RELEASE, this, &PlayerWindow::takeKeyboard);
}

bool PlayerWindow::checkName(const std::string& name, const std::vector<std::string>& names) {
    return DataManager::isValidProfileName(name) && std::ranges::find(names, name) == names.end();
}

void PlayerWindow::activate() {
    MenuWindow::activate();
    _gts->gameTextField()->setEditable(true);
    takeKeyboard();
}

void PlayerWindow::deactivate() {
    MenuWindow::deactivate();
    _gts->gameTextField()->setEditable(false);
    // The focus is given up only if the field still has it, so that another object's focus is left
    // alone.
    if (stage().focus() == _gts->gameTextField())
        stage().setFocus(nullptr);
}

void PlayerWindow::eventFinishNameTyping() {
    if (!active() || !_button->enabled())
        return;
    // Disabled before anything else happens, so that a second call is turned away by the test
    // above.
    _button->setEnabled(false);
    deactivate();
    menu().setNewPlayerName(_gts->text());
    DataManager::instance().addPlayerToConfig(_gts->text());
    onAccepted();
}

void PlayerWindow::setOkButton(Button* button) {
    _button = button;
    _button->setInactive(imageOf("menu_ok_inactive", LIBRARY));
    // The field starts empty, and no change event has checked it yet.
    _button->setEnabled(false);
}

void PlayerWindow::eventTextChange() {
    std::string name = _gts->text();
    // Drops control characters such as tabs and line breaks. The unsigned parameter matters: a
    // byte of 195 from an accented letter would be -61 as a signed char and would be erased too.
    std::erase_if(name, [](unsigned char character) { return character < ' '; });
    _gts->changeText(name);

    const bool acceptable = checkName(name, DataManager::instance().getPlayersList());
    _button->setEnabled(acceptable);
    _newInfo->setImage(name.empty() ? Image() : imageOf(acceptable ? "menu_ok" : "menu_not_ok", LIBRARY));
}

void PlayerWindow::takeKeyboard() {
    if (active())
        stage().setFocus(_gts->gameTextField());
}

} // namespace game
