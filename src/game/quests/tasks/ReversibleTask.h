#pragma once

#include "game/Prelude.h"
#include "game/quests/tasks/Task.h"

namespace game {

/// A task that counts things which can be sold again. It has no ceiling and observes until it is destroyed, so it can
/// fall back below its target and finish a second time.
class ReversibleTask : public Task {
public:
    using Task::Task;
    void checkState(bool bySave) override;

protected:
    bool addValue(int value) override;
    /// Adds the value, and tells the quest if that finishes the task.
    void count(int value, bool bySave = false);
};

} // namespace game
