#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Platform::Testing {

// A listening socket on 127.0.0.1 whose queue of pending connections is already full:
// it listens with a backlog of 0 and one connection of its own fills that queue. The
// kernel then drops the handshake of every later connection, so a client's connect
// neither succeeds nor is refused; it hangs until the client's own limit runs out. Nothing
// is ever accepted.
class SaturatedListener {
public:
    SaturatedListener() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_listener < 0) return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 0) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        _filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_filler < 0 || ::connect(_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        _port = ntohs(address.sin_port);
    }
    ~SaturatedListener() {
        if (_filler >= 0) ::close(_filler);
        if (_listener >= 0) ::close(_listener);
    }
    SaturatedListener(const SaturatedListener&) = delete;
    SaturatedListener& operator=(const SaturatedListener&) = delete;

    // False when a socket call failed: there is nothing to connect to.
    bool IsReady() const { return _port > 0; }
    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _listener = -1;
    int _filler = -1;
    int _port = 0;
};

}  // namespace Platform::Testing
