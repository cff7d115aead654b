/*
 * Pairs a client with a due second on the shared counter, so the time left is worked out when
 * asked for and not counted down.
 */
#include "game/core/clock/TimerManagerEvents.h"

#include "game/core/Constants.h"
#include "game/core/clock/TimerManager.h"

namespace game {

TimerManagerEvents::TimerManagerEvents(Inertial* obj, int duration, int id, int baseDuration)
    : _obj(obj), _duration(duration), _id(id), _baseDuration(baseDuration) {}

int TimerManagerEvents::secondsLeft() const {
    // Due at 70 with the counter at 40 gives 30; an overdue entry gives 0.
    return std::max(0, _duration - TimerManager::timerManager().eventsDispatcher());
}

void TimerManagerEvents::generateAction() {
    // The weak handle is null once the client is destroyed, and the entry then ends without a
    // call.
    if (_obj)
        _obj->onTimerEvent(_id);
    destroy();
}

Xml TimerManagerEvents::saveForTimer() const {
    if (_id != Constants::FOOD_TIMER_ID && _id != Constants::ENERGY_TIMER_ID)
        return {};
    return Xml::element("asset")
        .set("objectsId", _id)
        .set("baseTime", _baseDuration)
        .set("timeLeft", secondsLeft())
        .set("saveTime", std::round(app().wallClock() * 1000) / 1000);
}

void TimerManagerEvents::onDestroy() {
    _obj = nullptr;
    _duration = 0;
    Object::onDestroy();
}

} // namespace game
