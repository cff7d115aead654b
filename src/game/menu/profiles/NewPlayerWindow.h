#pragma once

#include "game/core/SpecialKeysManager.h"
#include "game/menu/profiles/PlayerWindow.h"

namespace game {

/// Asks for the captain's name when there is no profile. It starts invisible, for the menu to fade in.
class NewPlayerWindow : public PlayerWindow, public ISpecialKeys {
public:
    explicit NewPlayerWindow(Menu* menu);

    void keyboardBack() override;

private:
    void onAccepted() override;
};

} // namespace game
