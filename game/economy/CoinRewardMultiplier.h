#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/economy/api/ICurrencyMultiplierProvider.h"

namespace Game::Economy {

// The coin multiplier and the multiplied amount, in single precision as the game's
// rules compute them. Values that are not finite (remote multipliers, attributes) are
// left out with a warning, so a bad world-event configuration cannot turn a reward into
// nothing or into every coin there is.
class CoinRewardMultiplier {
public:
    // 1, plus prosperity's share when prosperity is above 0, plus luck times its factor,
    // plus every provider's addend for Coin.
    static float Calculate(const Game::Character::IRoamingPlayer* player,
                           const Game::Character::AttributeModifiersConfig& modifiers,
                           const std::vector<std::shared_ptr<ICurrencyMultiplierProvider>>& providers);
    // multiplier × amount in float, widened to double, rounded half to even and clamped
    // into the signed 32-bit range (NaN gives 0).
    static std::int32_t Apply(float multiplier, std::int32_t amount);
};

}  // namespace Game::Economy
