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

    Runtime::Hud::NotificationsContent::BuildNotifications(canvasRect);
    BuildHudScene(canvasRect);
}

}  // namespace Runtime::App
