#pragma once

#include <cstdint>
#include <string>

#include "game/auth/api/Fwd.h"

namespace Game::Auth {

// Which failed user-pool exchanges another attempt may mend, and the pause before it.
class CognitoRetryPolicy {
public:
    // The pool's answer to a caller above its request rate; it comes as a 400.
    static constexpr const char* ThrottlingErrorType = "TooManyRequestsException";

    // Reads the pause settings; a value that is negative or no number (a factor below 1)
    // is logged and taken as the nearest sound one.
    explicit CognitoRetryPolicy(const AuthenticationConfig& config);

    // Worth repeating: the transfer itself failed, the service failed (5xx) or throttled
    // the caller. Every other answer, a refused password or code first of all, would come
    // back the same, and each refused password counts towards the pool's lockout.
    static bool IsTransient(long statusCode, const std::string& transportError, const std::string& errorType);

    // Seconds before retry number `retry` (0 before the second attempt): the first pause
    // grown by the factor per earlier retry, capped at the maximum.
    double DelayBeforeRetry(std::uint32_t retry) const;

private:
    double _initialDelaySeconds;
    double _delayFactor;
    double _maxDelaySeconds;
};

}  // namespace Game::Auth
