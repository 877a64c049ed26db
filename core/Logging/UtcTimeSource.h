#pragma once

#include <functional>

#include "contracts/Results/UtcDateTime.h"

namespace Runtime::Logging {

// Where log stamps and reports read the current UTC time; tests pass a fixed one.
using UtcTimeSource = std::function<Backend::UtcDateTime()>;

inline UtcTimeSource SystemUtcTimeSource() {
    return [] { return Backend::UtcNow(); };
}

}  // namespace Runtime::Logging
