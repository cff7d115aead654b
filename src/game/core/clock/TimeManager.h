#pragma once

#include "game/Prelude.h"

/// The millisecond run-time clock, and durations as text.
namespace game::TimeManager {

/// Milliseconds since the application started.
double getTime();
double getDifference(double since);

/// Milliseconds since anyone last asked this; -1 the first time.
double getLastCallDifference();

/// "01:02:03"; the hours take as many digits as they need.
std::string toTimeStringInSeconds(double seconds);
/// "01:02:03:004".
std::string toTimeStringInMiliseconds(double milliseconds);

} // namespace game::TimeManager
