#pragma once

#include <optional>

#include "base/results/UtcDateTime.h"
#include "game/auth/api/Fwd.h"
#include "game/auth/api/UserSessionTokens.h"

namespace Game::Auth {

// When to refresh a session and when to give it up, counted from now and from the time
// the session has left, so a restored or resumed session keeps the end it really has.
//
// A session has a refresh point when its whole lifetime is longer than the refresh buffer
// and the refresh buffer is longer than the expiry buffer (a short-lived session gets no
// refresh: refreshing it would start over at once, and again). That point is the refresh
// buffer before the end; once it has passed, the refresh is due at once. The expiry comes
// the expiry buffer before the end; when a refresh is due at once and the expiry point has
// passed too, the expiry waits for the very end so the refresh has its chance. A session
// already past its end expires at once.
struct TokenSchedule {
    std::optional<double> RefreshDelay;  // seconds from now; none: no refresh
    double ExpiryDelay = 0;              // seconds from now

    static TokenSchedule From(const UserSessionTokens& session, Base::Results::UtcDateTime now,
                              const AuthenticationConfig& config);
};

}  // namespace Game::Auth
