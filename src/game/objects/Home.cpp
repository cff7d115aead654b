/*
 * Fetches the player, island or tutorial manager anew on each call and keeps nothing, so a missing
 * owner gives null, or leaves the arrow alone.
 */
#include "game/objects/Home.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game::home {

PlayerObject* avatar() {
    const Player* player = currentPlayer();
    return player ? player->playerObject() : nullptr;
}

ToolTipManager* toolTips() {
    const GameScene* scene = currentIsland();
    return scene ? scene->toolTipManager() : nullptr;
}

void pointTutorialArrowAt(Point point) {
    if (TutorialManager* tutorial = TutorialManager::tm()) {
        tutorial->setArrowPosition(point);
        tutorial->correctArrowPostion();
    }
}

} // namespace game::home
