#pragma once

#include <string_view>

#include "Platform/Json/Members.h"
#include "game/character/api/ICharacterAttributes.h"

namespace Game::Multiplayer {

// How far one change that a character's owner authored may raise an attribute on the
// server. Falls and each attribute's first set after spawn (the restore of the saved
// values) are always taken; a rise past these is refused, since "Energy" is a fighter's
// health and "Luck" and "Prosperity" multiply what it earns.
struct ClientAuthoredAttributeLimits {
    // The streak grows by one correct answer at a time, and luck is the streak times 1.
    float MaxLuckRise = 1.0f;
    // Prosperity rises only by the offline gain after a restore: one point an hour away
    // (0.0166667 a minute), for up to a week.
    float MaxProsperityRise = 168.0f;
    // The largest reward of a question: the energy refill's 25 a correct answer.
    float MaxEnergyRise = 25.0f;

    // The limit of an attribute by name; 0 for one no owner may raise.
    float MaxRiseOf(std::string_view attributeName) const {
        if (attributeName == Game::Character::ICharacterAttributes::LuckAttributeName) return MaxLuckRise;
        if (attributeName == Game::Character::ICharacterAttributes::ProsperityAttributeName) return MaxProsperityRise;
        if (attributeName == Game::Character::ICharacterAttributes::EnergyAttributeName) return MaxEnergyRise;
        return 0.0f;
    }
};

KORVO_JSON_MEMBERS(ClientAuthoredAttributeLimits,
                   Platform::Json::Member("MaxLuckRise", &ClientAuthoredAttributeLimits::MaxLuckRise),
                   Platform::Json::Member("MaxProsperityRise", &ClientAuthoredAttributeLimits::MaxProsperityRise),
                   Platform::Json::Member("MaxEnergyRise", &ClientAuthoredAttributeLimits::MaxEnergyRise))

}  // namespace Game::Multiplayer
