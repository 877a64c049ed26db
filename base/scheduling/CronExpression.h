#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/results/UtcDateTime.h"

namespace Base::Scheduling {

// A standard five-field cron expression: minute (0-59), hour (0-23), day of month (1-31),
// month (1-12 or JAN-DEC) and day of week (0-7 or SUN-SAT, 0 and 7 both Sunday), read as
// UTC. Each field is "*", a value, a range "a-b", any of these with a step "/n", or a
// comma-separated list of them; "a/n" runs from a to the field's end. Names ignore case.
// When both the day of month and the day of week are restricted (neither starts with
// "*"), a day matches when either does; otherwise both must.
//
// Occurrences are the whole minutes that match. The searches look at each day between
// their two bounds once, so their cost grows with the span they are given, never with
// how often the expression fires.
class CronExpression {
public:
    // Throws CronFormatException for an expression that is not five valid fields: a
    // value or a step outside its field's range, a step of 0, a reversed range, an
    // unknown name, an empty field or list item.
    static CronExpression Parse(std::string_view expression);

    // The instant is a whole minute that the expression names.
    bool Matches(Base::Results::UtcDateTime instant) const;

    // The latest occurrence at or before `atOrBefore` and not before `notBefore`.
    std::optional<Base::Results::UtcDateTime> GetLatestOccurrence(Base::Results::UtcDateTime atOrBefore,
                                                                  Base::Results::UtcDateTime notBefore) const;
    // The earliest occurrence at or after `from` and not after `notAfter`.
    std::optional<Base::Results::UtcDateTime> GetEarliestOccurrence(Base::Results::UtcDateTime from,
                                                                    Base::Results::UtcDateTime notAfter) const;

private:
    CronExpression() = default;

    bool DayMatches(std::chrono::sys_days day) const;
    // The latest matching minute of a day at or before `limit` (minutes since midnight).
    std::optional<int> LatestMinuteOfDay(int limit) const;
    // The earliest matching minute of a day at or after `start` (minutes since midnight).
    std::optional<int> EarliestMinuteOfDay(int start) const;

    std::uint64_t _minutes = 0;      // bit n: minute n
    std::uint64_t _hours = 0;        // bit n: hour n
    std::uint64_t _daysOfMonth = 0;  // bit n: day n (1-31)
    std::uint64_t _months = 0;       // bit n: month n (1-12)
    std::uint64_t _daysOfWeek = 0;   // bit n: day n (0 Sunday - 6 Saturday)
    bool _dayOfMonthRestricted = false;
    bool _dayOfWeekRestricted = false;
};

}  // namespace Base::Scheduling
