#include "presentation/UI/PreGame/PreGameContent.h"

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderTexture.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/UI/PreGame/GameLoadingScreen.h"

namespace Runtime::UI {

namespace {

void Stretch(Platform::Ui::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

}  // namespace

Platform::Engine::GameObject& PreGameContent::BuildGameLoadingScreen(Platform::Ui::RectTransform& canvas) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(GameLoadingScreenObjectName, canvas);
    Platform::Engine::GameObject& object = root.GetGameObject();
    // Built inactive so the references are set before it first wakes.
    object.SetActive(false);
    Stretch(root);
    auto* group = object.AddComponent<Platform::Ui::CanvasGroup>();
    object.AddComponent<Platform::Ui::Image>()->SetColor({0.05f, 0.07f, 0.12f, 1.0f});

    Platform::Ui::RectTransform& visual = Platform::Ui::UIObjects::Create("LoadingVisual", root);
    auto* animation = visual.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // The loading animation is drawn into this texture by its own camera.
    auto texture = std::make_shared<Platform::Engine::RenderTexture>("LoadingVisual", 512, 512);
    (void)animation;

    Platform::Ui::RectTransform& help = Platform::Ui::UIObjects::Create("HelpPanel", root);
    help.GetGameObject().AddComponent<Platform::Ui::Label>();

    Platform::Ui::RectTransform& logOut = Platform::Ui::UIObjects::Create("LogOutButton", root);
    auto* button = logOut.GetGameObject().AddComponent<Platform::Ui::Button>();
    Platform::Ui::UIObjects::Create("Text", logOut).GetGameObject().AddComponent<Platform::Ui::Label>();

    auto* screen = object.AddComponent<GameLoadingScreen>();
    screen->blockingUI = group;
    screen->loadingVisual = &visual.GetGameObject();
    screen->helpPanel = &help.GetGameObject();
    screen->logOutButton = button;
    screen->renderTexture = std::move(texture);
    object.SetActive(true);
    return object;
}

}  // namespace Runtime::UI
