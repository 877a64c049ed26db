#pragma once

#include <functional>
#include <string>

#include "Platform/WebSocket/WebSocketCloseStatus.h"

namespace Platform::WebSocket {

// What a connection reports, each call made on the thread that calls
// IWebSocket::DispatchEvents (the main thread), never on a socket thread. Every
// connection attempt ends with exactly one OnClose, a failed one too (after OnError),
// so a caller's reconnect logic lives in one place. Any handler may be empty.
struct WebSocketHandlers {
    // The handshake succeeded; the argument is the sub-protocol the server chose.
    std::function<void(const std::string& subProtocol)> OnOpen;
    // One whole text message.
    std::function<void(const std::string& text)> OnMessage;
    // A failure of the connection, or an exception thrown by another handler (the
    // connection stays as it was then).
    std::function<void(const std::string& error)> OnError;
    std::function<void(const WebSocketCloseStatus& status)> OnClose;
};

}  // namespace Platform::WebSocket
