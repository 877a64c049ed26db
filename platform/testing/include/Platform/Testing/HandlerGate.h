#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Platform::Testing {

// Holds a server handler until the test opens it: the test learns that the request has
// arrived (Entered) without guessing how long that takes, and can cancel or drop the
// client while the exchange is in flight. Destroying it opens it and waits until every
// held handler has left, so a failed test never leaves the server's thread blocked. The
// lock and the condition live in shared state that each held handler keeps alive: the
// handler still touches them while it leaves, after the gate itself may be gone.
class HandlerGate {
public:
    HandlerGate() = default;
    HandlerGate(const HandlerGate&) = delete;
    HandlerGate& operator=(const HandlerGate&) = delete;
    ~HandlerGate() {
        std::unique_lock lock(_state->mutex);
        _state->open = true;
        _state->changed.notify_all();
        _state->changed.wait(lock, [this] { return _state->inside == 0; });
    }

    // Called by the handler on the server's thread.
    void WaitInside() {
        const std::shared_ptr<State> state = _state;
        std::unique_lock lock(state->mutex);
        ++state->inside;
        state->entered = true;
        state->changed.wait(lock, [&] { return state->open; });
        --state->inside;
        state->changed.notify_all();
    }
    void Open() {
        {
            std::lock_guard lock(_state->mutex);
            _state->open = true;
        }
        _state->changed.notify_all();
    }
    bool Entered() const { return _state->entered; }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int inside = 0;
        std::atomic<bool> entered{false};
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Platform::Testing
