#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/WebSocket/Fwd.h"
#include "Platform/WebSocket/WebSocketOptions.h"
#include "WebSocketEventQueue.h"
#include "WebSocketUrl.h"

namespace Platform::WebSocket::Detail {

// One connection attempt on the socket thread, from resolving the host to the end of
// the connection. Every call may be made from any thread: it is carried out on the
// socket thread. It reports into its queue, every event tagged with its attempt, and
// always ends with one Closed event (unless aborted).
class IWebSocketSession {
public:
    virtual ~IWebSocketSession() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close(int code, std::string reason) = 0;
    // Ends the connection at once; the owner wants no more events.
    virtual void Abort() = 0;
};

// Starts an attempt (defined beside the Beast code).
std::shared_ptr<IWebSocketSession> StartSession(IoThread& ioThread, WebSocketUrl url, const WebSocketOptions& options,
                                                std::shared_ptr<WebSocketEventQueue> events, std::uint64_t attempt);

}  // namespace Platform::WebSocket::Detail
