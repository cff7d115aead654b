#pragma once

#include "game/core/Constants.h"
#include "game/objects/countdowns/Action.h"

namespace game {

/// The time for which a building stays fed. Every change between fed and hungry recounts the crew.
class FeedingAction : public Action {
public:
    using Action::Action;

    void start(int seconds, int type = 0) override;
    void stop() override;
    /// Leaves the clock as fed, without a recount.
    void deleteAction();

    /// `Constants::WF_FED` or `WF_HUNGRY`.
    int status() const { return _status; }
    void setStatus(int status) { _status = status; }
    bool isHungry() const { return _status == Constants::WF_HUNGRY; }

private:
    void finished() override;

    int _status = Constants::WF_FED;
};

} // namespace game
