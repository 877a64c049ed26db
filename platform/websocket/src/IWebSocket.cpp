/*
 * Gives each connection state a fixed English name, and returns "Unknown" for a value outside the
 * four enumerators, which no case catches.
 */
#include "Platform/WebSocket/IWebSocket.h"

namespace Platform::WebSocket {

const char* ToString(WebSocketState state) {
    switch (state) {
        case WebSocketState::Closed:
            return "Closed";
        case WebSocketState::Connecting:
            return "Connecting";
        case WebSocketState::Open:
            return "Open";
        case WebSocketState::Closing:
            return "Closing";
    }
    return "Unknown";
}

}  // namespace Platform::WebSocket
