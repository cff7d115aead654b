#pragma once

#include "game/Prelude.h"
#include "game/quests/tutorial/TutorialObject.h"

namespace game {

/// One large line of text across the screen, which opens the game.
class TutorialTextField : public TutorialObject {
public:
    /// `centre` is in the design space.
    TutorialTextField(int stageWidth, int stageHeight, Point centre, std::string_view text);
};

} // namespace game
