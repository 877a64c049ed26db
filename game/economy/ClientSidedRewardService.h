#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/IClientSidedRewardService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"

namespace Game::Economy {

// Pays currency rewards through the economy. Item rewards are not paid here; an entry
// whose data is invalid (no amount, an amount above the signed 32-bit range, an item
// without id) is refused instead of being turned into some other change.
class ClientSidedRewardService final : public IClientSidedRewardService {
public:
    // Resolves the economy collection.
    explicit ClientSidedRewardService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<std::vector<RewardOutcome>> GiveRewardsAsync(
        std::vector<GameRewardEntry> rewards, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<RewardOutcome> GiveRewardAsync(GameRewardEntry reward,
                                                         Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<IGameEconomyServiceCollection> _economy;
};

}  // namespace Game::Economy
