#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Platform::Async {

namespace Detail {

// What WhenAll ends with: the first fault in input order, else the first cancellation.
// A fault outranks a cancellation so that it is the one reported and logged.
class FirstFailure {
public:
    void Add(std::exception_ptr failure) {
        std::exception_ptr& slot = IsCancellationException(failure) ? _cancellation : _fault;
        if (!slot) slot = std::move(failure);
    }
    void RethrowIfAny() const {
        if (_fault) std::rethrow_exception(_fault);
        if (_cancellation) std::rethrow_exception(_cancellation);
    }

private:
    std::exception_ptr _fault;
    std::exception_ptr _cancellation;
};

}  // namespace Detail

// Waits for every task (all run at once; they started eagerly). The results keep the
// order of the input, not of completion. When any failed, the first fault in input
// order is rethrown after all have completed; a cancellation only when none faulted.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    Detail::FirstFailure failure;
    for (Task<T>& task : tasks) {
        try {
            T result = co_await task;
            results.push_back(std::move(result));
        } catch (...) {
            failure.Add(std::current_exception());
        }
    }
    failure.RethrowIfAny();
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    Detail::FirstFailure failure;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            failure.Add(std::current_exception());
        }
    }
    failure.RethrowIfAny();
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
// running; their later failures are logged (cancellation excepted). An empty list is
// an argument error (std::invalid_argument), as no task could ever complete.
template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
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
