#include "Platform/Ipc/LocalLinkListener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <utility>

#include "SocketAddress.h"

namespace Platform::Ipc {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char OkReply[] = "OK\n";
constexpr char RefusedReply[] = "REFUSED\n";

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

void Reply(int connection, const char* text) {
    // A sender that went away or stopped reading gets nothing; never a SIGPIPE.
    (void)::send(connection, text, std::strlen(text), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Waits for the descriptor or the wake pipe. 1: readable; 0: timed out; -1: woken to
// stop (or poll failed).
int WaitReadable(int descriptor, int wake, int timeoutMilliseconds) {
    std::array<pollfd, 2> fds{pollfd{descriptor, POLLIN, 0}, pollfd{wake, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds.data(), fds.size(), timeoutMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return -1;
        if (ready == 0) return 0;
        if (fds[1].revents != 0) return -1;
        return 1;
    }
}

}  // namespace

std::unique_ptr<LocalLinkListener> LocalLinkListener::Start(LocalLinkChannelOptions options, LinkHandler onLink,
                                                            RefusalHandler onRefused, std::string& error) {
    std::unique_ptr<LocalLinkListener> listener(
        new LocalLinkListener(std::move(options), std::move(onLink), std::move(onRefused)));
    if (!listener->Listen(error)) return nullptr;
    listener->_thread = std::thread([raw = listener.get()] { raw->Run(); });
    return listener;
}

LocalLinkListener::LocalLinkListener(LocalLinkChannelOptions options, LinkHandler onLink, RefusalHandler onRefused)
    : _options(std::move(options)), _onLink(std::move(onLink)), _onRefused(std::move(onRefused)) {}

LocalLinkListener::~LocalLinkListener() { Stop(); }

bool LocalLinkListener::Listen(std::string& error) {
    sockaddr_un address{};
    socklen_t length = 0;
    if (!Detail::MakeSocketAddress(_options.SocketPath, address, length, error)) return false;
    const char* path = address.sun_path;

    // A socket file from an earlier run that ended without removing it; anything else
    // at the path is not ours to delete.
    struct stat existing {};
    if (::lstat(path, &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = _options.SocketPath.string() + " exists and is not a socket";
            return false;
        }
        if (::unlink(path) != 0) {
            error = SystemError("cannot remove the old socket " + _options.SocketPath.string());
            return false;
        }
    }

    _socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) {
        error = SystemError("cannot make a local socket");
        return false;
    }
    if (::bind(_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        error = SystemError("cannot bind " + _options.SocketPath.string());
        return false;
    }
    // Owner only, before anyone can connect: until listen() a connect is refused.
    struct stat bound {};
    if (::chmod(path, 0600) != 0 || ::stat(path, &bound) != 0) {
        error = SystemError("cannot restrict " + _options.SocketPath.string());
        ::unlink(path);
        return false;
    }
    _socketDevice = bound.st_dev;
    _socketInode = bound.st_ino;
    if (::listen(_socket, std::max(1, _options.Backlog)) != 0) {
        error = SystemError("cannot listen on " + _options.SocketPath.string());
        ::unlink(path);
        return false;
    }
    std::array<int, 2> wake{-1, -1};
    if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        error = SystemError("cannot make the listener's wake pipe");
        ::unlink(path);
        return false;
    }
    _wakeRead = wake[0];
    _wakeWrite = wake[1];
    return true;
}

void LocalLinkListener::Stop() {
    if (_thread.joinable()) {
        const char stop = 1;
        (void)!::write(_wakeWrite, &stop, 1);
        _thread.join();
    }
    if (_socket >= 0) {
        ::close(_socket);
        _socket = -1;
        // Only the file this listener made: a later listener may have replaced it.
        struct stat current {};
        if (::stat(_options.SocketPath.c_str(), &current) == 0 && current.st_dev == _socketDevice &&
            current.st_ino == _socketInode) {
            ::unlink(_options.SocketPath.c_str());
        }
    }
    for (int* descriptor : {&_wakeRead, &_wakeWrite}) {
        if (*descriptor >= 0) ::close(*descriptor);
        *descriptor = -1;
    }
}

// Inputs: connections on the listening socket and the wake pipe. State: none between
// connections. Outputs: the handlers' calls. Ends when woken (Stop) or when poll fails.
void LocalLinkListener::Run() {
    for (;;) {
        const int ready = WaitReadable(_socket, _wakeRead, -1);
        if (ready < 0) return;
        const int connection = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN) continue;
            Refuse(SystemError("cannot accept a connection"));
            continue;
        }
        Serve(connection);
        ::close(connection);
    }
}

// Inputs: the bytes of one connection until its end, the time limit or a stop. State:
// the unfinished line, the number of links taken, whether anything was refused.
// Outputs: a handler call per link or refusal, then the answer line.
void LocalLinkListener::Serve(int connection) {
    ucred peer{};
    socklen_t peerLength = sizeof(peer);
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 || peer.uid != ::geteuid()) {
        Refuse("a connection from another user");
        return;
    }

    const auto deadline = Clock::now() + _options.ReadTimeout;
    std::string pending;
    std::size_t taken = 0;
    bool refused = false;
    bool stop = false;

    // One line: a link to take or a reason to refuse. Stops the connection when the
    // sender sends more links than one start has.
    const auto handleLine = [&](std::string line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) return;
        if (taken >= _options.MaxLinksPerConnection) {
            Refuse("more than " + std::to_string(_options.MaxLinksPerConnection) + " links in one connection");
            refused = stop = true;
            return;
        }
        if (line.size() > _options.MaxLinkLength) {
            Refuse("a link longer than " + std::to_string(_options.MaxLinkLength) + " bytes");
            refused = true;
            return;
        }
        if (HasControlCharacter(line)) {
            Refuse("a link with control characters");
            refused = true;
            return;
        }
        if (line.compare(0, _options.AcceptedPrefix.size(), _options.AcceptedPrefix) != 0) {
            Refuse("a link without the accepted prefix");
            refused = true;
            return;
        }
        ++taken;
        Deliver(std::move(line));
    };

    std::array<char, 512> chunk{};
    while (!stop) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = left > 0 ? WaitReadable(connection, _wakeRead, static_cast<int>(left)) : 0;
        if (ready < 0) return;  // stopping: no answer
        if (ready == 0) {
            Refuse("no complete message within " + std::to_string(_options.ReadTimeout.count()) + " ms");
            refused = true;
            break;
        }
        const ssize_t count = ::recv(connection, chunk.data(), chunk.size(), 0);
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            Refuse(SystemError("cannot read a connection"));
            return;
        }
        if (count == 0) {  // the sender's end: a last line may lack its newline
            handleLine(std::exchange(pending, {}));
            break;
        }
        pending.append(chunk.data(), static_cast<std::size_t>(count));
        std::size_t newline = 0;
        while (!stop && (newline = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            handleLine(std::move(line));
        }
        // An unfinished line already too long for a link (its "\r\n" allowed): nothing
        // more of this connection is buffered.
        if (!stop && pending.size() > _options.MaxLinkLength + 1) {
            Refuse("a link longer than " + std::to_string(_options.MaxLinkLength) + " bytes");
            refused = stop = true;
        }
    }
    Reply(connection, refused ? RefusedReply : OkReply);
}

void LocalLinkListener::Refuse(const std::string& reason) {
    if (!_onRefused) return;
    try {
        _onRefused(reason);
    } catch (...) {
        // Nothing to tell on this thread: the handler is the only way out of it.
    }
}

void LocalLinkListener::Deliver(std::string link) {
    if (!_onLink) return;
    try {
        _onLink(std::move(link));
    } catch (const std::exception& e) {
        Refuse(std::string("the link handler failed: ") + e.what());
    } catch (...) {
        Refuse("the link handler failed");
    }
}

}  // namespace Platform::Ipc
