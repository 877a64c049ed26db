#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Platform::Async {

namespace Detail {
struct CancellationState;
}

class CancellationTokenRegistration;

// A view of a source's cancellation. The default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback once when cancellation is requested: at once (on this thread)
    // when it already was, otherwise on the thread that cancels. A registration
    // disposed before its callback's turn never runs it; see Dispose.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    // Removes the callback. When it is running on another thread, waits until it has
    // returned, so what it uses may be freed afterwards; from inside the callback itself
    // it returns at once.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// Owns one cancellation. Move-only; a linked source is cancelled with any of its
// parents and detaches from them when it is destroyed.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // Idempotent; callbacks run synchronously on this thread, in registration order.
    // All of them run even when some throw; their failures are then raised together
    // as one AggregateException (also when only one failed).
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> _state;
    std::vector<CancellationTokenRegistration> _parentLinks;
};

}  // namespace Platform::Async
