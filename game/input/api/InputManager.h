#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Input/InputDevice.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UIInputModule.h"
#include "game/input/api/IInputManager.h"
#include "game/input/api/IInputPauser.h"
#include "game/input/api/InputActionAdapter.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/KorvoInput.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Input {

// The one input service of the game. It owns KorvoInput with every map enabled for its
// whole life; switches the player-input component's current map by game state and view
// mode (the idle map outside GameReady, the view mode's map from then on) and sets the
// view mode the game starts in; keeps the set of pausers that pause game input and
// announces InputPauseEventArgs after every pauser change; works out the mobile input
// state; and answers whether the pointer is over UI, where it is, and whether a field
// has the focus. Pausing disables no action: consumers ask IsInputPaused or follow the
// message. Made by the container with the resolver; main thread only.
class InputManager final : public IInputManager, public Platform::Di::IDisposable {
public:
    explicit InputManager(Platform::Di::IObjectResolver& resolver);
    ~InputManager() override;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Drops the subscriptions and ends a game-ready step still waiting on the settings.
    // Idempotent; the action maps stay until the manager is destroyed.
    void Dispose() override;

    // The action of KorvoInput's map, as an IInputAction that lives as long as the manager.
    IInputAction* FindAction(std::string_view mapName, std::string_view actionName) override;

    Game::Input::KorvoInput& KorvoInput() { return *_korvoInput; }
    // Some active pauser still wants input paused.
    bool IsInputPaused() const override;
    Game::Input::MobileInputState MobileInputState() const override { return _mobileInputState; }
    // The current UI event system has a selected object (a text field being edited).
    bool IsUIElementFocused() const override;
    // Whether the UI input module's last hit for that pointer lies on a UI layer; -1 is
    // the current pointer: the pointer device, else the primary touch, else the mouse.
    bool IsUIElementHovered(int pointerOrTouchId) override;
    // The pointer device's screen position; false and (0, 0) without a pointer device.
    bool TryGetPointerPosition(Platform::Engine::Vector2& position) override;
    // Whether a UI element on the UI layers lies under the screen position. The first
    // call only prepares the hit test and answers true without testing.
    bool HasUIElementAt(Platform::Engine::Vector2 position) override;

private:
    struct ActivePauser {
        IInputPauser* Pauser;
        // Set when the pauser is an engine object: a destroyed one no longer counts.
        Platform::Engine::ObjectHandle<Platform::Engine::Object> Object;
        bool IsEngineObject;
        bool IsAlive() const { return !IsEngineObject || Object.Get() != nullptr; }
    };
    using GameStateMessage = std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>;
    using SettingMessage = std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs>;

    void OnInputPauserChanged(const InputPauserChangedEventArgs& args);
    Platform::Async::Task<void> OnGameStateChangedAsync(GameStateMessage message,
                                                        Platform::Async::CancellationToken cancellation);
    void OnGameSettingChanged(const Game::Startup::GameSettingChangedEventArgs& args);
    void RecomputeMobileInputState();
    void SwitchToIdleMap();
    void SwitchToViewModeMap(Game::Startup::GameViewMode mode);
    void SwitchActionMap(const std::string& mapName);
    void PrunePausers();

    // The cached pointer device while it is still in the input system; one that was
    // removed is looked up again.
    Platform::Input::InputDevice* PointerDevice();
    Platform::Input::InputDevice* FindPointerDevice() const;
    // The cached UI input module while it is alive and enabled, else the current event
    // system's (then cached); null when there is none.
    Platform::Ui::UIInputModule* FindUIInputModule();
    int CurrentPointerId();
    bool IsOnUILayer(const Platform::Ui::RaycastResult& result) const;

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStateSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>> _settingSubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<InputPauserChangedEventArgs>> _pauserSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<InputPauseEventArgs>> _pausePublisher;
    std::shared_ptr<Platform::Bus::IPublisher<MobileInputStateChangedEventArgs>> _mobileInputPublisher;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<const InputConfig> _config;
    Platform::Engine::ObjectHandle<Platform::Input::PlayerInput> _playerInput;

    std::unique_ptr<Game::Input::KorvoInput> _korvoInput;
    std::map<const Platform::Input::InputAction*, std::unique_ptr<InputActionAdapter>> _actionAdapters;
    Game::Input::MobileInputState _mobileInputState = Game::Input::MobileInputState::None;
    Platform::Bus::SubscriptionBag _subscriptions;
    // Cancelled when the manager goes, so a game-ready step that waits on the settings
    // ends instead of resuming into a freed manager.
    Platform::Async::CancellationTokenSource _lifetime;

    Platform::Input::InputDevice* _pointerDevice = nullptr;
    int _pointerDeviceId = 0;
    const void* _pointerDeviceSystem = nullptr;
    // Once a pointer device was found, a lost one is looked for again.
    bool _hadPointerDevice = false;
    Platform::Engine::ObjectHandle<Platform::Ui::UIInputModule> _uiInputModule;

    std::vector<ActivePauser> _pausers;

    bool _hitTestPrepared = false;
    std::unique_ptr<Platform::Ui::PointerEventData> _hitTestEventData;
    std::vector<Platform::Ui::RaycastResult> _raycastResults;
};

}  // namespace Game::Input
