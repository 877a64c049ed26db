#include "Platform/Async/CancellationToken.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "Platform/Async/AggregateException.h"
#include "Platform/Async/OperationCanceledException.h"

namespace Platform::Async {

bool IsCancellation(const std::exception_ptr& exception) {
    if (!exception) return false;
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

namespace Detail {

// One source's cancellation.
//   inputs: registrations and disposals from any thread; one Cancel wins;
//   state:  callbacks not yet run, keyed by registration id (so in registration
//           order); while Cancel runs them, the id of the one running and the thread
//           running it;
//   output: each callback still registered when its turn comes runs once; a disposal
//           that finds its callback running on another thread waits until it returns.
struct CancellationState {
    std::mutex mutex;
    std::condition_variable callbackDone;
    // Written under the mutex, read without it: every waiting coroutine asks each frame,
    // and a cancellation seen a moment late is seen by the next ask.
    std::atomic<bool> cancelled = false;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::uint64_t runningId = 0;
    std::thread::id cancellingThread;
};

namespace {

void AddFailure(std::vector<std::exception_ptr>& failures, std::exception_ptr failure) {
    // A linked source's failures are reported as its parent's, not nested one level down.
    try {
        std::rethrow_exception(failure);
    } catch (const AggregateException& inner) {
        failures.insert(failures.end(), inner.InnerExceptions().begin(), inner.InnerExceptions().end());
    } catch (...) {
        failures.push_back(std::move(failure));
    }
}

}  // namespace

void CancelState(const std::shared_ptr<CancellationState>& state) {
    {
        std::lock_guard lock(state->mutex);
        if (state->cancelled.load(std::memory_order_relaxed)) return;
        state->cancelled.store(true, std::memory_order_release);
        state->cancellingThread = std::this_thread::get_id();
    }
    // One at a time, each taken out only at its turn: a callback may dispose later ones
    // (and free what they point at), and those must then never run.
    std::vector<std::exception_ptr> failures;
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(state->mutex);
            if (state->callbacks.empty()) break;
            auto next = state->callbacks.begin();
            state->runningId = next->first;
            callback = std::move(next->second);
            state->callbacks.erase(next);
        }
        try {
            callback();
        } catch (...) {
            AddFailure(failures, std::current_exception());
        }
        // Its captures go before a waiting Dispose may free what they refer to.
        callback = nullptr;
        {
            std::lock_guard lock(state->mutex);
            state->runningId = 0;
        }
        state->callbackDone.notify_all();
    }
    if (!failures.empty()) throw AggregateException(std::move(failures));
}

}  // namespace Detail

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled) {
            const std::uint64_t id = _state->nextId++;
            _state->callbacks.emplace(id, std::move(callback));
            return CancellationTokenRegistration(_state, id);
        }
    }
    callback();
    return {};
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    if (_id == 0) return;
    if (auto state = _state.lock()) {
        std::unique_lock lock(state->mutex);
        // Not there: it already ran, or runs now. Waiting for it from inside itself, on
        // the cancelling thread, would never end.
        if (state->callbacks.erase(_id) == 0 && state->runningId == _id &&
            state->cancellingThread != std::this_thread::get_id()) {
            state->callbackDone.wait(lock, [&] { return state->runningId != _id; });
        }
    }
    _id = 0;
    _state.reset();
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        _parentLinks.clear();
        _state = std::move(other._state);
        _parentLinks = std::move(other._parentLinks);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() = default;

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<Detail::CancellationState> weak = linked._state;
    for (const CancellationToken& parent : tokens) {
        linked._parentLinks.push_back(parent.Register([weak] {
            if (auto state = weak.lock()) Detail::CancelState(state);
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state && _state->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
    // A copy: a callback may destroy this source while its callbacks run.
    if (std::shared_ptr<Detail::CancellationState> state = _state) Detail::CancelState(state);
}

}  // namespace Platform::Async
