#pragma once

#include "Platform/Json/Members.h"

namespace Game::Economy {

// How coin rewards are paid.
struct CoinRewardsConfig {
    // Attempts in all for one reward's coin change. A failed change leaves the balance as
    // it was, so trying again cannot pay twice; three rides out a short backend hiccup
    // without keeping a reward pending for long.
    int RewardChangeAttempts = 3;
    // Game seconds before the second attempt, multiplied by the factor after each wait.
    float RewardRetryDelaySeconds = 1.0f;
    float RewardRetryDelayFactor = 2.0f;
};

KORVO_JSON_MEMBERS(CoinRewardsConfig,
                   Platform::Json::Member("RewardChangeAttempts", &CoinRewardsConfig::RewardChangeAttempts),
                   Platform::Json::Member("RewardRetryDelaySeconds", &CoinRewardsConfig::RewardRetryDelaySeconds),
                   Platform::Json::Member("RewardRetryDelayFactor", &CoinRewardsConfig::RewardRetryDelayFactor))

}  // namespace Game::Economy
