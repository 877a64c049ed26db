#include "game/auth/Cognito/CognitoTokenTimers.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/NumberFormatter.h"

namespace Game::Auth {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
// A delay is shown as the content's formatter shows a double (15 significant digits), not
// as the shortest text that reads back.
using Base::Utils::NumberFormatter;

namespace {

Platform::Async::FrameWaitAwaiter Wait(double seconds, CancellationToken token) {
    return Platform::Async::Delay(seconds, Platform::Async::DelayType::UnscaledDeltaTime,
                                  Platform::Async::PlayerLoopTiming::Update, std::move(token));
}

}  // namespace

bool CognitoTokenTimers::Cancel(std::optional<Timer>& timer) {
    if (!timer) return false;
    const bool pending = !*timer->Fired && !timer->Source.IsCancellationRequested();
    timer->Source.Cancel();
    timer.reset();
    return pending;
}

void CognitoTokenTimers::ScheduleRefresh(double delaySeconds, Action refresh) {
    if (!(delaySeconds >= 0)) return;
    if (Cancel(_refresh)) Debug::Log("Scheduled refresh cancelled");
    _refresh.emplace();
    Debug::Log(fmt::format("Scheduled refresh in {}", NumberFormatter::Format(delaySeconds, "")));
    AfterAsync(delaySeconds, _refresh->Source.Token(), _refresh->Fired, std::move(refresh)).Forget();
}

void CognitoTokenTimers::ScheduleExpiration(double delaySeconds, Action expire) {
    if (!(delaySeconds >= 0)) return;
    if (Cancel(_expiration)) Debug::Log("Scheduled expiration cancelled");
    _expiration.emplace();
    Debug::Log(fmt::format("Scheduled expiration in {}", NumberFormatter::Format(delaySeconds, "")));
    AfterAsync(delaySeconds, _expiration->Source.Token(), _expiration->Fired, std::move(expire)).Forget();
}

void CognitoTokenTimers::StartExpirationCheck(double periodSeconds, Action check) {
    Cancel(_expirationCheck);
    // A period that is no positive number would check every frame or never: no check.
    if (!(periodSeconds > 0) || !std::isfinite(periodSeconds)) return;
    _expirationCheck.emplace();
    EveryAsync(periodSeconds, _expirationCheck->Source.Token(), std::move(check)).Forget();
}

void CognitoTokenTimers::CancelRefresh() { Cancel(_refresh); }
void CognitoTokenTimers::CancelExpiration() { Cancel(_expiration); }
void CognitoTokenTimers::CancelExpirationCheck() { Cancel(_expirationCheck); }

void CognitoTokenTimers::CancelAll() {
    Cancel(_refresh);
    Cancel(_expiration);
    Cancel(_expirationCheck);
}

// The action runs only when the wait ended uncancelled; the frame touches nothing of the
// timers after its wait, so the timers (and their owner) may be gone by then.
Task<void> CognitoTokenTimers::AfterAsync(double delaySeconds, CancellationToken token, std::shared_ptr<bool> fired,
                                          Action action) {
    try {
        auto waiting = Wait(delaySeconds, token);
        co_await waiting;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    *fired = true;
    action();
}

// Inputs: the period, the token, the check. State: none but the wait. Output: one call of
// the check after each period, until the token is cancelled.
Task<void> CognitoTokenTimers::EveryAsync(double periodSeconds, CancellationToken token, Action action) {
    for (;;) {
        try {
            auto waiting = Wait(periodSeconds, token);
            co_await waiting;
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        action();
    }
}

}  // namespace Game::Auth
