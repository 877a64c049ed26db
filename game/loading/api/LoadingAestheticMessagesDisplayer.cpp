/*
 * Sends messages as toasts from a coroutine that waits out one toast's lifetime before sending the
 * next. Stop() only sets a flag, which the loop reads after each wait.
 */
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"

#include <utility>

#include "Platform/Async/FrameWaits.h"

namespace Game::Loading {

using Game::UI::NotificationFlags;

LoadingAestheticMessagesDisplayer::LoadingAestheticMessagesDisplayer(Platform::Di::IObjectResolver& resolver)
    : LoadingAestheticMessagesDisplayer(resolver.Resolve<Game::UI::INotificationService>()) {}

LoadingAestheticMessagesDisplayer::LoadingAestheticMessagesDisplayer(
    std::shared_ptr<Game::UI::INotificationService> notifications)
    : _notificationService(std::move(notifications)) {}

Platform::Async::Task<void> LoadingAestheticMessagesDisplayer::StartAsync(
    std::vector<std::string> messages, Platform::Async::CancellationToken cancellationToken) {
    if (messages.empty()) co_return;
    // Both flags are reset so that one object can run again, which also means that a Stop() made
    // before this point does not affect the run.
    _isDone = false;
    _interrupted = false;
    const auto flags = static_cast<NotificationFlags>(static_cast<int>(NotificationFlags::ShowDismissButton) |
                                                      static_cast<int>(NotificationFlags::AutoDismiss));
    for (std::string& message : messages) {
        // The coroutine owns the list, which it took by value, so each text can be moved out of
        // it.
        _notificationService->Info(std::move(message), flags, static_cast<float>(AestheticMessageLifetime));
        co_await Platform::Async::Delay(AestheticMessageLifetime, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellationToken);
        // With three texts, a Stop() at 2.5 s is noticed when the second wait ends at about 4 s,
        // and the third text is not sent.
        if (_interrupted || cancellationToken.IsCancellationRequested()) {
            _isDone = true;
            co_return;
        }
    }
    _isDone = true;
}

}  // namespace Game::Loading
