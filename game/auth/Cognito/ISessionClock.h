#pragma once

#include "base/results/UtcDateTime.h"

namespace Game::Auth {

// The wall clock user-pool sessions are issued, checked and expired by. The game's own
// timers run on the frame loop; this is the device's calendar time, which a test moves
// together with its stepped clock.
class ISessionClock {
public:
    virtual ~ISessionClock() = default;
    virtual Base::Results::UtcDateTime UtcNow() const = 0;
};

}  // namespace Game::Auth
