#pragma once

#include <functional>

#include "base/results/UtcDateTime.h"

namespace Runtime::Logging {

// Where log stamps and reports read the current UTC time; tests pass a fixed one.
using UtcTimeSource = std::function<Backend::UtcDateTime()>;

inline UtcTimeSource SystemUtcTimeSource() {
    return [] { return Backend::UtcNow(); };
}

}  // namespace Runtime::Logging
