/*
 * Assembles a small running program in which tests can drive input and UI by hand. The constructor
 * works in a fixed order: devices, scene, canvas and event system, then the container, whose
 * registrations draw on that scene, and finally the recorders. Tests publish messages through the
 * container, step the engine so that asynchronous work can finish, and read the results from
 * `messages` or CurrentMap. The member order matters as well, since the engine is built from the
 * stored options and the destructor relies on the scene outliving the container.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/input/api/IInputManager.h"
#include "game/input/api/InputConfig.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/InputManager.h"
#include "game/input/api/KorvoInput.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/UIElementEventArgs.h"

namespace Game::UI::Testing {

// The layer the UI uses for its objects; the configuration below counts it as UI.
inline constexpr int UILayer = 5;

// The shipped maps: the idle one outside the game, one per view mode.
inline Game::Input::InputConfig TestInputConfig() {
    Game::Input::InputConfig config;
    config.IdleActionMap = "LoadingScreenInput";
    config.GameViewModeInputActionMapNames = {{Game::Startup::GameViewMode::Tower, "TowerModeInput"},
                                              {Game::Startup::GameViewMode::Roaming, "RoamingModeInput"}};
    // The field is a bit mask, not a layer number: layer 5 becomes 1 << 5 = 32.
    config.UIInputLayers = 1u << UILayer;
    return config;
}

// The defaults describe a desktop player with mouse and player input. A suite changes the fields
// it cares about before constructing the program, because they are read during construction.
struct ProgramOptions {
    Platform::Engine::RuntimePlatform Platform = Platform::Engine::RuntimePlatform::LinuxPlayer;
    bool BatchMode = false;
    bool TestingMode = false;
    bool EnableOnScreenControlsForNonMobile = false;
    // A mouse (the pointer device) and a keyboard exist before the manager is made.
    bool WithMouse = true;
    // When false, `playerInput` stays null and CurrentMap returns an empty string.
    bool WithPlayerInput = true;
    Game::Input::InputConfig Input = TestInputConfig();
    // More rows of the root container (brokers, services, fakes) for one suite.
    std::function<void(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&)> Register;
};

// One run of the program as far as input and the window kit need it: an engine on a
// stepped clock, an input system updated by hand, a tween manager, a scene with the
// player-input component (its own copy of the embedded asset), an 800 x 600 overlay
// canvas on the UI layer and an event system, and a root container with the brokers,
// the settings hub, the input configuration and the input manager (made when first
// resolved). The manager's messages are logged as text in `messages`.
class PresentationProgram {
public:
    // `_options` is initialised before `engine` because it is declared first; the call to
    // EngineOptions() reads it, so the two declarations must keep this order.
    explicit PresentationProgram(ProgramOptions options = {}) : _options(std::move(options)), engine(EngineOptions()) {
        // `mouse` stays null without this option, whereas the keyboard is added in every case.
        if (_options.WithMouse) mouse = &input.AddDevice<Platform::Input::Mouse>();
        keyboard = &input.AddDevice<Platform::Input::Keyboard>();

        // The scene has to be registered under its name before it can be loaded. The builder is
        // empty because the objects are created by hand below.
        engine.Get().Scenes().RegisterScene("Presentation", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Presentation");
        // Set before the canvas is made, so the canvas starts out with the test's screen size.
        Platform::Ui::UIRuntime::Current().SetScreenSize({800.0f, 600.0f});
        if (_options.WithPlayerInput) {
            playerInput = scene->CreateGameObject("PlayerInput").AddComponent<Platform::Input::PlayerInput>();
            playerInput->SetActions(Game::Input::KorvoInput::CreateAsset());
        }
        canvasRect = &Platform::Ui::UIObjects::Create(*scene, "Canvas");
        // Puts the canvas on the layer that TestInputConfig marks as UI. A suite with its own mask
        // must include this layer if the canvas is to count as UI.
        canvasRect->GetGameObject().SetLayer(UILayer);
        canvas = canvasRect->GetGameObject().AddComponent<Platform::Ui::Canvas>();
        canvasRect->GetGameObject().AddComponent<Platform::Ui::GraphicRaycaster>();
        Platform::Engine::GameObject& events = scene->CreateGameObject("EventSystem");
        eventSystem = events.AddComponent<Platform::Ui::EventSystem>();
        inputModule = events.AddComponent<Platform::Ui::UIInputModule>();

        Platform::Di::ContainerBuilder builder;
        // The returned options are shared by the brokers below and passed to the suite's Register
        // hook, so added brokers join the same bus.
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // Each message type needs its broker here before the container is built, since publishers
        // and subscribers are later resolved by message type.
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::InputPauseEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::UI::UIElementAnimateEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::UI::UIPopupVisibilityChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::MobileInputStateChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::InputPauserChangedEventArgs>(builder, bus);
        Game::Startup::GameSettingsInitialConfig settings;
        settings.TestingMode = _options.TestingMode;
        settings.EnableOnScreenControlsForNonMobile = _options.EnableOnScreenControlsForNonMobile;
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>(settings));
        builder.RegisterInstance(std::make_shared<Game::Input::InputConfig>(_options.Input));
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        // Registered both as the interface and as itself, so Manager() and code that asks for
        // IInputManager get the same singleton.
        builder.Register<Game::Input::InputManager>(Platform::Di::Lifetime::Singleton)
            .As<Game::Input::IInputManager>()
            .AsSelf();
        // Takes the component from the scene hierarchy instead of creating one, which is why the
        // scene is populated before the container is built.
        Platform::Di::RegisterComponentInHierarchy<Platform::Input::PlayerInput>(builder, true);
        // Runs last before Build, when the standard rows are already in the builder. An empty
        // function is skipped.
        if (_options.Register) _options.Register(builder, bus);
        container = builder.Build();
        // Subscribes before anything here resolves the input manager, so messages it sends while
        // being made can be recorded too.
        Record();
    }

    // Subscriptions are dropped first, so nothing sent during disposal is recorded. The container
    // is disposed in the body because members die after it: the services shut down while the
    // tweens, input system and engine are still alive.
    ~PresentationProgram() {
        _recorders.clear();
        container->Dispose();
        container.reset();
    }
    PresentationProgram(const PresentationProgram&) = delete;
    PresentationProgram& operator=(const PresentationProgram&) = delete;

    // The container keeps the singleton alive, so the reference is good until the program is
    // destroyed. The first call may be the one that creates the manager.
    Game::Input::InputManager& Manager() { return *container->Resolve<Game::Input::InputManager>(); }
    Game::Startup::IGameSettings& Settings() { return *container->Resolve<Game::Startup::IGameSettings>(); }

    template <class T>
    void Publish(const T& message) {
        container->Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    // Publishes and steps frames until every asynchronous handler has completed.
    void PublishGameState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message) {
        // The handlers may need frames to finish, so merely waiting on the task would not move
        // them forward; the engine has to be stepped until the publication completes.
        auto publisher =
            container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        Platform::Async::Task<void> publication = publisher->PublishAsync(std::move(message), {});
        engine.StepUntil([&publication] { return publication.IsCompleted(); }, 10);
        publication.GetResult();
    }
    // Drives a task that depends on engine frames to its end, then takes its result. Use it
    // instead of blocking on the task, as frames advance here only when stepped.
    void Run(Platform::Async::Task<void> task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 10);
        task.GetResult();
    }

    // Hands over the recorded messages and leaves the list empty for the next part of the test.
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }
    std::string CurrentMap() const {
        // Both a program without player input and one with no current map give an empty string.
        const auto* map = playerInput ? playerInput->CurrentActionMap() : nullptr;
        return map ? map->Name() : "";
    }

private:
    // Called from the constructor's initialiser list, before `engine` and the members after it
    // exist, so it may use nothing but `_options`.
    Platform::Engine::EngineOptions EngineOptions() const {
        Platform::Engine::EngineOptions engineOptions;
        engineOptions.Platform = _options.Platform;
        engineOptions.BatchMode = _options.BatchMode;
        return engineOptions;
    }
    void Record();

    ProgramOptions _options;
    std::vector<Platform::Bus::Subscription> _recorders;

public:
    Platform::Testing::SteppedEngine engine;
    Platform::Input::InputSystem input{[] {
        Platform::Input::InputSettings settings;
        // With per-frame updates off, stepping the engine does not process input. A test queues
        // its device changes and updates `input` itself, which fixes the moment they take effect.
        settings.UpdateEachFrame = false;
        return settings;
    }()};
    Platform::Tween::TweenManager tweens;
    // The raw pointers here do not own their objects: devices belong to `input`, and scene objects
    // to the engine's scene. They must not be deleted or used after the program is gone.
    Platform::Input::Mouse* mouse = nullptr;
    Platform::Input::Keyboard* keyboard = nullptr;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Input::PlayerInput* playerInput = nullptr;
    Platform::Ui::RectTransform* canvasRect = nullptr;
    Platform::Ui::Canvas* canvas = nullptr;
    Platform::Ui::EventSystem* eventSystem = nullptr;
    Platform::Ui::UIInputModule* inputModule = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    std::vector<std::string> messages;
};

// Defined outside the class in a header, so `inline` is needed to let several test sources include
// it.
inline void PresentationProgram::Record() {
    _recorders.push_back(container->Resolve<Platform::Bus::ISubscriber<Game::Input::InputPauseEventArgs>>()->Subscribe(
        [this](const Game::Input::InputPauseEventArgs& args) {
            messages.push_back(std::string("Pause ") + (args.Pause() ? "on" : "off"));
        }));
    _recorders.push_back(
        container->Resolve<Platform::Bus::ISubscriber<Game::Input::MobileInputStateChangedEventArgs>>()->Subscribe(
            [this](const Game::Input::MobileInputStateChangedEventArgs& args) {
                // The state is logged as its numeric value, so a state with value 1 reads "Mobile
                // 1"; reordering the enum would change the expected texts.
                messages.push_back("Mobile " + std::to_string(static_cast<int>(args.State())));
            }));
}

}  // namespace Game::UI::Testing
