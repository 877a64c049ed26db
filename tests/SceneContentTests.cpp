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
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIInputModule.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "core/GameLoad/IStateContainer.h"
#include "core/World/MainEnvironmentTerrain.h"
#include "core/World/WorldCamera.h"
#include "core/World/WorldSceneContent.h"
#include "presentation/Input/InputManager.h"
#include "presentation/Input/InputSceneContent.h"
#include "presentation/UI/Dialogs/UIDialog.h"
#include "presentation/UI/PreGame/GameLoadingScreen.h"
#include "profile/Shops/ItemsStoreUI.h"
#include "profile/Shops/LinkRobloxUsernamePanel.h"
#include "profile/Shops/PrizesShop.h"
#include "profile/Shops/RobuxShop.h"
#include "profile/Shops/ShopConfirmBuyPopup.h"
#include "profile/Shops/ShopGridListAdaptor.h"
#include "profile/Shops/ShopUIManager.h"
#include "tests/TempDirectory.h"

namespace Runtime::App::Testing {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// The shipped program in batch mode on a stepped clock, run until its root scope is built.
class SceneContent : public ::testing::Test {
protected:
    void SetUp() override {
        GameProgramOptions options;
        options.Arguments = {"korvo", "-batchmode"};
        options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
        options.PersistentDataDirectory = data.Path();
        options.Clock = &clock;
        program.emplace(options);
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

// The UI scene holds the gift shop with its tabs and its own confirmation box, every part
// injected; in GameReady its button opens it on the Robux tab, and leaving GameReady hides
// it at once.
TEST_F(SceneContent, TheGiftShopIsInTheUISceneInjectedAndOpensOnTheRobuxTab) {
    const auto& scenes = program->Engine().Scenes();
    auto* manager = scenes.FindObjectOfType<Runtime::Shops::ShopUIManager>(true);
    auto* store = scenes.FindObjectOfType<Runtime::Shops::ItemsStoreUI>(true);
    auto* robux = scenes.FindObjectOfType<Runtime::Shops::RobuxShop>(true);
    auto* prizes = scenes.FindObjectOfType<Runtime::Shops::PrizesShop>(true);
    auto* link = scenes.FindObjectOfType<Runtime::Shops::LinkRobloxUsernamePanel>(true);
    auto* confirm = scenes.FindObjectOfType<Runtime::Shops::ShopConfirmBuyPopup>(true);
    ASSERT_TRUE(manager && store && robux && prizes && link && confirm);
    for (const Runtime::Components::CompositeSubscriberComponent* part :
         std::initializer_list<const Runtime::Components::CompositeSubscriberComponent*>{manager, store, robux, prizes,
                                                                                         link, confirm}) {
        EXPECT_TRUE(part->Initialized()) << part->GetGameObject().GetName() << " is not injected";
    }
    ASSERT_NE(prizes->listAdaptor, nullptr);
    EXPECT_NE(prizes->listAdaptor->Parameters.CellTemplate, nullptr) << "the grid has its cell template";
    Runtime::UI::UIDialog* box = confirm->dialog.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->popup.Get()->Initialized()) << "the confirmation box is injected too";
    ASSERT_NE(store->Popup, nullptr);
    EXPECT_FALSE(store->Popup->IsVisible()) << "hidden until asked for";

    auto states = scope->Container()->Resolve<Runtime::GameLoad::IStateContainer>();
    Platform::Engine::Engine& engine = program->Engine();
    const auto enter = [&](std::shared_ptr<const Runtime::GameLoad::GameLoadStateChangeEventArgs> state) {
        Platform::Async::Task<void> entering = states->SetGameStateAsync(std::move(state), {});
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [&entering] { return entering.IsCompleted(); }, 60);
        ASSERT_TRUE(entering.IsCompleted());
    };
    enter(std::make_shared<Runtime::GameLoad::GameReadyEventArgs>("student"));
    ASSERT_FALSE(manager->openShopButtons.empty());
    manager->openShopButtons[0]->GetOnClick().Invoke();
    engine.Step(FrameSeconds);
    EXPECT_TRUE(store->Popup->IsVisible());
    EXPECT_EQ(store->CurrentView(), robux);
    EXPECT_TRUE(store->shopToggles[0].Toggle->GetIsOn());
    // The shipped prices: 1000 coins buy one bundle of 80 Robux.
    ASSERT_FALSE(robux->robuxCurrencyPanels.empty());
    robux->robuxCurrencyPanels[0].amountField->SetText("1000");
    engine.Step(FrameSeconds);
    EXPECT_EQ(robux->robuxAmountText->GetText(), "80 Robux");

    enter(std::make_shared<Runtime::GameLoad::GameLoadErrorEventArgs>("lost", 1));
    EXPECT_FALSE(store->Popup->IsVisible());
    for (const auto& entry : console.Entries()) {
        EXPECT_EQ(entry.Message.find("Cannot resolve"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("not found in the loaded scenes"), std::string::npos) << entry.Message;
    }
}

}  // namespace
}  // namespace Runtime::App::Testing
