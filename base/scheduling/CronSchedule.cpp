/*
 * Decides whether a recurring window is open and when it closes by looking for occurrences of the
 * cron expression in the stretch of time before the given instant. IsActive and GetEndTimestamp
 * both parse the joined fields first and then take their bounds from OpenSpan, which also checks
 * the duration and the timestamp. The expression is parsed anew on each call, so changes to the
 * members take effect at once.
 */
#include "base/scheduling/CronSchedule.h"

#include <algorithm>
#include <chrono>

#include "base/collections/ArgumentException.h"
#include "base/results/UtcDateTime.h"
#include "base/scheduling/CronExpression.h"
#include "base/utils/CompositeFormat.h"

namespace Base::Scheduling {

namespace {

using Base::Results::UtcDateTime;

// Empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// 0001-01-01 and 10000-01-01 00:00:00 UTC in Unix seconds.
constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t EndSecond = 253'402'300'800;

// The open span of a schedule at a time: occurrences in [from, to].
struct Span {
    UtcDateTime from;
    UtcDateTime to;
};

// With Duration 60, a window opened at 12:00:00 is found at 12:00:59, where the span starts at
// 12:00:00. At 12:01:00 it starts at 12:00:01 and misses it.
std::optional<Span> OpenSpan(const CronSchedule& schedule, std::int64_t serverTimestamp,
                             const CronScheduleConfig& config) {
    if (schedule.Duration > config.MaxDurationSeconds) {
        throw Base::Collections::ArgumentOutOfRangeException(
            "Duration", Base::Utils::CompositeFormat::Format("Duration must be at most {0} seconds, but is {1}.",
                                                             config.MaxDurationSeconds, schedule.Duration));
    }
    if (serverTimestamp < FirstSecond || serverTimestamp >= EndSecond) {
        throw Base::Collections::ArgumentOutOfRangeException(
            "serverTimestamp",
            Base::Utils::CompositeFormat::Format("The time {0} is outside the years 1 to 9999.", serverTimestamp));
    }
    // Comes after both checks, so a timestamp out of range throws even when the duration opens
    // nothing.
    if (schedule.Duration <= 0) return std::nullopt;
    const UtcDateTime now{std::chrono::seconds(serverTimestamp)};
    // Occurrences are whole minutes, so "after now - Duration" is "at or after one second later".
    return Span{now - std::chrono::seconds(schedule.Duration) + std::chrono::seconds(1), now};
}

}  // namespace

std::string CronSchedule::GetCronExpression() const {
    return Minute + " " + Hour + " " + DayOfMonth + " " + Month + " " + DayOfWeek;
}

bool CronSchedule::IsValidData(const CronScheduleConfig& config) const {
    const bool fieldsPresent =
        !IsBlank(Minute) && !IsBlank(Hour) && !IsBlank(DayOfMonth) && !IsBlank(Month) && !IsBlank(DayOfWeek);
    return fieldsPresent && Duration > 0 && Duration <= config.MaxDurationSeconds;
}

bool CronSchedule::IsActive(std::int64_t serverTimestamp, const CronScheduleConfig& config) const {
    // Parsing comes first, so an unreadable expression throws whatever the duration is.
    const CronExpression expression = CronExpression::Parse(GetCronExpression());
    const std::optional<Span> span = OpenSpan(*this, serverTimestamp, config);
    return span && expression.GetLatestOccurrence(span->to, span->from).has_value();
}

// With hourly openings and Duration 7200, at 10:30 the windows from 9:00 and 10:00 are both open;
// the one from 9:00 is chosen and the result is 11:00.
std::optional<std::int64_t> CronSchedule::GetEndTimestamp(std::int64_t serverTimestamp,
                                                          const CronScheduleConfig& config) const {
    const CronExpression expression = CronExpression::Parse(GetCronExpression());
    const std::optional<Span> span = OpenSpan(*this, serverTimestamp, config);
    if (!span) return std::nullopt;
    // Of overlapping windows the one that opened first closes first.
    const std::optional<UtcDateTime> opened = expression.GetEarliestOccurrence(span->from, span->to);
    if (!opened) return std::nullopt;
    // Converts ticks to seconds; an occurrence is a whole minute, so rounding loses nothing.
    return std::chrono::floor<std::chrono::seconds>(*opened).time_since_epoch().count() + Duration;
}

std::string CronSchedule::ToString() const {
    return Base::Utils::CompositeFormat::Format("{0} {1} {2} {3} {4} - {5}", Minute, Hour, DayOfMonth, Month, DayOfWeek,
                                                Duration);
}

}  // namespace Base::Scheduling
