#pragma once

#include <cstdint>
#include <string>

namespace Platform::WebSocket::Detail {

// One thing a socket thread saw, waiting for the main thread.
struct WebSocketEvent {
    enum class Kind { Opened, Message, Error, Closed };

    Kind Type = Kind::Error;
    // The connection attempt it belongs to (each Connect starts a new one).
    std::uint64_t Attempt = 0;
    // Opened: the chosen sub-protocol; Message: the text; Error: the description;
    // Closed: the close reason.
    std::string Text;
    int Code = 0;  // Closed: the close code
};

}  // namespace Platform::WebSocket::Detail
