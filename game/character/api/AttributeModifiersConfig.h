#pragma once

#include "Platform/Json/Members.h"

namespace Game::Character {

// How the character's attributes raise what it earns.
struct AttributeModifiersConfig {
    // The coin multiplier while prosperity is above 0.
    float ProsperityCoinsMultiplier = 3.0f;
    // Added to the coin multiplier per point of luck.
    float LuckCoinsMultiplier = 0.1f;
};

KORVO_JSON_MEMBERS(AttributeModifiersConfig,
                   Platform::Json::Member("ProsperityCoinsMultiplier",
                                          &AttributeModifiersConfig::ProsperityCoinsMultiplier),
                   Platform::Json::Member("LuckCoinsMultiplier", &AttributeModifiersConfig::LuckCoinsMultiplier))

}  // namespace Game::Character
