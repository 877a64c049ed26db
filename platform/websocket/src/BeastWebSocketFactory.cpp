#include "Platform/WebSocket/BeastWebSocketFactory.h"

#include "BeastWebSocket.h"
#include "IoThread.h"

namespace Platform::WebSocket {

BeastWebSocketFactory::BeastWebSocketFactory() = default;
BeastWebSocketFactory::~BeastWebSocketFactory() = default;

std::shared_ptr<IWebSocket> BeastWebSocketFactory::Create(WebSocketOptions options, WebSocketHandlers handlers) {
    // The socket thread is made with the first connection object, not with the factory:
    // a program that never opens a WebSocket runs no thread for it.
    if (!_ioThread) _ioThread = std::make_shared<Detail::IoThread>();
    return std::make_shared<Detail::BeastWebSocket>(_ioThread, std::move(options), std::move(handlers));
}

}  // namespace Platform::WebSocket
