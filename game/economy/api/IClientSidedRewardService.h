#pragma once

#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/economy/api/GameRewardEntry.h"

namespace Game::Economy {

// Pays reward entries on this device (quest rewards, offer levels).
class IClientSidedRewardService {
public:
    using RewardOutcome = std::pair<GameRewardEntry, bool>;

    virtual ~IClientSidedRewardService() = default;

    // One outcome per reward, in the order given, whatever happens: a caller retries only
    // the entries marked false, so nothing is paid twice. A reward that raises is logged
    // and marked false; after a cancellation the rewards not yet paid are marked false.
    virtual Platform::Async::Task<std::vector<RewardOutcome>> GiveRewardsAsync(
        std::vector<GameRewardEntry> rewards, Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<RewardOutcome> GiveRewardAsync(
        GameRewardEntry reward, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Economy
