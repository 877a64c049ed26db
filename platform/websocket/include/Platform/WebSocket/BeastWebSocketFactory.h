#pragma once

#include <memory>

#include "Platform/WebSocket/Fwd.h"
#include "Platform/WebSocket/IWebSocket.h"

namespace Platform::WebSocket {

// WebSocket connections over Boost.Beast, with TLS from OpenSSL for wss://. Every
// connection of one factory runs on one socket thread, made at the first Create; the
// thread lives while the factory or any of its connections does. No Beast header is
// public: it is slow to compile.
class BeastWebSocketFactory final : public IWebSocketFactory {
public:
    BeastWebSocketFactory();
    ~BeastWebSocketFactory() override;
    BeastWebSocketFactory(const BeastWebSocketFactory&) = delete;
    BeastWebSocketFactory& operator=(const BeastWebSocketFactory&) = delete;

    std::shared_ptr<IWebSocket> Create(WebSocketOptions options, WebSocketHandlers handlers) override;

private:
    std::shared_ptr<Detail::IoThread> _ioThread;
};

}  // namespace Platform::WebSocket
