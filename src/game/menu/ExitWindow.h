#pragma once

#include "game/core/SpecialKeysManager.h"
#include "game/menu/MenuWindow.h"

namespace game {

/// Asks whether to quit. Quitting saves a running game, as a loss of focus does. The window answers the back key only
/// once it has opened, so that the press that opened it cannot be doubled into closing it.
class ExitWindow : public MenuWindow, public ISpecialKeys {
public:
    explicit ExitWindow(Menu* menu);

    void keyboardBack() override;
};

} // namespace game
