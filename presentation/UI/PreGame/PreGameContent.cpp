/*
 * Builds pre-game objects under a canvas: the blocking loading screen, the game events dialog and
 * the forced update popup. Each builder links the parts through the fields of one controlling
 * component and returns the root object. The dialog and the popup start from the shared box and
 * popup builders and add their own component to the root. The loading screen and the update popup
 * are activated as the last step, after their fields are set.
 */
#include "presentation/UI/PreGame/PreGameContent.h"

#include <memory>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderTexture.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/UI/Dialogs/DialogContent.h"
#include "presentation/UI/Dialogs/UIDialog.h"
#include "presentation/UI/PopupContent.h"
#include "presentation/UI/PreGame/ForceUpdatePopup.h"
#include "presentation/UI/PreGame/GameEventsDialog.h"
#include "presentation/UI/PreGame/GameLoadingScreen.h"

namespace Runtime::UI {

namespace {

// Ties the rectangle to its parent's edges: the anchors sit on opposite corners and the zero
// offsets leave no margin, whatever size the parent takes.
void Stretch(Platform::Ui::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

// The anchors are fractions of the parent, so the label takes a band of it that scales along, and
// the offsets keep 24 units free on the left and right. Across a parent 640 wide, anchored from 0
// to 1, the text gets 640 - 48 = 592.
Platform::Ui::Label* AddLabel(Platform::Ui::RectTransform& parent, const char* name, float fontSize,
                              Platform::Engine::Vector2 anchorMin, Platform::Engine::Vector2 anchorMax) {
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(name, parent);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin({24.0f, 0.0f});
    rect.SetOffsetMax({-24.0f, 0.0f});
    auto* label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace

Platform::Engine::GameObject& PreGameContent::BuildGameLoadingScreen(Platform::Ui::RectTransform& canvas) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(GameLoadingScreenObjectName, canvas);
    Platform::Engine::GameObject& object = root.GetGameObject();
    // Built inactive so the references are set before it first wakes.
    object.SetActive(false);
    Stretch(root);
    auto* group = object.AddComponent<Platform::Ui::CanvasGroup>();
    // Full alpha, so the screen covers what lies behind it while its canvas group is opaque.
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

    // Added once its parts exist. The root is still inactive, so the fields can be set after the
    // component is added.
    auto* screen = object.AddComponent<GameLoadingScreen>();
    screen->blockingUI = group;
    screen->loadingVisual = &visual.GetGameObject();
    screen->helpPanel = &help.GetGameObject();
    screen->logOutButton = button;
    screen->renderTexture = std::move(texture);
    object.SetActive(true);
    return object;
}

Platform::Engine::GameObject& PreGameContent::BuildGameEventsDialog(
    Platform::Ui::RectTransform& canvas, std::shared_ptr<const PopupAnimationConfig> animation) {
    UIDialog& box = DialogContent::BuildDialog(canvas, std::move(animation), DialogContent::YesButtonLook(),
                                               DialogContent::NoButtonLook());
    Platform::Engine::GameObject& object = box.GetGameObject();
    // BuildDialog calls its root "Dialog"; the constant tells this box apart from others made the
    // same way.
    object.SetName(GameEventsDialogObjectName);
    object.AddComponent<GameEventsDialog>()->dialog = &box;
    return object;
}

Platform::Engine::GameObject& PreGameContent::BuildForceUpdatePopup(
    Platform::Ui::RectTransform& canvas, std::shared_ptr<const PopupAnimationConfig> animation) {
    UIPopup& popup =
        PopupContent::BuildPopup(canvas, ForceUpdatePopupObjectName, std::move(animation), {640.0f, 360.0f});
    Platform::Ui::RectTransform& view = PopupContent::View(popup);
    // Title and message share the height as bands that meet at 0.72. In a view 360 high the title
    // gets 0.23 of it, 82.8 units, and the message 0.4, 144 units.
    auto* title = AddLabel(view, "Title", 32.0f, {0.0f, 0.72f}, {1.0f, 0.95f});
    auto* message = AddLabel(view, "Message", 24.0f, {0.0f, 0.32f}, {1.0f, 0.72f});

    Platform::Ui::RectTransform& buttonRect = Platform::Ui::UIObjects::Create("UpdateButton", view);
    // Both anchors on one point make the size delta the button's real size, and the pivot at the
    // bottom centre lets it extend upward from there. In a view 360 high it spans 21.6 to 81.6,
    // clear of the message, which begins at 115.2.
    buttonRect.SetAnchorMin({0.5f, 0.06f});
    buttonRect.SetAnchorMax({0.5f, 0.06f});
    buttonRect.SetPivot({0.5f, 0.0f});
    buttonRect.SetSizeDelta({240.0f, 60.0f});
    auto* look = buttonRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    look->SetSprite(DialogContent::YesButtonLook());
    auto* button = buttonRect.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(look);
    Platform::Ui::RectTransform& buttonText = Platform::Ui::UIObjects::Create("Text", buttonRect);
    // The text rectangle fills the button, so the centred label lands in the button's middle.
    Stretch(buttonText);
    auto* label = buttonText.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetText("Update");
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

    auto* forced = popup.GetGameObject().AddComponent<ForceUpdatePopup>();
    forced->popup = &popup;
    forced->titleText = title;
    forced->messageText = message;
    forced->updateButton = button;
    popup.GetGameObject().SetActive(true);
    return popup.GetGameObject();
}

}  // namespace Runtime::UI
