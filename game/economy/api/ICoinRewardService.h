#pragma once

#include <cstdint>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"

namespace Platform::Engine {
class Transform;
}

namespace Game::Economy {

// Coins earned in play, raised by the character's prosperity and luck and by running
// world events, given through the economy and announced once they were given.
class ICoinRewardService {
public:
    virtual ~ICoinRewardService() = default;

    // Pays in the background; a reward that cannot be given is logged. worldOrigin is
    // where the reward appeared (none for rewards from no place); it may be destroyed
    // meanwhile.
    virtual void GiveCoinReward(std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId,
                                bool ignoreMultiplier) = 0;
    // The same, awaited: a success once the coins are in the economy (or when the
    // multiplied amount is 0 or less and nothing is due), else the last failure after
    // the retries.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> GiveCoinRewardAsync(
        std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId, bool ignoreMultiplier,
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Economy
