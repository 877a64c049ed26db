#pragma once

#include <cstdint>
#include <string>

#include "game/platformdata/api/Fwd.h"

namespace Game::PlatformData {

// Which failed GraphQL attempts another attempt may mend, and how long to wait first.
class GraphQlRetryPolicy {
public:
    // Reads the pause settings of DatabaseConfig; a value that is negative or no number
    // (a factor below 1) is logged and taken as the nearest sound one.
    explicit GraphQlRetryPolicy(const DatabaseConfig& config);

    // A failed exchange is worth repeating when the transfer itself failed (refused,
    // dropped, a limit ran out), the server failed (5xx) or asked to be asked again later
    // (408, 429). Every other answer, a GraphQL error in a 200 or a 4xx such as a
    // validation error or "not authorized", would come back the same.
    static bool IsTransient(long statusCode, const std::string& transportError);

    // The pause before retry number `retry` (0 before the second attempt), in seconds:
    // the initial delay grown by the factor once per earlier retry, capped at the maximum.
    double DelayBeforeRetry(std::uint32_t retry) const;

private:
    double _initialDelaySeconds;
    double _delayFactor;
    double _maxDelaySeconds;
};

}  // namespace Game::PlatformData
