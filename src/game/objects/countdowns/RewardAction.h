/*
 * Declares a countdown with a two-valued status that the owning building reads to decide whether a
 * reward can be collected.
 */
#pragma once

#include "game/core/Constants.h"
#include "game/objects/countdowns/Action.h"

namespace game {

/// The wait for a unique building's next reward.
class RewardAction : public Action {
public:
    explicit RewardAction(GameObject* object, std::string processName = Constants::TT_REWARD_PB_ACTION);

    void start(int seconds, int type = 0) override;
    void stop() override;

    /// `Constants::RS_READY` or `RS_NOT_READY`.
    int status() const { return _status; }
    // Changes the status alone; a running countdown goes on and sets it to ready at its end.
    void setStatus(int status) { _status = status; }
    const std::string& processName() const { return _processName; }

private:
    void finished() override;

    int _status = Constants::RS_NOT_READY;
    std::string _processName;
};

} // namespace game
