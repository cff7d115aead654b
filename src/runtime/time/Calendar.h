#pragma once

namespace rt {

/// A moment on the local calendar. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime toLocalTime(double secondsSince1970);

/// Fields beyond their range carry over, so adding 1 to `day` gives the same time tomorrow.
double toSecondsSince1970(const LocalTime& time);

} // namespace rt
