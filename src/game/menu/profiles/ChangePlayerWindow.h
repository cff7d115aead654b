#pragma once

#include "game/menu/profiles/PlayerWindow.h"

namespace game {

/// Adds a further profile from the profile list. Cancelling returns to the list.
class ChangePlayerWindow : public PlayerWindow {
public:
    explicit ChangePlayerWindow(Menu* menu);

private:
    void onAccepted() override;
};

} // namespace game
