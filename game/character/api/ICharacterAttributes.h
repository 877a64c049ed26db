#pragma once

#include <string>
#include <string_view>

namespace Game::Character {

// One attribute of the character controller ("Energy", "Luck", "Prosperity"), as the
// rest of the program reads it.
class CharacterAttribute {
public:
    virtual ~CharacterAttribute() = default;

    virtual const std::string& Name() const = 0;
    virtual float MinValue() const = 0;
    virtual float MaxValue() const = 0;
    virtual float Value() const = 0;
};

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

}  // namespace Game::Character
