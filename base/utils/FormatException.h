#pragma once

#include <stdexcept>
#include <string>

namespace Base::Utils {

// A composite format or a numeric format that cannot be applied: a programmer's or a
// content author's mistake, reported with the managed runtime's own wording.
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Base::Utils
