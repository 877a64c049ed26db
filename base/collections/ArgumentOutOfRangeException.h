#pragma once

#include <string>

#include "base/collections/ArgumentException.h"

namespace Base::Collections {

// An argument outside the range the operation accepts (a count, a wait, an index).
// It takes the parameter's name first, then the message (ArgumentException takes them
// the other way round).
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
};

}  // namespace Base::Collections
