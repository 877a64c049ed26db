#pragma once

#include <cstddef>

namespace Runtime::GameServices {

// The limits of the game-services module's own start-up.
struct GameServicesSettings {
    // Seconds the environment file may take to read before the start-up fails: a file of
    // a few bytes on a local disk takes microseconds; five seconds only guards against a
    // folder that never answers (a stalled network mount).
    double EnvironmentFileTimeoutSeconds = 5.0;
    // Bytes of the environment file read at most; it names one environment.
    std::size_t MaxEnvironmentFileBytes = 64 * 1024;
};

}  // namespace Runtime::GameServices
