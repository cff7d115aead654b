/*
 * Counts progress that may fall as well as rise, and tells the quest when the target is crossed in
 * either direction.
 */
#include "game/quests/tasks/ReversibleTask.h"

#include "game/quests/TaskEvents.h"

namespace game {

bool ReversibleTask::addValue(int value) {
    _currentValue = std::max(0, toInt(double(_currentValue) + value));
    // With a target of 3, going from 2 to 4 returns true, 4 to 5 returns false, and 5 to 1 sends
    // both messages below.
    const bool wasFinished = std::exchange(_isFinished, _currentValue >= endValue());
    if (_isFinished)
        return !wasFinished;
    if (wasFinished)
        tellQuest(TaskEvents::TASK_STATE_CHANGE);
    tellQuest(TaskEvents::TASK_PROGRESS);
    return false;
}

void ReversibleTask::count(int value, bool bySave) {
    if (parentObject() && addValue(value))
        tellQuest(TaskEvents::TASK_FINISHED, bySave);
}

void ReversibleTask::checkState(bool bySave) {
    if (_currentValue >= endValue())
        count(0, bySave);
}

} // namespace game
