#pragma once

#include <chrono>

#include "Platform/Engine/SteppedClock.h"
#include "game/auth/Cognito/ISessionClock.h"

namespace Runtime::Auth::Testing {

// Calendar time that moves with a test's stepped clock: a fixed start plus the seconds
// the clock has been stepped, so a session issued "now" expires as the frames pass.
class SteppedSessionClock final : public ISessionClock {
public:
    explicit SteppedSessionClock(const Platform::Engine::SteppedClock& clock) : _clock(clock) {}

    Runtime::Backend::UtcDateTime UtcNow() const override {
        return Start + std::chrono::duration_cast<Runtime::Backend::UtcTicks>(std::chrono::duration<double>(_clock.Now()));
    }

    Runtime::Backend::UtcDateTime Start = Runtime::Backend::UtcNow();

private:
    const Platform::Engine::SteppedClock& _clock;
};

}  // namespace Runtime::Auth::Testing
