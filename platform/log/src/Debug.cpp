/*
 * Holds the process-wide logging entry points and the console output behind them. The level
 * methods go through LogFormat, which passes the line to the handler held in one atomic pointer;
 * exceptions take a parallel path through LogException. The pointer starts at the console handler
 * and is never null, so calls are forwarded without a check.
 */
#include "Platform/Log/Debug.h"

#include <atomic>
#include <string>

#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Log {

// The context is ignored here; the console shows just the message.
void ConsoleLogHandler::LogFormat(LogType type, const ILogContext*, std::string_view message) {
    const bool isError = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    std::lock_guard lock(_mutex);
    std::FILE* out = isError ? stderr : stdout;
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void ConsoleLogHandler::LogException(std::exception_ptr exception, const ILogContext*) {
    bool isLoggedLine = false;
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const LoggedErrorException&) {
        isLoggedLine = true;
    } catch (...) {}
    // Gathered before the lock is taken, so that the mutex is held only while writing.
    const ExceptionInfo info = ExceptionInfo::From(exception);
    std::lock_guard lock(_mutex);
    if (isLoggedLine) {
        std::fprintf(stderr, "%s\n", info.Message.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", info.TypeName.c_str(), info.Message.c_str());
    }
    std::fflush(stderr);
}

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer 7.
    return "Unknown";
}

namespace {
// A function-local static is initialised at first use, so logging works even while other files'
// globals are still being constructed.
std::atomic<ILogHandler*>& CurrentHandler() {
    static std::atomic<ILogHandler*> handler{&Debug::ConsoleHandler()};
    return handler;
}
}  // namespace

ILogHandler& Debug::ConsoleHandler() {
    static ConsoleLogHandler console;
    return console;
}

ILogHandler* Debug::Handler() { return CurrentHandler().load(); }

// Null puts the console back, which is what keeps Handler() from returning null.
void Debug::SetHandler(ILogHandler* handler) { CurrentHandler().store(handler ? handler : &ConsoleHandler()); }

void Debug::LogFormat(LogType type, std::string_view message, const ILogContext* context) {
    // The handler is loaded once per line; a line already past this load still goes to the old
    // handler after a swap.
    Handler()->LogFormat(type, context, message);
}

void Debug::Log(std::string_view message, const ILogContext* context) { LogFormat(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const ILogContext* context) {
    LogFormat(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const ILogContext* context) {
    LogFormat(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const ILogContext* context) {
    LogFormat(LogType::Assert, message, context);
}
void Debug::LogException(std::exception_ptr exception, const ILogContext* context) {
    Handler()->LogException(std::move(exception), context);
}

}  // namespace Platform::Log
