#include "Platform/Log/Debug.h"

#include <atomic>

#include "Platform/Log/ConsoleLogHandler.h"

namespace Platform::Log {

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

namespace {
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

void Debug::SetHandler(ILogHandler* handler) { CurrentHandler().store(handler ? handler : &ConsoleHandler()); }

void Debug::LogFormat(LogType type, std::string_view message, const ILogContext* context) {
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
