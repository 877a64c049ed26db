/*
 * Stands in for the coin reward service in tests by noting each request in a list, in order, and
 * giving no coins.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/api/ICoinRewardService.h"

namespace Game::Economy::Testing {

// Records every coin reward asked for; the awaited form succeeds at once.
class FakeCoinRewardService final : public ICoinRewardService {
public:
    struct Reward {
        std::int32_t Amount = 0;
        // Kept as passed and not owned; it may be null.
        Platform::Engine::Transform* WorldOrigin = nullptr;
        std::string SourceId;
        bool IgnoreMultiplier = false;
    };
    std::vector<Reward> Rewards;

    void GiveCoinReward(std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId,
                        bool ignoreMultiplier) override {
        Rewards.push_back({amount, worldOrigin, std::move(sourceId), ignoreMultiplier});
    }
    Platform::Async::Task<Base::Results::APIResponse<>> GiveCoinRewardAsync(
        std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId, bool ignoreMultiplier,
        Platform::Async::CancellationToken) override {
        // Goes through the plain form, so both kinds of request land in the same list; the
        // returned task is already complete and the cancellation token is not looked at.
        GiveCoinReward(amount, worldOrigin, std::move(sourceId), ignoreMultiplier);
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromSuccess());
    }
};

}  // namespace Game::Economy::Testing
