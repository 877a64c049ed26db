/*
 * Writes log lines and exceptions to the process's console streams, ending each with a newline and
 * flushing it under a mutex so that output from several threads does not mix.
 */
#include "Platform/Log/ConsoleLogHandler.h"

#include <string>

#include "Platform/Log/ExceptionInfo.h"
#include "Platform/Log/LoggedErrorException.h"

namespace Platform::Log {

void ConsoleLogHandler::LogFormat(LogType type, const ILogContext*, std::string_view message) {
    const bool isError = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    std::lock_guard lock(_mutex);
    std::FILE* out = isError ? stderr : stdout;
    // Written by size, because a string_view need not end in a null character.
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void ConsoleLogHandler::LogException(std::exception_ptr exception, const ILogContext*) {
    bool isLoggedLine = false;
    try {
        // Rethrown only to learn the type. A null pointer skips this and prints as "null: ".
        if (exception) std::rethrow_exception(exception);
    } catch (const LoggedErrorException&) {
        isLoggedLine = true;
    } catch (...) {
    }
    const ExceptionInfo info = ExceptionInfo::From(exception);
    std::lock_guard lock(_mutex);
    if (isLoggedLine) {
        std::fprintf(stderr, "%s\n", info.Message.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", info.TypeName.c_str(), info.Message.c_str());
    }
    std::fflush(stderr);
}

}  // namespace Platform::Log
