#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Physics/ITriggerReceiver.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Character {
class IRoamingPlayer;
class ITowerBaseController;
}  // namespace Game::Character

namespace Game::Startup {
class IGameSettings;
}

namespace Game::Tower {

// A trigger volume of the tower base that tells which character steps in and out of it.
// A contact counts only when the touching collider is the body (MainCollider) of a
// character; the character is the local one when it is the local player's, its identity
// names a student and the base's controller says that student owns this base. The local
// character spawning inside the volume counts as entering it, despawning as leaving it.
// inputs: trigger contacts of the collider on this object, the local player's spawns;
// state:  whether the local character stands in the volume;
// output: the enter and exit steps of the kind of sensor.
class TowerBaseSensor : public Game::World::CompositeSubscriberComponent, public Platform::Physics::ITriggerReceiver {
public:
    bool IsLocalCharacterInsideSensor() const { return _inside; }
    void SetLocalCharacterInsideSensor(bool inside) { _inside = inside; }

    void OnTriggerEnter(Platform::Physics::Collider& other) override;
    void OnTriggerExit(Platform::Physics::Collider& other) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

    // The base steps set the flag for the local character only.
    virtual void OnPlayerTriggerEnter(Platform::Engine::GameObject& player, bool isLocal);
    virtual void OnPlayerTriggerExit(Platform::Engine::GameObject& player, bool isLocal);

private:
    // The character whose body the collider is, or null.
    Platform::Engine::GameObject* CharacterOf(const Platform::Physics::Collider& other) const;
    bool IsLocal(const Platform::Engine::GameObject& character) const;
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);

    Platform::Physics::Collider* _collider = nullptr;
    const Game::Character::ITowerBaseController* _controller = nullptr;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
    bool _inside = false;
};

// The inside of the base, around the tower: the local character entering it asks for the
// tower view.
class TowerInteriorSensor final : public TowerBaseSensor {
protected:
    void OnConstruct() override;
    void OnPlayerTriggerEnter(Platform::Engine::GameObject& player, bool isLocal) override;

private:
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
};

// The area in front of the base's doors: they open as the local character comes near and
// shut as it goes. It does not keep the flag.
class TowerOpenDoorSensor final : public TowerBaseSensor {
public:
    // Opens (true) or shuts (false) the base's doors; set by the scene to the base's
    // view-mode switcher. None leaves the doors as they are.
    std::function<void(bool)> setDoorsOpen;

protected:
    void OnPlayerTriggerEnter(Platform::Engine::GameObject& player, bool isLocal) override;
    void OnPlayerTriggerExit(Platform::Engine::GameObject& player, bool isLocal) override;
};

}  // namespace Game::Tower
