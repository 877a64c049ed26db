#pragma once

#include <stdexcept>
#include <string>

namespace Base::Utils {

// A composite format or a numeric format that cannot be applied: a programmer's or a
// content author's mistake, reported with fixed messages such as "Input string was not
// in a correct format.", kept character for character.
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Base::Utils
