/*
 * Keeps a list of calls and runs those due on three beats: frames, clock and refreshes. A call
 * becomes eligible only after a later mark(), which keeps new work out of the current refresh.
 * Cancelling just clears the owner, so pointers held by a running pass stay valid; runRefreshCalls
 * sweeps out ownerless records after its own pass.
 */
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

using Beat = Call::State::Beat;

constexpr double FRAME_MS = 1000.0 / FRAMES_PER_SECOND;
/// A longer stall is not made up, so that the game does not race afterwards.
constexpr double MOST_FRAMES_AT_ONCE = 6;
constexpr double TOLERANCE = 1e-6;

} // namespace

Call Scheduler::add(State state) {
    state.serial = _made++;
    return Call(_calls.emplace_back(std::make_shared<State>(std::move(state))));
}

Call Scheduler::findRepeating(const Object* owner, MethodKey method, Beat beat) const {
    if (method.empty())
        return {};
    const auto found = std::ranges::find_if(_calls, [&](const auto& call) {
        return call->owner == owner && call->key == method && call->beat == beat && call->period;
    });
    return found != _calls.end() ? Call(*found) : Call();
}

void Scheduler::cancel(const Object* owner, std::optional<MethodKey> method) {
    for (const auto& call : _calls)
        if (call->owner == owner && (!method || call->key == *method))
            call->owner = nullptr;
}

void Scheduler::runFrames(double now) {
    // At 1000 ms, 24 frames are due. With 10 run and none skipped, 14 are behind: 6 run, 8 are
    // written off, and nothing is left over. The tolerance keeps a rounding error from delaying a
    // frame.
    const double behind = std::floor(now / FRAME_MS + TOLERANCE) - _skippedFrames - _frame;
    _skippedFrames += std::max(behind - MOST_FRAMES_AT_ONCE, 0.0);
    for (int run = 0; run < std::min(behind, MOST_FRAMES_AT_ONCE); ++run)
        runDue(Beat::Frames, ++_frame);
}

void Scheduler::runClockCalls(double now) {
    runDue(Beat::Clock, now);
}

void Scheduler::runRefreshCalls() {
    runDue(Beat::Refreshes, 0);
    std::erase_if(_calls, [](const auto& call) { return !call->owner; });
}

void Scheduler::runDue(Beat beat, double now) {
    // Collected first, since actions may add to _calls.
    std::vector<State*> due;
    for (const auto& call : _calls)
        if (call->beat == beat && call->due <= now + TOLERANCE && call->serial < _marked)
            due.push_back(call.get());
    std::ranges::stable_sort(due, {}, &State::due);

    for (State* call : due) {
        // An earlier action of this pass may have cancelled it.
        if (!call->owner)
            continue;
        // Settled before the action, which may then cancel or schedule anew. With period 50 and
        // due 100, a run at 120 moves it to 150, and one at 170 to 220, without a burst.
        if (!call->period)
            call->owner = nullptr;
        else if (call->due + *call->period > now)
            call->due += *call->period;
        else
            call->due = now + *call->period;
        call->action();
    }
}

// A refresh call keeps due 0 and so asks to be woken at once; without calls the result is
// infinite.
double Scheduler::nextDue() const {
    double next = HUGE_VAL;
    for (const auto& call : _calls) {
        if (!call->owner)
            continue;
        // Frames that nobody waits for must still be counted, so a wait of many frames wakes at each of them.
        next = std::min(next, call->beat == Beat::Frames ? (_frame + _skippedFrames + 1) * FRAME_MS : call->due);
    }
    return next;
}

} // namespace rt
