/*
 * Carries the news of a reward to its listeners: currency, amount, source text and an optional
 * scene position, all given at construction and without setters. A coin reward is the same data
 * with the currency fixed to Coin.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

using Game::Economy::GameCurrencyType;

// A reward was given. WorldOrigin is where it came from, for the effect (may be none).
// CoinRewardEventArgs travels on this type's broker.
class RewardEventArgs {
public:
    RewardEventArgs(GameCurrencyType currency, std::int32_t amount, Platform::Engine::Transform* worldOrigin,
                    std::string rewardSource)
        : _currency(currency), _amount(amount), _worldOrigin(worldOrigin), _rewardSource(std::move(rewardSource)) {}
    virtual ~RewardEventArgs() = default;

    GameCurrencyType Currency() const { return _currency; }
    std::int32_t Amount() const { return _amount; }
    Platform::Engine::Transform* WorldOrigin() const { return _worldOrigin; }
    const std::string& RewardSource() const { return _rewardSource; }

private:
    GameCurrencyType _currency;
    std::int32_t _amount;
    // Not owned: the event only borrows the transform, so a listener that keeps the event must not
    // use the pointer after the scene object is gone, and must expect null.
    Platform::Engine::Transform* _worldOrigin;
    std::string _rewardSource;
};

class CoinRewardEventArgs : public RewardEventArgs {
public:
    CoinRewardEventArgs(std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string rewardSource)
        : RewardEventArgs(GameCurrencyType::Coin, amount, worldOrigin, std::move(rewardSource)) {}
};

}  // namespace Game::Economy
