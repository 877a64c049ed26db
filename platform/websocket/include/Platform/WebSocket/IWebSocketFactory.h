#pragma once

#include <memory>

#include "Platform/WebSocket/IWebSocket.h"
#include "Platform/WebSocket/WebSocketHandlers.h"
#include "Platform/WebSocket/WebSocketOptions.h"

namespace Platform::WebSocket {

// Makes connection objects; the one seam between a protocol client and the transport.
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    virtual std::shared_ptr<IWebSocket> Create(WebSocketOptions options, WebSocketHandlers handlers) = 0;
};

}  // namespace Platform::WebSocket
