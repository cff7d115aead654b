/*
 * Builds the line of text and fits it to the stage by the width factor alone, vertically too.
 */
#include "game/quests/tutorial/TutorialTextField.h"

#include "game/core/Core.h"

namespace game {

TutorialTextField::TutorialTextField(int stageWidth, int stageHeight, Point centre, std::string_view text)
    : TutorialObject(stageWidth, stageHeight) {
    addText(this, text, "TUTORIAL", {});
    setScale(factors().x);
    setXY(centre * factors().x);
}

} // namespace game
