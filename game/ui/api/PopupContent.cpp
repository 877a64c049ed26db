/*
 * Builds popup parts in code: a window animation, the popup's object tree and a read-only value
 * bar. BuildPopup makes a root with a full-size background and a centred view, then hands both to
 * a UIPopup component on the root. Callers fetch the view's rectangle with View() and put their
 * content, such as a ValueBar, inside it.
 */
#include "game/ui/api/PopupContent.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/UIPopup.h"

namespace Game::UI {

namespace {

TweenAnimationVector3Step ScaleStep(float scale, float duration, Platform::Tween::Ease ease) {
    TweenAnimationVector3Step step;
    step.TargetValue = {scale, scale, scale};
    step.Duration = duration;
    step.Ease = ease;
    return step;
}

TweenAnimationColorStep ColorStep(Platform::Engine::Color color, float duration) {
    TweenAnimationColorStep step;
    step.TargetValue = color;
    step.Duration = duration;
    step.Ease = Platform::Tween::Ease::OutQuad;
    return step;
}

// Nearly opaque: an alpha of 0.97 lets 3 % of what lies behind the plate through.
constexpr Platform::Engine::Color PlateColor{0.12f, 0.15f, 0.22f, 0.97f};

}  // namespace

// Makes a new config on each call. It is returned as const, so popups that share one cannot change
// each other's animation.
std::shared_ptr<const PopupAnimationConfig> PopupContent::WindowAnimation() {
    auto config = std::make_shared<PopupAnimationConfig>();
    // The first step takes no time and puts the view at 0.85, so each opening starts from the same
    // scale whatever the last one left. The other two take 0.12 + 0.08 = 0.2 s, as long as the
    // background fade.
    config->PopupOpenAnimationSequence = {ScaleStep(0.85f, 0.0f, Platform::Tween::Ease::Linear),
                                          ScaleStep(1.05f, 0.12f, Platform::Tween::Ease::OutQuad),
                                          ScaleStep(1.0f, 0.08f, Platform::Tween::Ease::InOutQuad)};
    // The view is done after 0.1 s while the background needs 0.2 s to clear, so the view's scale
    // alone does not mark the end of closing.
    config->PopupCloseAnimationSequence = {ScaleStep(0.85f, 0.1f, Platform::Tween::Ease::InQuad)};
    config->OpenBackgroundColorAnimation = ColorStep({0.0f, 0.0f, 0.0f, 0.6f}, 0.2f);
    config->HiddenBackgroundColorAnimation = ColorStep({0.0f, 0.0f, 0.0f, 0.0f}, 0.2f);
    return config;
}

UIPopup& PopupContent::BuildPopup(Platform::Ui::RectTransform& parent, const std::string& name,
                                  std::shared_ptr<const PopupAnimationConfig> animation,
                                  Platform::Engine::Vector2 viewSize) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(name, parent);
    // Nothing in this method switches the root on again, so the caller receives an inactive popup.
    root.GetGameObject().SetActive(false);
    Platform::Ui::UIObjects::Stretch(root);
    Platform::Ui::RectTransform& dimmer = Platform::Ui::UIObjects::Create("Background", root);
    Platform::Ui::UIObjects::Stretch(dimmer);
    auto* background = dimmer.GetGameObject().AddComponent<Platform::Ui::Image>();
    // Starts transparent, so the opening fade has a clear background to darken.
    background->SetColor(Platform::Engine::Color::Clear());

    Platform::Ui::RectTransform& view = Platform::Ui::UIObjects::Create("View", root);
    // With both anchors at the centre the size delta is the size itself: a viewSize of 400 by 300
    // gives a plate of 400 by 300 whatever the parent measures.
    view.SetAnchorMin({0.5f, 0.5f});
    view.SetAnchorMax({0.5f, 0.5f});
    view.SetSizeDelta(viewSize);
    view.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(PlateColor);

    // Added once the parts exist, then wired by hand. The popup shares ownership of the animation
    // but holds plain pointers to the transforms and the background.
    auto* popup = root.GetGameObject().AddComponent<UIPopup>();
    popup->animationConfig = std::move(animation);
    popup->mainTransform = &root.GetTransform();
    popup->viewTransform = &view.GetTransform();
    popup->background = background;
    return *popup;
}

// Throws for a popup without a view as well as for a view without a RectTransform, so callers need
// no null check. Popups from BuildPopup have both.
Platform::Ui::RectTransform& PopupContent::View(UIPopup& popup) {
    Platform::Engine::Transform* view = popup.ViewTransform();
    auto* rect = view ? view->GetGameObject().GetComponent<Platform::Ui::RectTransform>() : nullptr;
    if (!rect) throw std::logic_error("PopupContent: the popup has no view rectangle");
    return *rect;
}

// Returns the slider so that the caller can set its value; its game object owns it, so the pointer
// must not be deleted.
Platform::Ui::Slider* PopupContent::ValueBar(Platform::Ui::RectTransform& parent, const std::string& name,
                                             Platform::Engine::Vector2 at, Platform::Engine::Vector2 size,
                                             Platform::Engine::Color track, Platform::Engine::Color fill) {
    using Platform::Ui::UIObjects;
    Platform::Ui::RectTransform& bar = UIObjects::CreateFromTopLeft(name, parent, at, size);
    bar.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(track);
    Platform::Ui::RectTransform& fillRect = UIObjects::Create("Fill", bar);
    UIObjects::Stretch(fillRect);
    fillRect.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(fill);
    auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
    // Without a transition, being non-interactable does not tint the bar, and the given colours
    // stay as they are.
    slider->SetTransition(Platform::Ui::Selectable::Transition::None);
    slider->SetInteractable(false);
    // From here the slider drives the extent of the fill over the track.
    slider->SetFillRect(&fillRect);
    return slider;
}

}  // namespace Game::UI
