#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Log {

// An error line turned into an exception so that it can travel the exception road
// (reports, the console's exception log). The console shows it as the line it was, not
// as an exception type and a message.
class LoggedErrorException : public std::runtime_error {
public:
    explicit LoggedErrorException(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace Platform::Log
