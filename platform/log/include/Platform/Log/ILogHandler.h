#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Platform::Log {

// Numeric values are the engine's and are read by the error-report rules.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

// Whatever a line is logged "for" (a scene object): the log only needs its name.
class ILogContext {
public:
    virtual ~ILogContext() = default;
    virtual std::string ContextName() const = 0;
};

// The engine's log-handler interface: every line and every logged exception passes
// through the one installed handler.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const ILogContext* context, std::string_view message) = 0;
    virtual void LogException(std::exception_ptr exception, const ILogContext* context) = 0;
};

}  // namespace Platform::Log
