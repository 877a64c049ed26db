#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Platform/WebSocket/WebSocketOptions.h"

namespace Platform::WebSocket {

// A connection as the main thread sees it: it moves only when the main thread asks
// (Connect, Close) or when IWebSocket::DispatchEvents delivers what the socket did.
enum class WebSocketState {
    Closed,      // never connected, or the last connection has ended (its close delivered)
    Connecting,  // Connect was called; no open or close has been delivered yet
    Open,        // the open has been delivered; Send is accepted
    Closing,     // Close was called; the close has not been delivered yet
};

const char* ToString(WebSocketState state);

// How a connection ended. A connection that failed, was cut or timed out has no close
// frame: it reports AbnormalClosure (1006), as browsers do.
struct WebSocketCloseStatus {
    static constexpr int NormalClosure = 1000;
    static constexpr int AbnormalClosure = 1006;

    int Code = AbnormalClosure;
    std::string Reason;
};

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

// One reusable client connection: connected, used and closed, then connected again to
// the same or another address. Call everything on one thread (the main thread); the
// socket's own threads only queue what happened, and DispatchEvents hands it to the
// handlers, so no handler ever runs on a socket thread.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    // Starts connecting to a ws:// or wss:// address, only from Closed: false (and
    // nothing done) in any other state. Once started, the outcome comes as events: an
    // open, or an error and a close (a malformed or refused address included).
    virtual bool Connect(const std::string& url) = 0;
    // Queues one text message; false unless Open.
    virtual bool Send(std::string text) = 0;
    // Starts the closing handshake (or abandons a connection still being made); the
    // close arrives as an event. Nothing happens when Closed or already Closing.
    virtual void Close(int code = 1000, std::string reason = {}) = 0;
    virtual WebSocketState State() const = 0;
    // The sub-protocol the server chose on the last open.
    virtual const std::string& SubProtocol() const = 0;

    // Runs the handlers of everything queued since the last call, in order. What a
    // handler causes arrives for a later call. Handlers may call any member, and may
    // drop the last owner of the connection.
    virtual void DispatchEvents() = 0;
    // Events queued and not yet dispatched.
    virtual std::size_t PendingEventCount() const = 0;
};

// Makes connection objects; the one seam between a protocol client and the transport.
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    virtual std::shared_ptr<IWebSocket> Create(WebSocketOptions options, WebSocketHandlers handlers) = 0;
};

}  // namespace Platform::WebSocket
