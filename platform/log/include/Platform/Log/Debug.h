#pragma once

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>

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

// The engine's process-wide logger. It owns the console handler; a game handler that
// sits in front of it (and keeps the previous one) is installed with SetHandler.
class Debug {
public:
    static void Log(std::string_view message, const ILogContext* context = nullptr);
    static void LogWarning(std::string_view message, const ILogContext* context = nullptr);
    static void LogError(std::string_view message, const ILogContext* context = nullptr);
    static void LogAssertion(std::string_view message, const ILogContext* context = nullptr);
    static void LogException(std::exception_ptr exception, const ILogContext* context = nullptr);
    static void LogFormat(LogType type, std::string_view message, const ILogContext* context = nullptr);

    // Borrowed pointer; the installer keeps the handler alive while it is installed.
    static ILogHandler* Handler();
    static void SetHandler(ILogHandler* handler);
    static ILogHandler& ConsoleHandler();
};

// Installs a handler for a scope and puts the previous one back afterwards (tests).
class ScopedLogHandler {
public:
    explicit ScopedLogHandler(ILogHandler& handler) : _previous(Debug::Handler()) { Debug::SetHandler(&handler); }
    ~ScopedLogHandler() { Debug::SetHandler(_previous); }
    ScopedLogHandler(const ScopedLogHandler&) = delete;
    ScopedLogHandler& operator=(const ScopedLogHandler&) = delete;

private:
    ILogHandler* _previous;
};

}  // namespace Platform::Log
