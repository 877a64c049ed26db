#include "app/Scenes/UIScene.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "app/GameContent.h"
#include "game/account/Auth/AuthScreensContent.h"
#include "game/account/Pictures/FileBrowserContent.h"
#include "game/account/Pictures/FileBrowserWindow.h"
#include "game/account/Profile/ProfileWindowContent.h"
#include "game/avatar/Popup/AvatarCustomizationPopup.h"
#include "game/avatar/Popup/AvatarCustomizationPopupContent.h"
#include "game/hud/Display/HudContent.h"
#include "game/hud/api/NotificationsContent.h"
#include "game/input/Character/OnScreenControlsContent.h"
#include "game/loading/PreGameContent.h"
#include "game/loading/api/LoadingPopupContent.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/multiplayer/UI/ConnectionStatusContent.h"
#include "game/pets/Menu/PetActionsMenu.h"
#include "game/pets/Menu/PetActionsMenuContent.h"
#include "game/questions/Popup/McqQuestionPopup.h"
#include "game/questions/Popup/QuestionPopupContent.h"
#include "game/questions/Reports/McqReportPopup.h"
#include "game/questions/Reports/McqReportPopupContent.h"
#include "game/questions/Rewards/McqLevelMasteredService.h"
#include "game/questions/Rewards/McqRewardsContent.h"
#include "game/questions/Rewards/McqRewardsPopup.h"
#include "game/questions/Triggers/AttributeRefillMcqRewardTrigger.h"
#include "game/questions/Triggers/McqTriggersContent.h"
#include "game/shop/ShopScreensContent.h"
#include "game/shop/World/WorldShopsContent.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/tower/GradePanels/GradePanelsContent.h"
#include "game/tower/GradePanels/GradePanelsDrawer.h"
#include "game/tower/Owners/TowerOwnersContent.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/Popup/BlockPopupContent.h"
#include "game/ui/Positioners/UI3DObjectFollower.h"
#include "game/ui/Services/BlocksLegends.h"
#include "game/ui/Services/BlocksLegendsContent.h"
#include "game/ui/Services/UICanvasSettingListener.h"
#include "game/ui/Tooltips/TooltipContent.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/Services/UILifetimeScope.h"
#include "game/ui/api/Services/UIReferencer.h"

namespace App {

void BuildUIScene(Platform::Engine::Scene& scene, const GameContent& content, bool studentForms) {
    Platform::Ui::RectTransform& canvasRect = Platform::Ui::UIObjects::Create(scene, "Canvas");
    Platform::Engine::GameObject& canvasObject = canvasRect.GetGameObject();
    canvasObject.SetLayer(UILayer);
    canvasObject.AddComponent<Platform::Ui::Canvas>();
    auto* scaler = canvasObject.AddComponent<Platform::Ui::CanvasScaler>();
    // Laid out for 1920 x 1080 and scaled to the window, whatever its size.
    scaler->SetUiScaleMode(Platform::Ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<Platform::Ui::GraphicRaycaster>();
    // Sorted behind the main canvas, so that the rest of the UI is drawn over the panels.
    Game::Tower::GradePanelsDrawer& gradePanels = Game::Tower::GradePanelsContent::BuildGradePanels(scene, UILayer);
    auto* gradePanelsCanvas =
        gradePanels.GetTransform().GetParent()->GetGameObject().GetComponent<Platform::Ui::Canvas>();
    // The administrator panel can hide the main UI; the HUD, drawn on the same canvas,
    // goes with it; the tower layer is the grade panels' canvas. Beside the canvas, not on
    // it: injecting it must not inject the canvas's tree, whose parts have injectors of
    // their own.
    auto& canvasSettings = scene.CreateGameObject("UICanvasSettingListener");
    canvasSettings.AddComponent<Game::UI::UICanvasSettingListener>()->canvases = {
        {canvasObject.GetComponent<Platform::Ui::Canvas>(), Game::Startup::UserInterfaceFlags::DisableMainUI},
        {gradePanelsCanvas, Game::Startup::UserInterfaceFlags::DisableTowerUI}};
    // One window animation for every popup of the scene.
    const auto windowAnimation = Game::UI::PopupContent::WindowAnimation();

    Platform::Ui::RectTransform& dialogs = Platform::Ui::UIObjects::Create("Dialogs", canvasRect);
    auto& references = scene.CreateGameObject("UIReferencer");
    auto& referencer = *references.AddComponent<Game::UI::UIReferencer>();
    referencer.dialogsContainer = &dialogs;
    // Under the HUD: the arrows point at the tower the HUD frames.
    Platform::Ui::Canvas& recommendedArrows = Game::Tower::TowerOwnersContent::BuildRecommendedArrows(canvasRect);
    referencer.recommendedArrowsCanvas = &recommendedArrows;
    referencer.gradePanelsCanvas = gradePanelsCanvas;

    BuildHudScene(canvasRect, content);
    Game::UI::BlocksLegends& legends = Game::UI::BlocksLegendsContent::BuildBlocksLegends(canvasRect);
    Game::Tower::BlockPopup& blockPopup = Game::Tower::BlockPopupContent::BuildBlockPopup(canvasRect, windowAnimation);
    // The one window of every question run.
    Game::Questions::McqQuestionPopup& questionPopup =
        Game::Questions::QuestionPopupContent::BuildQuestionPopup(canvasRect, windowAnimation);
    Game::Questions::McqTriggersContent::AddLessonRowTriggers(blockPopup.GetGameObject());
    // After the HUD and the legends, so that it covers them until the game is ready.
    Platform::Engine::GameObject& loadingScreen = Game::Loading::PreGameContent::BuildGameLoadingScreen(canvasRect);
    // The sign-in forms and the complete-profile form, over the loading screen.
    const Game::Account::AuthScreens authScreens =
        studentForms ? Game::Account::AuthScreensContent::BuildAuthScreens(canvasRect, windowAnimation)
                     : Game::Account::AuthScreens{};
    // Over the loading screen: the loading texts are notices shown while it is up.
    Game::Hud::NotificationsContent::BuildNotifications(canvasRect);
    // Windows that may open over the loading screen: each moves to the front as it opens.
    Platform::Engine::GameObject& loadError =
        Game::Loading::PreGameContent::BuildGameEventsDialog(canvasRect, windowAnimation);
    Platform::Engine::GameObject& forceUpdate =
        Game::Loading::PreGameContent::BuildForceUpdatePopup(canvasRect, windowAnimation);
    Game::Loading::UILoadingPopup& loadingPopup =
        Game::Loading::LoadingPopupContent::BuildLoadingPopup(canvasRect, windowAnimation);
    Game::UI::TooltipContent::BuildTooltip(canvasRect);

    auto& scopeObject = scene.CreateGameObject("UILifetimeScope");
    auto& scope = *scopeObject.AddComponent<Game::UI::UILifetimeScope>();
    // The tooltip takes no injection; the root scope finds it by type.
    scope.autoInjectSceneObjects = {&canvasSettings,
                                    &loadingScreen,
                                    &loadError,
                                    &forceUpdate,
                                    &loadingPopup.GetGameObject(),
                                    &legends.GetGameObject(),
                                    &recommendedArrows.GetGameObject(),
                                    &gradePanels.GetGameObject(),
                                    &blockPopup.GetGameObject(),
                                    &questionPopup.GetGameObject()};

    scope.autoInjectSceneObjects.push_back(
        &Game::Multiplayer::ConnectionStatusContent::BuildConnectionStatus(canvasRect));
    const auto giftShop = Game::Shop::ShopScreensContent::BuildGiftShopScene(canvasRect, windowAnimation);
    scope.autoInjectSceneObjects.insert(scope.autoInjectSceneObjects.end(), giftShop.begin(), giftShop.end());
    // The window a shopkeeper in the world opens.
    const auto worldShop = Game::Shop::World::WorldShopsContent::BuildShopPopup(canvasRect, windowAnimation);
    scope.autoInjectSceneObjects.push_back(&worldShop.Window->GetGameObject());
    // The sign-in screen; the complete-profile form hears the load's first request.
    const auto authObjects = authScreens.InjectedObjects();
    scope.autoInjectSceneObjects.insert(scope.autoInjectSceneObjects.end(), authObjects.begin(), authObjects.end());
    // The question screens' report form and rewards dialog, and the reward of a mastered level.
    auto& reportPopup = Game::Questions::McqReportPopupContent::BuildReportPopup(canvasRect, windowAnimation);
    auto& rewardsPopup = Game::Questions::McqRewardsContent::BuildRewardsPopup(canvasRect, windowAnimation);
    auto& levelMastered = Game::Questions::McqRewardsContent::BuildLevelMasteredService(scene);
    scope.autoInjectSceneObjects.insert(
        scope.autoInjectSceneObjects.end(),
        {&reportPopup.GetGameObject(), &rewardsPopup.GetGameObject(), &levelMastered.GetGameObject()});
    // The profile window with its dialogs; the player card's picture opens it.
    Platform::Engine::Transform* profileOpener =
        canvasRect.GetTransform().Find(Game::Hud::HudContent::ProfileButtonPath);
    const auto profileWindows = Game::Account::ProfileWindowContent::BuildProfileWindows(
        canvasRect, windowAnimation,
        profileOpener ? profileOpener->GetGameObject().GetComponent<Platform::Ui::Button>() : nullptr);
    const auto profileObjects = profileWindows.SceneObjects();
    scope.autoInjectSceneObjects.insert(scope.autoInjectSceneObjects.end(), profileObjects.begin(),
                                        profileObjects.end());
    // The desktop's file browser, which the profile picture's picker opens.
    scope.autoInjectSceneObjects.push_back(
        &Game::Account::FileBrowserContent::BuildFileBrowser(canvasRect, windowAnimation).GetGameObject());
    // The avatar customisation window, which the HUD's customise button opens.
    scope.autoInjectSceneObjects.push_back(
        &Game::Avatar::AvatarCustomizationPopupContent::BuildPopup(canvasRect, windowAnimation).GetGameObject());
    // Answers the HUD's refill requests.
    scope.autoInjectSceneObjects.push_back(
        &Game::Questions::McqTriggersContent::BuildAttributeRefillTrigger(scene).GetGameObject());
}

void BuildHudScene(Platform::Ui::RectTransform& canvas, const GameContent& content) {
    Platform::Engine::GameObject& hud = Game::Hud::HudContent::BuildHud(canvas, *content.Audio.UISounds);
    Platform::Engine::GameObject& mobileHud = Game::Hud::HudContent::BuildMobileHud(canvas);
    Game::Avatar::AvatarCustomizationPopupContent::AttachStartButton(canvas,
                                                                     Game::Hud::HudContent::CustomizeButtonPath);
    // The roaming character's stick, buttons, sprint and pinch, over the mobile layer.
    Game::Input::OnScreenControlsContent::Build(*mobileHud.GetComponent<Platform::Ui::RectTransform>());
    // The HUD's own injector, on an object of its own that nothing hides: the scene loader
    // hands it the root container with the other scopes of the loaded scenes.
    // The pet actions menu, kept over the clicked pet by a follower.
    Game::Pets::PetActionsMenu& petMenu = Game::Pets::PetActionsMenuContent::Build(
        canvas, content.PetLocalizationConfig ? *content.PetLocalizationConfig : Game::Pets::PetLocalizationConfig{});
    auto* petFollower = petMenu.GetGameObject().AddComponent<Game::UI::UI3DObjectFollower>();
    petFollower->follower = petMenu.petActionsMenu.Get()->GetComponent<Platform::Ui::RectTransform>();
    const Platform::Engine::ObjectHandle<Game::UI::UI3DObjectFollower> follower = petFollower;
    petMenu.petFollower = [follower](Game::UI::IFollowable3DEntityBy2D* target) {
        if (Game::UI::UI3DObjectFollower* live = follower.Get()) live->Repaint(target);
    };
    Platform::Engine::GameObject& scope = Platform::Ui::UIObjects::Create("HudLifetimeScope", canvas).GetGameObject();
    scope.AddComponent<Game::Startup::AutoDependencyInjector>()->autoInjectSceneObjects = {&hud, &mobileHud,
                                                                                           &petMenu.GetGameObject()};
}

}  // namespace App
