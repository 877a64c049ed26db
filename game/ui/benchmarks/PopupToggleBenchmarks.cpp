#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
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
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/UIPopup.h"

namespace Game::UI {
namespace {

// The window kit as the game runs it: an engine on a stepped clock with a tween manager,
// an input system with a keyboard, the input manager listening to the popups, and an overlay canvas with 20 popups (a
// full-screen background and a view each). The measured popup is the first one.
class PopupProgram {
public:
    PopupProgram() : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Popups.scene", [](Platform::Engine::Scene&) {});
        Platform::Engine::Scene& scene = _engine.Scenes().LoadScene("Bench/Popups.scene");
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920, 1080});
        _tweens = std::make_unique<Platform::Tween::TweenManager>();
        _input = std::make_unique<Platform::Input::InputSystem>();
        _input->AddDevice<Platform::Input::Keyboard>();
        auto* playerInput = scene.CreateGameObject("PlayerInput").AddComponent<Platform::Input::PlayerInput>();
        playerInput->SetActions(Game::Input::KorvoInput::CreateAsset());

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::InputPauseEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<UIElementAnimateEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<UIPopupVisibilityChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::MobileInputStateChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Input::InputPauserChangedEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        builder.RegisterInstance(std::make_shared<Game::Input::InputConfig>());
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
        builder.Register<Game::Input::InputManager>(Platform::Di::Lifetime::Singleton).As<Game::Input::IInputManager>();
        Platform::Di::RegisterComponentInHierarchy<Platform::Input::PlayerInput>(builder, true);
        _container = builder.Build();
        _container->Resolve<Game::Input::IInputManager>();

        auto config = std::make_shared<PopupAnimationConfig>();
        TweenAnimationVector3Step open;
        open.TargetValue = {1.0f, 1.0f, 1.0f};
        open.Duration = 0.2f;
        config->PopupOpenAnimationSequence = {open, open};
        TweenAnimationVector3Step close;
        close.Duration = 0.2f;
        config->PopupCloseAnimationSequence = {close};
        config->OpenBackgroundColorAnimation.Duration = 0.2f;
        config->HiddenBackgroundColorAnimation.Duration = 0.2f;

        Platform::Ui::RectTransform& canvas = Platform::Ui::UIObjects::Create(scene, "Canvas");
        canvas.GetGameObject().AddComponent<Platform::Ui::Canvas>();
        canvas.GetGameObject().AddComponent<Platform::Ui::GraphicRaycaster>();
        for (int index = 0; index < 20; ++index) {
            Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("Popup", canvas);
            root.GetGameObject().SetActive(false);
            Platform::Ui::RectTransform& backdrop = Platform::Ui::UIObjects::Create("Background", root);
            Platform::Ui::UIObjects::Stretch(backdrop);
            auto* image = backdrop.GetGameObject().AddComponent<Platform::Ui::Image>();
            Platform::Ui::RectTransform& view = Platform::Ui::UIObjects::Create("View", root);
            view.GetGameObject().AddComponent<Platform::Ui::Image>();
            auto* popup = root.GetGameObject().AddComponent<UIPopup>();
            popup->animationConfig = config;
            popup->mainTransform = &root.GetTransform();
            popup->viewTransform = &view.GetTransform();
            popup->background = image;
            root.GetGameObject().SetActive(true);
            _container->InjectGameObject(root.GetGameObject());
            _popups.push_back(popup);
        }
        _engine.Step(0.02);
        _engine.Step(0.02);
    }
    ~PopupProgram() {
        _container->Dispose();
        _container.reset();
        _input.reset();
        _tweens.reset();
    }

    UIPopup& Popup() { return *_popups.front(); }
    // Lets the tween manager run what the toggles started and drop what they killed.
    void Frame() { _engine.Step(0.02); }

private:
    static Platform::Engine::EngineOptions Options(Platform::Engine::SteppedClock& clock) {
        Platform::Engine::EngineOptions options;
        options.Clock = &clock;
        options.BatchMode = true;  // no pointer device here, and none is expected on a server
        return options;
    }

    Platform::Engine::SteppedClock _clock;
    Platform::Engine::Engine _engine;
    std::unique_ptr<Platform::Tween::TweenManager> _tweens;
    std::unique_ptr<Platform::Input::InputSystem> _input;
    std::shared_ptr<Platform::Di::Container> _container;
    std::vector<UIPopup*> _popups;
};

// Every iteration shows or hides the popup; a frame runs every 64 toggles, outside the
// measure, so killed animations do not pile up in the tween manager.
void RunToggles(benchmark::State& state, UIElementVisibilityFlags flags, bool change) {
    PopupProgram program;
    UIPopup& popup = program.Popup();
    int count = 0;
    for (auto _ : state) {
        popup.Toggle(change ? !popup.IsVisible() : popup.IsVisible(), flags);
        if (++count % 64 == 0) {
            state.PauseTiming();
            program.Frame();
            state.ResumeTiming();
        }
    }
}

// A full show or hide: the window's sequence and the background's fade made, both
// messages published, the input manager's pauser set and mobile state worked out.
void BM_PopupToggleAnimated(benchmark::State& state) { RunToggles(state, UIElementVisibilityFlags::None, true); }
BENCHMARK(BM_PopupToggleAnimated)->Unit(benchmark::kMicrosecond);

// The same without animation: the final scale and colour set at once.
void BM_PopupToggleInstant(benchmark::State& state) { RunToggles(state, UIElementVisibilityFlags::DontAnimate, true); }
BENCHMARK(BM_PopupToggleInstant)->Unit(benchmark::kMicrosecond);

// The baseline: a toggle to the visibility the popup already has, which changes nothing.
void BM_PopupToggleUnchanged(benchmark::State& state) { RunToggles(state, UIElementVisibilityFlags::None, false); }
BENCHMARK(BM_PopupToggleUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Game::UI
