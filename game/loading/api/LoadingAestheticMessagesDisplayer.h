#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "game/ui/api/ILoadingAestheticMessagesDisplayer.h"
#include "game/ui/api/INotificationService.h"

namespace Game::Loading {

// Short texts shown one after another as information toasts while the student's data
// downloads, each for AestheticMessageLifetime seconds of game time.
class LoadingAestheticMessagesDisplayer final : public Game::UI::ILoadingAestheticMessagesDisplayer {
public:
    // Each text stays this long, and the next follows when it ends.
    static constexpr double AestheticMessageLifetime = 2.0;

    explicit LoadingAestheticMessagesDisplayer(Platform::Di::IObjectResolver& resolver);
    explicit LoadingAestheticMessagesDisplayer(std::shared_ptr<Game::UI::INotificationService> notifications);

    // Inputs: the texts and the load's token. Output: one toast per text, 2 s apart,
    // until all are shown, Stop() is called (it takes effect at the end of the current
    // wait) or the token is cancelled (during a wait: the task ends cancelled and IsDone
    // stays false). No texts: returns at once, IsDone unchanged.
    Platform::Async::Task<void> StartAsync(std::vector<std::string> messages,
                                           Platform::Async::CancellationToken cancellationToken) override;
    void Stop() override { _interrupted = true; }
    bool IsDone() const { return _isDone; }

private:
    std::shared_ptr<Game::UI::INotificationService> _notificationService;
    bool _isDone = false;
    bool _interrupted = false;
};

}  // namespace Game::Loading
