#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"

namespace Platform::Async {

namespace Detail {

// Resumes one completion's waiters in order on this thread. Called by a waiter that a
// completion is resuming (a chain: each link completes the next), it queues them
// behind the running one and returns; the outermost call resumes everything queued
// before it returns. So the stack stays as deep as one link however long the chain.
void ResumeCompletionWaiters(std::vector<std::coroutine_handle<>> waiters);

template <typename T>
struct CompletionValue {
    std::optional<T> value;
};
template <>
struct CompletionValue<void> {};

// Shared between the source and every task made from it. Waiters resume on the thread
// that completes the source, in the order they began to wait, before the completing
// call returns; when that call is made by a waiter being resumed, right after that
// waiter next suspends or ends (see ResumeCompletionWaiters).
template <typename T>
struct CompletionState {
    std::mutex mutex;
    bool done = false;
    CompletionValue<T> result;
    std::exception_ptr exception;
    std::vector<std::coroutine_handle<>> waiters;

    template <typename Fill>
    bool Complete(Fill fill) {
        std::vector<std::coroutine_handle<>> toResume;
        {
            std::lock_guard lock(mutex);
            if (done) return false;
            fill(*this);
            done = true;
            toResume.swap(waiters);
        }
        if (!toResume.empty()) ResumeCompletionWaiters(std::move(toResume));
        return true;
    }

    struct Awaiter {
        std::shared_ptr<CompletionState> state;
        bool await_ready() {
            std::lock_guard lock(state->mutex);
            return state->done;
        }
        bool await_suspend(std::coroutine_handle<> waiter) {
            std::lock_guard lock(state->mutex);
            if (state->done) return false;
            state->waiters.push_back(waiter);
            return true;
        }
        void await_resume() {}
    };
};

}  // namespace Detail

// A task completed by hand: one-shot, any number of tasks may wait on it. Dropping the
// last source before completing it cancels its waiters (nobody else can complete it).
template <typename T = void>
class TaskCompletionSource {
    using State = Detail::CompletionState<T>;

public:
    TaskCompletionSource() : _owner(std::make_shared<Owner>()) {}

    Task<T> GetTask() const { return Wait(_owner->state); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return _owner->state->Complete([&](State& s) { s.result.value.emplace(std::move(value)); });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        return _owner->state->Complete([](State&) {});
    }
    bool TrySetException(std::exception_ptr exception) {
        return _owner->state->Complete([&](State& s) { s.exception = std::move(exception); });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceledException())); }

    bool IsCompleted() const {
        std::lock_guard lock(_owner->state->mutex);
        return _owner->state->done;
    }

private:
    struct Owner {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Owner() {
            state->Complete([](State& s) { s.exception = std::make_exception_ptr(TaskCanceledException()); });
        }
    };

    static Task<T> Wait(std::shared_ptr<State> state) {
        // Hoisted: g++ 12 may destroy a temporary built inside co_await twice.
        typename State::Awaiter awaiter{state};
        co_await awaiter;
        if (state->exception) std::rethrow_exception(state->exception);
        if constexpr (!std::is_void_v<T>) co_return *state->result.value;
    }

    std::shared_ptr<Owner> _owner;
};

}  // namespace Platform::Async
