#pragma once

#include <chrono>
#include <functional>

namespace Runtime::Logging {

using UtcTime = std::chrono::system_clock::time_point;

// Where log stamps and reports read the current UTC time; tests pass a fixed one.
using UtcTimeSource = std::function<UtcTime()>;

inline UtcTimeSource SystemUtcTimeSource() {
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace Runtime::Logging
