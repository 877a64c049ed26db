/*
 * Builds the surroundings that tower screen tests need: a dependency container filled with shared
 * fakes and configuration, a canvas, a camera and two towers. The constructor passes its
 * registrations to the inner TowerWorld, then creates the scene objects and stores raw pointers to
 * them. Two registrations read those pointers when they are resolved, so screens have to be
 * resolved after construction. The order in which the members are declared is part of the design,
 * because the registrations use members that must exist before world does.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/input/api/InputEventArgs.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/GradePanels/GradePanelToggleStates.h"
#include "game/tower/Services/VisualStateManager.h"
#include "game/tower/api/testing/FakeTowerController.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/Services/UIReferencer.h"
#include "game/ui/api/UIElementEventArgs.h"

namespace Game::Tower::Testing {

// A tower world with what the tower screens read: the popup messages, the configuration
// assets and texts, a signed-in student, the own tower as the player's tower with the real
// visual-state rules, the tweens popups animate with, a tower rig that answers a set zoom ratio, a canvas of 1920 x
// 1080 units on a screen of as many pixels named by the UI referencer, and a main camera.
class TowerScreensWorld {
public:
    // The callback goes to world's constructor, so it can rely on nothing declared below world.
    // The objects it registers as instances are therefore declared above it.
    TowerScreensWorld()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              Platform::Bus::RegisterMessageBroker<Game::UI::UIPopupVisibilityChangedEventArgs>(builder, bus);
              Platform::Bus::RegisterMessageBroker<Game::UI::UIElementAnimateEventArgs>(builder, bus);
              Platform::Bus::RegisterMessageBroker<Game::Input::InputPauserChangedEventArgs>(builder, bus);
              // The container gets the same objects that the public fields point to, so a test can
              // change a setting through the field.
              builder.RegisterInstance(gameConfig);
              builder.RegisterInstance(uiConfig);
              builder.RegisterInstance(localization);
              builder.RegisterInstance(stateContainer).As<Game::Startup::IStateContainer>();
              builder.RegisterInstance(std::make_shared<GradePanelToggleStates>());
              builder.RegisterInstance(controller).As<ITowerController>();
              // The aliasing constructor with an empty owner gives a pointer that owns nothing, so
              // releasing it never deletes the tower. The lambda reads own when it is called: a
              // resolve before the constructor has set it would yield null.
              builder.RegisterFactory<IPlayerTower>([this](Platform::Di::IObjectResolver&) {
                  return std::shared_ptr<IPlayerTower>(std::shared_ptr<void>(), own);
              });
              // Non-owning and read late, for the same reasons as the player's tower.
              builder.RegisterFactory<Game::UI::IUIReferencer>([this](Platform::Di::IObjectResolver&) {
                  return std::shared_ptr<Game::UI::IUIReferencer>(std::shared_ptr<void>(), referencer);
              });
              builder.Register<VisualStateManager>(Platform::Di::Lifetime::Singleton).As<IVisualStateManager>();
          }) {
        localization->MasteryPrefix.defaultValue = "Mastery ";
        localization->DefaultFailedBlockReviewTooltip.defaultValue = "review";
        localization->InternalTestFailedBlockReviewTooltip.defaultValue = "internal test failed";
        student->StudentId = "student-1";
        // Set after registration, which still works because the container holds this same state
        // container.
        stateContainer->Student = student;

        // Screen and UIRuntime::Current() are process-wide, so both sizes outlive this object and
        // are set anew for each world.
        Platform::Engine::Screen::SetResolution(1920, 1080);
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f});
        canvasRect = &Platform::Ui::UIObjects::Create(*world.scene, "Canvas");
        canvas = canvasRect->GetGameObject().AddComponent<Platform::Ui::Canvas>();
        auto* scaler = canvasRect->GetGameObject().AddComponent<Platform::Ui::CanvasScaler>();
        // Matches the screen size, 1920 / 1920 = 1, so one canvas unit is one pixel. Changing one
        // of the sizes alone would shift the positions that tests expect.
        scaler->SetReferenceResolution({1920.0f, 1080.0f});
        referencer = world.scene->CreateGameObject("UIReferencer").AddComponent<Game::UI::UIReferencer>();
        referencer->gradePanelsCanvas = canvas;

        Platform::Engine::GameObject& cameraObject = world.scene->CreateGameObject("Main Camera");
        camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        world.camera->camera = camera;

        // No stack is built into either tower here; a test that needs blocks has to build one.
        own = &world.MakeTower<PlayerKorvoTower>("own");
        friendTower = &world.MakeTower<StandaloneKorvoTower>("friend");
    }

    // Publishes the game state and steps until every handler has finished.
    void PublishGameState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message) {
        auto publisher =
            world.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        world.Run(publisher->PublishAsync(std::move(message), {}));
    }
    void SetViewMode(Game::Startup::GameViewMode mode) { world.Run(world.Settings().SetGameViewModeAsync(mode)); }
    // The own tower announces Ready (the builder's last step).
    void MakeReady(KorvoTower& tower) {
        // Going through Repainting first makes Ready a real change of state, even for a tower that
        // was Ready already. No blocks are built.
        tower.SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, false);
        tower.SetState(TowerState::Ready, TowerStateChangeTrigger::Repaint, false);
    }

    std::shared_ptr<Game::Startup::GameConfig> gameConfig = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::UI::UIConfig> uiConfig = std::make_shared<Game::UI::UIConfig>();
    std::shared_ptr<Game::UI::LocalizationDatabase> localization = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> stateContainer =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::PlatformData::LumenspireStudent> student =
        std::make_shared<Game::PlatformData::LumenspireStudent>();
    // Filled in by a lambda called on the spot, so the zoom ratio is set before the rig is
    // registered.
    std::shared_ptr<FakeTowerController> controller = [] {
        auto rig = std::make_shared<FakeTowerController>();
        rig->zoomRatio = 1.0f;  // the panels' offsets at their unscaled size
        return rig;
    }();
    // Declared above world because a registered factory reads it; null until the constructor makes
    // the tower.
    PlayerKorvoTower* own = nullptr;
    Game::UI::UIReferencer* referencer = nullptr;
    // Members are destroyed in reverse order, so tweens goes before world, and the shared objects
    // above outlive both.
    TowerWorld world;
    // After the engine: the popups animate on it.
    Platform::Tween::TweenManager tweens;
    // This and the pointers below refer to objects created through world and do not own them, so
    // they must not be used after it is gone.
    Platform::Ui::RectTransform* canvasRect = nullptr;
    Platform::Ui::Canvas* canvas = nullptr;
    Platform::Engine::Camera* camera = nullptr;
    StandaloneKorvoTower* friendTower = nullptr;
};

}  // namespace Game::Tower::Testing
