#pragma once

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

}  // namespace Base::Utils
