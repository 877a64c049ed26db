/*
 * Works out where a tower base stands and which way it faces when it spawns, and builds its spawn
 * event. The yaw comes from the slot's position relative to the world origin, with the slot's own
 * yaw as the fallback.
 */
#include "game/multiplayer/Gameplay/TowerBaseSpawnPublisher.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Multiplayer {

namespace {

// Degrees in [0, 360).
float NormalizedDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

float TowerBaseSpawnPublisher::FacingYaw(Platform::Engine::Vector3 spawnPosition,
                                         Platform::Engine::Vector3 spawnRotation) {
    const Platform::Engine::Vector3 toOrigin = Platform::Engine::Vector3::Zero() - spawnPosition;
    // For a slot at (0, 0, -10) the way to the origin is +z; the quarter turn makes it +x, a yaw
    // of 90.
    const Platform::Engine::Vector3 direction = ClockwiseRotation() * toOrigin;
    // A zero direction has no look rotation: the slot's own yaw stands instead.
    const Platform::Engine::Vector3 horizontal{direction.x, 0.0f, direction.z};
    if (horizontal.Magnitude() <= Platform::Engine::Vector3::kEpsilon) return NormalizedDegrees(spawnRotation.y);
    const Platform::Engine::Quaternion look =
        Platform::Engine::Quaternion::LookRotation(direction, Platform::Engine::Vector3::Up());
    return NormalizedDegrees(look.EulerAngles().y);
}

void TowerBaseSpawnPublisher::ApplySpawnTransform() {
    Platform::Engine::Transform& transform = GetGameObject().GetTransform();
    // Measured before the object moves. With an offset of (2, 0, 0) and a slot at (10, 0, 5), the
    // object itself is placed at (8, 0, 5).
    const Platform::Engine::Vector3 offset =
        towerBaseCenter ? towerBaseCenter->GetPosition() - transform.GetPosition() : Platform::Engine::Vector3::Zero();
    const Platform::Engine::Vector3 spawnPosition = SpawnPosition();
    const float yaw = FacingYaw(spawnPosition, SpawnRotation());
    // Pitch and roll are set to zero, so a tilt in SpawnRotation has no effect.
    transform.SetPositionAndRotation(spawnPosition - offset, Platform::Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

std::shared_ptr<const Game::World::EntitySpawnEventArgs> TowerBaseSpawnPublisher::BuildEventArgs(
    bool isMine, Game::World::EntitySpawnEventType eventType) {
    return std::make_shared<const Game::Tower::TowerBaseSpawnEventArgs>(&GetGameObject(), isMine, eventType);
}

}  // namespace Game::Multiplayer
