#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/character/api/ICharacterAttributes.h"

namespace Game::Character {

// The local player's character.
class IRoamingPlayer {
public:
    virtual ~IRoamingPlayer() = default;

    // None before the character spawned and after it despawned.
    virtual Platform::Engine::GameObject* PlayerObject() const = 0;
    // False without a local character that has attributes.
    virtual bool TryGetAttributes(const ICharacterAttributes*& attributes) const = 0;
    // The object is the local player's character or a part of it.
    virtual bool IsLocalPlayer(const Platform::Engine::GameObject* object) const = 0;
    virtual bool IsRoamingInputAllowed() const = 0;
};

}  // namespace Game::Character
