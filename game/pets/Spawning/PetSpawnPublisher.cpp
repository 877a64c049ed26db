/*
 * Places a networked pet when its spawn is announced and readies its agent and collider. The spawn
 * position is the starting choice, and a written networked pose replaces it. The events it builds
 * carry the type by which PetSpawnOrganiser recognises pets.
 */
#include "game/pets/Spawning/PetSpawnPublisher.h"

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkTransform.h"
#include "game/pets/Spawning/PetSpawnEventArgs.h"

namespace Game::Pets {

Platform::Ai::AISystem* PetSpawnPublisher::Agent() {
    // Searched for again while the handle is empty, so an agent that is missing at first can still
    // be found later.
    if (!agent) agent = GetGameObject().GetComponentInChildren<Platform::Ai::AISystem>(true);
    return agent.Get();
}

void PetSpawnPublisher::ApplySpawnTransform() {
    Platform::Engine::Vector3 position = SpawnPosition();
    Platform::Engine::Quaternion rotation = Platform::Engine::Quaternion::Euler(SpawnRotation());
    // A peer joining after the pet walked gets its latest pose with the spawn: the pet
    // stands there, not where it first spawned.
    Platform::Net::NetworkObject* object = Object();
    // A negative index means the type declares no pose, and the property must not be read then.
    if (object && object->PropertyIndex(Platform::Net::NetworkTransform::DefaultProperty) >= 0) {
        const Platform::Net::NetworkPose pose = Platform::Net::NetworkProperty<Platform::Net::NetworkPose>(
                                                    *object, Platform::Net::NetworkTransform::DefaultProperty)
                                                    .Get();
        // A pose that has not been written yet would otherwise replace the spawn position.
        if (pose.IsWritten()) {
            position = pose.Position;
            rotation = pose.Rotation;
        }
    }
    Platform::Ai::AISystem* ai = Agent();
    // The agent's transform is the one moved; the pet's own serves only without an agent.
    Platform::Engine::Transform& moved = ai ? ai->GetTransform() : GetGameObject().GetTransform();
    moved.SetPositionAndRotation(position, rotation);
    if (Platform::Ai::INavigationAgent* navigation = ai ? ai->GetNavigationAgent() : nullptr) {
        navigation->Warp(position);
    }
}

void PetSpawnPublisher::SpawnedInternal() {
    if (Platform::Ai::AISystem* ai = Agent()) ai->ResetAI();
    if (Platform::Engine::Component* collider = multiplayerCollider.Get()) collider->SetEnabled(true);
}

std::shared_ptr<const Game::World::EntitySpawnEventArgs> PetSpawnPublisher::BuildEventArgs(
    bool isMine, Game::World::EntitySpawnEventType eventType) {
    return std::make_shared<PetSpawnEventArgs>(&GetGameObject(), isMine, eventType);
}

}  // namespace Game::Pets
