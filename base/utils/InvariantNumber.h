#pragma once

#include <cstdint>
#include <string_view>

#include "base/utils/EnumFlags.h"

namespace Base::Utils {

// What a number text may contain besides its digits, one flag per allowance. Combine
// with |.
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

KORVO_ENUM_FLAGS(NumberStyles)

// Number parsing in the invariant culture ("." decimal point, "," group separator, "¤"
// currency sign, "Infinity", "-Infinity" and "NaN"), whatever the process locale is.
// White space is the space and the characters 0x09 to 0x0D. Every Try... returns false
// and leaves 0 in `result` for a text that does not fit the style or does not fit the type.
class InvariantNumber {
public:
    // The integer style: optional white space around an optional sign and decimal digits.
    static bool TryParseInt32(std::string_view text, std::int32_t& result);
    static bool TryParseInt64(std::string_view text, std::int64_t& result);

    // The default style of double and float parsing is Float | AllowThousands.
    static bool TryParseDouble(std::string_view text, double& result,
                               NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
    static bool TryParseSingle(std::string_view text, float& result,
                               NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
};

}  // namespace Base::Utils
