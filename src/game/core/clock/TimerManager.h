#pragma once

#include "game/core/clock/TimerManagerEvents.h"

namespace game {

/// The game clock: one tick a second over a queue of entries in due order. Periodic clients add themselves again when
/// they are called. It stops at a loss of focus, and at the regain has the gameplay save rebuild its entries.
class TimerManager : public Object {
public:
    static TimerManager& timerManager() { return service<TimerManager>(); }

    /// Stops the clock and drops every entry without calling it.
    void init();

    /// `unique` first removes an entry with the same client, id and base duration. A base duration of -1 stands for
    /// the duration. An entry of 0 s is due at the next tick.
    TimerManagerEvents* addElement(Inertial* client, int duration, int objectsId = -1, bool unique = false,
                                   int baseDuration = -1);

    /// Each removes the first match, and tells whether there was one.
    bool removeElement(const Inertial* client, int baseDuration, int objectsId = -1);
    bool removeElementByObject(const Inertial* client);

    /// With an id, the client's first entry of that id whatever its base duration; else its first entry without an id
    /// of that base duration. Null for none.
    TimerManagerEvents* getElement(const Inertial* client, int baseDuration, int objectsId = -1) const;

    /// Fires the entry at once and takes it out of the queue. Null is ignored.
    void finishNow(TimerManagerEvents* entry);

    /// Stops the clock and arms the rebuild at the next regain of the focus.
    void lostFocus();

    /// Halts the ticking and leaves everything else. An add to an empty queue, or a regain, starts it again.
    void stop();
    bool running() const { return _ticker.pending(); }

    /// The counter: seconds ticked since the entries were last rebased.
    int eventsDispatcher() const { return _eventsDispatcher; }
    const std::vector<Ref<TimerManagerEvents>>& eventsQueue() const { return _eventsQueue; }

private:
    void start();
    void tick();
    void regainFocus();
    void dropEntries();
    void takeOut(TimerManagerEvents* entry);
    bool removeFirst(const std::function<bool(const TimerManagerEvents&)>& matches);

    std::vector<Ref<TimerManagerEvents>> _eventsQueue;
    int _eventsDispatcher = 0;
    Call _ticker;
};

} // namespace game
