/*
 * Converts between seconds since 1970 and local calendar fields through the C library, whose years
 * count from 1900 and months from 0.
 */
#include "runtime/time/Calendar.h"

#include "runtime/base/Numbers.h"

#include <ctime>

namespace rt {

LocalTime toLocalTime(double secondsSince1970) {
    const std::time_t seconds = toInt64(secondsSince1970);
    std::tm fields{};
    // A time that cannot be converted gives the defaults, midnight on 1 January 1970.
    if (!localtime_r(&seconds, &fields))
        return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

double toSecondsSince1970(const LocalTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // Lets mktime work out whether daylight saving time applies.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields));
}

} // namespace rt
