/*
 * Finds the shipyard and the ship through the views held by the current island, which must exist.
 * The lookup is repeated on each call, so a ship that has just been replaced is not returned from
 * an old pointer.
 */
#include "game/objects/harbour/Harbour.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/objects/harbour/GameShipObject.h"
#include "game/objects/harbour/GameShipyardObject.h"
#include "game/objects/views/GameObjectSprite.h"

namespace game::harbour {

GameShipyardObject* shipyard() {
    const GameObjectSprite* view = currentIsland()->shipyardObject();
    return view ? as<GameShipyardObject>(view->gameObject()) : nullptr;
}

GameShipObject* ship() {
    const GameObjectSprite* view = currentIsland()->shipObject();
    return view ? as<GameShipObject>(view->gameObject()) : nullptr;
}

int shipyardLevel() {
    return shipyard() ? shipyard()->currentLevel() : 0;
}

int shipLevel() {
    return ship() ? ship()->shipLevel() : 0;
}

} // namespace game::harbour
