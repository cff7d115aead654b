#include "game/objects/countdowns/FeedingAction.h"

#include "game/core/Shortcuts.h"
#include "game/island/GameScene.h"
#include "game/player/Player.h"

namespace game {

namespace {

/// The count goes through the grid, the ship and the HUD, so it is left out while the island is taken down.
void recountCrew() {
    const GameScene* scene = currentIsland();
    if (Player* player = currentPlayer(); player && scene && !scene->destroyed() && scene->gameCreated())
        player->countInhabitants();
}

} // namespace

void FeedingAction::start(int seconds, int type) {
    _status = Constants::WF_FED;
    recountCrew();
    Action::start(seconds, type);
}

void FeedingAction::stop() {
    Action::stop();
    _status = Constants::WF_HUNGRY;
    recountCrew();
}

void FeedingAction::deleteAction() {
    Action::stop();
    _status = Constants::WF_FED;
}

void FeedingAction::finished() {
    _status = Constants::WF_HUNGRY;
    recountCrew();
    addBubble(Constants::TT_FEED_TYPE, Constants::TT_FEED_ACTION);
    Action::finished();
}

} // namespace game
