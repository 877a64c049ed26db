#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Platform::WebSocket {

// The settings of one connection object; each Connect uses them.
struct WebSocketOptions {
    // Offered in Sec-WebSocket-Protocol, in this order. When any is offered, the server
    // must choose one of them, or the connection fails.
    std::vector<std::string> SubProtocols;

    // Resolving the host and opening the TCP connection (and the TLS handshake) must end
    // within this; ten seconds covers a slow mobile network.
    double ConnectTimeoutSeconds = 10;
    // The HTTP upgrade must end within this once the connection is open.
    double HandshakeTimeoutSeconds = 10;
    // Above 0: a ping goes out after this long without traffic, and a connection that
    // stays silent (no pong, no message) for twice this long fails. 0: no pings; the
    // protocol above keeps its own watch. Pings from the server are always answered.
    double PingIntervalSeconds = 0;
    // A longer message fails the connection. The real-time messages of a hosted GraphQL
    // service stay under a quarter of this.
    std::size_t MaxMessageBytes = 1024 * 1024;

    // wss:// checks the server's certificate chain against the system's trusted
    // authorities and these (PEM, may be empty), and its name against the host.
    std::string TrustedCertificatesPem;
    // Plain ws:// carries tokens in the clear, so it is refused to any host but the
    // loopback one (127.0.0.0/8, ::1, localhost) unless this is set.
    bool AllowPlainTextToRemoteHosts = false;
    // Sent as the User-Agent of the upgrade request.
    std::string UserAgent = "korvo-websocket";
};

}  // namespace Platform::WebSocket
