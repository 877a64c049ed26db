#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "game/pets/Spawning/PetSpawnConfig.h"

namespace Game::Pets {

class ICollectablePet;

// What a spawn answers: an error text and no object, or no text and the pet's object.
using PetSpawnResult = std::pair<std::string, Platform::Engine::GameObject*>;

// Puts pets into the world and takes them out. Main thread.
class IPetSpawnService {
public:
    static constexpr const char* NoPositionError = "Failed to define spawnPosition";

    virtual ~IPetSpawnService() = default;

    // One pet at a random place of the main terrain. A cancellation surfaces as
    // Platform::Async::OperationCanceledException.
    virtual Platform::Async::Task<PetSpawnResult> SpawnPetAsync(PetSpawnDescriptor descriptor,
                                                                Platform::Async::CancellationToken cancellation) = 0;
    // One pet at a random reachable place within radius of center.
    virtual Platform::Async::Task<PetSpawnResult> SpawnPetAsync(PetSpawnDescriptor descriptor,
                                                                Platform::Engine::Vector3 center, float radius,
                                                                Platform::Async::CancellationToken cancellation) = 0;
    virtual void DespawnPet(Platform::Engine::GameObject* pet) = 0;
    // The tamable pets spawned here and still in the world.
    virtual const std::vector<ICollectablePet*>& GetSpawnedCollectablePets() = 0;
    // The first kind whose multiplayer type or single-player template has this name.
    virtual bool TryGetDescriptorByTemplate(const std::string& templateName, PetSpawnDescriptor& descriptor) const = 0;
};

}  // namespace Game::Pets
