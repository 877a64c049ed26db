#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/auth/Cognito/ISessionClock.h"

namespace Game::Auth {

// The device's clock.
class SystemSessionClock final : public ISessionClock {
public:
    Base::Results::UtcDateTime UtcNow() const override { return Base::Results::UtcNow(); }

    // The registered clock, or the device's when none is registered (the program has no
    // other; tests register theirs).
    static std::shared_ptr<ISessionClock> Resolve(Platform::Di::IObjectResolver& resolver) {
        std::shared_ptr<ISessionClock> clock = resolver.TryResolve<ISessionClock>();
        return clock ? clock : std::make_shared<SystemSessionClock>();
    }
};

}  // namespace Game::Auth
