#pragma once

#include <string>
#include <string_view>

#include "base/utils/DateTime.h"

namespace Base::Utils {

// Writes a date-time's clock reading (as its kind reads it, never converted) with a
// custom pattern and the invariant culture's English names:
//   d, dd        day of the month, dd with two digits;     ddd, dddd  "Mon", "Monday";
//   M, MM        month number, MM with two digits;         MMM, MMMM  "Jan", "January";
//   y, yy        year of the century, yy with two digits;  yyy, yyyy  the year, at least
//                                                                     3 or 4 digits;
//   H, HH        hour 0-23;  h, hh  hour 1-12;  m, mm  minute;  s, ss  second;
//   t, tt        "A"/"P", "AM"/"PM";
//   '...' "..."  a literal;  \c  the character c;  anything else is copied as it stands.
// A run longer than a specifier knows takes the longest form (dddddd reads as dddd).
class DateTimeFormat {
public:
    static std::string Format(const DateTime& value, std::string_view pattern);
};

}  // namespace Base::Utils
