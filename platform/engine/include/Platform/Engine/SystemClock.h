#pragma once

#include "Platform/Engine/Clock.h"

namespace Platform::Engine {

// Monotonic wall time (std::chrono::steady_clock).
class SystemClock final : public IClock {
public:
    double Now() const override;
};

}  // namespace Platform::Engine
