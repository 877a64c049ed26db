/*
 * Turns a UTC instant into fixed-width text; both public forms go through one formatter and differ
 * only in the date-time separator and the suffix.
 */
#include "game/logs/api/UtcTime.h"

#include <fmt/format.h>

namespace Game::Logs {

namespace {

std::string Format(Base::Results::UtcDateTime time, char dateTimeSeparator, const char* suffix) {
    using namespace std::chrono;
    // floor goes toward the past even before 1970, so the time of day stays non-negative: -1 ms
    // gives 1969-12-31 23:59:59.999.
    const auto milliseconds = floor<std::chrono::milliseconds>(time);
    const auto day = floor<days>(milliseconds);
    const year_month_day date(day);
    const hh_mm_ss clock(milliseconds - day);
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}.{:03}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), dateTimeSeparator,
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count(), suffix);
}

}  // namespace

std::string UtcTimeFormat::LogStamp(Base::Results::UtcDateTime time) { return Format(time, ' ', ""); }

std::string UtcTimeFormat::Iso8601(Base::Results::UtcDateTime time) { return Format(time, 'T', "Z"); }

}  // namespace Game::Logs
