#pragma once

#include "game/Prelude.h"

namespace game {

class GameTextSprite;

/// The loading overlay: a clip from the start menu's library with one line of text on it.
class GameLoader : public Sprite {
public:
    /// The height by which it is centred, in design pixels.
    static constexpr double HEIGHT = 210;

    GameLoader();

    void setText(std::string_view text);
    void setProgressText(int percent);

private:
    Ref<GameTextSprite> _text;
};

} // namespace game
