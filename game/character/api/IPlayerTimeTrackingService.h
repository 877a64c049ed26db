#pragma once

#include <cstdint>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"

namespace Game::Character {

// How long the signed-in student was away, from the last time the game saw them online.
class IPlayerTimeTrackingService {
public:
    virtual ~IPlayerTimeTrackingService() = default;

    // Seconds away, never below 0; 0 for a student never seen online. The answer is worked
    // out once per load and student and kept until the next load or a sign-out. Failures
    // (cancellation included) come back as an unsuccessful response, never as a throw.
    virtual Platform::Async::Task<Base::Results::APIResponse<std::int64_t>> CalculateOfflineTimeAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Character
