/*
 * Checks a WebSocket address and splits it into the pieces the socket thread needs, without
 * decoding or resolving anything. Parse narrows the text from the outside in: scheme, then
 * authority and target, then host and port, and fills in the strings once the last check has
 * passed. Each refusal writes its reason and returns nullopt at once, so the first fault found is
 * the one reported.
 */
#include "WebSocketUrl.h"

#include <cctype>

namespace Platform::WebSocket::Detail {

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithIgnoreCase(a, b);
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Four decimal parts of at most three digits, each up to 255, the first 127.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    // Running up to and including the size lets a trailing dot yield an empty last part, which
    // AllDigits refuses.
    while (start <= host.size()) {
        const std::size_t dot = host.find('.', start);
        const std::string_view part =
            host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Three digits at most keep std::stoi in range, so it cannot throw.
        if (!AllDigits(part) || part.size() > 3) return false;
        const int value = std::stoi(std::string(part));
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Short forms such as 127.1 pass each part's check but stop at two parts, and so are not
    // loopback.
    return parts == 4;
}

}  // namespace

bool WebSocketUrl::IsLoopback() const {
    return EqualsIgnoreCase(Host, "localhost") || Host == "::1" || IsLoopbackIpv4(Host);
}

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url, std::string& error) {
    for (const char c : url) {
        // Without the cast, a byte above 0x7f would be negative where char is signed and would be
        // refused as a control character.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            error = "The WebSocket address holds a space or a control character";
            return std::nullopt;
        }
    }
    WebSocketUrl result;
    std::string_view rest;
    if (StartsWithIgnoreCase(url, "wss://")) {
        result.Secure = true;
        rest = url.substr(6);
    } else if (StartsWithIgnoreCase(url, "ws://")) {
        rest = url.substr(5);
    } else {
        error = "A WebSocket address starts with ws:// or wss://";
        return std::nullopt;
    }
    if (rest.find('#') != std::string_view::npos) {
        error = "A WebSocket address has no fragment";
        return std::nullopt;
    }
    const std::size_t authorityEnd = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        error = "A WebSocket address carries no user information";
        return std::nullopt;
    }

    std::string_view host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "The WebSocket address has an unclosed IPv6 literal";
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                error = "The WebSocket address has text after its IPv6 literal";
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else {
        // An IPv6 host needs brackets: a bare ::1 has its first colon at 0 and ends as an address
        // without a host.
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        error = "The WebSocket address has no host";
        return std::nullopt;
    }
    const std::string_view defaultPort = result.Secure ? "443" : "80";
    if (port.empty() && authority.back() == ':') {
        error = "The WebSocket address has an empty port";
        return std::nullopt;
    }
    if (!port.empty()) {
        // The length test comes before std::stoi, so the largest number converted is 99999.
        if (!AllDigits(port) || port.size() > 5 || std::stoi(std::string(port)) < 1 ||
            std::stoi(std::string(port)) > 65535) {
            error = "The WebSocket address has an invalid port";
            return std::nullopt;
        }
    }

    result.Host = std::string(host);
    result.Port = std::string(port.empty() ? defaultPort : port);
    // A query without a path gets one: a target of "?x=1" becomes "/?x=1".
    result.Target = target.empty() ? "/" : (target.front() == '?' ? "/" + std::string(target) : std::string(target));
    // A colon survives only in a host that came in brackets, so it marks IPv6: on ws, ::1 with
    // port 8080 gives [::1]:8080, while port 80 gives [::1].
    const bool ipv6 = result.Host.find(':') != std::string::npos;
    result.HostHeader = ipv6 ? "[" + result.Host + "]" : result.Host;
    if (result.Port != defaultPort) result.HostHeader += ":" + result.Port;
    return result;
}

}  // namespace Platform::WebSocket::Detail
