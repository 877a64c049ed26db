/*
 * Computes the coin multiplier from a player's attributes and the currency providers, and applies
 * a multiplier to an amount to get whole coins. Calculate starts at 1 and adds each share to it,
 * so bonuses add up instead of compounding. Both methods work only from their arguments and keep
 * no state.
 */
#include "game/economy/CoinRewardMultiplier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"

namespace Game::Economy {

namespace {

bool Finite(float value, const char* what) {
    if (std::isfinite(value)) return true;
    Platform::Log::Debug::LogWarning(
        fmt::format("CoinRewardsService: the {} is not a finite number and is left out of the coin multiplier", what));
    return false;
}

}  // namespace

float CoinRewardMultiplier::Calculate(const Game::Character::IRoamingPlayer* player,
                                      const Game::Character::AttributeModifiersConfig& modifiers,
                                      const std::vector<std::shared_ptr<ICurrencyMultiplierProvider>>& providers) {
    float multiplier = 1.0f;
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    if (player && player->TryGetAttributes(attributes) && attributes) {
        const Game::Character::CharacterAttribute* prosperity = nullptr;
        if (attributes->TryGetAttribute("Prosperity", prosperity) && prosperity &&
            Finite(prosperity->Value(), "prosperity value") &&
            Finite(modifiers.ProsperityCoinsMultiplier, "prosperity multiplier")) {
            // Prosperity counts as on or off, whatever its size: a factor of 1.5 gives 1.5 for
            // prosperity 1 and for prosperity 50. A factor below 1 adds nothing, so prosperity
            // cannot lower the reward.
            multiplier =
                1.0f + (prosperity->Value() > 0.0f ? std::max(modifiers.ProsperityCoinsMultiplier - 1.0f, 0.0f) : 0.0f);
        }
        const Game::Character::CharacterAttribute* luck = nullptr;
        if (attributes->TryGetAttribute("Luck", luck) && luck && Finite(luck->Value(), "luck value") &&
            Finite(modifiers.LuckCoinsMultiplier, "luck multiplier")) {
            const float share = luck->Value() * modifiers.LuckCoinsMultiplier;
            // Two finite floats can still multiply to infinity, so the product is checked as well.
            // Negative luck is let through and lowers the multiplier.
            if (Finite(share, "luck share")) multiplier = multiplier + share;
        }
    }
    for (const auto& provider : providers) {
        const float addend = provider->GetMultiplier(GameCurrencyType::Coin);
        if (Finite(addend, "world-event multiplier")) multiplier = multiplier + addend;
    }
    return multiplier;
}

std::int32_t CoinRewardMultiplier::Apply(float multiplier, std::int32_t amount) {
    const float product = multiplier * static_cast<float>(amount);
    // Ties go to the even neighbour in the default rounding mode: 1.25 × 10 = 12.5 gives 12, while
    // 1.25 × 30 = 37.5 gives 38.
    const double rounded = std::nearbyint(static_cast<double>(product));
    // Infinity times an amount of 0 is NaN, which clamp would pass on, and casting NaN to an
    // integer is undefined.
    if (std::isnan(rounded)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rounded, lowest, highest));
}

}  // namespace Game::Economy
