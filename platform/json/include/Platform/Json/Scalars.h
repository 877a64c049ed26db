#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

// True for an empty text and for one made only of white space (ASCII and the Unicode
// space separators, in UTF-8): such a text carries no value.
bool IsBlank(std::string_view text);

// "Platform::Engine::Vector3" -> "Vector3": error messages name the short type name.
std::string_view ShortTypeName(std::string_view qualifiedName);

// The double whose shortest decimal form is the float's shortest decimal form, so that a
// single-precision 1.1f is written as 1.1 and not as 1.100000023841858.
double FloatToNumber(float value);

// A JSON number narrowed to single precision without undefined behaviour: beyond the float
// range it becomes an infinity of the same sign.
float NumberToFloat(double value);

// Tolerant single-precision reading of a number held as text: surrounding white space,
// a sign, a decimal point, an exponent, "," thousands separators, the invariant currency
// sign "¤", parentheses for a negative value and Infinity/NaN are accepted. An empty text
// is no value; a text that is not a number reads as 0 (a value, not "no value").
std::optional<float> ParseTolerantFloat(std::string_view text);

}  // namespace Platform::Json
