/*
 * Makes the overlays start hidden and deaf to input, and relates the stage to the design space.
 */
#include "game/quests/tutorial/TutorialObject.h"

#include "game/core/Constants.h"
#include "game/quests/tutorial/TutorialEvent.h"

namespace game {

TutorialObject::TutorialObject(int stageWidth, int stageHeight) : _stageWidth(stageWidth), _stageHeight(stageHeight) {
    ignoreInput();
    setVisible(false);
}

void TutorialObject::close() {
    hide();
    after(this, 0, [this] { dispatch(TutorialEvent::CLOSING_COMPLETE); });
}

// A stage twice the default width and of the default height gives {2, 1}.
Point TutorialObject::factors() const {
    return {double(_stageWidth) / Constants::DEFAULT_WIDTH, double(_stageHeight) / Constants::DEFAULT_HEIGHT};
}

} // namespace game
