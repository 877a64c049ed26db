#pragma once

#include "Platform/Engine/Clock.h"

namespace Platform::Engine {

// A clock that moves only when told to: tests step the engine frame by frame with it.
class SteppedClock final : public IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}  // namespace Platform::Engine
