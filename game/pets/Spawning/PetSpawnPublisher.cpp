#include "game/pets/Spawning/PetSpawnPublisher.h"

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "game/pets/Spawning/PetSpawnEventArgs.h"

namespace Game::Pets {

Platform::Ai::AISystem* PetSpawnPublisher::Agent() {
    if (!agent) agent = GetGameObject().GetComponentInChildren<Platform::Ai::AISystem>(true);
    return agent.Get();
}

void PetSpawnPublisher::ApplySpawnTransform() {
    Platform::Ai::AISystem* ai = Agent();
    if (!ai) {
        NetworkObjectSpawnPublisher::ApplySpawnTransform();
        return;
    }
    const Platform::Engine::Vector3 position = SpawnPosition();
    ai->GetTransform().SetPositionAndRotation(position, Platform::Engine::Quaternion::Euler(SpawnRotation()));
    if (Platform::Ai::INavigationAgent* navigation = ai->GetNavigationAgent()) navigation->Warp(position);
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
