#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/WorldEnums.h"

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

// A player character.
class PlayerSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

// Published just before the spawn message it wraps, so that listeners can prepare.
class EntityPreSpawnEventArgs {
public:
    explicit EntityPreSpawnEventArgs(std::shared_ptr<const EntitySpawnEventArgs> spawnEventArgs)
        : _spawnEventArgs(std::move(spawnEventArgs)) {}

    const std::shared_ptr<const EntitySpawnEventArgs>& SpawnEventArgs() const { return _spawnEventArgs; }

private:
    std::shared_ptr<const EntitySpawnEventArgs> _spawnEventArgs;
};

// Tests on the kind of a spawn message, subclasses included; no message is of no kind.
class EntitySpawnEventArgsExtensions {
public:
    static bool IsPlayer(const EntitySpawnEventArgs* args);
    static bool IsPlayer(const EntitySpawnEventArgs& args) { return IsPlayer(&args); }
    static bool IsTowerBase(const EntitySpawnEventArgs* args);
    static bool IsTowerBase(const EntitySpawnEventArgs& args) { return IsTowerBase(&args); }
};

}  // namespace Game::World
