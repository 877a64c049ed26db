#pragma once

#include <exception>
#include <string>

#include "Platform/Async/Task.h"

namespace Platform::Testing {

// The what() a faulted task ends with, so a test compares failures as text;
// "not faulted" for a task still running or one that ended otherwise, "unknown" for a
// failure that is no std::exception.
template <typename T>
std::string FailureOf(Async::Task<T>& task) {
    if (!task.IsFaulted()) return "not faulted";
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown";
    }
    return "unknown";
}

}  // namespace Platform::Testing
