#pragma once

#include <memory>

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"

namespace Game::Pets {

// A networked pet's spawn announcements (PetSpawnEventArgs) on every peer: its agent's
// object is put where the server spawned it (or, when its type carries a networked pose,
// where that pose has it), its navigation agent warped there, the agent
// started afresh and the collider that only a shared world uses switched on.
class PetSpawnPublisher final : public Game::Multiplayer::NetworkObjectSpawnPublisher {
public:
    // Found among the object's children when none is given.
    Platform::Engine::ObjectHandle<Platform::Ai::AISystem> agent;
    Platform::Engine::ObjectHandle<Platform::Engine::Component> multiplayerCollider;

protected:
    void ApplySpawnTransform() override;
    void SpawnedInternal() override;
    std::shared_ptr<const Game::World::EntitySpawnEventArgs> BuildEventArgs(
        bool isMine, Game::World::EntitySpawnEventType eventType) override;

private:
    Platform::Ai::AISystem* Agent();
};

}  // namespace Game::Pets
