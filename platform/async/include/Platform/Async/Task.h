#pragma once

#include <atomic>
#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Fwd.h"
#include "Platform/Async/ICoroutineOwner.h"

namespace Platform::Async {

namespace Detail {

// Marks stored in a promise's continuation slot besides a waiting coroutine's address.
inline void* const CompletedMark = reinterpret_cast<void*>(1);
inline void* const DetachedMark = reinterpret_cast<void*>(2);

// Logs an exception that nobody will ever observe (a dropped or forgotten task);
// cancellations stay silent. Defined in Task.cpp so this header needs no logger.
void ReportUnobservedException(const std::exception_ptr& exception);
// Raised by a second await of one task; defined in Task.cpp.
[[noreturn]] void ThrowAwaitedTwice();

// Shared life cycle of every task's coroutine frame.
//   inputs: the coroutine body runs eagerly; at most one awaiter (a second is
//           refused); the owning Task may be dropped at any time;
//   state:  _continuation is nullptr (running, nobody waits), a waiting coroutine,
//           CompletedMark, or DetachedMark (the Task was dropped while running);
//   output: on completion the waiter resumes by symmetric transfer; a detached frame
//           destroys itself; a completed, still-owned frame is destroyed by its Task.
// A coroutine bound to an owner (see ICoroutineOwner) keeps the owner's lifetime token,
// which the frame-bound waits read through the awaiting coroutine's handle.
class PromiseBase {
public:
    PromiseBase() noexcept = default;
    explicit PromiseBase(CancellationToken owner) noexcept : _owner(std::move(owner)) {}

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            PromiseBase& promise = self.promise();
            void* previous = promise._continuation.exchange(CompletedMark, std::memory_order_acq_rel);
            if (previous == DetachedMark) {
                if (!promise._observed) ReportUnobservedException(promise._exception);
                self.destroy();
                return std::noop_coroutine();
            }
            if (previous == nullptr) return std::noop_coroutine();
            return std::coroutine_handle<>::from_address(previous);
        }
        void await_resume() noexcept {}
    };

    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    bool IsCompleted() const noexcept { return _continuation.load(std::memory_order_acquire) == CompletedMark; }

    // True for the first await only; a later one is refused, whether the first still
    // waits or has finished, so it never resumes as if done or reads a taken result.
    bool TryClaimAwait() noexcept { return !_awaited.exchange(true, std::memory_order_acq_rel); }

    // False when the task already completed: the caller then continues at once.
    bool TrySetContinuation(std::coroutine_handle<> waiter) noexcept {
        void* expected = nullptr;
        return _continuation.compare_exchange_strong(expected, waiter.address(), std::memory_order_acq_rel);
    }

    // True when the frame had completed and must be destroyed by the caller now.
    bool Detach() noexcept {
        void* previous = _continuation.exchange(DetachedMark, std::memory_order_acq_rel);
        return previous == CompletedMark;
    }

    const std::exception_ptr& Exception() const noexcept { return _exception; }
    void MarkObserved() noexcept { _observed = true; }
    bool Observed() const noexcept { return _observed; }
    // The bound owner's lifetime token; a token that is never cancelled when unbound.
    const CancellationToken& OwnerToken() const noexcept { return _owner; }

protected:
    void RethrowIfFaulted() {
        _observed = true;
        if (_exception) std::rethrow_exception(_exception);
    }

private:
    std::atomic<void*> _continuation{nullptr};
    std::atomic<bool> _awaited{false};
    std::exception_ptr _exception;
    bool _observed = false;
    CancellationToken _owner;
};

// The owner token of whatever coroutine awaits: none for a coroutine that is no Task.
template <typename P>
CancellationToken OwnerTokenOfAwaiting(std::coroutine_handle<P> awaiting) {
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        return awaiting.promise().OwnerToken();
    } else {
        return {};
    }
}

template <typename T>
class Promise final : public PromiseBase {
public:
    Promise() = default;
    // Made with the coroutine's parameters (the object first for a member coroutine).
    template <typename First, typename... Rest>
    explicit Promise(First& first, Rest&...) : PromiseBase(OwnerTokenOf(first)) {}

    Task<T> get_return_object() noexcept;

    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T TakeResult() {
        RethrowIfFaulted();
        assert(_value.has_value() && "a task's result is taken once");
        T result = std::move(*_value);
        _value.reset();
        return result;
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Promise() = default;
    template <typename First, typename... Rest>
    explicit Promise(First& first, Rest&...) : PromiseBase(OwnerTokenOf(first)) {}

    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFaulted(); }
};

}  // namespace Detail

// An eagerly started coroutine: it runs on the caller's stack until its first real
// suspension, reports its result or exception to the one coroutine
// that awaits it (a second await throws std::logic_error), and keeps running when
// the Task object is dropped (an exception it ends with is then logged). Awaiting a
// completed task continues synchronously. A coroutine of an ICoroutineOwner (its
// member, or one whose first parameter is the owner) is bound to the owner's life.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsCompleted() const noexcept { return _handle && _handle.promise().IsCompleted(); }
    bool IsFaulted() const noexcept { return IsCompleted() && _handle.promise().Exception() != nullptr; }
    bool IsCanceled() const noexcept;
    bool IsCompletedSuccessfully() const noexcept { return IsCompleted() && !IsFaulted(); }

    // The stored exception of a completed task, or null; does not count as observing it.
    std::exception_ptr Exception() const noexcept { return IsCompleted() ? _handle.promise().Exception() : nullptr; }

    // The result of a completed task (rethrows its exception). For tests and for
    // code that checked IsCompleted; it never waits.
    T GetResult() {
        assert(IsCompleted() && "GetResult needs a completed task");
        return _handle.promise().TakeResult();
    }

    struct Awaiter {
        Handle handle;
        bool refused = false;
        bool await_ready() noexcept {
            refused = !handle.promise().TryClaimAwait();
            return refused || handle.promise().IsCompleted();
        }
        bool await_suspend(std::coroutine_handle<> waiter) noexcept {
            return handle.promise().TrySetContinuation(waiter);
        }
        T await_resume() {
            if (refused) Detail::ThrowAwaitedTwice();
            return handle.promise().TakeResult();
        }
    };

    Awaiter operator co_await() const& noexcept {
        assert(_handle && "awaiting an empty task");
        return Awaiter{_handle};
    }
    Awaiter operator co_await() const&& noexcept {
        assert(_handle && "awaiting an empty task");
        return Awaiter{_handle};
    }

    // Drops ownership; the coroutine keeps running and logs an unobserved failure.
    void Forget() && { Release(); }

private:
    friend class Detail::Promise<T>;
    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void Release() noexcept {
        if (!_handle) return;
        Handle handle = std::exchange(_handle, nullptr);
        if (handle.promise().Detach()) {
            if (!handle.promise().Observed()) Detail::ReportUnobservedException(handle.promise().Exception());
            handle.destroy();
        }
    }

    Handle _handle;
};

namespace Detail {
bool IsCancellationException(const std::exception_ptr& exception);

template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace Detail

template <typename T>
bool Task<T>::IsCanceled() const noexcept {
    return IsCompleted() && Detail::IsCancellationException(_handle.promise().Exception());
}

// Completed tasks, for synchronous implementations of asynchronous interfaces.
inline Task<void> CompletedTask() { co_return; }

template <typename T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return value;
}

template <typename T = void>
Task<T> FromException(std::exception_ptr exception) {
    co_await std::suspend_never{};
    std::rethrow_exception(exception);
}

// Logs every exception of the task but cancellation; the explicit form of dropping it.
template <typename T>
void Forget(Task<T> task) {
    std::move(task).Forget();
}

}  // namespace Platform::Async
