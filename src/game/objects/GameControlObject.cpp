/*
 * Forwards selection, tooltip, progress bar and completion from a secondary part to its main
 * object, which it does not own; without a main object the answers are null, false or 0, and
 * completion does nothing.
 */
#include "game/objects/GameControlObject.h"

#include "game/core/widgets/ProgressBar.h"
#include "game/tooltips/ToolTip.h"

namespace game {

GameObjectSprite* GameControlObject::partnerView() const {
    // The partner is the view that holds the main object, not the object itself.
    return _mainObject ? _mainObject->parent() : nullptr;
}

bool GameControlObject::selectedBehaviour() {
    return _mainObject && _mainObject->selectedBehaviour();
}

int GameControlObject::countSelectionLimit() const {
    return _mainObject ? _mainObject->countSelectionLimit() : 0;
}

Ref<ToolTip> GameControlObject::generateToolTip() {
    return _mainObject ? _mainObject->generateToolTip() : nullptr;
}

Ref<ProgressBar> GameControlObject::generateProgressBar(const Image& skin, const Image& background) {
    return _mainObject ? _mainObject->generateProgressBar(skin, background) : nullptr;
}

void GameControlObject::actionComplete() {
    if (_mainObject)
        _mainObject->actionComplete();
}

} // namespace game
