#pragma once

#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "game/character/api/ICharacterAttributes.h"

namespace Game::Character {

// A world pose: position and rotation.
using CharacterPose = std::pair<Platform::Engine::Vector3, Platform::Engine::Quaternion>;

// The local player's character. Every operation is safe without a character: teleports do
// nothing, the questions answer false and the pose is the identity.
class IRoamingPlayer {
public:
    virtual ~IRoamingPlayer() = default;

    // None before the character spawned and after it despawned.
    virtual Platform::Engine::GameObject* PlayerObject() const = 0;
    // False without a local character that has attributes.
    virtual bool TryGetAttributes(const ICharacterAttributes*& attributes) const = 0;
    virtual bool IsRoamingInputAllowed() const = 0;
    virtual bool IsMoving() const = 0;
    // Walks the character to the location; true when it arrived there.
    virtual Platform::Async::Task<bool> NavigateTowardsAsync(Platform::Engine::Vector3 location,
                                                             Platform::Async::CancellationToken cancellationToken) = 0;
    // Keeps the character's rotation.
    virtual void TeleportTo(Platform::Engine::Vector3 destination, bool forceServer) = 0;
    virtual void TeleportTo(Platform::Engine::Vector3 destination, Platform::Engine::Quaternion rotation,
                            bool forceServer) = 0;
    virtual void TeleportToTowerBase() = 0;
    virtual void TeleportInFrontOfTower() = 0;
    // The object is the local player's character or a part of it.
    virtual bool IsLocalPlayer(const Platform::Engine::GameObject* object) const = 0;
    virtual CharacterPose GetPlayerPose() const = 0;
};

}  // namespace Game::Character
