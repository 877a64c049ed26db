#pragma once

#include <stdexcept>
#include <string>

namespace Base::Collections {

// A caller passed a value that the operation refuses. Its text is
// "<message> (Parameter '<name>')", so that log lines that show an error's message keep
// their wording; Message() and ParamName() give the two parts.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const std::string& paramName)
        : std::invalid_argument(Compose(message, paramName)), _message(message), _paramName(paramName) {}

    const std::string& Message() const noexcept { return _message; }
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    static std::string Compose(const std::string& message, const std::string& paramName) {
        return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
    }

    std::string _message;
    std::string _paramName;
};

// An argument outside the range the operation accepts (a count, a wait, an index).
// It takes the parameter's name first, then the message (ArgumentException takes them
// the other way round).
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
};

}  // namespace Base::Collections
