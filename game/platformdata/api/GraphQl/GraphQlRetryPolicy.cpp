/*
 * Decides whether a failed attempt is worth another and computes the pause before it. The
 * constructor bounds the settings once, so the delay formula can rely on finite values, a factor
 * of at least 1 and no negative delay.
 */
#include "game/platformdata/api/GraphQl/GraphQlRetryPolicy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "game/platformdata/api/DatabaseConfig.h"

namespace Game::PlatformData {

namespace {

double AtLeast(double value, double lowest, const char* name) {
    // NaN fails the comparison and positive infinity fails isfinite, so both end at `lowest`.
    if (value >= lowest && std::isfinite(value)) return value;
    Platform::Log::Debug::LogWarning(
        fmt::format("GraphQL retry setting {} is out of range ({:.6f}); using {:.6f}", name, value, lowest));
    return lowest;
}

}  // namespace

GraphQlRetryPolicy::GraphQlRetryPolicy(const DatabaseConfig& config)
    : _initialDelaySeconds(AtLeast(config.RetryInitialDelaySeconds, 0, "RetryInitialDelaySeconds")),
      _delayFactor(AtLeast(config.RetryDelayFactor, 1, "RetryDelayFactor")),
      _maxDelaySeconds(AtLeast(config.RetryMaxDelaySeconds, 0, "RetryMaxDelaySeconds")) {}

bool GraphQlRetryPolicy::IsTransient(long statusCode, const std::string& transportError) {
    // Transport text decides alone; the status code is then not looked at.
    if (!transportError.empty()) return true;
    return (statusCode >= 500 && statusCode < 600) || statusCode == 408 || statusCode == 429;
}

double GraphQlRetryPolicy::DelayBeforeRetry(std::uint32_t retry) const {
    // Needed beyond speed: zero times an infinite power would be NaN, which std::min would return.
    if (_initialDelaySeconds <= 0) return 0;
    // pow runs to infinity for large counts, which the cap then bounds.
    const double grown = _initialDelaySeconds * std::pow(_delayFactor, static_cast<double>(retry));
    // With delay 0.5, factor 2 and maximum 3, retries 0 to 3 wait 0.5, 1, 2 and 3 seconds; the
    // last is 4 before the cap.
    return std::min(grown, _maxDelaySeconds);
}

}  // namespace Game::PlatformData
