/*
 * Gives serialization tests a log handler that installs itself for its own lifetime and keeps what
 * was logged, in order, for later checks.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Runtime::Serialization::Testing {

// Collects every line and logged exception while installed.
class LogRecorder : public Platform::Log::ILogHandler {
public:
    LogRecorder() : _scope(*this) {}

    void LogFormat(Platform::Log::LogType type, const Platform::Log::ILogContext*, std::string_view message) override {
        Lines.emplace_back(type, std::string(message));
    }
    void LogException(std::exception_ptr exception, const Platform::Log::ILogContext*) override {
        // Turned into an ExceptionInfo at once, so tests can compare its contents without
        // rethrowing.
        Exceptions.push_back(Platform::Log::ExceptionInfo::From(exception));
    }

    std::vector<std::pair<Platform::Log::LogType, std::string>> Lines;
    std::vector<Platform::Log::ExceptionInfo> Exceptions;

private:
    // Declared last: the lists exist before the first line can arrive and outlive the scope.
    Platform::Log::ScopedLogHandler _scope;
};

}  // namespace Runtime::Serialization::Testing
