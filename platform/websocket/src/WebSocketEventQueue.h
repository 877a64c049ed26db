#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace Platform::WebSocket::Detail {

// One thing a socket thread saw, waiting for the main thread.
struct WebSocketEvent {
    enum class Kind { Opened, Message, Error, Closed };

    Kind Type = Kind::Error;
    // The connection attempt it belongs to (each Connect starts a new one).
    std::uint64_t Attempt = 0;
    // Opened: the chosen sub-protocol; Message: the text; Error: the description;
    // Closed: the close reason.
    std::string Text;
    int Code = 0;  // Closed: the close code
};

// The hand-over between a socket thread and the main thread. Once detached (the
// connection object is gone) nothing more is kept.
class WebSocketEventQueue {
public:
    void Push(WebSocketEvent event) {
        std::lock_guard lock(_mutex);
        if (!_detached) _events.push_back(std::move(event));
    }
    std::deque<WebSocketEvent> TakeAll() {
        std::lock_guard lock(_mutex);
        return std::exchange(_events, {});
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _events.size();
    }
    void Detach() {
        std::lock_guard lock(_mutex);
        _detached = true;
        _events.clear();
    }

private:
    mutable std::mutex _mutex;
    std::deque<WebSocketEvent> _events;
    bool _detached = false;
};

}  // namespace Platform::WebSocket::Detail
