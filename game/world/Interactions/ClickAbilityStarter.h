#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Character/Ability.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "game/input/api/IInputManager.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/KorvoInput.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::World {

// Why the pointer's input does not start a click ability now.
enum class InputStartAbilityError {
    None = 0,
    NotRoaming = 1,
    NoInput = 2,
    PointerOverUI = 3,
    PointerOverInteractable = 4,
    ItemBeingEquipped = 5,
    Dragging = 6,
};

const char* ToString(InputStartAbilityError error);

class ClickAbilityStarterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts its ability on a click of the roaming map's primary button, unless the click was
// meant for something else: the user interface, a world element that keeps click
// abilities off, the tower's blocks, an item being equipped, or a drag of the camera.
//   inputs: the character's button queries each frame the ability waits; the pointer's
//           position; the world elements' enter and exit, the tower-block input, the
//           owner's spawn and its equip events;
//   state:  the hovered element, where the press began and whether over the interface,
//           the frame of the last equip, and a tower-block input not yet consumed;
//   output: whether the ability starts, and the error that kept it from starting.
// Its subscriptions end when the owner despawns or the starter goes, whichever is first.
class ClickAbilityStarter final : public Platform::Character::AbilityStarter, public Platform::Di::IInjectable {
public:
    bool allowDrag = false;
    bool allowOnInteractables = false;
    Platform::Character::ButtonAction mobileBehaviour = Platform::Character::ButtonAction::GetButton;
    Platform::Character::ButtonAction desktopBehaviour = Platform::Character::ButtonAction::GetButtonUp;

    ClickAbilityStarter() = default;
    ~ClickAbilityStarter() override;
    ClickAbilityStarter(const ClickAbilityStarter&) = delete;
    ClickAbilityStarter& operator=(const ClickAbilityStarter&) = delete;

    // The second call only warns.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    // Throws ClickAbilityStarterException for an ability that belongs to no character.
    void Initialize(Platform::Character::Ability& ability) override;
    bool CanInputStartAbility(const Platform::Character::PlayerInput& input) override;

    bool IsInitialized() const { return _initialized; }
    // The error of the last start check.
    InputStartAbilityError LastError() const { return _lastError; }
    IInteractableWorldElement* HoveredElement() const;
    bool IsSubscribed() const { return _subscriptions.Count() > 0; }

private:
    void RecordPress();
    InputStartAbilityError GetStartError(const Platform::Character::PlayerInput& input);
    bool QueryButton(const Platform::Character::PlayerInput& input) const;
    bool IsDragging() const;
    bool IsAllowedOverInteractables();

    void OnEntitySpawn(const EntitySpawnEventArgs& args);
    void OnInteraction(const WorldElementInputInteractionEventArgs& args);
    void ReleaseSubscriptions();

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _owner;
    Platform::Engine::ObjectHandle<Platform::Character::PlayerInput> _ownerInput;
    std::shared_ptr<Game::Input::IInputManager> _inputManager;
    std::shared_ptr<Game::Input::KorvoInput> _korvoInput;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    Platform::Input::InputAction* _targetAction = nullptr;
    Platform::Bus::SubscriptionBag _subscriptions;
    Platform::Engine::EventConnection _equipConnection;

    IInteractableWorldElement* _hoveredElement = nullptr;
    // The hovered element's object: a pointer to an element whose object is gone is none.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _hoveredObject;
    bool _didInteractWithTowerBlocksThisFrame = false;
    int _lastEquipItemFrame = -1;
    Platform::Engine::Vector2 _pressStartPosition;
    bool _wasOverUI = false;
    bool _initialized = false;
    InputStartAbilityError _lastError = InputStartAbilityError::None;
};

}  // namespace Game::World
