#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Platform::Di::Testing {

// What the test objects did, in order; registered as an instance and resolved by them.
struct Journal {
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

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
    Log::ScopedLogHandler _scope;
};

}  // namespace Platform::Di::Testing
