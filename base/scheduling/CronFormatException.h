#pragma once

#include <stdexcept>
#include <string>

namespace Base::Scheduling {

// A cron expression that cannot be read; the text names the expression and what is
// wrong with it.
class CronFormatException : public std::invalid_argument {
public:
    explicit CronFormatException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace Base::Scheduling
