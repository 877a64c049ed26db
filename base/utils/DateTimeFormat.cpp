/*
 * Renders a date-time by consuming the pattern one piece at a time. Quoted text and escaped
 * characters are handled first and copied literally; otherwise a run of one repeated character is
 * taken whole, its letter choosing the field and its length the form. Names are English whatever
 * the device's language, and characters with no meaning here pass through.
 */
#include "base/utils/DateTimeFormat.h"

#include <array>
#include <cstddef>

namespace Base::Utils {

namespace {

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// Starts with Sunday to match the numbering of DayOfWeek.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// The digit count is a minimum: 7 with two digits becomes "07", while 2024 stays whole.
std::string Padded(long long value, std::size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

// 0 for Sunday; 0001-01-01 was a Monday.
int DayOfWeek(const DateTime& value) { return static_cast<int>((value.Ticks() / DateTime::TicksPerDay + 1) % 7); }

}  // namespace

std::string DateTimeFormat::Format(const DateTime& value, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // The same quote character must close the text, so the other kind can appear inside.
            // Without a closing quote, the rest of the pattern is literal.
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end == pattern.size() ? end : end + 1;
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end adds nothing; the step of two then goes past the end,
            // which the loop condition allows for.
            if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
            i += 2;
            continue;
        }
        // A run is at least one character long, so the scan moves forward even for unknown
        // characters.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'd':
                // For the 5th, a Monday, "d" gives "5", "dd" gives "05", "ddd" gives "Mon" and
                // "dddd" gives "Monday". Months follow the same scheme.
                if (run >= 4) {
                    out += DayNames[static_cast<std::size_t>(DayOfWeek(value))];
                } else if (run == 3) {
                    out += std::string(DayNames[static_cast<std::size_t>(DayOfWeek(value))]).substr(0, 3);
                } else {
                    out += Padded(value.Day(), run);
                }
                break;
            case 'M':
                if (run >= 4) {
                    out += MonthNames[static_cast<std::size_t>(value.Month() - 1)];
                } else if (run == 3) {
                    out += std::string(MonthNames[static_cast<std::size_t>(value.Month() - 1)]).substr(0, 3);
                } else {
                    out += Padded(value.Month(), run);
                }
                break;
            case 'y':
                // Up to two letters keep only the last two digits of the year: for 2005, "y" gives
                // "5", "yy" gives "05" and "yyyy" gives "2005".
                out += run <= 2 ? Padded(value.Year() % 100, run) : Padded(value.Year(), run);
                break;
            case 'H':
                // Longer runs are capped at two digits, as they are for the 12-hour clock, minutes
                // and seconds.
                out += Padded(value.Hour(), run > 2 ? 2 : run);
                break;
            case 'h': {
                const int hour = value.Hour() % 12;
                // A 12-hour clock has no hour 0: midnight and noon both show 12, and 13 shows 1.
                out += Padded(hour == 0 ? 12 : hour, run > 2 ? 2 : run);
                break;
            }
            case 'm':
                out += Padded(value.Minute(), run > 2 ? 2 : run);
                break;
            case 's':
                out += Padded(value.Second(), run > 2 ? 2 : run);
                break;
            case 't': {
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out += run == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            default:
                // Separators and unhandled letters keep their full repeat count.
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace Base::Utils
