/*
 * Decides, each time it is asked, whether the pointer's input may start the ability. Construct
 * fetches the services and subscribes to the bus, and Initialize ties the starter to the character
 * that owns the ability. The event handlers start nothing themselves: they record what is hovered,
 * when an item was equipped and whether the tower's blocks took input, and CanInputStartAbility
 * weighs that state later. Construct must have run before a start can be allowed, and Initialize
 * before the owner's spawn event, which is ignored while no owner is known.
 */
#include "game/world/Interactions/ClickAbilityStarter.h"

#include <cmath>
#include <string>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Log/Debug.h"
#include "base/collections/ArgumentException.h"
#include "base/utils/CompositeFormat.h"

namespace Game::World {

using Platform::Character::ButtonAction;

namespace {

// A pointer that moved farther than this along x or y since the press drags the camera
// rather than clicks: a hand's tremor on a press stays within it.
constexpr float DragThresholdPixels = 10.0f;

}  // namespace

const char* ToString(InputStartAbilityError error) {
    switch (error) {
        case InputStartAbilityError::None:
            return "None";
        case InputStartAbilityError::NotRoaming:
            return "NotRoaming";
        case InputStartAbilityError::NoInput:
            return "NoInput";
        case InputStartAbilityError::PointerOverUI:
            return "PointerOverUI";
        case InputStartAbilityError::PointerOverInteractable:
            return "PointerOverInteractable";
        case InputStartAbilityError::ItemBeingEquipped:
            return "ItemBeingEquipped";
        case InputStartAbilityError::Dragging:
            return "Dragging";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the enum.
    return "Unknown";
}

// The bus handlers and the equip callback capture this, so they must be cut off before the members
// they write to are gone.
ClickAbilityStarter::~ClickAbilityStarter() { ReleaseSubscriptions(); }

void ClickAbilityStarter::Construct(Platform::Di::IObjectResolver& resolver) {
    // Going on would subscribe every handler a second time.
    if (_initialized) {
        Platform::Log::Debug::LogWarning("ClickAbilityStarter has already been initialized.");
        return;
    }
    _inputManager = resolver.Resolve<Game::Input::IInputManager>();
    _korvoInput = resolver.Resolve<Game::Input::KorvoInput>();
    _settings = resolver.Resolve<Game::Startup::IGameSettings>();
    // A raw pointer to an action reached through _korvoInput, which is kept as a member so that
    // the input object lives as long as this starter.
    _targetAction = &_korvoInput->RoamingModeInput().Fire1();
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<WorldElementInputInteractionEventArgs>>()->Subscribe(
        [this](const WorldElementInputInteractionEventArgs& args) { OnInteraction(args); }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Game::Input::BlockInputEventArgs>>()->Subscribe(
        [this](const Game::Input::BlockInputEventArgs&) { _didInteractWithTowerBlocksThisFrame = true; }));
    // Set last: if a Resolve or Subscribe above throws, CanInputStartAbility keeps refusing.
    _initialized = true;
}

void ClickAbilityStarter::Initialize(Platform::Character::Ability& ability) {
    AbilityStarter::Initialize(ability);
    if (!ability.HasLocomotion()) {
        throw ClickAbilityStarterException(
            "ClickAbilityStarter only works when its ability belongs to a character's scene object.");
    }
    Platform::Engine::GameObject& owner = ability.GetLocomotion().GetGameObject();
    _owner = &owner;
    // May find nothing; QueryButton then uses the input passed to it.
    _ownerInput = owner.GetComponent<Platform::Character::PlayerInput>();
}

// The press is recorded before the checks because they read what it resets: the drag's starting
// point and the interface latch. Before Construct this returns false and leaves LastError as it
// was.
bool ClickAbilityStarter::CanInputStartAbility(const Platform::Character::PlayerInput& input) {
    if (!_initialized) return false;
    RecordPress();
    _lastError = GetStartError(input);
    return _lastError == InputStartAbilityError::None;
}

IInteractableWorldElement* ClickAbilityStarter::HoveredElement() const {
    return _hoveredObject.Get() ? _hoveredElement : nullptr;
}

void ClickAbilityStarter::RecordPress() {
    if (!_targetAction || !_targetAction->WasPressedThisFrame()) return;
    Platform::Engine::Vector2 position;
    _inputManager->TryGetPointerPosition(position);
    _pressStartPosition = position;
    // A new press lifts the latch; if the pointer is over the interface now, GetStartError sets it
    // again within the same call.
    _wasOverUI = false;
}

// First match wins.
InputStartAbilityError ClickAbilityStarter::GetStartError(const Platform::Character::PlayerInput& input) {
    if (_settings->GameViewMode() != Game::Startup::GameViewMode::Roaming) return InputStartAbilityError::NotRoaming;
    // A press that began over the interface stays refused until the next press.
    if ((!_inputManager->IsMobileInputEnabled() && _inputManager->IsUIElementHovered(-1)) || _wasOverUI) {
        // Any check that finds the pointer over the interface sets this, even with no button down.
        // A press that begins in the world, is seen over a panel and is released back in the world
        // is therefore refused too.
        _wasOverUI = true;
        return InputStartAbilityError::PointerOverUI;
    }
    // An equip in frame 120 refuses a click in frame 120 but not in 121. The initial -1 matches no
    // frame.
    if (_lastEquipItemFrame == Platform::Engine::Time::FrameCount()) return InputStartAbilityError::ItemBeingEquipped;
    if (!QueryButton(input)) return InputStartAbilityError::NoInput;
    if (!allowDrag && IsDragging()) return InputStartAbilityError::Dragging;
    // Kept last because it can use up the tower-block flag: a check that already ended in NoInput
    // leaves the flag set for the frame in which the button query succeeds.
    if (!IsAllowedOverInteractables()) return InputStartAbilityError::PointerOverInteractable;
    return InputStartAbilityError::None;
}

// By default desktop input asks for the button's release, when the pointer's whole path since the
// press can be judged as click or drag, while mobile input asks for the button being held.
bool ClickAbilityStarter::QueryButton(const Platform::Character::PlayerInput& input) const {
    const ButtonAction behaviour = _inputManager->IsMobileInputEnabled() ? mobileBehaviour : desktopBehaviour;
    // The owner's own input component wins over the argument, which serves only when the owner has
    // none or it is gone.
    const Platform::Character::PlayerInput* ownerInput = _ownerInput.Get();
    const Platform::Character::PlayerInput& queried = ownerInput ? *ownerInput : input;
    const std::string name = _targetAction ? _targetAction->Name() : std::string();
    switch (behaviour) {
        case ButtonAction::GetButton:
            return queried.GetButton(name);
        case ButtonAction::GetButtonDown:
            return queried.GetButtonDown(name);
        case ButtonAction::GetButtonUp:
            return queried.GetButtonUp(name);
    }
    throw std::logic_error(
        Base::Utils::CompositeFormat::Format("Unknown {0}: {1}", "ButtonAction", static_cast<int>(behaviour)));
}

bool ClickAbilityStarter::IsDragging() const {
    if (_inputManager->IsMobileInputEnabled()) return false;
    Platform::Engine::Vector2 position;
    // Without a pointer position no drag can be shown, so the click is let through.
    if (!_inputManager->TryGetPointerPosition(position)) return false;
    // Each axis is compared alone and exactly 10 pixels still counts as a click. From (100, 100),
    // a release at (110, 110) is a click though the diagonal is about 14 pixels; one at (111, 100)
    // is a drag.
    return std::fabs(position.x - _pressStartPosition.x) > DragThresholdPixels ||
           std::fabs(position.y - _pressStartPosition.y) > DragThresholdPixels;
}

bool ClickAbilityStarter::IsAllowedOverInteractables() {
    // This also skips the tower-block test below and leaves its flag untouched.
    if (allowOnInteractables) return true;
    IInteractableWorldElement* hovered = HoveredElement();
    if (hovered && hovered->PreventClickAbilitiesWhenClicked()) return false;
    // A click on the tower's blocks is theirs, once.
    if (_didInteractWithTowerBlocksThisFrame) {
        _didInteractWithTowerBlocksThisFrame = false;
        return false;
    }
    return true;
}

void ClickAbilityStarter::OnEntitySpawn(const EntitySpawnEventArgs& args) {
    // Other characters' events, and those that come before Initialize has set the owner, are
    // ignored.
    if (!EntitySpawnEventArgsExtensions::IsPlayer(args) || !_owner || args.SceneObject() != _owner.Get()) return;
    switch (args.SpawnEventType()) {
        case EntitySpawnEventType::Spawned:
            if (auto* inventory = _owner.Get()->GetComponent<Platform::Character::Inventory>()) {
                // Only notes the frame; GetStartError compares it with the current one. An owner
                // without an inventory never triggers ItemBeingEquipped.
                _equipConnection = inventory->OnEquipItem([this](Platform::Character::CharacterItem&, int) {
                    _lastEquipItemFrame = Platform::Engine::Time::FrameCount();
                });
            }
            return;
        case EntitySpawnEventType::DeSpawned:
            // The owner is leaving: nothing this starter hears matters any more, and no
            // finaliser would ever release the subscriptions.
            ReleaseSubscriptions();
            return;
    }
    // Reached only by a value that is neither of the two cases above.
    throw Base::Collections::ArgumentOutOfRangeException(
        "SpawnEventType",
        Base::Utils::CompositeFormat::Format("{0} is not a valid {1}", static_cast<int>(args.SpawnEventType()),
                                             "EntitySpawnEventType"));
}

void ClickAbilityStarter::OnInteraction(const WorldElementInputInteractionEventArgs& args) {
    switch (args.InteractionType()) {
        case WorldElementInputInteractionType::PointerEnter:
            _hoveredElement = &args.WorldElement();
            // Stored along with the element so that HoveredElement can tell when the object has
            // been destroyed, which the raw pointer cannot show.
            _hoveredObject = args.WorldElement().SceneObject();
            return;
        case WorldElementInputInteractionType::PointerExit:
            // Enter and exit may overlap: if B's enter arrives before A's exit, the late exit of A
            // must not clear B.
            if (_hoveredElement == &args.WorldElement()) {
                _hoveredElement = nullptr;
                _hoveredObject.Reset();
            }
            return;
        default:
            return;
    }
}

// Runs at the owner's despawn and again from the destructor, so both steps have to tolerate a
// repeat. The equip connection belongs to the inventory and is not in the bag, hence its own call.
void ClickAbilityStarter::ReleaseSubscriptions() {
    _equipConnection.Disconnect();
    _subscriptions.Dispose();
}

}  // namespace Game::World
