#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/Members.h"
#include "base/scheduling/CronScheduleConfig.h"

namespace Base::Scheduling {

// A recurring time window: the five-field cron expression says when a window opens (UTC),
// Duration how many seconds it stays open. A window that opened at o is open from o
// (included) to o + Duration (excluded). Read from remote configuration (the offer
// board's schedules).
struct CronSchedule {
    std::string Minute;
    std::string Hour;
    std::string DayOfMonth;
    std::string Month;
    std::string DayOfWeek;
    std::int64_t Duration = 0;

    // The five fields joined with single spaces.
    std::string GetCronExpression() const;

    // Every field has text that is not blank and 0 < Duration <= the configured maximum.
    // The expression itself is not parsed here.
    bool IsValidData(const CronScheduleConfig& config = {}) const;

    // Whether a window is open at `serverTimestamp` (Unix seconds): some occurrence lies
    // after serverTimestamp - Duration and at or before serverTimestamp. A Duration of 0
    // or less opens nothing. Throws CronFormatException for an expression that does not
    // parse, ArgumentOutOfRangeException for a Duration above the maximum or a timestamp
    // outside the years 1 to 9999.
    bool IsActive(std::int64_t serverTimestamp, const CronScheduleConfig& config = {}) const;

    // Unix seconds at which the earliest open window closes; none when no window is open.
    // Throws as IsActive does.
    std::optional<std::int64_t> GetEndTimestamp(std::int64_t serverTimestamp,
                                                const CronScheduleConfig& config = {}) const;

    // "<minute> <hour> <day of month> <month> <day of week> - <duration>".
    std::string ToString() const;
};

KORVO_JSON_MEMBERS(CronSchedule, Platform::Json::Member("Minute", &CronSchedule::Minute),
                   Platform::Json::Member("Hour", &CronSchedule::Hour),
                   Platform::Json::Member("DayOfMonth", &CronSchedule::DayOfMonth),
                   Platform::Json::Member("Month", &CronSchedule::Month),
                   Platform::Json::Member("DayOfWeek", &CronSchedule::DayOfWeek),
                   Platform::Json::Member("Duration", &CronSchedule::Duration))

}  // namespace Base::Scheduling
