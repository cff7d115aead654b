#pragma once

#include "game/Prelude.h"

namespace game {

/// The time that a search has taken, in milliseconds. It stands still while it is paused.
class PlayClock {
public:
    explicit PlayClock(double banked = 0) : _time(banked) {}

    double elapsed() const { return _time + (_startTime ? app().runClock() - *_startTime : 0); }
    int wholeSeconds() const { return toInt(elapsed() / 1000); }

    void run() { _startTime = _startTime.value_or(app().runClock()); }
    void pause() { *this = PlayClock(elapsed()); }
    void addSeconds(double seconds) { _time += seconds * 1000; }

private:
    double _time;
    std::optional<double> _startTime;
};

} // namespace game
