#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIEvent.h"
#include "game/hud/api/UINotificationsConfig.h"
#include "game/ui/api/NotificationMessage.h"
#include "game/ui/api/UIComponent.h"

namespace Game::Hud {

// One toast on screen, pooled by the notification service. Painting it starts its
// lifetime: fade in, wait the message's lifetime in scaled game time, and, when the
// message auto-dismisses, fade out and raise OnDismissed so the service takes it back.
//   inputs: Repaint / ExtendLifetime (each restarts the lifetime), the dismiss button,
//           StopLifetime from the service when it takes the item back;
//   state:  the message shown and the cancellation source of the running lifetime;
//   output: the painted widgets, the alpha of the group and OnDismissed.
// A toast hidden with its container goes on counting down, so it still closes and its
// slot comes free; only the service's release and the object's destruction stop it.
class UINotificationItemTemplate : public Game::UI::UIComponent, public Platform::Di::IInjectable {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::Image> background;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> text;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> dismissButton;
    Platform::Engine::ObjectHandle<Platform::Ui::CanvasGroup> canvasGroup;
    float visibleAlpha = 1.0f;
    float invisibleAlpha = 0.0f;

    Platform::Ui::UIEvent<UINotificationItemTemplate&> OnDismissed;

    ~UINotificationItemTemplate() override;

    // Takes the configuration.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<const UINotificationsConfig> notificationsConfig);

    const Game::UI::NotificationMessage& DataContext() const { return _dataContext; }

    // Paints the message (a type without a look of its own gets the neutral look), then
    // restarts the lifetime.
    void Repaint(Game::UI::NotificationMessage message);
    void ExtendLifetime();
    // Raises OnDismissed at once, without a fade.
    void Dismiss();
    // Cancels the running lifetime or dismiss fade; the service calls it when it takes
    // the item back.
    void StopLifetime();

protected:
    void Awake() override;

private:
    static Platform::Async::Task<void> RunLifetimeAsync(Platform::Engine::ObjectHandle<UINotificationItemTemplate> item,
                                                        Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<void> DismissWithFadeAsync(
        Platform::Engine::ObjectHandle<UINotificationItemTemplate> item,
        Platform::Async::CancellationToken cancellation);
    // One tween of the group's alpha, awaited; a cancellation kills the tween.
    Platform::Async::Task<void> FadeAsync(bool visible, Platform::Async::CancellationToken cancellation);
    void Paint(const Game::UI::NotificationMessage& message);
    Platform::Async::CancellationToken CurrentLifetimeToken() const;

    Game::UI::NotificationMessage _dataContext;
    std::shared_ptr<const UINotificationsConfig> _config;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _lifetimeSource;
};

}  // namespace Game::Hud
