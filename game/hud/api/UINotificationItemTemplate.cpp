/*
 * Runs a toast from painting to dismissal as coroutines over a cancellation source. Repaint stores
 * and paints the message, then starts a lifetime that fades in, waits and may fade out, ending in
 * OnDismissed. Each restart cancels the source before it, and the dismiss button's fade runs under
 * the same token, so stopping the lifetime stops both. Cancellation is a normal end here, while
 * other exceptions are logged.
 */
#include "game/hud/api/UINotificationItemTemplate.h"

#include <exception>
#include <functional>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"
#include "base/utils/RuntimeBuildUtils.h"

namespace Game::Hud {

using Game::UI::NotificationFlags;
using Game::UI::NotificationMessage;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::ObjectHandle;

// Wakes coroutines still waiting on this toast's token, so they end instead of running on.
UINotificationItemTemplate::~UINotificationItemTemplate() {
    if (_lifetimeSource) _lifetimeSource->Cancel();
}

void UINotificationItemTemplate::Construct(Platform::Di::IObjectResolver& resolver) {
    Construct(resolver.Resolve<UINotificationsConfig>());
}

void UINotificationItemTemplate::Construct(std::shared_ptr<const UINotificationsConfig> notificationsConfig) {
    _config = std::move(notificationsConfig);
}

void UINotificationItemTemplate::Awake() {
    if (Platform::Ui::Button* button = dismissButton.Get()) {
        button->GetOnClick().AddListener([this] {
            // The token is read at the click, not in Awake, because each restart of the lifetime
            // replaces the source.
            Platform::Async::Forget(
                DismissWithFadeAsync(ObjectHandle<UINotificationItemTemplate>(this), CurrentLifetimeToken()));
        });
    }
}

// The message is stored before the lifetime starts, as the running lifetime reads its duration and
// flags from there.
void UINotificationItemTemplate::Repaint(NotificationMessage message) {
    _dataContext = std::move(message);
    Paint(_dataContext);
    ExtendLifetime();
}

void UINotificationItemTemplate::Paint(const NotificationMessage& message) {
    if (Platform::Ui::Button* button = dismissButton.Get()) {
        button->GetGameObject().SetActive(HasFlag(message.Flags, NotificationFlags::ShowDismissButton));
    }
    const NotificationTypeDescriptor look =
        _config ? _config->GetLookOrNeutral(message.Type) : NotificationTypeDescriptor::Neutral();
    if (Platform::Ui::Image* image = background.Get()) {
        image->SetColor(look.BackgroundColor);
        // Set even when the look has no picture, so a reused toast drops the one from its previous
        // message.
        image->SetOverrideSprite(look.Background);
    }
    if (Platform::Ui::Label* label = text.Get()) {
        // With a title the label has two lines, the title in bold above the text; without one the
        // text stands alone.
        label->SetText(message.Title.empty() ? message.Text : "<b>" + message.Title + "</b>\n" + message.Text);
        label->SetColor(look.TextColor);
    }
}

// Cancels the old countdown first, or it would still dismiss the toast at the earlier time. The
// new source is linked to the object's destruction. The fade starts from the present alpha, so a
// toast already visible does not flash.
void UINotificationItemTemplate::ExtendLifetime() {
    StopLifetime();
    _lifetimeSource = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    Platform::Async::Forget(RunLifetimeAsync(ObjectHandle<UINotificationItemTemplate>(this), _lifetimeSource->Token()));
}

// The cancelled source is kept, so CurrentLifetimeToken gives a cancelled token until the next
// restart.
void UINotificationItemTemplate::StopLifetime() {
    if (_lifetimeSource) _lifetimeSource->Cancel();
}

void UINotificationItemTemplate::Dismiss() { OnDismissed.Invoke(*this); }

CancellationToken UINotificationItemTemplate::CurrentLifetimeToken() const {
    // Before the first Repaint there is no source, and only the object's destruction can cancel a
    // fade.
    return _lifetimeSource ? _lifetimeSource->Token() : GetDestroyCancellationToken();
}

// The item is read through its handle after every wait: it may be gone by then, and
// its destruction cancels the token, so nothing resumes into a freed item.
Task<void> UINotificationItemTemplate::RunLifetimeAsync(ObjectHandle<UINotificationItemTemplate> item,
                                                        CancellationToken cancellation) {
    try {
        UINotificationItemTemplate* self = item.Get();
        if (!self) co_return;
        Task<void> fadeIn = self->FadeAsync(true, cancellation);
        co_await fadeIn;
        self = item.Get();
        if (!self) co_return;
        const std::optional<float> lifetime = self->_dataContext.Lifetime;
        // Without a lifetime there is no wait: an auto-dismissing toast would close right after
        // its fade-in. The service fills in a value before painting.
        if (lifetime) {
            co_await Platform::Async::Delay(*lifetime, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, cancellation);
        }
        self = item.Get();
        if (!self || cancellation.IsCancellationRequested()) co_return;
        // A toast that does not dismiss itself ends its coroutine here and stays up; its token
        // remains valid for the dismiss button.
        if (!HasFlag(self->_dataContext.Flags, NotificationFlags::AutoDismiss)) co_return;
        // Raised also when a hidden container holds the item: the service must get its
        // slot back, or hidden toasts would fill every slot for good.
        Task<void> closing = DismissWithFadeAsync(item, cancellation);
        co_await closing;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), item.Get());
    }
}

Task<void> UINotificationItemTemplate::DismissWithFadeAsync(ObjectHandle<UINotificationItemTemplate> item,
                                                            CancellationToken cancellation) {
    try {
        UINotificationItemTemplate* self = item.Get();
        if (!self) co_return;
        Task<void> fadeOut = self->FadeAsync(false, cancellation);
        co_await fadeOut;
        self = item.Get();
        // The service answers by releasing the toast, which cancels this token. A second fade
        // under the same token, say from a double click, therefore ends without raising the event
        // again.
        if (self && !cancellation.IsCancellationRequested()) self->OnDismissed.Invoke(*self);
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception(), item.Get());
    }
}

// Members are read only before the wait; afterwards the coroutine touches just its own tween, as
// the toast may be gone.
Task<void> UINotificationItemTemplate::FadeAsync(bool visible, CancellationToken cancellation) {
    Platform::Ui::CanvasGroup* group = canvasGroup.Get();
    // A toast without a group skips the fade, and its lifetime goes on as usual.
    if (!group) co_return;
    // Nobody sees a toast on a program without a display (the server): it fades at once.
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
        group->SetAlpha(visible ? visibleAlpha : invisibleAlpha);
        co_return;
    }
    const float duration = _config ? _config->AnimationDuration : UINotificationsConfig{}.AnimationDuration;
    const Platform::Tween::Ease ease = _config ? _config->AnimationEase : UINotificationsConfig{}.AnimationEase;
    // The tween's callbacks hold a handle rather than the pointer, since the group can be
    // destroyed between two steps.
    ObjectHandle<Platform::Ui::CanvasGroup> handle(group);
    auto tween = Platform::Tween::TweenManager::Current().To<float>(
        [handle] {
            const Platform::Ui::CanvasGroup* alive = handle.Get();
            return alive ? alive->GetAlpha() : 0.0f;
        },
        [handle](float alpha) {
            if (Platform::Ui::CanvasGroup* alive = handle.Get()) alive->SetAlpha(alpha);
        },
        visible ? visibleAlpha : invisibleAlpha, duration);
    tween->SetEase(ease);
    // Ties the tween to the group's object, so it stops being active when that object goes and the
    // wait below can end.
    tween->SetLink(group->GetGameObject());
    std::function<bool()> running = [tween] { return tween->IsActive(); };
    try {
        co_await Platform::Async::WaitWhile(std::move(running), Platform::Async::PlayerLoopTiming::Update,
                                            cancellation);
    } catch (...) {
        // A tween left running would go on writing alpha against the next fade. Rethrowing makes
        // the callers skip the rest of the lifetime, including OnDismissed.
        tween->Kill();
        throw;
    }
}

}  // namespace Game::Hud
