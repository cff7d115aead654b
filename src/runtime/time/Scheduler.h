#pragma once

#include "runtime/time/Calls.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

struct Call::State {
    /// What `due` and `period` count: milliseconds of the run clock, frames, or nothing (every refresh).
    enum class Beat { Clock, Frames, Refreshes };

    Weak<Object> owner;
    MethodKey key;
    std::function<void()> action;
    Beat beat = Beat::Clock;
    double due = 0;
    /// Set for a call that repeats.
    std::optional<double> period;
    std::uint64_t serial = 0;
};

/// Runs the application's delayed and repeating calls, and counts its frames.
class Scheduler {
public:
    using State = Call::State;

    Call add(State state);
    /// The repeating call of that method on that beat, if there is one.
    Call findRepeating(const Object* owner, MethodKey method, State::Beat beat) const;
    void cancel(const Object* owner, std::optional<MethodKey> method);

    /// The number of the latest frame.
    double frame() const { return _frame; }

    /// Opens a refresh: calls made from here on wait for the next one.
    void mark() { _marked = _made; }
    void runFrames(double now);
    void runClockCalls(double now);
    void runRefreshCalls();
    double nextDue() const;

private:
    void runDue(State::Beat beat, double now);

    std::vector<std::shared_ptr<State>> _calls;
    std::uint64_t _made = 0;
    std::uint64_t _marked = 0;
    double _frame = 0;
    /// Frames given up after stalls.
    double _skippedFrames = 0;
};

} // namespace rt
