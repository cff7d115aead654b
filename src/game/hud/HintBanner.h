#pragma once

#include "game/Prelude.h"

namespace game {

class GameTextSprite;

/// The wooden sign that is lowered from the top of the screen to say what a tap does in the present edit mode.
class HintBanner : public Sprite {
public:
    explicit HintBanner(int stageWidth);

    void show(std::string_view textId);
    void hide();

private:
    Ref<GameTextSprite> _text;
    double _hiddenY;
};

} // namespace game
