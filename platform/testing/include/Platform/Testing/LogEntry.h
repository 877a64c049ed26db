#pragma once

#include <optional>
#include <string>

#include "Platform/Log/ExceptionInfo.h"
#include "Platform/Log/ILogHandler.h"

namespace Platform::Testing {

// One line or one logged exception as it reached the handler.
struct LogEntry {
    // A logged exception is recorded as LogType::Exception.
    Log::LogType Type = Log::LogType::Log;
    // The line, or the exception's what().
    std::string Message;
    // Empty when nothing was logged for a context.
    std::string ContextName;
    // Set for a logged exception only.
    std::optional<Log::ExceptionInfo> Exception;

    bool IsException() const { return Exception.has_value(); }
};

}  // namespace Platform::Testing
