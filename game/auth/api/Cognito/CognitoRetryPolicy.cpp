/*
 * Decides whether a failed exchange is worth repeating and computes a growing, capped pause from
 * settings that are checked once, at construction.
 */
#include "game/auth/api/Cognito/CognitoRetryPolicy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "game/auth/api/AuthenticationConfig.h"

namespace Game::Auth {

namespace {

// NaN fails the comparison and infinity fails isfinite, so both are replaced by the lowest value,
// as a too small number is.
double AtLeast(double value, double lowest, const char* name) {
    if (value >= lowest && std::isfinite(value)) return value;
    Platform::Log::Debug::LogWarning(
        fmt::format("User-pool retry setting {} is out of range ({:.6f}); using {:.6f}", name, value, lowest));
    return lowest;
}

}  // namespace

CognitoRetryPolicy::CognitoRetryPolicy(const AuthenticationConfig& config)
    : _initialDelaySeconds(AtLeast(config.UserPoolRetryInitialDelay, 0, "UserPoolRetryInitialDelay")),
      _delayFactor(AtLeast(config.UserPoolRetryDelayFactor, 1, "UserPoolRetryDelayFactor")),
      _maxDelaySeconds(AtLeast(config.UserPoolRetryMaxDelay, 0, "UserPoolRetryMaxDelay")) {}

bool CognitoRetryPolicy::IsTransient(long statusCode, const std::string& transportError, const std::string& errorType) {
    if (!transportError.empty()) return true;
    if (statusCode >= 500 && statusCode < 600) return true;
    return errorType == ThrottlingErrorType;
}

// With a first pause of 1, a factor of 2 and a maximum of 5, retries 0 to 3 wait 1, 2, 4 and 5
// seconds.
double CognitoRetryPolicy::DelayBeforeRetry(std::uint32_t retry) const {
    // Besides saving work, this avoids zero times an infinite power, which is NaN and would pass
    // through the cap.
    if (_initialDelaySeconds <= 0) return 0;
    // pow runs to infinity for large counts, which the cap then bounds.
    const double grown = _initialDelaySeconds * std::pow(_delayFactor, static_cast<double>(retry));
    return std::min(grown, _maxDelaySeconds);
}

}  // namespace Game::Auth
