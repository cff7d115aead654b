/*
 * Moves an order through its statuses as its countdown starts, stops or ends, and leads the
 * tutorial on when a ship is awaited.
 */
#include "game/objects/countdowns/WorkAction.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/island/IsometricSquare.h"
#include "game/objects/GameObject.h"
#include "game/objects/Home.h"
#include "game/objects/views/GameObjectSprite.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr Point ARROW_FROM_GATE{60, 20};

// Runs at the end of every order, whatever its owner, so the step check keeps it silent elsewhere
// in the tutorial.
void leadTutorialToReadyShip() {
    if (!TutorialManager::atStep("shipyard_2", "wait_for_ship"))
        return;
    TutorialManager::report("shipyard_2", "wait_for_ship");
    const GameObjectSprite* gate = currentIsland()->shipyardObject()->gameObject()->controlObject();
    home::pointTutorialArrowAt(gate->sector()->worldPosition() + ARROW_FROM_GATE);
}

} // namespace

WorkAction::WorkAction(GameObject* object, std::string processName)
    : Action(object), _processName(std::move(processName)) {}

void WorkAction::start(int seconds, int type) {
    Action::start(seconds, type);
    _status = Constants::WS_WORKING;
}

void WorkAction::stop() {
    Action::stop();
    _status = Constants::WS_NOT_WORKING;
}

void WorkAction::setStatus(int status) {
    _status = status;
    // Mirrors stop, which clears the type as well. "Finished" keeps it, so the owner can still
    // tell what was ordered. The clock is left alone.
    if (status == Constants::WS_NOT_WORKING)
        _type = 0;
}

void WorkAction::finished() {
    _status = Constants::WS_FINISHED;
    addBubble(Constants::TT_COLLECT_TYPE, _processName);
    leadTutorialToReadyShip();
    Action::finished();
}

} // namespace game
