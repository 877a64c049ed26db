/*
 * Turns game-state, setting and pauser messages into the current action map, the paused state and
 * the mobile input state, and answers questions about the pointer and the UI under it. A game
 * state other than ready selects the idle map, while a ready game sets its default view mode,
 * whose setting change then switches the map. Pauser messages update the list behind the paused
 * state, which the mobile state is worked out from. Pointer queries go through a cached device and
 * UI module that are checked again at each use, since either can disappear while the manager
 * lives.
 */
#include "game/input/api/InputManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/EventSystem.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/input/api/InputUtils.h"

namespace Game::Input {

namespace {

using Game::Startup::GameSetting;
using Game::Startup::GameState;
using Game::Startup::GameViewMode;
using Platform::Engine::RuntimePlatform;

bool IsMobilePlatform() {
    // Outside play the answer is no on every platform, which leaves the on-screen controls to
    // their setting alone.
    if (!Platform::Engine::Application::IsPlaying()) return false;
    const RuntimePlatform platform = Platform::Engine::Application::GetPlatform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

// A window feeds the input system its keyboard and mouse; a run without one (the server,
// a headless player) has no device at all, so the pointer is missing by design there.
bool HasInputDevices() {
    // A missing input system counts as having no devices, not as an error.
    const Platform::Input::InputSystem* system = Platform::Input::InputSystem::TryCurrent();
    return system && !system->Devices().empty();
}

// Serves the log text; a mode other than Roaming reads as Tower.
const char* ViewModeName(GameViewMode mode) { return mode == GameViewMode::Roaming ? "Roaming" : "Tower"; }

}  // namespace

InputManager::InputManager(Platform::Di::IObjectResolver& resolver)
    : _gameStateSubscriber(
          resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()),
      _settingSubscriber(
          resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()),
      _pauserSubscriber(resolver.Resolve<Platform::Bus::ISubscriber<InputPauserChangedEventArgs>>()),
      _pausePublisher(resolver.Resolve<Platform::Bus::IPublisher<InputPauseEventArgs>>()),
      _mobileInputPublisher(resolver.Resolve<Platform::Bus::IPublisher<MobileInputStateChangedEventArgs>>()),
      _settings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _config(resolver.Resolve<InputConfig>()) {
    // The scene's component; without one the maps cannot switch, which each switch logs.
    try {
        // Just the raw pointer is taken from the resolver's result, so the manager does not own
        // the component. Later uses go through Get and must cope with null.
        _playerInput = resolver.TryResolve<Platform::Input::PlayerInput>().get();
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
    if (!_playerInput) Platform::Log::Debug::LogError("InputManager: the scene has no player-input component");

    _korvoInput = std::make_unique<Game::Input::KorvoInput>();
    _korvoInput->Enable();

    _pointerDevice = FindPointerDevice();
    if (_pointerDevice) {
        // Remembered for good: PointerDevice searches for a replacement only if a device was found
        // here.
        _hadPointerDevice = true;
        // The id and the system are noted so that a later check can tell whether the device still
        // exists without touching the device itself.
        _pointerDeviceId = _pointerDevice->DeviceId();
        _pointerDeviceSystem = _pointerDevice->System();
    } else if (!Base::Utils::RuntimeBuildUtils::IsServerBuild() && HasInputDevices()) {
        const char* platform = Platform::Engine::Application::IsPlaying()
                                   ? Platform::Engine::ToString(Platform::Engine::Application::GetPlatform())
                                   : "none";
        Platform::Log::Debug::LogError(fmt::format("Pointer device not found for platform: {}", platform));
    }

    // The subscriptions come last because the handlers use the members set up above. They capture
    // this, so they must be dropped before the manager goes.
    _subscriptions.Add(_gameStateSubscriber->Subscribe(
        [this](GameStateMessage message, Platform::Async::CancellationToken cancellation) {
            return OnGameStateChangedAsync(std::move(message), std::move(cancellation));
        }));
    _subscriptions.Add(
        _settingSubscriber->Subscribe([this](SettingMessage message, Platform::Async::CancellationToken) {
            // The work is finished before the completed task is returned, so a publisher that
            // awaits its handlers goes on with the map already switched.
            OnGameSettingChanged(*message);
            return Platform::Async::CompletedTask();
        }));
    _subscriptions.Add(
        _pauserSubscriber->Subscribe([this](const InputPauserChangedEventArgs& args) { OnInputPauserChanged(args); }));
}

InputManager::~InputManager() { Dispose(); }

void InputManager::Dispose() {
    // Cancelling tells a game-state handler that is still waiting not to touch the manager when it
    // resumes; dropping the subscriptions then stops new messages from coming in.
    _lifetime.Cancel();
    _subscriptions.Dispose();
}

IInputAction* InputManager::FindAction(std::string_view mapName, std::string_view actionName) {
    Platform::Input::InputActionMap* map = _korvoInput->Asset().FindActionMap(mapName);
    Platform::Input::InputAction* action = map ? map->FindAction(actionName) : nullptr;
    // Returning before the map is indexed keeps unknown names from leaving empty entries behind.
    if (!action) return nullptr;
    // Indexing inserts an empty slot on the first request, and the reference lets the next line
    // fill it in place. Later requests for the same action get the same adapter, so a handler id
    // obtained through one lookup can be removed through another.
    std::unique_ptr<InputActionAdapter>& adapter = _actionAdapters[action];
    if (!adapter) adapter = std::make_unique<InputActionAdapter>(*action);
    return adapter.get();
}

bool InputManager::IsInputPaused() const {
    // Dead entries are skipped here, so a destroyed pauser stops counting at once and not just at
    // the next prune.
    return std::any_of(_pausers.begin(), _pausers.end(), [](const ActivePauser& entry) { return entry.IsAlive(); });
}

void InputManager::PrunePausers() {
    std::erase_if(_pausers, [](const ActivePauser& entry) { return !entry.IsAlive(); });
}

// Inputs: one pauser's changed wish. State: the set of pausers that want input paused,
// by identity, without duplicates (destroyed engine objects leave it here). Outputs: the
// mobile input state worked out again and published, then InputPauseEventArgs, both
// every time, whether the paused state changed or not.
void InputManager::OnInputPauserChanged(const InputPauserChangedEventArgs& args) {
    IInputPauser* pauser = args.Pauser();
    if (!pauser) return;
    // Must come before the search. Entries are matched by address, and a new pauser may sit at the
    // address of a destroyed one; erasing afterwards would also invalidate the iterator.
    PrunePausers();
    const auto found = std::find_if(_pausers.begin(), _pausers.end(),
                                    [pauser](const ActivePauser& entry) { return entry.Pauser == pauser; });
    if (pauser->ShouldPauseInput()) {
        if (found == _pausers.end()) {
            // The cast gives null for a pauser that is not an engine object. The last field
            // records which case it was, because a null object alone could also mean one destroyed
            // since.
            auto* object = dynamic_cast<Platform::Engine::Object*>(pauser);
            _pausers.push_back({pauser, object, object != nullptr});
        }
    } else if (found != _pausers.end()) {
        _pausers.erase(found);
    }
    // Needs the updated list, as it reads IsInputPaused. Running it before the publish below means
    // that a pause listener asking for the mobile state gets the new one.
    RecomputeMobileInputState();
    _pausePublisher->Publish(InputPauseEventArgs(IsInputPaused()));
}

Platform::Async::Task<void> InputManager::OnGameStateChangedAsync(GameStateMessage message,
                                                                  Platform::Async::CancellationToken cancellation) {
    if (message->GameState() != GameState::GameReady) {
        SwitchToIdleMap();
        RecomputeMobileInputState();
        co_return;
    }
    const GameViewMode mode =
        _settings->TestingMode() ? _config->ExperimentalDefaultViewMode : _config->ProductionDefaultViewMode;
    // Kept in this frame: a copy of the manager's token tells, after the wait, whether
    // the manager is still there to touch.
    const Platform::Async::CancellationToken life = _lifetime.Token();
    // Either the publisher's token or the manager's disposal cancels the change. The source is a
    // local of the coroutine, so it lives on across the wait.
    Platform::Async::CancellationTokenSource linked =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({cancellation, life});
    Platform::Async::Task<bool> setting = _settings->SetGameViewModeAsync(mode, linked.Token());
    const bool changed = co_await setting;
    // The manager may have been destroyed during the wait, so no member may be read before this
    // check; the token is a local copy and stays valid.
    if (life.IsCancellationRequested()) co_return;
    // A change went through the setting handler, which switched the map already.
    if (!changed) SwitchToViewModeMap(_settings->GameViewMode());
}

void InputManager::OnGameSettingChanged(const Game::Startup::GameSettingChangedEventArgs& args) {
    switch (args.ChangedSetting()) {
        case GameSetting::EnableOnScreenControlsForNonMobile:
            RecomputeMobileInputState();
            break;
        case GameSetting::GameViewMode:
            InputUtils::ClearSelection();
            // The mode is read back from the settings, so the map follows the value in force now.
            SwitchToViewModeMap(_settings->GameViewMode());
            RecomputeMobileInputState();
            break;
        default:
            break;
    }
}

void InputManager::RecomputeMobileInputState() {
    using State = Game::Input::MobileInputState;
    // Worked cases: a desktop with the setting off gives None (0); a phone in Roaming gives
    // Enabled | Visible (3); the same phone while paused, or in Tower, gives Enabled (1). Pausing
    // therefore hides the controls without turning mobile input off.
    State state = State::None;
    if (IsMobilePlatform() || _settings->EnableOnScreenControlsForNonMobile()) {
        if (IsInputPaused()) {
            state = State::Enabled;
        } else {
            state =
                _settings->GameViewMode() == GameViewMode::Roaming ? State::Enabled | State::Visible : State::Enabled;
        }
    }
    // Stored before publishing, so a handler that asks the manager gets the same state as the
    // message carries.
    _mobileInputState = state;
    _mobileInputPublisher->Publish(MobileInputStateChangedEventArgs(state));
}

void InputManager::SwitchToIdleMap() {
    if (_config->IdleActionMap.empty()) {
        Platform::Log::Debug::LogError("InputManager: no idle action map is configured; the current map stays");
        return;
    }
    SwitchActionMap(_config->IdleActionMap);
}

void InputManager::SwitchToViewModeMap(GameViewMode mode) {
    const std::string* mapName = _config->FindActionMapName(mode);
    // A mode without an entry and an entry with an empty name are treated alike.
    if (!mapName || mapName->empty()) {
        Platform::Log::Debug::LogError(
            fmt::format("InputManager: no action map is configured for the view mode {}; the current map stays",
                        ViewModeName(mode)));
        return;
    }
    SwitchActionMap(*mapName);
}

void InputManager::SwitchActionMap(const std::string& mapName) {
    // Fetched anew for each switch, because the component belongs to the scene and can go before
    // the manager does.
    Platform::Input::PlayerInput* playerInput = _playerInput.Get();
    if (!playerInput) {
        Platform::Log::Debug::LogError(
            fmt::format("InputManager: no player-input component to make '{}' its current action map", mapName));
        return;
    }
    const auto& actions = playerInput->Actions();
    // The name is looked up in the player input's own actions, whereas FindAction searches the
    // manager's KorvoInput asset.
    if (!actions || !actions->FindActionMap(mapName)) {
        Platform::Log::Debug::LogError(
            fmt::format("InputManager: the player input has no action map '{}'; the current map stays", mapName));
        return;
    }
    playerInput->SwitchCurrentActionMap(mapName);
}

bool InputManager::IsUIElementFocused() const {
    const Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent();
    return eventSystem && eventSystem->GetCurrentSelectedGameObject() != nullptr;
}

bool InputManager::IsUIElementHovered(int pointerOrTouchId) {
    Platform::Ui::UIInputModule* module = FindUIInputModule();
    if (!module) return false;
    // The value -1 is swapped for a real id first. If no pointer is found it stays -1, and the
    // module is asked about an id that no pointer has.
    const int pointerId = pointerOrTouchId == -1 ? CurrentPointerId() : pointerOrTouchId;
    // Reads the module's last stored result and casts no new ray, unlike HasUIElementAt, which
    // tests a position at the time of the call.
    return IsOnUILayer(module->GetLastRaycastResult(pointerId));
}

bool InputManager::TryGetPointerPosition(Platform::Engine::Vector2& position) {
    // A dynamic_cast of null yields null, so a missing device and one that is not a pointer both
    // end in the failure path.
    if (auto* pointer = dynamic_cast<Platform::Input::Pointer*>(PointerDevice())) {
        position = pointer->Position().ReadValue().AsVector2();
        return true;
    }
    position = Platform::Engine::Vector2();
    return false;
}

bool InputManager::HasUIElementAt(Platform::Engine::Vector2 position) {
    Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent();
    if (!_hitTestPrepared) {
        _hitTestPrepared = true;
        if (eventSystem) _hitTestEventData = std::make_unique<Platform::Ui::PointerEventData>(eventSystem);
        return true;
    }
    if (!eventSystem) return false;
    // The record belongs to one event system: a new current one gets a new record.
    if (!_hitTestEventData || _hitTestEventData->GetEventSystem() != eventSystem) {
        _hitTestEventData = std::make_unique<Platform::Ui::PointerEventData>(eventSystem);
    }
    // The record is reused between calls, so the position has to be overwritten before each
    // raycast.
    _hitTestEventData->position = position;
    eventSystem->RaycastAll(*_hitTestEventData, _raycastResults);
    // Looks at all the results and not just the first, so a UI element counts even when an object
    // on another layer is listed ahead of it.
    const bool hit = std::any_of(_raycastResults.begin(), _raycastResults.end(),
                                 [this](const Platform::Ui::RaycastResult& result) { return IsOnUILayer(result); });
    _raycastResults.clear();
    return hit;
}

bool InputManager::IsOnUILayer(const Platform::Ui::RaycastResult& result) const {
    const Platform::Engine::GameObject* object = result.GetGameObject();
    // Bit n of the mask stands for layer n: with UIInputLayers at 32, an object on layer 5 counts
    // as UI and one on layer 4 does not. At the default of 0 nothing does.
    return object && _config->UIInputLayerMask().Contains(object->GetLayer());
}

Platform::Input::InputDevice* InputManager::FindPointerDevice() const {
    const Platform::Input::PlayerInput* playerInput = _playerInput.Get();
    return playerInput ? playerInput->FindFirstPairedDevice<Platform::Input::Pointer>() : nullptr;
}

Platform::Input::InputDevice* InputManager::PointerDevice() {
    if (_pointerDevice) {
        const Platform::Input::InputSystem* system = Platform::Input::InputSystem::TryCurrent();
        // The cached pointer may be stale, so it is only compared and not dereferenced. The system
        // must be the same one as well, since another system could use the same id for a different
        // device.
        const bool present =
            system && system == _pointerDeviceSystem && system->GetDevice(_pointerDeviceId) == _pointerDevice;
        if (present) return _pointerDevice;
        _pointerDevice = nullptr;
    }
    // A manager that found no pointer device at construction does not search again and keeps
    // answering null.
    if (!_hadPointerDevice) return nullptr;
    _pointerDevice = FindPointerDevice();
    if (_pointerDevice) {
        _pointerDeviceId = _pointerDevice->DeviceId();
        _pointerDeviceSystem = _pointerDevice->System();
    }
    return _pointerDevice;
}

Platform::Ui::UIInputModule* InputManager::FindUIInputModule() {
    // The cached module is used only while it still exists and is active; otherwise the event
    // system's current module takes its place, and with no event system the result is null.
    if (Platform::Ui::UIInputModule* cached = _uiInputModule.Get(); cached && cached->IsActive()) return cached;
    _uiInputModule.Reset();
    Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent();
    Platform::Ui::UIInputModule* module = eventSystem ? eventSystem->GetCurrentInputModule() : nullptr;
    if (module) _uiInputModule = module;
    return module;
}

// The fallbacks of the current pointer: the pointer device; without one, the primary
// touch of the current touchscreen; without a touchscreen (or a touch id), the current
// mouse. -1 when there is none of them: no pointer has that id.
int InputManager::CurrentPointerId() {
    // A device whose id is -1 is passed over like a missing one, because callers read -1 as no
    // pointer.
    if (const Platform::Input::InputDevice* pointer = PointerDevice(); pointer && pointer->DeviceId() != -1) {
        return pointer->DeviceId();
    }
    const Platform::Input::InputSystem* system = Platform::Input::InputSystem::TryCurrent();
    if (!system) return -1;
    if (const auto* touchscreen = system->GetDevice<Platform::Input::Touchscreen>()) {
        const int touchId = static_cast<int>(touchscreen->PrimaryTouch()["touchId"].ReadValue().AsFloat());
        if (touchId != -1) return touchId;
    }
    // Also reached when there is a touchscreen but its primary touch has the id -1.
    if (const auto* mouse = system->GetDevice<Platform::Input::Mouse>()) return mouse->DeviceId();
    return -1;
}

}  // namespace Game::Input
