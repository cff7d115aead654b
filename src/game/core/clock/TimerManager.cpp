/*
 * Keeps due seconds in ascending order and measures them against a counter that grows with each
 * tick. An add places an entry at the counter plus its delay; a tick lifts out what is due,
 * rebases the rest to a counter of 0 and only then calls the clients, who may add themselves
 * again. Removing an entry destroys it without calling its client. A loss of focus halts the
 * ticking, and the regain drops the queue, has the gameplay save load its timers and starts the
 * ticking again.
 */
#include "game/core/clock/TimerManager.h"

#include "game/adventure/windows/HOPunishWindow.h"
#include "game/core/Core.h"
#include "game/island/GameScene.h"
#include "game/player/SaveManager.h"
#include "game/player/save/GamePlayBuffor.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/tooltips/ToolTipManager.h"

namespace game {
namespace {

/// The countdowns that the tooltips show are about to be rebuilt. The shipyard tutorials point at theirs, so it stays.
void closeToolTips(ToolTipManager& toolTips) {
    if (!TutorialManager::running("shipyard_1") && !TutorialManager::running("shipyard_2"))
        toolTips.removeCurrentToolTip(true);
    toolTips.destroyVisibleToolTips();
}

} // namespace

void TimerManager::init() {
    stop();
    dropEntries();
}

TimerManagerEvents* TimerManager::addElement(Inertial* client, int duration, int objectsId, bool unique,
                                             int baseDuration) {
    const int base = baseDuration == -1 ? duration : baseDuration;
    // An empty queue holds no duplicate, so `unique` matters only in the other branch.
    if (_eventsQueue.empty())
        start();
    else if (unique)
        removeElement(client, base, objectsId);

    // Worked out after the removal, because that sets the counter to 0 if it empties the queue.
    // With the counter at 40, a duration of 30 is due at 70.
    const auto entry = make<TimerManagerEvents>(client, toInt(1.0 * _eventsDispatcher + duration), objectsId, base);
    // The upper bound puts the entry behind those due at the same second, so equal ones fire in
    // the order of their adding.
    const auto place = std::ranges::upper_bound(_eventsQueue, entry->duration(), {},
                                                [](const auto& queued) { return queued->duration(); });
    _eventsQueue.insert(place, entry);
    return entry;
}

bool TimerManager::removeElement(const Inertial* client, int baseDuration, int objectsId) {
    return removeFirst([&](const TimerManagerEvents& entry) {
        return entry.obj() == client && entry.id() == objectsId && entry.baseDuration() == baseDuration;
    });
}

bool TimerManager::removeElementByObject(const Inertial* client) {
    return removeFirst([&](const TimerManagerEvents& entry) { return entry.obj() == client; });
}

TimerManagerEvents* TimerManager::getElement(const Inertial* client, int baseDuration, int objectsId) const {
    for (const auto& entry : _eventsQueue)
        if (entry->obj() == client && entry->id() == objectsId &&
            (objectsId != -1 || entry->baseDuration() == baseDuration))
            return entry;
    return nullptr;
}

void TimerManager::finishNow(TimerManagerEvents* entry) {
    if (!entry)
        return;
    // Lowered by its own value the due second becomes 0, so the entry reports no time left while
    // its client is called.
    entry->changeDuration(entry->duration());
    // It is the earliest now, and the client may add entries, which needs the queue in order.
    if (const auto place = std::ranges::find(_eventsQueue, entry); place != _eventsQueue.end())
        std::rotate(_eventsQueue.begin(), place, place + 1);
    entry->generateAction();
    takeOut(entry);
}

void TimerManager::lostFocus() {
    log::debug(3, "The game clock stops with {} entries", _eventsQueue.size());
    stop();
    // The entries stay queued until then and can still be read; regainFocus is what drops them.
    Main::instance().addListener(GameEvent::FOCUS_REGAIN, this, &TimerManager::regainFocus);
}

void TimerManager::stop() {
    _ticker.cancel();
}

void TimerManager::start() {
    // A ticker that already runs is kept, as replacing it would put off the next tick.
    if (!running())
        _ticker = every(this, Constants::TIMER_MANAGER_SENSOR, &TimerManager::tick);
}

void TimerManager::tick() {
    if (_eventsQueue.empty()) {
        stop();
        return;
    }
    _eventsDispatcher += Constants::TIMER_MANAGER_SENSOR;
    // The queue is sorted, so all entries before this one are due. At a counter of 5, with due
    // seconds 3, 5 and 8, it is the third.
    const auto firstWaiting =
        std::ranges::find_if(_eventsQueue, [this](const auto& entry) { return entry->duration() > _eventsDispatcher; });
    if (firstWaiting == _eventsQueue.begin())
        return;

    // The copy holds the entries by `Ref`, which keeps them alive after they leave the queue.
    const std::vector due(_eventsQueue.begin(), firstWaiting);
    _eventsQueue.erase(_eventsQueue.begin(), firstWaiting);
    // The rest move back along with the counter: 8 at a counter of 5 becomes 3 at 0, still 3 s
    // away.
    for (const auto& entry : _eventsQueue)
        entry->changeDuration(_eventsDispatcher);
    // Left at 5, a due entry would claim 5 s more once the counter is 0.
    for (const auto& entry : due)
        entry->changeDuration(entry->duration());
    _eventsDispatcher = 0;

    // Queue and counter are consistent again by now, which an add from inside a call relies on.
    for (const auto& entry : due)
        entry->generateAction();
}

void TimerManager::regainFocus() {
    log::debug(3, "The game clock is rebuilt from the saved timers");
    // Dropped first, so that the loaded timers do not join the old ones.
    dropEntries();

    GameScene* island = currentIsland();
    if (island && island->gameCreated() && SaveManager::gameplay()) {
        closeToolTips(*island->toolTipManager());
        SaveManager::gameplay()->loadTimer();
    }
    // A penalty that waits behind another window asks for its beat when it is shown again.
    if (auto* penalty = as<HOPunishWindow>(PopupManager::instance().popupQueue().getFirst()))
        penalty->onTimerEvent();
    // If nothing was loaded, the next tick finds the queue empty and stops the clock again.
    start();
}

void TimerManager::dropEntries() {
    GameManager::destroyVectors(_eventsQueue);
    _eventsDispatcher = 0;
}

void TimerManager::takeOut(TimerManagerEvents* entry) {
    entry->destroy();
    std::erase(_eventsQueue, entry);
    // With nothing queued no due second depends on the counter, so it can begin again.
    if (_eventsQueue.empty())
        _eventsDispatcher = 0;
}

bool TimerManager::removeFirst(const std::function<bool(const TimerManagerEvents&)>& matches) {
    const auto found = std::ranges::find_if(_eventsQueue, [&](const auto& entry) { return matches(*entry); });
    if (found == _eventsQueue.end())
        return false;
    takeOut(*found);
    return true;
}

} // namespace game
