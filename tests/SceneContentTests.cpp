#include <gtest/gtest.h>

#include <optional>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SteppedClock.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputActionMap.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Physics/TerrainCollider.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/ScopedRecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/UIInputModule.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "core/GameLoad/IStateContainer.h"
#include "core/World/MainEnvironmentTerrain.h"
#include "core/World/WorldCamera.h"
#include "core/World/WorldSceneContent.h"
#include "presentation/Input/InputManager.h"
#include "presentation/Input/InputSceneContent.h"
#include "presentation/UI/PreGame/GameLoadingScreen.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"

namespace Runtime::App::Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// The shipped program in batch mode on a stepped clock, run until its root scope is built.
class SceneContent : public ::testing::Test {
protected:
    void SetUp() override {
        program.emplace(SteppedProgramOptions({"korvo", "-batchmode"}, data.Path(), clock));
        Platform::Engine::Engine& engine = program->Engine();
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [this, &engine] {
                                               const auto scopes =
                                                   engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
                                               scope = scopes.empty() ? nullptr : scopes.front();
                                               return scope && scope->IsBuilt();
                                           },
                                           300);
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->IsBuilt()) << "the start-up did not finish";
    }

    Platform::Testing::ScopedRecordingLogHandler console;
    TempDirectory data;
    Platform::Engine::SteppedClock clock;
    std::optional<GameProgram> program;
    RuntimeMainLifetimeScope* scope = nullptr;
};

TEST_F(SceneContent, TheFirstSceneHasTheEventSystemAndThePlayerInputOnTheIdleMap) {
    const auto& scenes = program->Engine().Scenes();
    auto* eventSystem = scenes.FindObjectOfType<Platform::Ui::EventSystem>();
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_EQ(Platform::Ui::EventSystem::GetCurrent(), eventSystem);
    EXPECT_NE(eventSystem->GetCurrentInputModule(), nullptr) << "the UI input module sits beside it";
    EXPECT_EQ(eventSystem->GetGameObject().GetName(), Runtime::Input::InputSceneContent::EventSystemObjectName);

    auto* playerInput = scenes.FindObjectOfType<Platform::Input::PlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    // The one project asset: what the root scope hands out as configuration.
    EXPECT_EQ(playerInput->Actions(), program->Content().InputActionAsset);
    ASSERT_NE(playerInput->CurrentActionMap(), nullptr);
    EXPECT_EQ(playerInput->CurrentActionMap()->Name(), "LoadingScreenInput");
}

// While the loading screen's map is current, a key still reaches the input manager's own
// maps, which stay enabled for the life of the program.
TEST_F(SceneContent, AKeyPressedOnTheLoadingScreenMapReachesTheInputManager) {
    auto manager = scope->Container()->Resolve<Runtime::Input::InputManager>();
    ASSERT_NE(manager, nullptr);
    auto& keyboard = Platform::Input::InputSystem::Current().AddDevice<Platform::Input::Keyboard>();
    int performed = 0;
    const auto connection = manager->KorvoInput().UI().ToggleAdminPanel().Performed().Subscribe(
        [&performed](const Platform::Input::CallbackContext&) { ++performed; });

    Platform::Input::InputSystem::Current().QueuePress(keyboard.Key("f8"));
    program->Engine().Step(FrameSeconds);
    EXPECT_EQ(performed, 1);
    const auto* playerInput = program->Engine().Scenes().FindObjectOfType<Platform::Input::PlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    EXPECT_EQ(playerInput->CurrentActionMap()->Name(), "LoadingScreenInput");

    Platform::Input::InputSystem::Current().QueueRelease(keyboard.Key("f8"));
    program->Engine().Step(FrameSeconds);
    EXPECT_EQ(performed, 1) << "a release performs nothing";
}

// The world scene's terrain carries the collider of its ground and is the main one; the
// world camera finds the scene's main camera, and looks again once it is gone.
TEST_F(SceneContent, TheWorldSceneHasTheMainTerrainWithItsColliderAndTheMainCamera) {
    const auto& scenes = program->Engine().Scenes();
    auto* main = scenes.FindObjectOfType<Runtime::World::MainEnvironmentTerrain>();
    ASSERT_NE(main, nullptr);
    Platform::Engine::Terrain* terrain = main->Terrain();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetGameObject().GetName(), Runtime::World::WorldSceneContent::EnvironmentObjectName);
    EXPECT_NE(terrain->GetGameObject().GetComponent<Platform::Physics::TerrainCollider>(), nullptr);

    Runtime::World::WorldCamera worldCamera;
    Platform::Engine::Camera* camera = worldCamera.Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject().GetName(), Runtime::World::WorldSceneContent::CameraObjectName);
    EXPECT_EQ(worldCamera.Camera(), camera);
    Platform::Engine::GameObject::Destroy(camera->GetGameObject());
    program->Engine().Step(FrameSeconds);
    EXPECT_EQ(worldCamera.Camera(), nullptr) << "a destroyed camera is not kept";
}

// The UI scene's loading screen covers the screen from the start and lets the game
// through once it is ready.
TEST_F(SceneContent, TheLoadingScreenCoversTheStartAndFadesAtGameReady) {
    auto* screen = program->Engine().Scenes().FindObjectOfType<Runtime::UI::GameLoadingScreen>();
    ASSERT_NE(screen, nullptr);
    Platform::Ui::CanvasGroup* group = screen->blockingUI.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_TRUE(group->GetBlocksRaycasts());

    auto states = scope->Container()->Resolve<Runtime::GameLoad::IStateContainer>();
    Platform::Engine::Engine& engine = program->Engine();
    Platform::Async::Task<void> ready =
        states->SetGameStateAsync(std::make_shared<Runtime::GameLoad::GameReadyEventArgs>("student"), {});
    Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                       [&ready] { return ready.IsCompleted(); }, 60);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_FALSE(group->GetBlocksRaycasts()) << "the game is reachable at once";
    Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                       [group] { return group->GetAlpha() == 0.0f; }, 120);
    EXPECT_EQ(group->GetAlpha(), 0.0f) << "faded out";
}

}  // namespace
}  // namespace Runtime::App::Testing
