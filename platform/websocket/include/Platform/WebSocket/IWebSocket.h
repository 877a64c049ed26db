#pragma once

#include <cstddef>
#include <string>

#include "Platform/WebSocket/WebSocketState.h"

namespace Platform::WebSocket {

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

}  // namespace Platform::WebSocket
