#pragma once

#include <functional>

#include "base/results/UtcDateTime.h"

namespace Game::Logs {

// Where log stamps and reports read the current UTC time; tests pass a fixed one.
using UtcTimeSource = std::function<Base::Results::UtcDateTime()>;

inline UtcTimeSource SystemUtcTimeSource() {
    return [] { return Base::Results::UtcNow(); };
}

}  // namespace Game::Logs
