/*
 * Turns log calls into stored strings that a test can compare afterwards, keeping formatted lines
 * and exception messages apart.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Bus::Testing {

// Captures what reaches the process-wide log while it is installed.
class LogRecorder final : public Log::ILogHandler {
public:
    LogRecorder() : _scope(*this) {}

    void LogFormat(Log::LogType, const Log::ILogContext*, std::string_view message) override {
        Lines.emplace_back(message);
    }
    void LogException(std::exception_ptr exception, const Log::ILogContext*) override {
        Exceptions.push_back(Log::ExceptionInfo::From(exception).Message);
    }

    std::vector<std::string> Lines;
    std::vector<std::string> Exceptions;

private:
    // Declared last, so it is built after the two vectors and destroyed before them: they exist
    // for as long as the handler is installed.
    Log::ScopedLogHandler _scope;
};

}  // namespace Platform::Bus::Testing
