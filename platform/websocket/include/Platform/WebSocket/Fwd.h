#pragma once

namespace Platform::WebSocket {

class BeastWebSocketFactory;
class IWebSocket;
class IWebSocketFactory;
struct WebSocketCloseStatus;
struct WebSocketHandlers;
struct WebSocketOptions;

}  // namespace Platform::WebSocket

namespace Platform::WebSocket::Detail {

// Internal to the layer (src/), named by its own headers.
class IoThread;

}  // namespace Platform::WebSocket::Detail
