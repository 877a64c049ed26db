#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Input {
class InputManager;
}
namespace Game::World {
class ICameraTransitionHandler;
class ThirdPersonAutoNavigationMovementType;
}  // namespace Game::World

namespace Game::Character {

// The local player's character as the rest of the program reaches it: it follows the
// spawn announcements of the local character and tower base (both forgotten at their
// despawn, and both held by handles that know when their object is gone), walks and
// teleports the character, and announces its abilities' starts and stops on the bus.
// The ability listeners live with the character they were added to: a despawn drops
// them, so a character that spawns again is listened to once.
class RoamingPlayer final : public Game::Startup::SubscriberComponentWithSettings, public IRoamingPlayer {
public:
    Platform::Engine::GameObject* PlayerObject() const override { return _player.Get(); }
    // Looked up again while the character has none: the local character's preparation
    // gives it its attributes after its spawn was announced.
    const ICharacterAttributes* Attributes() const;
    bool TryGetAttributes(const ICharacterAttributes*& attributes) const override;
    bool IsRoamingInputAllowed() const override;
    bool IsMoving() const override;
    Platform::Async::Task<bool> NavigateTowardsAsync(Platform::Engine::Vector3 location,
                                                     Platform::Async::CancellationToken cancellationToken) override;
    void TeleportTo(Platform::Engine::Vector3 destination, bool forceServer) override;
    void TeleportTo(Platform::Engine::Vector3 destination, Platform::Engine::Quaternion rotation,
                    bool forceServer) override;
    void TeleportToTowerBase() override;
    void TeleportInFrontOfTower() override;
    bool IsLocalPlayer(const Platform::Engine::GameObject* object) const override;
    CharacterPose GetPlayerPose() const override;

    // Ends a walk that is under way: the navigation stops and the default movement type is
    // back, so that the player's own input steers again.
    void StopNavigation();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void TakeCharacter(Platform::Engine::GameObject* character);
    void DropCharacter();
    Platform::Character::CharacterLocomotion* Locomotion() const;
    const Game::Tower::IPlayerTowerBase* TowerBase() const;
    void Publish(Platform::Character::Ability& ability, bool used);

    std::shared_ptr<Game::Input::InputManager> _inputManager;
    std::shared_ptr<Game::World::ICameraTransitionHandler> _cameraTransitionHandler;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawnSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<AbilityUsedEventArgs>> _abilityUsedPublisher;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::World::PlayerLeavingBaseEventArgs>> _leavingBasePublisher;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::World::PlayerLeavingBaseEventArgs>> _leavingBaseSubscriber;

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _player;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _towerBase;
    mutable const ICharacterAttributes* _attributes = nullptr;
    Platform::Engine::ObjectHandle<Platform::Character::CharacterLocomotion> _locomotion;
    Platform::Character::PathfindingMovement* _pathfinding = nullptr;
    Platform::Character::MoveTowards* _moveTowards = nullptr;
    Game::World::ThirdPersonAutoNavigationMovementType* _autoNavigation = nullptr;
    Platform::Character::MovementType* _defaultMovementType = nullptr;
    std::vector<Platform::Engine::EventConnection> _abilityListeners;
};

}  // namespace Game::Character
