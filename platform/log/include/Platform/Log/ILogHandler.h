#pragma once

#include <exception>
#include <string_view>

#include "Platform/Log/ILogContext.h"
#include "Platform/Log/LogType.h"

namespace Platform::Log {

// The engine's log-handler interface: every line and every logged exception passes
// through the one installed handler.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, const ILogContext* context, std::string_view message) = 0;
    virtual void LogException(std::exception_ptr exception, const ILogContext* context) = 0;
};

}  // namespace Platform::Log
