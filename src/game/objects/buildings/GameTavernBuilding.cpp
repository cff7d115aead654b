/*
 * Carries out an upgrade by swapping the tavern for a new building on the same square.
 */
#include "game/objects/buildings/GameTavernBuilding.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/player/Player.h"

namespace game {

void GameTavernBuilding::completeUpgrade() {
    // Name, square and mirroring are read before serviceSellingMode takes this building away; the
    // successor is then looked up by grid position.
    const std::string next = getUpgradeIcoName();
    IsometricSquare* anchor = square();
    const int mirror = anchor->mirrorState();

    _gameScene->serviceSellingMode(parent(), false);
    _gameScene->addBuilding(next, anchor, mirror);
    currentPlayer()->countInhabitants();

    reportUpgraded(next);
    if (const auto* successor = as<GameBuilding>(_gameScene->getObject(anchor->gridPosition())))
        successor->throwReputation();
}

} // namespace game
