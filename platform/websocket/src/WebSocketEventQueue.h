#pragma once

#include <deque>
#include <mutex>
#include <utility>

#include "WebSocketEvent.h"

namespace Platform::WebSocket::Detail {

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
