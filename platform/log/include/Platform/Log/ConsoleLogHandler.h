#pragma once

#include <cstdio>
#include <mutex>

#include "Platform/Log/ILogHandler.h"

namespace Platform::Log {

// The engine's own console handler: errors to stderr, the rest to stdout, unchanged.
class ConsoleLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, const ILogContext* context, std::string_view message) override;
    void LogException(std::exception_ptr exception, const ILogContext* context) override;

private:
    std::mutex _mutex;
};

}  // namespace Platform::Log
