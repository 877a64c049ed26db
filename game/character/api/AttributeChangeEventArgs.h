#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/character/api/CharacterAttributeModifyFlags.h"
#include "game/character/api/Fwd.h"

namespace Game::World {

// An attribute of a character changed; the listener reads its name and current value
// from the attribute itself.
class AttributeChangeEventArgs {
public:
    AttributeChangeEventArgs(Platform::Engine::GameObject* owner, Game::World::CharacterAttribute* attribute,
                             float nonClampedChangeAmount, CharacterAttributeModifyFlags flags)
        : _owner(owner), _attribute(attribute), _flags(flags), _nonClampedChangedAmount(nonClampedChangeAmount) {}

    Platform::Engine::GameObject* Owner() const { return _owner; }
    Game::World::CharacterAttribute* Attribute() const { return _attribute; }
    CharacterAttributeModifyFlags Flags() const { return _flags; }
    // The change requested before it was clamped to the attribute's range.
    float NonClampedChangedAmount() const { return _nonClampedChangedAmount; }

private:
    Platform::Engine::GameObject* _owner;
    Game::World::CharacterAttribute* _attribute;
    CharacterAttributeModifyFlags _flags;
    float _nonClampedChangedAmount;
};

}  // namespace Game::World
