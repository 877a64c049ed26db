/*
 * Turns the text of a cron expression into five bit masks and answers every question from those
 * masks alone. Parse lets a Parser split the text, and each field goes through Field, Item, and
 * then Value and Step, which refuse bad input by throwing. Matches tests one instant. The two
 * searches walk day by day, drop days through DayMatches, and leave the choice of the minute
 * within a day to LatestMinuteOfDay or EarliestMinuteOfDay. The masks must hold only values within
 * each field's range, because the bit arithmetic does not check them again.
 */
#include "base/scheduling/CronExpression.h"

#include <array>
#include <bit>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "base/scheduling/CronFormatException.h"

namespace Base::Scheduling {

namespace {

using Base::Results::UtcDateTime;
using Base::Results::UtcTicks;

constexpr int MinutesPerDay = 24 * 60;

// The position gives the number: JAN at index 0 plus the month field's minimum 1 is 1. The names
// must stay in upper case, because EqualsIgnoreCase folds only the text it is given.
constexpr std::array<std::string_view, 12> MonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> DayNames{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// Both bounds are included. The maximum also ends "*" and "a/n" and is the largest step allowed.
// It must stay below 64, so that every value has a bit in the mask.
struct FieldRule {
    std::string_view name;
    int min;
    int max;
    std::span<const std::string_view> names;  // names[i] stands for min + i
};

constexpr FieldRule MinuteRule{"minute", 0, 59, {}};
constexpr FieldRule HourRule{"hour", 0, 23, {}};
constexpr FieldRule DayOfMonthRule{"day-of-month", 1, 31, {}};
constexpr FieldRule MonthRule{"month", 1, 12, MonthNames};
// 7 is Sunday as well as 0; it is folded onto 0 after parsing.
constexpr FieldRule DayOfWeekRule{"day-of-week", 0, 7, DayNames};

// Reads one expression and names it in every error.
class Parser {
public:
    // Only a view is kept, so the expression's text must outlive the parser and the fields cut
    // from it.
    explicit Parser(std::string_view expression) : _expression(expression) {}

    // Adds the closing full stop itself, so reasons are passed without one. Because it never
    // returns, Value may end with a call to it and no return statement.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw CronFormatException("Invalid cron expression \"" + std::string(_expression) + "\": " + reason + ".");
    }

    // Runs of blanks count as one separator, and blanks at either end are ignored. The returned
    // views point into the expression and are never empty.
    std::vector<std::string_view> Fields() const {
        std::vector<std::string_view> fields;
        std::size_t at = 0;
        while (at < _expression.size()) {
            while (at < _expression.size() && IsSpace(_expression[at])) ++at;
            const std::size_t start = at;
            while (at < _expression.size() && !IsSpace(_expression[at])) ++at;
            // Trailing blanks lead to one more round that finds no text; without this check it
            // would add an empty field.
            if (at > start) fields.push_back(_expression.substr(start, at - start));
        }
        if (fields.size() != 5) {
            Fail("expected 5 fields (minute, hour, day of month, month, day of week), found " +
                 std::to_string(fields.size()));
        }
        return fields;
    }

    // Joins the list items with OR, so duplicates and overlaps do no harm: "9,17" sets bits 9 and
    // 17. A comma at either end yields an empty item, which Item refuses.
    std::uint64_t Field(std::string_view text, const FieldRule& rule) const {
        std::uint64_t bits = 0;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            const std::string_view item =
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            bits |= Item(item, rule);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return bits;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    std::string In(const FieldRule& rule) const { return " in the " + std::string(rule.name) + " field"; }

    // Reduces all forms to low, high and step. "5-20/5" splits at the slash first, then at the
    // dash, and sets 5, 10, 15 and 20.
    std::uint64_t Item(std::string_view item, const FieldRule& rule) const {
        if (item.empty()) Fail("an empty list item" + In(rule));
        const std::size_t slash = item.find('/');
        // Without a slash the length is npos, which takes the whole item.
        const std::string_view base = item.substr(0, slash);
        int low = rule.min;
        int high = rule.max;
        if (base != "*") {
            const std::size_t dash = base.find('-');
            if (dash == std::string_view::npos) {
                low = Value(base, rule);
                // "a/n" runs to the end of the field; a plain "a" is that value alone.
                high = slash == std::string_view::npos ? low : rule.max;
            } else {
                // In "-5" the dash comes first, so the lower bound is empty text and Value refuses
                // it.
                low = Value(base.substr(0, dash), rule);
                high = Value(base.substr(dash + 1), rule);
                if (low > high) {
                    Fail("the range " + std::string(base) + " runs backwards" + In(rule));
                }
            }
        }
        int step = 1;
        // A second slash stays in this text and is refused as not being a number.
        if (slash != std::string_view::npos) step = Step(item.substr(slash + 1), rule);
        std::uint64_t bits = 0;
        // The end need not be hit: "10/20" in the minute field gives 10, 30 and 50, and stops
        // because 70 is past 59. A step of at least 1 is what ends the loop. The shifted one is 64
        // bits wide because minutes go up to 59.
        for (int value = low; value <= high; value += step) bits |= std::uint64_t{1} << value;
        return bits;
    }

    int Step(std::string_view text, const FieldRule& rule) const {
        const std::optional<int> step = Number(text);
        if (!step) Fail("the step \"" + std::string(text) + "\" is not a number" + In(rule));
        // Zero is tested ahead of the range so that it gets its own reason.
        if (*step == 0) Fail("the step 0" + In(rule) + " would never advance; a step must be at least 1");
        if (*step > rule.max) {
            Fail("the step " + std::to_string(*step) + " is out of range 1-" + std::to_string(rule.max) + In(rule));
        }
        return *step;
    }

    // Tries a number first and the names only for text that is not one. Range ends come through
    // here too, so "MON-FRI" becomes 1 to 5. A field without names skips the loop and fails.
    int Value(std::string_view text, const FieldRule& rule) const {
        if (const std::optional<int> number = Number(text)) {
            if (*number < rule.min || *number > rule.max) {
                Fail("the value " + std::string(text) + " is out of range " + std::to_string(rule.min) + "-" +
                     std::to_string(rule.max) + In(rule));
            }
            return *number;
        }
        for (std::size_t i = 0; i < rule.names.size(); ++i) {
            if (EqualsIgnoreCase(text, rule.names[i])) return rule.min + static_cast<int>(i);
        }
        Fail("\"" + std::string(text) + "\" is not a valid value" + In(rule));
    }

    // Digits only. Five digits or more are beyond every field's range: they read as 10000
    // so that the range check names them.
    static std::optional<int> Number(std::string_view text) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        if (text.size() > 4) return 10000;
        // At most four digits get here, so the value stays at or below 9999 and cannot overflow.
        int value = 0;
        for (const char c : text) value = value * 10 + (c - '0');
        return value;
    }

    // Folds only the first argument, and only the letters a to z; the second must already be in
    // upper case.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char x = (a[i] >= 'a' && a[i] <= 'z') ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
            if (x != b[i]) return false;
        }
        return true;
    }

    std::string_view _expression;
};

// The value must be 0 to 63, since a wider shift is undefined.
bool Has(std::uint64_t bits, int value) { return ((bits >> value) & 1u) != 0; }

// Bits 0..n, all set.
std::uint64_t UpTo(int n) { return n >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n + 1)) - 1; }

// Rounds down rather than toward zero, so an instant before 1970 still falls on its own day.
std::chrono::sys_days DayOf(UtcDateTime instant) { return std::chrono::floor<std::chrono::days>(instant); }

// Gives 0 to 1439 and drops seconds and fractions.
int MinuteOfDay(UtcDateTime instant) {
    const auto sinceMidnight = std::chrono::floor<std::chrono::minutes>(instant) - DayOf(instant);
    return static_cast<int>(sinceMidnight.count());
}

UtcDateTime At(std::chrono::sys_days day, int minuteOfDay) {
    return std::chrono::time_point_cast<UtcTicks>(day) + std::chrono::minutes(minuteOfDay);
}

}  // namespace

// Fields guarantees five entries, so the indexes are valid. Any error throws before an expression
// is returned.
CronExpression CronExpression::Parse(std::string_view expression) {
    const Parser parser(expression);
    const std::vector<std::string_view> fields = parser.Fields();
    CronExpression cron;
    cron._minutes = parser.Field(fields[0], MinuteRule);
    cron._hours = parser.Field(fields[1], HourRule);
    cron._daysOfMonth = parser.Field(fields[2], DayOfMonthRule);
    cron._months = parser.Field(fields[3], MonthRule);
    std::uint64_t daysOfWeek = parser.Field(fields[4], DayOfWeekRule);
    // DayMatches asks only for 0 to 6, so bit 7 must move: "5-7" sets bits 5, 6 and 7 and ends up
    // as 5, 6 and 0.
    if (Has(daysOfWeek, 7)) daysOfWeek = (daysOfWeek & ~(std::uint64_t{1} << 7)) | 1u;
    cron._daysOfWeek = daysOfWeek;
    // The usual cron rule: a field that starts with "*" does not restrict the day.
    cron._dayOfMonthRestricted = fields[2].front() != '*';
    cron._dayOfWeekRestricted = fields[4].front() != '*';
    return cron;
}

bool CronExpression::Matches(UtcDateTime instant) const {
    // An instant with seconds or a fraction is no occurrence: 12:00:30 does not match "0 12 * *
    // *".
    if (std::chrono::floor<std::chrono::minutes>(instant) != instant) return false;
    const int minute = MinuteOfDay(instant);
    return DayMatches(DayOf(instant)) && Has(_hours, minute / 60) && Has(_minutes, minute % 60);
}

bool CronExpression::DayMatches(std::chrono::sys_days day) const {
    const std::chrono::year_month_day date{day};
    if (!Has(_months, static_cast<int>(static_cast<unsigned>(date.month())))) return false;
    const bool dayOfMonth = Has(_daysOfMonth, static_cast<int>(static_cast<unsigned>(date.day())));
    const bool dayOfWeek = Has(_daysOfWeek, static_cast<int>(std::chrono::weekday{day}.c_encoding()));
    if (_dayOfMonthRestricted && _dayOfWeekRestricted) return dayOfMonth || dayOfWeek;
    // A plain "*" has every bit set, so the other field alone decides.
    return dayOfMonth && dayOfWeek;
}

// Walks the hours downward. With minute 15 of every hour and limit 614 (10:14), hour 10 has no bit
// left, hour 9 does, and the result is 555 (9:15).
std::optional<int> CronExpression::LatestMinuteOfDay(int limit) const {
    for (int hour = limit / 60; hour >= 0; --hour) {
        if (!Has(_hours, hour)) continue;
        const int lastMinute = hour == limit / 60 ? limit % 60 : 59;
        const std::uint64_t minutes = _minutes & UpTo(lastMinute);
        // This is the index of the highest set bit. A zero mask would give -1, so it is excluded
        // first.
        if (minutes != 0) return hour * 60 + (63 - std::countl_zero(minutes));
    }
    return std::nullopt;
}

// Walks the hours upward. With minute 15 of every hour and start 1396 (23:16), nothing is left and
// the caller moves on to the next day.
std::optional<int> CronExpression::EarliestMinuteOfDay(int start) const {
    for (int hour = start / 60; hour < 24; ++hour) {
        if (!Has(_hours, hour)) continue;
        const int firstMinute = hour == start / 60 ? start % 60 : 0;
        // Clears the minutes below the first one allowed, and only in the starting hour: for 16,
        // bits 0 to 15 go.
        const std::uint64_t minutes = _minutes & ~(firstMinute == 0 ? 0 : UpTo(firstMinute - 1));
        if (minutes != 0) return hour * 60 + std::countr_zero(minutes);
    }
    return std::nullopt;
}

std::optional<UtcDateTime> CronExpression::GetLatestOccurrence(UtcDateTime atOrBefore, UtcDateTime notBefore) const {
    if (atOrBefore < notBefore) return std::nullopt;
    const std::chrono::sys_days firstDay = DayOf(atOrBefore);
    const std::chrono::sys_days lastDay = DayOf(notBefore);
    for (std::chrono::sys_days day = firstDay; day >= lastDay; day -= std::chrono::days(1)) {
        if (!DayMatches(day)) continue;
        // Only the first day visited is cut at the bound's minute; each earlier day counts up to
        // 23:59.
        const std::optional<int> minute =
            LatestMinuteOfDay(day == firstDay ? MinuteOfDay(atOrBefore) : MinutesPerDay - 1);
        if (!minute) continue;
        const UtcDateTime occurrence = At(day, *minute);
        // Every later day was looked at already: this is the latest, or there is none.
        if (occurrence < notBefore) return std::nullopt;
        return occurrence;
    }
    return std::nullopt;
}

std::optional<UtcDateTime> CronExpression::GetEarliestOccurrence(UtcDateTime from, UtcDateTime notAfter) const {
    if (notAfter < from) return std::nullopt;
    // Rounding down would let 10:15 be returned for a bound of 10:15:01. Rounding up can cross
    // midnight, so the first day is taken from the rounded instant.
    const UtcDateTime start = std::chrono::ceil<std::chrono::minutes>(from);
    const std::chrono::sys_days firstDay = DayOf(start);
    const std::chrono::sys_days lastDay = DayOf(notAfter);
    for (std::chrono::sys_days day = firstDay; day <= lastDay; day += std::chrono::days(1)) {
        if (!DayMatches(day)) continue;
        const std::optional<int> minute = EarliestMinuteOfDay(day == firstDay ? MinuteOfDay(start) : 0);
        if (!minute) continue;
        const UtcDateTime occurrence = At(day, *minute);
        // Later days can only give later occurrences, so the search ends here.
        if (occurrence > notAfter) return std::nullopt;
        return occurrence;
    }
    return std::nullopt;
}

}  // namespace Base::Scheduling
