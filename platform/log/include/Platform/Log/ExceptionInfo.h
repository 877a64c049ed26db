#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform::Log {

// Readable facts about a captured exception, without rethrowing at every call site.
struct ExceptionInfo {
    std::string TypeName;  // demangled dynamic type, "unknown" for non-std exceptions
    std::string Message;   // what(), empty for non-std exceptions

    static ExceptionInfo From(const std::exception_ptr& exception);
};

std::string Demangle(const char* mangledName);

// An error line turned into an exception so that it can travel the exception road
// (reports, the console's exception log). The console shows it as the line it was, not
// as an exception type and a message.
class LoggedErrorException : public std::runtime_error {
public:
    explicit LoggedErrorException(const std::string& line) : std::runtime_error(line) {}
};

}  // namespace Platform::Log
