#pragma once

#include <string>

namespace Platform::WebSocket {

// How a connection ended. A connection that failed, was cut or timed out has no close
// frame: it reports AbnormalClosure (1006), as browsers do.
struct WebSocketCloseStatus {
    static constexpr int NormalClosure = 1000;
    static constexpr int AbnormalClosure = 1006;

    int Code = AbnormalClosure;
    std::string Reason;
};

}  // namespace Platform::WebSocket
