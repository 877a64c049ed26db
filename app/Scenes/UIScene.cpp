#include "app/Scenes/UIScene.h"

#include "app/Scenes/HudScene.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/Hud/NotificationsContent.h"
#include "presentation/UI/PreGame/PreGameContent.h"
#include "presentation/UI/Services/UILifetimeScope.h"
#include "presentation/UI/Services/UIReferencer.h"
#include "profile/Shops/ShopScreensContent.h"

namespace Runtime::App {

void BuildUIScene(Platform::Engine::Scene& scene) {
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

    Platform::Ui::RectTransform& dialogs = Platform::Ui::UIObjects::Create("Dialogs", canvasRect);
    auto& references = scene.CreateGameObject("UIReferencer");
    references.AddComponent<Runtime::UI::UIReferencer>()->dialogsContainer = &dialogs;

    BuildHudScene(canvasRect);
    Runtime::Hud::NotificationsContent::BuildNotifications(canvasRect);
    // Last, so that it covers every window until the game is ready.
    Platform::Engine::GameObject& loadingScreen = Runtime::UI::PreGameContent::BuildGameLoadingScreen(canvasRect);

    auto& scopeObject = scene.CreateGameObject("UILifetimeScope");
    auto& scope = *scopeObject.AddComponent<Runtime::UI::UILifetimeScope>();
    scope.autoInjectSceneObjects = {&loadingScreen};

    const auto giftShop = Runtime::Shops::ShopScreensContent::BuildGiftShopScene(canvasRect);
    scope.autoInjectSceneObjects.insert(scope.autoInjectSceneObjects.end(), giftShop.begin(), giftShop.end());
}

}  // namespace Runtime::App
