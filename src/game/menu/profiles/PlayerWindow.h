#pragma once

#include "game/menu/MenuWindow.h"

namespace game {

class GameTextSprite;

/// The base of the two windows in which a profile is named: a field that has the keyboard, a mark that says whether the
/// name will do, and an OK button that is enabled only then.
class PlayerWindow : public MenuWindow {
public:
    /// A name will do when it can be a folder and no profile has exactly that name.
    static bool checkName(const std::string& name, const std::vector<std::string>& names);

    void activate() override;
    void deactivate() override;

    /// Lists the profile and moves on, if OK is enabled. Only the first acceptance counts.
    void eventFinishNameTyping();

protected:
    static constexpr double BUTTON_Y = 222;

    PlayerWindow(Menu* menu, double fieldWidth, int maxChars);

    /// Takes the OK button that the subclass has placed.
    void setOkButton(Button* button);
    /// The name is now the menu's and the configuration's current one.
    virtual void onAccepted() = 0;

    double middle() const { return _middle; }

private:
    void eventTextChange();
    void takeKeyboard();

    double _middle;
    Ref<GameTextSprite> _gts;
    Ref<Bitmap> _newInfo;
    Ref<Button> _button;
};

} // namespace game
