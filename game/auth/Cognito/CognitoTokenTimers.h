#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Auth {

// The Cognito session's three timers: the scheduled refresh, the scheduled expiration and
// the periodic expiration check. Each is a wait on the frame loop at its Update point in
// unscaled game time, so it stands still while the program is suspended and is not
// slowed by a game that changes its time scale; each has its own cancellation, and
// starting one cancels the one of its kind, so at most one of each is pending. An action
// never runs once its timer was cancelled. Main thread only.
class CognitoTokenTimers {
public:
    using Action = std::function<void()>;

    CognitoTokenTimers() = default;
    CognitoTokenTimers(const CognitoTokenTimers&) = delete;
    CognitoTokenTimers& operator=(const CognitoTokenTimers&) = delete;
    ~CognitoTokenTimers() { CancelAll(); }

    // Nothing for a delay that is negative or no number.
    void ScheduleRefresh(double delaySeconds, Action refresh);
    void ScheduleExpiration(double delaySeconds, Action expire);
    // `check` runs after every period until cancelled.
    void StartExpirationCheck(double periodSeconds, Action check);

    void CancelRefresh();
    void CancelExpiration();
    void CancelExpirationCheck();
    void CancelAll();

private:
    // One started timer: its cancellation, and whether its wait has ended (then it is no
    // longer pending, though its source was never cancelled).
    struct Timer {
        Platform::Async::CancellationTokenSource Source;
        std::shared_ptr<bool> Fired = std::make_shared<bool>(false);
    };

    // Cancels and forgets the timer; true when it was still pending.
    static bool Cancel(std::optional<Timer>& timer);
    static Platform::Async::Task<void> AfterAsync(double delaySeconds, Platform::Async::CancellationToken token,
                                                  std::shared_ptr<bool> fired, Action action);
    static Platform::Async::Task<void> EveryAsync(double periodSeconds, Platform::Async::CancellationToken token,
                                                  Action action);

    std::optional<Timer> _refresh;
    std::optional<Timer> _expiration;
    std::optional<Timer> _expirationCheck;
};

}  // namespace Game::Auth
