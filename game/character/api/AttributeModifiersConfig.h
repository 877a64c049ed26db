#pragma once

#include "Platform/Json/Members.h"

namespace Game::Character {

// How the character's attributes change over play and raise what it earns.
struct AttributeModifiersConfig {
    // Minutes between two changes of prosperity while the game is ready.
    double ProsperityUpdatePeriodInMinutes = 1.0;
    // Prosperity gained per minute away.
    float ProsperityOfflineTimeRateInMinutes = 0.016666668f;
    // The coin multiplier while prosperity is above 0.
    float ProsperityCoinsMultiplier = 3.0f;
    // Added to the coin multiplier per point of luck.
    float LuckCoinsMultiplier = 0.1f;
    // The change of prosperity at each period while the game is ready.
    int ProsperityUpdateAmount = -1;
};

KORVO_JSON_MEMBERS(AttributeModifiersConfig,
                   Platform::Json::Member("ProsperityUpdatePeriodInMinutes",
                                          &AttributeModifiersConfig::ProsperityUpdatePeriodInMinutes),
                   Platform::Json::Member("ProsperityOfflineTimeRateInMinutes",
                                          &AttributeModifiersConfig::ProsperityOfflineTimeRateInMinutes),
                   Platform::Json::Member("ProsperityCoinsMultiplier",
                                          &AttributeModifiersConfig::ProsperityCoinsMultiplier),
                   Platform::Json::Member("LuckCoinsMultiplier", &AttributeModifiersConfig::LuckCoinsMultiplier),
                   Platform::Json::Member("ProsperityUpdateAmount", &AttributeModifiersConfig::ProsperityUpdateAmount))

}  // namespace Game::Character
