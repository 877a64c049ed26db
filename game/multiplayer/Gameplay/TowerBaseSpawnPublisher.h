#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"

namespace Game::Multiplayer {

// A tower base's spawn announcements (TowerBaseSpawnEventArgs). The base stands with its
// centre on its slot and faces the direction to the world origin turned a quarter turn
// clockwise, seen from above; a slot with no direction to the origin (at it, or straight
// above or below it) keeps the yaw of SpawnRotation.
class TowerBaseSpawnPublisher final : public NetworkObjectSpawnPublisher {
public:
    // The child marking the base's centre; none: the object's own position.
    Platform::Engine::Transform* towerBaseCenter = nullptr;

    static Platform::Engine::Quaternion ClockwiseRotation() { return Platform::Engine::Quaternion::Euler(0, 90, 0); }
    // The yaw in degrees (0 to 360) a base at `spawnPosition` faces; `spawnRotation` gives
    // it where the position has no direction to the origin.
    static float FacingYaw(Platform::Engine::Vector3 spawnPosition, Platform::Engine::Vector3 spawnRotation);

protected:
    void ApplySpawnTransform() override;
    std::shared_ptr<const Game::World::EntitySpawnEventArgs> BuildEventArgs(
        bool isMine, Game::World::EntitySpawnEventType eventType) override;
};

}  // namespace Game::Multiplayer
