#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Platform::Testing {

// Holds a server handler until the test opens it: the test learns that the request has
// arrived (Entered) without guessing how long that takes, and can cancel or drop the
// client while the exchange is in flight. Destroying it opens it and waits until every
// held handler has left, so a failed test never leaves the server's thread blocked, nor
// one waking on a gate that is gone.
class HandlerGate {
public:
    HandlerGate() = default;
    HandlerGate(const HandlerGate&) = delete;
    HandlerGate& operator=(const HandlerGate&) = delete;
    ~HandlerGate() {
        std::unique_lock lock(_mutex);
        _open = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _inside == 0; });
    }

    // Called by the handler on the server's thread.
    void WaitInside() {
        _entered = true;
        std::unique_lock lock(_mutex);
        ++_inside;
        _changed.wait(lock, [this] { return _open; });
        --_inside;
        _changed.notify_all();
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    bool Entered() const { return _entered; }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _inside = 0;
    std::atomic<bool> _entered{false};
};

}  // namespace Platform::Testing
