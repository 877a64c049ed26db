#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputActionMap.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIInputModule.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/Display/HUDDisplay.h"
#include "game/hud/Mobile/MobileHUD.h"
#include "game/hud/Tower/AbilityAttemptedUINotification.h"
#include "game/hud/api/UINotificationService.h"
#include "game/input/InputSceneContent.h"
#include "game/input/api/InputManager.h"
#include "game/loading/GameEventsDialog.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/pets/Spawning/PetsModuleLifetimeScope.h"
#include "game/shop/ItemsStoreUI.h"
#include "game/shop/LinkRobloxUsernamePanel.h"
#include "game/shop/PrizesShop.h"
#include "game/shop/RobuxShop.h"
#include "game/shop/ShopConfirmBuyPopup.h"
#include "game/shop/ShopGridListAdaptor.h"
#include "game/shop/ShopUIManager.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/ShopItems.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/FloatingText/FloatingTextService.h"
#include "game/ui/FloatingText/FloatingUIText.h"
#include "game/ui/Services/BlocksLegends.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Services/IUIReferencer.h"
#include "game/update/api/ForceUpdatePopup.h"
#include "game/world/LocalPlayer/RoamingCharacterAvatarUser.h"
#include "game/world/World/MainEnvironmentTerrain.h"
#include "game/world/World/WorldSceneContent.h"
#include "game/world/api/World/WorldCamera.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

using SceneContent = ProgramFixture;

// The server reads no pointer and no keys: its first scene has the player input the input
// manager resolves, on the idle map, and no UI event system; a key pressed never reaches
// the input manager's maps.
TEST_F(SceneContent, TheFirstSceneHasThePlayerInputOnTheIdleMapAndNoEventSystem) {
    const auto& scenes = program->Engine().Scenes();
    EXPECT_EQ(scenes.FindObjectOfType<Platform::Ui::EventSystem>(true), nullptr);
    EXPECT_EQ(scenes.FindObjectOfType<Platform::Ui::UIInputModule>(true), nullptr);
    EXPECT_EQ(Platform::Ui::EventSystem::GetCurrent(), nullptr);

    auto* playerInput = scenes.FindObjectOfType<Platform::Input::PlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    // The one project asset: what the root scope hands out as configuration.
    EXPECT_EQ(playerInput->Actions(), program->Content().InputActionAsset);
    ASSERT_NE(playerInput->CurrentActionMap(), nullptr);
    EXPECT_EQ(playerInput->CurrentActionMap()->Name(), "LoadingScreenInput");

    auto manager = scope->Container()->Resolve<Game::Input::InputManager>();
    ASSERT_NE(manager, nullptr);
    auto& keyboard = Platform::Input::InputSystem::Current().AddDevice<Platform::Input::Keyboard>();
    int performed = 0;
    const auto connection = manager->KorvoInput().UI().ToggleAdminPanel().Performed().Subscribe(
        [&performed](const Platform::Input::CallbackContext&) { ++performed; });
    Platform::Input::InputSystem::Current().QueuePress(keyboard.Key("f8"));
    program->Engine().Step(FrameSeconds);
    EXPECT_EQ(performed, 0) << "the server's input system is never updated";
}

using PlayerSceneContent = PlayerProgramFixture;

TEST_F(PlayerSceneContent, TheFirstSceneHasTheEventSystemAndThePlayerInputOnTheIdleMap) {
    const auto& scenes = program->Engine().Scenes();
    auto* eventSystem = scenes.FindObjectOfType<Platform::Ui::EventSystem>();
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_EQ(Platform::Ui::EventSystem::GetCurrent(), eventSystem);
    EXPECT_NE(eventSystem->GetCurrentInputModule(), nullptr) << "the UI input module sits beside it";
    EXPECT_EQ(eventSystem->GetGameObject().GetName(), Game::Input::InputSceneContent::EventSystemObjectName);

    auto* playerInput = scenes.FindObjectOfType<Platform::Input::PlayerInput>();
    ASSERT_NE(playerInput, nullptr);
    // The one project asset: what the root scope hands out as configuration.
    EXPECT_EQ(playerInput->Actions(), program->Content().InputActionAsset);
    ASSERT_NE(playerInput->CurrentActionMap(), nullptr);
    EXPECT_EQ(playerInput->CurrentActionMap()->Name(), "LoadingScreenInput");
}

// While the loading screen's map is current, a key still reaches the input manager's own
// maps, which stay enabled for the life of the program.
TEST_F(PlayerSceneContent, AKeyPressedOnTheLoadingScreenMapReachesTheInputManager) {
    auto manager = scope->Container()->Resolve<Game::Input::InputManager>();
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

// A player's legend of block colours pulses; the server binds the same legend to the
// tooltip and pulses nothing.
TEST_F(PlayerSceneContent, TheLegendIsConstructedWithTheTooltipAndPulses) {
    auto* legends = program->Engine().Scenes().FindObjectOfType<Game::UI::BlocksLegends>(true);
    ASSERT_NE(legends, nullptr);
    EXPECT_EQ(legends->GlowCount(), 1u);
}

// The world scene's terrain carries the collider of its ground and is the main one; the
// world camera finds the scene's main camera, and looks again once it is gone.
TEST_F(SceneContent, TheWorldSceneHasTheMainTerrainWithItsColliderAndTheMainCamera) {
    const auto& scenes = program->Engine().Scenes();
    auto* main = scenes.FindObjectOfType<Game::World::MainEnvironmentTerrain>();
    ASSERT_NE(main, nullptr);
    Platform::Engine::Terrain* terrain = main->Terrain();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetGameObject().GetName(), Game::World::WorldSceneContent::EnvironmentObjectName);
    EXPECT_NE(terrain->GetGameObject().GetComponent<Platform::Physics::TerrainCollider>(), nullptr);

    Game::World::WorldCamera worldCamera;
    Platform::Engine::Camera* camera = worldCamera.Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetGameObject().GetName(), Game::World::WorldSceneContent::CameraObjectName);
    EXPECT_EQ(worldCamera.Camera(), camera);
    Platform::Engine::GameObject::Destroy(camera->GetGameObject());
    program->Engine().Step(FrameSeconds);
    EXPECT_EQ(worldCamera.Camera(), nullptr) << "a destroyed camera is not kept";
}

// The world scene's avatar user is injected and hears the purchases: an avatar bought
// before any local character is registered is reported as not shown.
TEST_F(SceneContent, TheWorldSceneHearsABoughtAvatarForTheLocalCharacter) {
    auto* user = program->Engine().Scenes().FindObjectOfType<Game::World::RoamingCharacterAvatarUser>();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->Initialized());
    EXPECT_TRUE(user->Subscribed());

    auto avatar = std::make_shared<Game::Shop::PlayerCharacterAvatar>();
    avatar->Id = "knight";
    scope->Container()->Resolve<Platform::Bus::IPublisher<Game::Shop::InGameShopItemPurchasedEventArgs>>()->Publish(
        Game::Shop::InGameShopItemPurchasedEventArgs(avatar, Game::Shop::InGameShopType::Avatars));
    const std::vector<std::string> lines = LoggedLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("there is no local character; avatar knight is not applied") != std::string::npos;
    }));
}

// The pets answer in the shipped table's texts, the one the program loaded.
TEST_F(SceneContent, TheWorldScenesPetsAnswerInTheLoadedTexts) {
    auto* pets = program->Engine().Scenes().FindObjectOfType<Game::Pets::PetsModuleLifetimeScope>();
    ASSERT_NE(pets, nullptr);
    ASSERT_NE(program->Content().PetLocalizationConfig, nullptr);
    EXPECT_EQ(pets->petLocalizationConfig, program->Content().PetLocalizationConfig);
}

// The UI scene's loading screen covers the screen from the start and lets the game
// through once it is ready.
TEST_F(SceneContent, TheLoadingScreenCoversTheStartAndFadesAtGameReady) {
    auto* screen = program->Engine().Scenes().FindObjectOfType<Game::Loading::GameLoadingScreen>();
    ASSERT_NE(screen, nullptr);
    Platform::Ui::CanvasGroup* group = screen->blockingUI.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_TRUE(group->GetBlocksRaycasts());

    auto states = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    Platform::Engine::Engine& engine = program->Engine();
    Platform::Async::Task<void> ready =
        states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {});
    Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                       [&ready] { return ready.IsCompleted(); }, 60);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_FALSE(group->GetBlocksRaycasts()) << "the game is reachable at once";
    Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                       [group] { return group->GetAlpha() == 0.0f; }, 120);
    EXPECT_EQ(group->GetAlpha(), 0.0f) << "faded out";
}

// The window kit on the UI scene: each window is there, injected, and is the one the
// root scope hands out; the loading popup, the error dialog and the update popup sit on
// the canvas itself, so that opening one puts it over the loading screen.
TEST_F(SceneContent, TheUISceneHoldsTheWindowKitInjectedAndTheRootScopeHandsItOut) {
    const auto& scenes = program->Engine().Scenes();
    auto& container = *scope->Container();
    auto* loading = scenes.FindObjectOfType<Game::Loading::UILoadingPopup>(true);
    auto* tooltip = scenes.FindObjectOfType<Game::UI::UITooltip>(true);
    auto* loadError = scenes.FindObjectOfType<Game::Loading::GameEventsDialog>(true);
    auto* forceUpdate = scenes.FindObjectOfType<Game::Update::ForceUpdatePopup>(true);
    auto* legends = scenes.FindObjectOfType<Game::UI::BlocksLegends>(true);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(tooltip, nullptr);
    ASSERT_NE(loadError, nullptr);
    ASSERT_NE(forceUpdate, nullptr);
    ASSERT_NE(legends, nullptr);

    EXPECT_TRUE(loading->Initialized());
    EXPECT_TRUE(loading->popup.Get()->Initialized()) << "its popup is injected with it";
    EXPECT_TRUE(loadError->Initialized());
    ASSERT_NE(loadError->dialog.Get(), nullptr);
    EXPECT_TRUE(loadError->dialog.Get()->popup.Get()->Initialized());
    EXPECT_TRUE(forceUpdate->Initialized());
    EXPECT_TRUE(forceUpdate->popup.Get()->Initialized());
    EXPECT_EQ(legends->GlowCount(), 0u) << "the server pulses no legend";
    for (const Platform::Engine::Component* window :
         std::initializer_list<const Platform::Engine::Component*>{loading, loadError, forceUpdate}) {
        EXPECT_EQ(window->GetGameObject().GetTransform().GetParent(),
                  tooltip->GetGameObject().GetTransform().GetParent())
            << window->GetGameObject().GetName() << " is on the canvas";
    }

    EXPECT_EQ(container.Resolve<Game::UI::ILoadingPopup>().get(), static_cast<Game::UI::ILoadingPopup*>(loading));
    EXPECT_EQ(container.Resolve<Game::UI::ITooltip>().get(), static_cast<Game::UI::ITooltip*>(tooltip));

    // A legend hovered shows the one tooltip.
    Platform::Ui::PointerEventData pointer;
    legends->legends.front().tooltipListener.Get()->OnPointerEnter(pointer);
    EXPECT_TRUE(tooltip->isVisible);
    EXPECT_EQ(tooltip->text.Get()->GetText(), legends->legends.front().tip);
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The templates of the shipped directory: the queue's message box opens in the dialogs
// container, and a floating text rises in the world scene's container.
TEST_F(SceneContent, TheQueuesMessageBoxAndTheFloatingTextsComeFromTheShippedTemplates) {
    auto& container = *scope->Container();
    Platform::Engine::Engine& engine = program->Engine();
    Game::UI::UIDialogOptions options;
    options.content = "Saved.";
    options.yesButton = Game::UI::DialogButtonContent("OK");
    Platform::Async::Task<Game::UI::UIDialogResult> answer =
        container.Resolve<Game::UI::IDialogService>()->ShowDialogAsync(options);
    Platform::Ui::RectTransform* dialogs = container.Resolve<Game::UI::IUIReferencer>()->DialogsContainer();
    ASSERT_NE(dialogs, nullptr);
    const auto boxes = dialogs->GetGameObject().GetComponentsInChildren<Game::UI::UIDialog>(false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes.front()->popup.Get()->IsVisible());
    EXPECT_EQ(boxes.front()->txtContent.Get()->GetText(), "Saved.");
    boxes.front()->btnYes.Button.Get()->GetOnClick().Invoke();
    engine.Step(FrameSeconds);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), Game::UI::UIDialogResult::Yes);

    container.Resolve<Game::UI::IFloatingTextVFXService>()->FloatText({0.0f, 2.0f, 0.0f}, "-10",
                                                                      Platform::Engine::Color::Red(), 32);
    const auto texts = engine.Scenes().FindObjectsOfType<Game::UI::FloatingUIText>(false);
    ASSERT_EQ(texts.size(), 1u);
    Platform::Engine::GameObject& holder = texts.front()->GetTransform().GetParent()->GetGameObject();
    EXPECT_EQ(holder.GetName(), Game::UI::FloatingTextService::ContainerObjectName);
    EXPECT_EQ(holder.GetScene()->GetName(), "World") << "the scene active when the root scope was built";
    for (int frame = 0; frame < 90; ++frame) engine.Step(FrameSeconds);
    EXPECT_TRUE(engine.Scenes().FindObjectsOfType<Game::UI::FloatingUIText>(false).empty())
        << "back in the pool after its clip";
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The HUD on the UI canvas is injected with the root scope and listens, although the
// character and the tower are not registered yet; the ability notice is one of the root
// scope's entry points. Nothing of it is left unresolved, before or after GameReady, and
// on a desktop the mobile layer stays hidden.
TEST_F(SceneContent, TheHudIsInjectedAndLiveWithoutTheCharacterOrTheTower) {
    Platform::Engine::Engine& engine = program->Engine();
    EXPECT_THAT(HudElementsNotLive(engine.Scenes()), ::testing::IsEmpty());
    auto& container = *scope->Container();
    auto notice = container.Resolve<Game::Hud::AbilityAttemptedUINotification>();
    EXPECT_EQ(container.Resolve<Game::Hud::AbilityAttemptedUINotification>(), notice) << "one for the run";

    auto states = container.Resolve<Game::Startup::IStateContainer>();
    Platform::Async::Task<void> ready =
        states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {});
    Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                       [&ready] { return ready.IsCompleted(); }, 60);
    ASSERT_TRUE(ready.IsCompleted());
    for (int frame = 0; frame < 30; ++frame) engine.Step(FrameSeconds);

    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
    // The errors of a server whose user pool never answers, and of the services that
    // GameReady sets going without a sign-in, are the only ones: the HUD adds none.
    for (const std::string& message : console.ExceptionMessages()) {
        const bool expected = message.find("Couldn't connect to server") != std::string::npos ||
                              message.find("Failed to get Robux store item") != std::string::npos ||
                              message.find("No player is signed in") != std::string::npos ||
                              message.find("without a student id") != std::string::npos ||
                              message.find("No base profile of student was found") != std::string::npos;
        EXPECT_TRUE(expected) << message;
    }
    const auto* mobile = engine.Scenes().FindObjectOfType<Game::Hud::MobileHUD>(true);
    ASSERT_NE(mobile, nullptr);
    ASSERT_NE(mobile->canvasGroup.Get(), nullptr);
    EXPECT_EQ(mobile->canvasGroup.Get()->GetAlpha(), 0.0f);
}

// Every control of the HUD, the pre-game screens, the loading popup, a toast and the
// queue's message box that the player can click carries the UI sound, and a click on one plays the content's UI
// click through the root scope's audio manager.
TEST_F(SceneContent, TheHudsAndTheWindowKitsControlsClickWithTheContentsUIClick) {
    const auto& scenes = program->Engine().Scenes();
    auto& container = *scope->Container();
    Platform::Engine::Engine& engine = program->Engine();
    container.Resolve<Game::UI::INotificationService>()->Info("Saved", Game::UI::NotificationFlags::All, 5.0f);
    Game::UI::UIDialogOptions options;
    options.content = "Saved.";
    options.yesButton = Game::UI::DialogButtonContent("OK");
    Platform::Async::Task<Game::UI::UIDialogResult> answer =
        container.Resolve<Game::UI::IDialogService>()->ShowDialogAsync(options);
    engine.Step(FrameSeconds);

    std::vector<const Platform::Engine::GameObject*> roots;
    const auto add = [&roots](const Platform::Engine::Component* component) {
        ASSERT_NE(component, nullptr);
        roots.push_back(&component->GetGameObject());
    };
    add(scenes.FindObjectOfType<Game::Hud::HUDDisplay>(true));
    add(scenes.FindObjectOfType<Game::Hud::MobileHUD>(true));
    add(scenes.FindObjectOfType<Game::Loading::GameLoadingScreen>(true));
    add(scenes.FindObjectOfType<Game::Loading::GameEventsDialog>(true));
    add(scenes.FindObjectOfType<Game::Update::ForceUpdatePopup>(true));
    add(scenes.FindObjectOfType<Game::Loading::UILoadingPopup>(true));
    add(container.Resolve<Game::UI::IUIReferencer>()->DialogsContainer());
    add(scenes.FindObjectOfType<Game::Hud::UINotificationService>(true));
    add(scenes.FindObjectOfType<Game::Shop::ShopUIManager>(true));
    add(scenes.FindObjectOfType<Game::Shop::ItemsStoreUI>(true));
    std::size_t controls = 0;
    for (const Platform::Engine::GameObject* root : roots) {
        for (const Platform::Ui::Selectable* control : root->GetComponentsInChildren<Platform::Ui::Selectable>(true)) {
            // The player card's bars show values and take no click.
            if (!control->IsInteractable()) continue;
            ++controls;
            const auto* sound = control->GetComponent<Game::Audio::UISoundEffect>();
            ASSERT_NE(sound, nullptr) << control->GetGameObject().GetName() << " under " << root->GetName()
                                      << " makes no sound";
            EXPECT_EQ(sound->playEvent, Game::Audio::UISoundEffect::PlayEvent::Click);
            EXPECT_EQ(sound->clip, nullptr) << "it plays the content's click";
        }
    }
    EXPECT_GE(controls, 15u) << "the HUD's, the screens' and the boxes' controls were all found";

    auto manager =
        std::dynamic_pointer_cast<Game::Audio::AudioManager>(container.Resolve<Game::Audio::IAudioManager>());
    ASSERT_NE(manager, nullptr);
    const auto& click = program->Content().Audio.UISounds->UIClickClip;
    ASSERT_NE(click, nullptr);
    Platform::Engine::Transform* up = roots.front()->GetTransform().Find("TowerArrows/Up");
    ASSERT_NE(up, nullptr);
    Platform::Ui::PointerEventData pointer;
    up->GetGameObject().GetComponent<Game::Audio::UISoundEffect>()->OnPointerClick(pointer);
    // A new sound joins the manager's players at its next tick.
    engine.Step(FrameSeconds);
    EXPECT_EQ(manager->GetPlayersByClip(click).size(), 1u) << "the tower arrow's click is heard";

    const auto boxes = container.Resolve<Game::UI::IUIReferencer>()
                           ->DialogsContainer()
                           ->GetGameObject()
                           .GetComponentsInChildren<Game::UI::UIDialog>(false);
    ASSERT_EQ(boxes.size(), 1u);
    boxes.front()->btnYes.Button.Get()->GetOnClick().Invoke();
    Finish(answer);
}

// The UI scene holds the gift shop with its tabs and its own confirmation box, every part
// injected; in GameReady its button opens it on the Robux tab, and leaving GameReady hides
// it at once.
TEST_F(SceneContent, TheGiftShopIsInTheUISceneInjectedAndOpensOnTheRobuxTab) {
    const auto& scenes = program->Engine().Scenes();
    auto* manager = scenes.FindObjectOfType<Game::Shop::ShopUIManager>(true);
    auto* store = scenes.FindObjectOfType<Game::Shop::ItemsStoreUI>(true);
    auto* robux = scenes.FindObjectOfType<Game::Shop::RobuxShop>(true);
    auto* prizes = scenes.FindObjectOfType<Game::Shop::PrizesShop>(true);
    auto* link = scenes.FindObjectOfType<Game::Shop::LinkRobloxUsernamePanel>(true);
    auto* confirm = scenes.FindObjectOfType<Game::Shop::ShopConfirmBuyPopup>(true);
    ASSERT_TRUE(manager && store && robux && prizes && link && confirm);
    for (const Game::World::CompositeSubscriberComponent* part :
         std::initializer_list<const Game::World::CompositeSubscriberComponent*>{manager, store, robux, prizes, link,
                                                                                 confirm}) {
        EXPECT_TRUE(part->Initialized()) << part->GetGameObject().GetName() << " is not injected";
    }
    ASSERT_NE(prizes->listAdaptor, nullptr);
    EXPECT_NE(prizes->listAdaptor->Parameters.CellTemplate, nullptr) << "the grid has its cell template";
    Game::UI::UIDialog* box = confirm->dialog.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->popup.Get()->Initialized()) << "the confirmation box is injected too";
    ASSERT_NE(store->Popup, nullptr);
    EXPECT_FALSE(store->Popup->IsVisible()) << "hidden until asked for";

    auto states = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    Platform::Engine::Engine& engine = program->Engine();
    const auto enter = [&](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> state) {
        Platform::Async::Task<void> entering = states->SetGameStateAsync(std::move(state), {});
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [&entering] { return entering.IsCompleted(); }, 60);
        ASSERT_TRUE(entering.IsCompleted());
    };
    enter(std::make_shared<Game::Startup::GameReadyEventArgs>("student"));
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

    enter(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("lost", 1));
    EXPECT_FALSE(store->Popup->IsVisible());
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace App::Testing
