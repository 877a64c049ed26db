#pragma once

#include <string_view>

#include "game/character/api/CharacterAttribute.h"

namespace Game::World {

// The attributes of one character. The attributes belong to it: a pointer handed out
// is valid while the character lives.
class ICharacterAttributes {
public:
    virtual ~ICharacterAttributes() = default;

    virtual bool TryGetAttribute(std::string_view name, const CharacterAttribute*& attribute) const = 0;
    // The "Energy" attribute.
    virtual bool TryGetEnergyAttribute(const CharacterAttribute*& attribute) const = 0;
    // At or under this energy the character counts as fatigued.
    virtual float EnergyFatigueThreshold() const = 0;
};

}  // namespace Game::World
