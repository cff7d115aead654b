/*
 * Keeps the ready status in step with the countdown.
 */
#include "game/objects/countdowns/RewardAction.h"

namespace game {

RewardAction::RewardAction(GameObject* object, std::string processName)
    : Action(object), _processName(std::move(processName)) {}

void RewardAction::start(int seconds, int type) {
    _status = Constants::RS_NOT_READY;
    Action::start(seconds, type);
}

// Stopping leaves the reward ready, but without a bubble.
void RewardAction::stop() {
    Action::stop();
    _status = Constants::RS_READY;
}

void RewardAction::finished() {
    // Set before the tooltip is rebuilt, which may depend on it.
    _status = Constants::RS_READY;
    addBubble(Constants::TT_REWARD_TYPE, _processName);
    Action::finished();
}

} // namespace game
