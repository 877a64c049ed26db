#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

// The character controller's inventory on the local character's object: takes an item
// pickup at once and gives the character its item.
class ICharacterItemInventory {
public:
    virtual ~ICharacterItemInventory() = default;
    // slot -1: any slot.
    virtual void PickUp(Platform::Engine::GameObject& pickup, int slot, const std::string& itemIdentifier) = 0;
};

}  // namespace Game::Character
