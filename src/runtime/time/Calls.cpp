/*
 * Builds call records and hands them to the application's scheduler. The beat chosen here decides
 * what `due` and `period` count, and a `period` marks a repeating call even when it is 0. The key
 * lets a method's call be found again, which is how repeats are restarted or kept single.
 */
#include "runtime/time/Calls.h"

#include "runtime/Application.h"
#include "runtime/time/Scheduler.h"

namespace rt {

namespace {

using Beat = Call::State::Beat;

double milliseconds(double seconds) {
    return seconds > 0 ? seconds * 1000 : 0;
}

// A call without a key is never found, so it is added each time.
Call addUnlessRunning(Call::State state) {
    const Call running = app().scheduler().findRepeating(state.owner, state.key, state.beat);
    return running.pending() ? running : app().scheduler().add(std::move(state));
}

} // namespace

// A one-off call is no longer pending while its action runs, as the scheduler clears the owner
// first.
bool Call::pending() const {
    const auto state = _state.lock();
    return state && state->owner;
}

void Call::cancel() {
    if (const auto state = _state.lock())
        state->owner = nullptr;
}

Call after(Object* owner, double seconds, std::function<void()> action, MethodKey key) {
    return app().scheduler().add(
        {owner, key, std::move(action), Beat::Clock, app().runClock() + milliseconds(seconds)});
}

Call afterFrames(Object* owner, int frames, std::function<void()> action, MethodKey key) {
    Scheduler& scheduler = app().scheduler();
    return scheduler.add({owner, key, std::move(action), Beat::Frames, scheduler.frame() + std::max(frames, 1)});
}

Call every(Object* owner, double seconds, std::function<void()> action, MethodKey key) {
    Scheduler& scheduler = app().scheduler();
    // The old call goes first, so the next run is a full new period away.
    scheduler.findRepeating(owner, key, Beat::Clock).cancel();
    const double period = milliseconds(seconds);
    return scheduler.add({owner, key, std::move(action), Beat::Clock, app().runClock() + period, period});
}

Call everyFrame(Object* owner, std::function<void()> action, MethodKey key) {
    return addUnlessRunning({owner, key, std::move(action), Beat::Frames, app().scheduler().frame() + 1, 1});
}

Call everyRefresh(Object* owner, std::function<void()> action, MethodKey key) {
    return addUnlessRunning({owner, key, std::move(action), Beat::Refreshes, 0, 0});
}

void cancelCalls(const Object* owner, MethodKey method) {
    app().scheduler().cancel(owner, method);
}

void cancelCalls(const Object* owner) {
    app().scheduler().cancel(owner, std::nullopt);
}

} // namespace rt
