#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Async {

namespace Detail {

template <typename T>
Task<void> Relay(Task<T> task, std::shared_ptr<TaskCompletionSource<T>> relay) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            relay->TrySetResult();
        } else {
            T result = co_await task;
            relay->TrySetResult(std::move(result));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure that arrives after the wait was abandoned has nobody left to tell.
    if (failure) relay->TrySetException(failure);
}

}  // namespace Detail

// Waits for the task, but no longer than until the token is cancelled: then the wait ends
// with OperationCanceledException while the task itself runs on (its outcome is dropped).
// Shared work uses it so that one caller's token never cancels what the others wait for.
template <typename T>
Task<T> WaitWithCancellation(Task<T> task, CancellationToken cancellation) {
    cancellation.ThrowIfCancellationRequested();
    if (!cancellation.CanBeCanceled()) {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            co_return;
        } else {
            T result = co_await task;
            co_return result;
        }
    }
    auto relay = std::make_shared<TaskCompletionSource<T>>();
    Task<T> relayed = relay->GetTask();
    Detail::Relay(std::move(task), relay).Forget();
    CancellationTokenRegistration registration = cancellation.Register([relay] { relay->TrySetCanceled(); });
    if constexpr (std::is_void_v<T>) {
        co_await relayed;
    } else {
        T result = co_await relayed;
        co_return result;
    }
}

}  // namespace Platform::Async
