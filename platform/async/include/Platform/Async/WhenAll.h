#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Async {

// Waits for every task (all run at once; they started eagerly). The results keep the
// order of the input, not of completion. When any failed, the first failure in input
// order is rethrown after all have completed.
template <typename T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr firstFailure;
    for (Task<T>& task : tasks) {
        try {
            T result = co_await task;
            results.push_back(std::move(result));
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstFailure;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

namespace Detail {
template <typename T>
Task<void> WatchForAny(Task<T> task, std::size_t index, std::shared_ptr<TaskCompletionSource<std::size_t>> winner) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!winner->TrySetException(failure)) ReportUnobservedException(failure);
    } else {
        winner->TrySetResult(index);
    }
}
}  // namespace Detail

// The index of the first task to complete; its failure is rethrown. The others keep
// running; their later failures are logged (cancellation excepted).
template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    auto winner = std::make_shared<TaskCompletionSource<std::size_t>>();
    Task<std::size_t> first = winner->GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Detail::WatchForAny(std::move(tasks[i]), i, winner).Forget();
    }
    winner.reset();  // the watchers now hold the only references
    std::size_t index = co_await first;
    co_return index;
}

}  // namespace Platform::Async
