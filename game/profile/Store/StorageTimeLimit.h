#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/profile/api/UserProfileDataException.h"

namespace Game::Profile {

namespace Detail {

template <typename T>
Platform::Async::Task<void> ForwardOutcomeAsync(Platform::Async::Task<T> call,
                                                std::shared_ptr<Platform::Async::TaskCompletionSource<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await call;
            outcome->TrySetResult();
        } else {
            T result = co_await call;
            outcome->TrySetResult(std::move(result));
        }
    } catch (...) {
        // After a time-out nobody waits any more; the storage layer has logged its failure.
        outcome->TrySetException(std::current_exception());
    }
}

template <typename T>
Platform::Async::Task<void> ExpireAsync(double seconds, Platform::Async::CancellationToken stop,
                                        std::shared_ptr<Platform::Async::TaskCompletionSource<T>> outcome,
                                        std::string fullKey, std::string what) {
    try {
        co_await Platform::Async::Delay(seconds, Platform::Async::DelayType::Realtime,
                                        Platform::Async::PlayerLoopTiming::Update, stop);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    outcome->TrySetException(std::make_exception_ptr(UserProfileDataException(
        UserProfileDataException::Reason::TimedOut, fullKey, {},
        "The storage " + what + " of key " + fullKey + " took longer than " + std::to_string(seconds) + " s")));
}

}  // namespace Detail

// The call's outcome, or UserProfileDataException TimedOut once `seconds` of real time
// have passed without one. The call itself keeps running; whatever it ends with later is
// dropped (the storage layer keeps one key's calls in order, so a late write never lands
// after a newer one).
template <typename T>
Platform::Async::Task<T> WithTimeLimit(Platform::Async::Task<T> call, double seconds, std::string fullKey,
                                       std::string what) {
    auto outcome = std::make_shared<Platform::Async::TaskCompletionSource<T>>();
    Platform::Async::CancellationTokenSource timer;
    Detail::ForwardOutcomeAsync<T>(std::move(call), outcome).Forget();
    if (!outcome->IsCompleted()) {
        Detail::ExpireAsync<T>(seconds, timer.Token(), outcome, std::move(fullKey), std::move(what)).Forget();
    }
    auto wait = outcome->GetTask();
    try {
        if constexpr (std::is_void_v<T>) {
            co_await wait;
            timer.Cancel();
        } else {
            T result = co_await wait;
            timer.Cancel();
            co_return result;
        }
    } catch (...) {
        timer.Cancel();
        throw;
    }
}

}  // namespace Game::Profile
