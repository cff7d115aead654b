/*
 * Reads the application's run clock, measures spans against it and formats durations as text.
 */
#include "game/core/clock/TimeManager.h"

namespace game::TimeManager {

double getTime() {
    return app().runClock();
}

double getDifference(double since) {
    return getTime() - since;
}

double getLastCallDifference() {
    struct LastCall {
        std::optional<double> time;
    };
    const auto previous = std::exchange(service<LastCall>().time, getTime());
    return previous ? getDifference(*previous) : -1;
}

std::string toTimeStringInSeconds(double seconds) {
    // Negative input shows as "00:00:00"; 3725 gives 1 h, 2 min and 5 s, so "01:02:05".
    const int whole = std::max(0, toInt(seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

std::string toTimeStringInMiliseconds(double milliseconds) {
    // 3723004 ms gives 3723 s for the first part and 4, padded to "004", for the last.
    return fmt::format("{}:{:03}", toTimeStringInSeconds(milliseconds / 1000), toInt64(milliseconds) % 1000);
}

} // namespace game::TimeManager
