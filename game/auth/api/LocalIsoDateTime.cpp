/*
 * Converts between a UTC instant in ticks of 100 nanoseconds and its ISO 8601 text. Format shifts
 * the instant by the device's offset and splits it into date, time and fraction; Parse walks the
 * text from left to right and subtracts the offset again. The two small readers share a position
 * that moves forward only on success, so the first mismatch ends the parse with no value.
 */
#include "game/auth/api/LocalIsoDateTime.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include <fmt/format.h>

namespace Game::Auth {

namespace {

using Base::Results::UtcDateTime;
using Base::Results::UtcTicks;

constexpr std::int64_t TicksPerSecond = 10'000'000;

// Seconds east of UTC of the device's zone at that instant (daylight saving included).
long LocalOffsetSeconds(std::time_t seconds) {
    // Uses the reentrant call, which fills a local struct, not a buffer shared between threads. An
    // instant it cannot convert counts as offset zero.
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff;
}

// Takes exactly count ASCII digits, so signs and spaces are refused. On failure position stays
// put, but value may already hold a partial number.
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    if (position + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char expected) {
    if (position >= text.size() || text[position] != expected) return false;
    ++position;
    return true;
}

}  // namespace

std::string LocalIsoDateTime::Format(UtcDateTime time) {
    const std::int64_t ticks = time.time_since_epoch().count();
    std::int64_t seconds = ticks / TicksPerSecond;
    std::int64_t fraction = ticks % TicksPerSecond;
    // Division truncates toward zero, so an instant before 1970 leaves a negative remainder. One
    // tick before the epoch gives seconds 0 and fraction -1, corrected here to -1 and 9999999.
    if (fraction < 0) {
        fraction += TicksPerSecond;
        --seconds;
    }
    // The text carries whole minutes of offset; an old local mean time with seconds in
    // its offset is written with the minutes alone, so the text still reads back exactly.
    const long offset = LocalOffsetSeconds(static_cast<std::time_t>(seconds)) / 60 * 60;
    const std::int64_t localSeconds = seconds + offset;
    // Floor, not truncation, keeps dates before 1970 right: local second -1 falls on day -1, and
    // the second of day becomes 86399, or 23:59:59.
    const auto days =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{localSeconds}});
    const std::chrono::year_month_day date{days};
    const std::int64_t secondOfDay = localSeconds - days.time_since_epoch().count() * 86400;
    // The sign is written on its own, so hours and minutes come from the absolute value: -12600
    // gives "-03:30".
    const long absoluteOffset = offset < 0 ? -offset : offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                       (secondOfDay / 60) % 60, secondOfDay % 60, fraction, offset < 0 ? '-' : '+',
                       absoluteOffset / 3600, (absoluteOffset / 60) % 60);
}

std::optional<UtcDateTime> LocalIsoDateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The date check knows month lengths and leap years, so 2023-02-29 is refused. Second 60 is
    // refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Pads the fraction to seven digits so that it counts ticks: ".5" is read as 5 and becomes
        // 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
    }

    const std::int64_t wallSeconds =
        std::chrono::sys_days{date}.time_since_epoch().count() * 86400 + hour * 3600 + minute * 60 + second;
    std::int64_t utcSeconds = 0;
    if (at == text.size()) {
        // No zone given: the device's local time. The offset of the wall reading is a
        // first guess; the offset at the instant it gives settles a daylight-saving edge.
        const long guess = LocalOffsetSeconds(static_cast<std::time_t>(wallSeconds));
        // Suppose the zone goes from +01:00 to +02:00 at 01:00 UTC. For the reading 01:30 that day
        // the guess is +02:00, which points to 23:30 UTC the day before; the offset there is
        // +01:00, so the result is 00:30 UTC.
        utcSeconds = wallSeconds - LocalOffsetSeconds(static_cast<std::time_t>(wallSeconds - guess));
    } else if (text[at] == 'Z') {
        if (++at != text.size()) return std::nullopt;
        utcSeconds = wallSeconds;
    } else if (text[at] == '+' || text[at] == '-') {
        const bool negative = text[at] == '-';
        ++at;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
            !ReadDigits(text, at, 2, offsetMinutes) || at != text.size() || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        // An offset east of UTC is positive and is subtracted: 14:07:09+01:00 becomes 13:07:09
        // UTC.
        const std::int64_t offset = (offsetHours * 3600 + offsetMinutes * 60) * (negative ? -1 : 1);
        utcSeconds = wallSeconds - offset;
    } else {
        return std::nullopt;
    }
    return UtcDateTime(UtcTicks(utcSeconds * TicksPerSecond + fraction));
}

}  // namespace Game::Auth
