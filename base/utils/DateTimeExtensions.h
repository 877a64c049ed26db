#pragma once

#include <cstdint>
#include <string>

#include "base/utils/DateTime.h"

namespace Base::Utils {

// Date-time helpers for cron occurrences, the server time and the count-downs of the
// offer board and the world events.
class DateTimeExtensions {
public:
    // Whole seconds from 1970-01-01 00:00:00 to the clock reading, fraction dropped; the
    // reading is taken as UTC whatever its kind (no time-zone conversion).
    static std::int64_t ToUnixTimeSeconds(DateTime dateTime);
    // The value converted to UTC first (local and unspecified through the device's time
    // zone), then whole seconds since 1970-01-01 UTC.
    static std::int64_t ToUnixTimestamp(DateTime date);
    // Kind UTC. Throws std::out_of_range outside the years 1 to 9999.
    static DateTime UnixTimestampToDateTime(std::int64_t unixTimestamp);
    // The value's calendar date (not converted) equals today's local date.
    static bool IsToday(DateTime date);
    // The same day at 00:00:00, kind unspecified.
    static DateTime FlattenTime(DateTime date);
    // The same reading to the second with the given milliseconds, kind UTC; finer ticks
    // are dropped. Throws std::out_of_range for milliseconds outside 0 to 999.
    static DateTime WithMilliseconds(DateTime date, int milliseconds);
    // "hh:mm:ss" of the duration's hours (0-23), minutes and seconds; whole days dropped.
    static std::string AsRemainingHourMinuteSeconds(std::int64_t seconds);
    // "1d 1h 1m 1s", leading zero parts left out, the seconds always shown, no padding.
    static std::string AsFormattedTime(std::int64_t seconds);
};

}  // namespace Base::Utils
