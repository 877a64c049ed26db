#include "game/ui/api/UIPopup.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/utils/RuntimeBuildUtils.h"

namespace Game::UI {

namespace {

using Platform::Log::Debug;

}  // namespace

UIPopup::~UIPopup() = default;

bool UIPopup::ShouldPauseInput() const {
    return HasFlag(popupFlags, UIElementOptionsFlags::PauseInputWhenVisible) && _isVisible;
}

bool UIPopup::IsAnimating() const {
    return (_windowTween && _windowTween->IsActive()) || (_backgroundTween && _backgroundTween->IsActive());
}

void UIPopup::Awake() {
    if (mainTransform && mainTransform == viewTransform) {
        Debug::LogError("Main transform and view transform cannot be the same.", this);
        viewTransform.Reset();
    }
    if (HasFlag(popupFlags, UIElementOptionsFlags::HideOnStart)) {
        Toggle(false, UIElementVisibilityFlags::ForceChangeDontAnimate);
    }
}

void UIPopup::OnConstruct() {
    _uiElementAnimatePublisher = Resolver().Resolve<Platform::Bus::IPublisher<UIElementAnimateEventArgs>>();
    _popupVisibilityChangedPublisher =
        Resolver().Resolve<Platform::Bus::IPublisher<UIPopupVisibilityChangedEventArgs>>();
    _inputPauserChangedPublisher =
        Resolver().Resolve<Platform::Bus::IPublisher<Game::Input::InputPauserChangedEventArgs>>();
    WatchDestruction();
}

void UIPopup::WatchDestruction() {
    if (_watchingDestruction) return;
    _watchingDestruction = true;
    _destroyRegistration = GetDestroyCancellationToken().Register([this] { OnDestroying(); });
}

// Inputs: the wanted visibility and the toggle's flags. State: IsVisible, the running
// window and background animations, the view's active flag. Outputs: the change applied
// (or, without ForceChange and with the visibility already as wanted, nothing but a view
// switched on for a show: a running animation plays on to its end), the messages when
// the change held, and always, even after a failure, the view off while hidden.
void UIPopup::Toggle(bool visible, UIElementVisibilityFlags flags) {
    // Before any animation is made: their hooks call into this popup.
    WatchDestruction();
    const bool force = HasFlag(flags, UIElementVisibilityFlags::ForceChange);
    // Nobody sees a program without a display (the server): its popups change at once.
    const bool instant =
        HasFlag(flags, UIElementVisibilityFlags::DontAnimate) || Base::Utils::RuntimeBuildUtils::IsServerBuild();
    const bool wasVisible = _isVisible;
    bool applied = false;
    bool completed = false;
    try {
        if (!force && visible == _isVisible) {
            if (visible) SetViewActive(true);
        } else {
            StopAnimations();
            if (visible) SetViewActive(true);
            _isVisible = visible;
            applied = true;
            completed = Apply(visible, instant);
        }
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
    // A handler that toggled this popup again has published for itself. A change of
    // visibility is always announced, also when it failed halfway or the view had been
    // switched off elsewhere: the input manager must not keep a popup that no longer
    // shows among its pausers.
    if (applied && _isVisible == visible && (visible != wasVisible || completed)) PublishVisibilityChange();
    if (!_isVisible) {
        try {
            SetViewActive(false);
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    }
}

bool UIPopup::Apply(bool visible, bool instant) {
    Platform::Engine::Transform& view = View();
    if (!visible && !view.GetGameObject().IsActiveSelf()) return false;
    if (visible && HasFlag(popupFlags, UIElementOptionsFlags::SetTopSiblingOnOpen)) {
        Platform::Engine::Transform* main = mainTransform.Get();
        if (!main) throw std::runtime_error("UIPopup: the main transform is not set");
        main->SetAsLastSibling();
    }
    if (!animationConfig) throw std::runtime_error("UIPopup: the animation config is not set");
    // Held for the steps below: a handler may replace the popup's config meanwhile.
    const std::shared_ptr<const PopupAnimationConfig> config = animationConfig;
    AnimateBackground(*config, visible, instant);
    AnimateWindow(*config, view, visible, instant);
    (visible ? onShow : onHide).Invoke();
    return true;
}

void UIPopup::AnimateBackground(const PopupAnimationConfig& config, bool visible, bool instant) {
    Platform::Ui::Graphic* graphic = background.Get();
    if (!graphic) return;
    if (_backgroundTween) {
        _backgroundTween->Kill();
        _backgroundTween.reset();
    }
    graphic->SetRaycastTarget(visible);
    const TweenAnimationColorStep& step =
        visible ? config.OpenBackgroundColorAnimation : config.HiddenBackgroundColorAnimation;
    if (instant) {
        graphic->SetColor(step.TargetValue);
        return;
    }
    auto tween = Platform::Tween::TweenManager::Current().To<Platform::Engine::Color>(
        [graphic] { return graphic->GetColor(); },
        [graphic](Platform::Engine::Color color) { graphic->SetColor(color); }, step.TargetValue, step.Duration);
    step.ApplyEasing(*tween);
    // Killed with the graphic, so the setter never writes to a freed one.
    tween->SetLink(*graphic);
    _backgroundTween = std::move(tween);
}

void UIPopup::AnimateWindow(const PopupAnimationConfig& config, Platform::Engine::Transform& view, bool visible,
                            bool instant) {
    if (instant) {
        // The last present step: an empty last entry must not leave the window at a
        // scale no animation ends on.
        if (const TweenAnimationVector3Step* last = config.FinalScaleStep(visible)) {
            view.SetLocalScale(last->TargetValue);
        } else {
            Debug::LogError(
                fmt::format("UIPopup: the {} animation has no step to take the final scale from; the scale stays",
                            visible ? "open" : "close"),
                this);
        }
        return;
    }
    auto sequence = config.DoPopupScaleAnimation(view, visible);
    sequence->OnStart([this] { PublishAnimationPhase(UIElementAnimationPhase::Began); });
    sequence->OnUpdate([this] { _animationUpdate.Raise(*this); });
    sequence->OnComplete([this] { PublishAnimationPhase(UIElementAnimationPhase::Finished); });
    _windowTween = std::move(sequence);
}

void UIPopup::StopAnimations() {
    if (_windowTween) {
        _windowTween->Kill();
        _windowTween.reset();
    }
    if (_backgroundTween) {
        _backgroundTween->Kill();
        _backgroundTween.reset();
    }
}

void UIPopup::PublishVisibilityChange() {
    // Each on its own: a failing publisher must not hold back the other message.
    try {
        if (_inputPauserChangedPublisher) {
            _inputPauserChangedPublisher->Publish(Game::Input::InputPauserChangedEventArgs(this));
        }
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
    try {
        if (_popupVisibilityChangedPublisher) {
            _popupVisibilityChangedPublisher->Publish(UIPopupVisibilityChangedEventArgs(this));
        }
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
}

void UIPopup::PublishAnimationPhase(UIElementAnimationPhase phase) {
    if (_uiElementAnimatePublisher) _uiElementAnimatePublisher->Publish(UIElementAnimateEventArgs(this, phase));
}

Platform::Engine::Transform& UIPopup::View() const {
    Platform::Engine::Transform* view = viewTransform.Get();
    if (!view) throw std::runtime_error("UIPopup: the view transform is not set");
    return *view;
}

void UIPopup::SetViewActive(bool active) const {
    // Nothing to switch off without a view; showing without one is a content error.
    Platform::Engine::Transform* view = viewTransform.Get();
    if (!view && !active) return;
    Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(View().GetGameObject(), active);
}

void UIPopup::OnDestroying() {
    // Their hooks call into this popup.
    StopAnimations();
    if (!_isVisible) return;
    _isVisible = false;
    PublishVisibilityChange();
}

}  // namespace Game::UI
