#pragma once

#include <chrono>

#include "Platform/Engine/Clock.h"
#include "game/auth/Cognito/ISessionClock.h"

namespace Game::Auth::Testing {

// Calendar time that moves with a test's stepped clock: a fixed start plus the seconds
// the clock has been stepped, so a session issued "now" expires as the frames pass.
class SteppedSessionClock final : public ISessionClock {
public:
    explicit SteppedSessionClock(const Platform::Engine::SteppedClock& clock) : _clock(clock) {}

    Base::Results::UtcDateTime UtcNow() const override {
        return Start + std::chrono::duration_cast<Base::Results::UtcTicks>(std::chrono::duration<double>(_clock.Now()));
    }

    Base::Results::UtcDateTime Start = Base::Results::UtcNow();

private:
    const Platform::Engine::SteppedClock& _clock;
};

}  // namespace Game::Auth::Testing
