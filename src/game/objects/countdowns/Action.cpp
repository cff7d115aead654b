/*
 * Ties a countdown to its entry on the shared game clock. start replaces the entry, the clock
 * calls onTimerEvent when time is up, and that runs the virtual finished, where subclasses add
 * their effects.
 */
#include "game/objects/countdowns/Action.h"

#include "game/core/clock/TimeManager.h"
#include "game/core/clock/TimerManager.h"
#include "game/objects/GameObject.h"
#include "game/objects/Home.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {

Action::Action(GameObject* object) : _gameObject(object) {}

void Action::start(int seconds, int type) {
    TimerManager& clock = TimerManager::timerManager();
    _type = type;
    // A negative duration counts as 0, so -5 ends at the next tick.
    _seconds = std::max(0, seconds);
    // Removing the old entry first keeps a restarted countdown from ending twice.
    clock.removeElementByObject(this);
    clock.addElement(this, _seconds);
}

void Action::stop() {
    TimerManager::timerManager().removeElementByObject(this);
    _type = 0;
}

void Action::finishNow() {
    TimerManager& clock = TimerManager::timerManager();
    clock.finishNow(clock.getElement(this, _seconds));
}

int Action::time() const {
    const TimerManagerEvents* entry = TimerManager::timerManager().getElement(this, _seconds);
    return entry ? entry->secondsLeft() : 0;
}

std::string Action::timeToString() const {
    return TimeManager::toTimeStringInSeconds(time());
}

void Action::onTimerEvent(int) {
    // An event that arrives after destruction has no effects.
    if (!destroyed())
        finished();
}

void Action::finished() {
    if (ToolTipManager* toolTips = home::toolTips())
        toolTips->updateToolTip();
}

void Action::addBubble(int type, const std::string& processName) const {
    if (ToolTipManager* toolTips = home::toolTips(); toolTips && _gameObject)
        toolTips->addToolTip(_gameObject->parent(), type, processName);
}

void Action::onDestroy() {
    // stop is virtual, so a subclass's status change runs here too.
    stop();
}

} // namespace game
