#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"

namespace Game::Pets {

// A networked piece of food's announcements (PetFoodSpawnEventArgs, naming the pet it is
// for) on every peer. The server writes PetNetObj, the id of the pet's session object,
// before the spawn.
class PetFoodSpawnPublisher final : public Game::Multiplayer::NetworkObjectSpawnPublisher {
public:
    static constexpr const char* PetNetObjProperty = "PetNetObj";
    // The spawn publisher's properties, then PetNetObj.
    static std::vector<Platform::Net::NetworkPropertyInfo> NetworkProperties();

    // The pet's session object id; 0 before the spawn or for food of no pet.
    std::uint32_t PetNetObj() const;

protected:
    // Looks the pet up once, at the spawn: at the despawn the food's state is gone.
    void SpawnedInternal() override;
    std::shared_ptr<const Game::World::EntitySpawnEventArgs> BuildEventArgs(
        bool isMine, Game::World::EntitySpawnEventType eventType) override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _pet;
};

}  // namespace Game::Pets
