#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "base/results/UtcDateTime.h"

namespace Base::Utils {

// Whether a date-time's clock reading is UTC, the device's local time, or not said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date-time: a count of 100-nanosecond ticks since 0001-01-01 00:00:00
// (proleptic Gregorian, no leap seconds), from that day to 9999-12-31 23:59:59.9999999,
// together with a kind. The kind says how to read the clock: conversions between UTC and
// local time go through the device's time zone (the C library's, TZ included) and only
// change the reading when the kind asks for it. Comparisons look at the ticks alone,
// never at the kind.
//
// The default value is 0001-01-01 00:00:00, unspecified: the "zero date-time".
class DateTime {
public:
    // A span of ticks; the UTC instant it converts to and from is the program's one
    // UtcDateTime.
    using Duration = Base::Results::UtcTicks;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range for ticks outside the supported range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a component outside its range (month 1-12, a day the
    // month has, hour 0-23, minute and second 0-59, millisecond 0-999).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    // The local date of today at 00:00:00, kind local.
    static DateTime Today();
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
    // Kind UTC.
    static DateTime FromUtcTimePoint(Base::Results::UtcDateTime time) {
        return DateTime(UnixEpochTicks + time.time_since_epoch().count(), DateTimeKind::Utc);
    }
    // The UTC instant (a local or unspecified value is converted first).
    Base::Results::UtcDateTime ToUtcTimePoint() const {
        return Base::Results::UtcDateTime(Duration(ToUniversalTime()._ticks - UnixEpochTicks));
    }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }
    // The same day at 00:00:00, the same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

    DateTime AddTicks(std::int64_t ticks) const { return DateTime(_ticks + ticks, _kind); }
    DateTime AddSeconds(std::int64_t seconds) const { return AddTicks(seconds * TicksPerSecond); }
    DateTime AddMilliseconds(std::int64_t milliseconds) const { return AddTicks(milliseconds * TicksPerMillisecond); }
    DateTime AddDays(std::int64_t days) const { return AddTicks(days * TicksPerDay); }

    // A UTC value is returned unchanged; a local or unspecified one is read as local time.
    DateTime ToUniversalTime() const;
    // A local value is returned unchanged; a UTC or unspecified one is read as UTC.
    DateTime ToLocalTime() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }
    friend Duration operator-(const DateTime& a, const DateTime& b) { return Duration(a._ticks - b._ticks); }
    friend DateTime operator+(const DateTime& a, Duration d) { return a.AddTicks(d.count()); }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Base::Utils
