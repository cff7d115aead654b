#pragma once

#include "game/menu/MenuWindow.h"

namespace game {

/// Confirms deleting the current profile with all its saves. Cancelling returns to the profile list.
class DeletePlayerWindow : public MenuWindow {
public:
    explicit DeletePlayerWindow(Menu* menu);

private:
    void deletePlayer();
};

} // namespace game
