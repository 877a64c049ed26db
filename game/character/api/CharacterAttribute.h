#pragma once

#include <string>

namespace Game::World {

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

}  // namespace Game::World
