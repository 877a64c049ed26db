/*
 * Links a piece of networked food to its pet on each peer. The pet's id, read from the food's
 * networked property, is resolved to a transform handle at the spawn, and the spawn events are
 * then built from that handle without another lookup.
 */
#include "game/pets/Spawning/PetFoodSpawnPublisher.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetFood.h"

namespace Game::Pets {

std::vector<Platform::Net::NetworkPropertyInfo> PetFoodSpawnPublisher::NetworkProperties() {
    std::vector<Platform::Net::NetworkPropertyInfo> properties = NetworkObjectSpawnPublisher::NetworkProperties();
    properties.push_back({PetNetObjProperty});
    return properties;
}

std::uint32_t PetFoodSpawnPublisher::PetNetObj() const {
    Platform::Net::NetworkObject* object = Object();
    if (!object) return 0U;
    return Platform::Net::NetworkProperty<std::uint32_t>(*object, PetNetObjProperty).Get();
}

void PetFoodSpawnPublisher::SpawnedInternal() {
    // The pet as this peer has it; none when it is gone or not here.
    _pet.Reset();
    Platform::Net::NetworkObject* object = Object();
    const std::uint32_t petId = PetNetObj();
    if (!object || petId == 0U) return;
    // If the runner does not find the pet, or the pet has no binding, _pet stays empty and the
    // events carry a null pet.
    if (Platform::Net::NetworkObject* petObject = object->Runner().FindObject(petId)) {
        if (auto* binding = Game::Multiplayer::NetworkObjectComponent::Of(*petObject)) {
            _pet = &binding->GetGameObject().GetTransform();
        }
    }
}

std::shared_ptr<const Game::World::EntitySpawnEventArgs> PetFoodSpawnPublisher::BuildEventArgs(
    bool, Game::World::EntitySpawnEventType eventType) {
    // The handle gives null once the pet is destroyed, so listeners must accept food without a
    // pet.
    return std::make_shared<PetFoodSpawnEventArgs>(&GetGameObject(), eventType, _pet.Get(), GetComponent<PetFood>());
}

}  // namespace Game::Pets
