#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "IWebSocketSession.h"
#include "Platform/WebSocket/Fwd.h"
#include "Platform/WebSocket/IWebSocket.h"
#include "Platform/WebSocket/WebSocketOptions.h"
#include "WebSocketEventQueue.h"

namespace Platform::WebSocket::Detail {

// The connection object the caller holds: its state belongs to the caller's thread;
// each Connect starts a new session on the socket thread, and the session's events
// reach the handlers through DispatchEvents.
class BeastWebSocket final : public IWebSocket, public std::enable_shared_from_this<BeastWebSocket> {
public:
    BeastWebSocket(std::shared_ptr<IoThread> ioThread, WebSocketOptions options, WebSocketHandlers handlers);
    ~BeastWebSocket() override;
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;

    bool Connect(const std::string& url) override;
    bool Send(std::string text) override;
    void Close(int code, std::string reason) override;
    WebSocketState State() const override { return _state; }
    const std::string& SubProtocol() const override { return _subProtocol; }
    void DispatchEvents() override;
    std::size_t PendingEventCount() const override { return _events->Count(); }

private:
    void Deliver(const WebSocketEvent& event);
    // Runs one handler; what it throws is reported to OnError (and what OnError throws
    // is logged), so one faulty handler never stops the others or the connection.
    template <typename Call>
    void Guarded(Call&& call);

    // Declared first so that it is destroyed last: a session still held here needs
    // the socket thread's context while it goes.
    std::shared_ptr<IoThread> _ioThread;
    WebSocketOptions _options;
    WebSocketHandlers _handlers;
    std::shared_ptr<WebSocketEventQueue> _events = std::make_shared<WebSocketEventQueue>();
    std::shared_ptr<IWebSocketSession> _session;
    std::uint64_t _attempt = 0;
    WebSocketState _state = WebSocketState::Closed;
    std::string _subProtocol;
};

}  // namespace Platform::WebSocket::Detail
