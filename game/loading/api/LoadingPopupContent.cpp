/*
 * Builds the loading popup: a shared popup frame with a centred text and a cancel button in the
 * corner. UILoadingPopup is added to the popup's own object and pointed at these parts, and only
 * then is the object activated. The label is left without a text here.
 */
#include "game/loading/api/LoadingPopupContent.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UiEnums.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/loading/api/UILoadingPopup.h"
#include "game/ui/api/PopupContent.h"

namespace Game::Loading {

namespace {

constexpr Platform::Engine::Vector2 WindowSize{560.0f, 200.0f};
constexpr float CancelSize = 40.0f;

}  // namespace

UILoadingPopup& LoadingPopupContent::BuildLoadingPopup(Platform::Ui::RectTransform& canvas,
                                                       std::shared_ptr<const UI::PopupAnimationConfig> animation) {
    UI::UIPopup& popup = UI::PopupContent::BuildPopup(canvas, "UILoadingPopup", std::move(animation), WindowSize);
    Platform::Ui::RectTransform& view = UI::PopupContent::View(popup);

    Platform::Ui::RectTransform& text = Platform::Ui::UIObjects::Create("Text", view);
    Platform::Ui::UIObjects::Stretch(text);
    text.SetOffsetMin({24.0f, 24.0f});
    text.SetOffsetMax({-24.0f, -24.0f});
    auto* label = text.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(26.0f);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);

    Platform::Ui::RectTransform& cancel = Platform::Ui::UIObjects::Create("CancelButton", view);
    // Anchors and pivot are all the top-right corner, so the offset of -8, -8 below moves the
    // button inwards, 8 units from both edges.
    cancel.SetAnchorMin({1.0f, 1.0f});
    cancel.SetAnchorMax({1.0f, 1.0f});
    cancel.SetPivot({1.0f, 1.0f});
    cancel.SetSizeDelta({CancelSize, CancelSize});
    cancel.SetAnchoredPosition({-8.0f, -8.0f});
    auto* sensor = cancel.GetGameObject().AddComponent<Platform::Ui::Image>();
    // The image starts disabled, so the button shows nothing until the image is enabled.
    // UILoadingPopup gets it as cancelSensor, next to the button itself.
    sensor->SetEnabled(false);
    auto* button = cancel.GetGameObject().AddComponent<Platform::Ui::Button>();
    button->SetTargetGraphic(sensor);
    cancel.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();

    // The four fields are set before SetActive(true), so code that runs on activation can use
    // them.
    auto* loading = popup.GetGameObject().AddComponent<UILoadingPopup>();
    loading->popup = &popup;
    loading->contentLabel = label;
    loading->cancellationButton = button;
    loading->cancelSensor = sensor;
    popup.GetGameObject().SetActive(true);
    return *loading;
}

}  // namespace Game::Loading
