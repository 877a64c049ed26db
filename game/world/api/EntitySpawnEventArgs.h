#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/world/api/EntitySpawnEventType.h"

namespace Game::World {

// An entity appeared in or left the world. Subclasses name the kind of entity and
// travel on this type's broker, so a subscriber here receives every kind.
class EntitySpawnEventArgs {
public:
    EntitySpawnEventArgs(Platform::Engine::GameObject* sceneObject, bool isLocalPlayer, EntitySpawnEventType eventType)
        : _sceneObject(sceneObject), _isLocalPlayer(isLocalPlayer), _spawnEventType(eventType) {}
    virtual ~EntitySpawnEventArgs() = default;

    Platform::Engine::GameObject* SceneObject() const { return _sceneObject; }
    // The entity belongs to the local player.
    bool IsLocalPlayer() const { return _isLocalPlayer; }
    EntitySpawnEventType SpawnEventType() const { return _spawnEventType; }

private:
    Platform::Engine::GameObject* _sceneObject;
    bool _isLocalPlayer;
    EntitySpawnEventType _spawnEventType;
};

}  // namespace Game::World
