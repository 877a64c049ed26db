/*
 * Moves between date-times and Unix seconds, and turns durations in seconds into text. Conversions
 * work on ticks and leave time zones to DateTime; both text forms start from the same split into
 * days, hours, minutes and seconds and differ in what they show.
 */
#include "base/utils/DateTimeExtensions.h"

#include <stdexcept>

#include "base/utils/CompositeFormat.h"

namespace Base::Utils {

namespace {

constexpr std::int64_t MinUnixSeconds = -62'135'596'800;  // 0001-01-01 00:00:00
constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;  // 9999-12-31 23:59:59

// Duration components, each truncated toward zero, so a negative duration has negative
// parts.
struct Components {
    std::int64_t Days;
    std::int64_t Hours;
    std::int64_t Minutes;
    std::int64_t Seconds;
};

Components Split(std::int64_t seconds) {
    // Each part is the remainder within the next larger unit: 90061 seconds split into 1 day, 1
    // hour, 1 minute and 1 second.
    return {seconds / 86'400, (seconds / 3'600) % 24, (seconds / 60) % 60, seconds % 60};
}

}  // namespace

std::int64_t DateTimeExtensions::ToUnixTimeSeconds(DateTime dateTime) {
    // Division truncates toward zero, so half a second before 1970 gives 0, not -1.
    return (dateTime.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

std::int64_t DateTimeExtensions::ToUnixTimestamp(DateTime date) { return ToUnixTimeSeconds(date.ToUniversalTime()); }

DateTime DateTimeExtensions::UnixTimestampToDateTime(std::int64_t unixTimestamp) {
    // Checked before AddSeconds multiplies by ten million, which could overflow for far larger
    // values. The lowest accepted value lands exactly on tick 0.
    if (unixTimestamp < MinUnixSeconds || unixTimestamp > MaxUnixSeconds) {
        throw std::out_of_range("unixTimestamp is outside the years 1 to 9999");
    }
    return DateTime::UnixEpoch().AddSeconds(unixTimestamp);
}

bool DateTimeExtensions::IsToday(DateTime date) { return date.Date() == DateTime::Today(); }

DateTime DateTimeExtensions::FlattenTime(DateTime date) { return DateTime(date.Year(), date.Month(), date.Day()); }

DateTime DateTimeExtensions::WithMilliseconds(DateTime date, int milliseconds) {
    return DateTime(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second(), milliseconds,
                    DateTimeKind::Utc);
}

std::string DateTimeExtensions::AsRemainingHourMinuteSeconds(std::int64_t seconds) {
    const Components parts = Split(seconds);
    return CompositeFormat::Format("{0:D2}:{1:D2}:{2:D2}", parts.Hours, parts.Minutes, parts.Seconds);
}

std::string DateTimeExtensions::AsFormattedTime(std::int64_t seconds) {
    const Components parts = Split(seconds);
    std::string text;
    if (parts.Days > 0) text += CompositeFormat::Format("{0}d ", parts.Days);
    // Once a larger unit is written the text is no longer empty, so the smaller ones follow even
    // at zero: 86400 gives "1d 0h 0m 0s", while 45 gives just "45s".
    if (parts.Hours > 0 || !text.empty()) text += CompositeFormat::Format("{0}h ", parts.Hours);
    if (parts.Minutes > 0 || !text.empty()) text += CompositeFormat::Format("{0}m ", parts.Minutes);
    text += CompositeFormat::Format("{0}s", parts.Seconds);
    return text;
}

}  // namespace Base::Utils
