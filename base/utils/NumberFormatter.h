#pragma once

#include <string>
#include <string_view>

#include "base/utils/FormatArg.h"

namespace Base::Utils {

// A value's text under a format string in the invariant culture:
//
//   - a double is first reduced to 15 significant digits, a float to 7 (correctly rounded);
//     every later rounding works on those decimal digits and takes halves away from zero,
//     so 2.675 with "F2" gives 2.68 and 0.125 gives 0.13;
//   - standard formats D, X (integers only), F, N, E, G, P and R with an optional
//     precision of up to two digits; an empty format is G;
//   - any other format is a custom one: 0 # . , % ‰ E0 E+0 E-0 'literal' "literal" \c and up
//     to three sections separated by ';' (positive; negative; zero);
//   - a value that rounds to zero loses its minus sign; NaN, Infinity and -Infinity as such;
//   - texts and null take no format; true and false are "True" and "False".
//
// D or X on a non-integer, or an unknown standard letter, throws FormatException.
class NumberFormatter {
public:
    static std::string Format(const FormatArg& value, std::string_view format);
};

}  // namespace Base::Utils
