/*
 * A reward event with its currency fixed to Coin; amount, origin and source go to the base class,
 * and no state is added.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/economy/api/RewardEventArgs.h"

namespace Game::World {

class CoinRewardEventArgs : public RewardEventArgs {
public:
    CoinRewardEventArgs(std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string rewardSource)
        : RewardEventArgs(GameCurrencyType::Coin, amount, worldOrigin, std::move(rewardSource)) {}
};

}  // namespace Game::World
