/*
 * Gives the resource two units and handles each finished blow: one that leaves units throws its
 * yield, and the last also leaves the grid.
 */
#include "game/objects/TutorialResource.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

TutorialResource::TutorialResource(std::string name, int x, int y, std::string type, std::string groundType)
    : GameResource(std::move(name), x, y, std::move(type), std::move(groundType)) {
    setUnits(2);
}

void TutorialResource::actionComplete() {
    if (resourcesLeft() == 0)
        return;
    const std::string action = currentPlayer()->currentItem() + "_tut";
    const int units = harvest();
    if (resourcesLeft() > 0) {
        throwYield(action, units);
        return;
    }
    leaveGrid();
    throwYield(action, units);
    // Runs after throwYield() so that the last blow's own drops are gathered too.
    _gameScene->collectAllDrops();
    TutorialManager::report("cutTree", "cut_tree");
}

} // namespace game
