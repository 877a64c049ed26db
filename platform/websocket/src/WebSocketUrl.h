#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::WebSocket::Detail {

// A ws:// or wss:// address taken apart for the socket thread.
struct WebSocketUrl {
    bool Secure = false;
    std::string Host;        // without the brackets of an IPv6 literal
    std::string Port;        // always set: the scheme's default when absent
    std::string Target;      // path and query, "/" at least
    std::string HostHeader;  // host, and ":port" when it is not the default

    // 127.0.0.0/8, ::1 or localhost: the only hosts plain ws:// may reach by default.
    bool IsLoopback() const;

    // Refuses anything else than ws:// and wss:// with a host, user information, a
    // fragment, a port outside 1..65535, and any space or control character (which
    // could split the upgrade request). The reason goes to `error`.
    static std::optional<WebSocketUrl> Parse(std::string_view url, std::string& error);
};

}  // namespace Platform::WebSocket::Detail
