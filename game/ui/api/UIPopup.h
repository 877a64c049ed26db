#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/UIEvent.h"
#include "game/input/api/IInputPauser.h"
#include "game/input/api/InputEventArgs.h"
#include "game/ui/api/AnimationUpdateHandlers.h"
#include "game/ui/api/IAnimatableUIElement.h"
#include "game/ui/api/PopupAnimationConfig.h"
#include "game/ui/api/UIElementEventArgs.h"
#include "game/ui/api/UIEnums.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// The window primitive: every popup, dialog and window shows or hides only through its
// Toggle. It scales a window view open or closed over a background whose colour fades,
// raises onShow or onHide, and after each change publishes InputPauserChangedEventArgs
// (the input manager asks ShouldPauseInput) and then UIPopupVisibilityChangedEventArgs.
// A hidden popup's view is inactive as soon as Toggle returns, so a close animation
// plays on an inactive view and only the background fade is seen. In a program without
// a display (the server) every toggle is applied at once, as with DontAnimate.
//
// Handlers of onShow, onHide and of the two messages run inside Toggle and may toggle
// popups again: the messages of a toggle go out only while the popup still has the
// visibility that toggle gave it. A popup destroyed while visible announces itself
// hidden, so it never keeps game input paused. Main thread only, but for the animation
// update handlers, which may be added and removed from any thread.
class UIPopup : public Game::World::CompositeSubscriberComponent,
                public IAnimatableUIElement,
                public Game::Input::IInputPauser {
public:
    static constexpr UIElementOptionsFlags DefaultFlags = UIElementOptionsFlags::HideOnStart |
                                                          UIElementOptionsFlags::SetTopSiblingOnOpen |
                                                          UIElementOptionsFlags::PauseInputWhenVisible;

    // Content.
    UIElementOptionsFlags popupFlags = DefaultFlags;
    std::shared_ptr<const PopupAnimationConfig> animationConfig;
    // The popup's root, put in front of its siblings on opening.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> mainTransform;
    // The window: active while shown, its scale animated. Not the main transform.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> viewTransform;
    // Optional (a full-screen dimmer): its colour is animated and it catches pointer rays
    // only while the popup is visible.
    Platform::Engine::ObjectHandle<Platform::Ui::Graphic> background;
    // Raised on each completed change.
    Platform::Ui::UIEvent<> onShow;
    Platform::Ui::UIEvent<> onHide;

    ~UIPopup() override;

    bool IsVisible() const override { return _isVisible; }
    Platform::Engine::Transform* MainTransform() const { return mainTransform.Get(); }
    Platform::Engine::Transform* ViewTransform() const { return viewTransform.Get(); }
    UIElementOptionsFlags PopupFlags() const { return popupFlags; }
    // PauseInputWhenVisible is set and the popup is visible.
    bool ShouldPauseInput() const override;

    AnimationUpdateHandlerId AddOnAnimationUpdate(AnimationUpdateHandler handler) override {
        return _animationUpdate.Add(std::move(handler));
    }
    void RemoveOnAnimationUpdate(AnimationUpdateHandlerId id) override { _animationUpdate.Remove(id); }

    // The only way a popup is shown or hidden. An exception inside is logged and does not
    // reach the caller; what changed before it stays changed, and the messages still go
    // out when the visibility changed.
    void Toggle(bool visible) { Toggle(visible, UIElementVisibilityFlags::None); }
    void Toggle(bool visible, UIElementVisibilityFlags flags);

    // The window's or the background's animation is still running.
    bool IsAnimating() const;

protected:
    // Content check, then HideOnStart: hidden at once, before the popup is constructed (so
    // without messages).
    void Awake() override;
    // Resolves the three publishers.
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    // The show or hide itself, once the visibility is set: false when a hide found the
    // view switched off elsewhere and did nothing more.
    bool Apply(bool visible, bool instant);
    void AnimateBackground(const PopupAnimationConfig& config, bool visible, bool instant);
    void AnimateWindow(const PopupAnimationConfig& config, Platform::Engine::Transform& view, bool visible,
                       bool instant);
    void StopAnimations();
    void PublishVisibilityChange();
    void PublishAnimationPhase(UIElementAnimationPhase phase);
    // The view when it is set; std::runtime_error otherwise (a content error).
    Platform::Engine::Transform& View() const;
    void SetViewActive(bool active) const;
    // From the first toggle or the construction on, whichever comes first (a popup may be
    // toggled before it is constructed, or before its object ever woke).
    void WatchDestruction();
    // The destroy token's call-back: animations stop, and a visible popup announces
    // itself hidden.
    void OnDestroying();

    bool _isVisible = false;
    std::shared_ptr<Platform::Tween::Tween> _windowTween;
    std::shared_ptr<Platform::Tween::Tween> _backgroundTween;
    AnimationUpdateHandlers _animationUpdate;
    std::shared_ptr<Platform::Bus::IPublisher<UIElementAnimateEventArgs>> _uiElementAnimatePublisher;
    std::shared_ptr<Platform::Bus::IPublisher<UIPopupVisibilityChangedEventArgs>> _popupVisibilityChangedPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::InputPauserChangedEventArgs>> _inputPauserChangedPublisher;
    Platform::Async::CancellationTokenRegistration _destroyRegistration;
    bool _watchingDestruction = false;
};

}  // namespace Game::UI
