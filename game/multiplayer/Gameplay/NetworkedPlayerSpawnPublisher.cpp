/*
 * Supplies the two overrides that fit a spawn to a player: how the character is placed and which
 * event announces it.
 */
#include "game/multiplayer/Gameplay/NetworkedPlayerSpawnPublisher.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"

namespace Game::Multiplayer {

void NetworkedPlayerSpawnPublisher::ApplySpawnTransform() {
    auto* locomotion = GetGameObject().GetComponent<Platform::Character::CharacterLocomotion>();
    if (!locomotion) {
        NetworkObjectSpawnPublisher::ApplySpawnTransform();
        return;
    }
    // SpawnRotation is in Euler angles and the locomotion takes a quaternion; position and
    // rotation go in together, in one call.
    locomotion->SetPositionAndRotation(SpawnPosition(), Platform::Engine::Quaternion::Euler(SpawnRotation()));
}

std::shared_ptr<const Game::World::EntitySpawnEventArgs> NetworkedPlayerSpawnPublisher::BuildEventArgs(
    bool isMine, Game::World::EntitySpawnEventType eventType) {
    return std::make_shared<const Game::World::PlayerSpawnEventArgs>(&GetGameObject(), isMine, eventType);
}

}  // namespace Game::Multiplayer
