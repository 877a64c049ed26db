/*
 * Turns a session's end, the current time and two configured buffers into delays in seconds for
 * refreshing and expiring; it starts no timer itself.
 */
#include "game/auth/Cognito/TokenSchedule.h"

#include <algorithm>
#include <chrono>

#include "game/auth/api/AuthenticationConfig.h"

namespace Game::Auth {

namespace {

double Seconds(Base::Results::UtcTicks span) { return std::chrono::duration<double>(span).count(); }

}  // namespace

TokenSchedule TokenSchedule::From(const UserSessionTokens& session, Base::Results::UtcDateTime now,
                                  const AuthenticationConfig& config) {
    const double remaining = Seconds(session.ExpirationTime - now);
    const double lifetime = Seconds(session.ExpirationTime - session.IssuedTime);
    const double refreshBuffer = config.AccessTokenRefreshBuffer;
    const double expiryBuffer = config.AccessTokenExpiryBuffer;

    TokenSchedule schedule;
    if (!(remaining > 0)) return schedule;  // past its end (or no number): expire at once

    const bool hasRefreshPoint = lifetime - refreshBuffer > 0 && refreshBuffer > expiryBuffer;
    if (hasRefreshPoint) schedule.RefreshDelay = std::max(0.0, remaining - refreshBuffer);

    const double untilExpiryPoint = remaining - expiryBuffer;
    if (untilExpiryPoint > 0) {
        schedule.ExpiryDelay = untilExpiryPoint;
    } else {
        // With buffers of 300 and 60 and a lifetime of 3600, 30 seconds left gives a refresh at 0
        // and an expiry at 30. An absent refresh delay never equals 0.0, so a session without a
        // refresh point expires at once.
        schedule.ExpiryDelay = schedule.RefreshDelay == 0.0 ? remaining : 0.0;
    }
    return schedule;
}

}  // namespace Game::Auth
