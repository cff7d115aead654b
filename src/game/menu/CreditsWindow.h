#pragma once

#include "game/core/SpecialKeysManager.h"
#include "game/menu/MenuWindow.h"

namespace game {

class GameTextSprite;

/// The credits, rising through a frame for as long as it is open.
class CreditsWindow : public MenuWindow, public ISpecialKeys {
public:
    explicit CreditsWindow(Menu* menu);

    void keyboardBack() override;

protected:
    void onDestroy() override;

private:
    Ref<GameTextSprite> _credits;
};

} // namespace game
