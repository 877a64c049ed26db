#include "Platform/Async/CancellationToken.h"

#include <algorithm>
#include <mutex>
#include <utility>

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

struct CancellationState {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};

void CancelState(CancellationState& state) {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(state.mutex);
        if (state.cancelled) return;
        state.cancelled = true;
        callbacks.swap(state.callbacks);
    }
    for (auto& [id, callback] : callbacks) callback();
}

}  // namespace Detail

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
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
            _state->callbacks.emplace_back(id, std::move(callback));
            return CancellationTokenRegistration(_state, id);
        }
    }
    callback();
    return {};
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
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
        std::lock_guard lock(state->mutex);
        auto& callbacks = state->callbacks;
        callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                       [this](const auto& entry) { return entry.first == _id; }),
                        callbacks.end());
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
            if (auto state = weak.lock()) Detail::CancelState(*state);
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

void CancellationTokenSource::Cancel() {
    if (_state) Detail::CancelState(*_state);
}

}  // namespace Platform::Async
