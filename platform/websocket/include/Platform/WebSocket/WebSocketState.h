#pragma once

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

}  // namespace Platform::WebSocket
