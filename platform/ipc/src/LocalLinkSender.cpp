/*
 * Hands a batch of links to the listening program over one Unix-domain connection and turns its
 * answer into a LinkSendResult. Send builds the whole message first, so a bad link fails the call
 * before any connection is made. It then connects with retries, writes the message, shuts down its
 * writing side so the listener sees the end, and reads the answer. One answer covers the batch: a
 * refusal may follow even when the listener took some of the links.
 */
#include "Platform/Ipc/LocalLinkSender.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "SocketAddress.h"
#include "UniqueDescriptor.h"

namespace Platform::Ipc {

namespace {

LinkSendResult Failure(std::string error, bool noListener = false) {
    LinkSendResult result;
    result.NoListener = noListener;
    result.Error = std::move(error);
    return result;
}

// Reads errno, so it must run before another call can change it.
std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// A stream send may take only part of the text, so this goes on from the first unsent byte.
// MSG_NOSIGNAL turns a vanished listener into an error return instead of a SIGPIPE.
bool SendAll(int descriptor, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t count = ::send(descriptor, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

// The listener's answer line, or an error text.
bool ReadAnswer(int descriptor, std::chrono::milliseconds timeout, std::string& answer, std::string& error) {
    // One deadline for the whole answer: a listener that trickles bytes cannot restart the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char byte = 0;
    constexpr std::size_t MaxAnswerLength = 16;  // "REFUSED" and room to spare
    while (answer.size() < MaxAnswerLength) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd fd{descriptor, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&fd, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            error = SystemError("cannot wait for the answer");
            return false;
        }
        if (ready == 0) {
            error = "the running program did not answer within " + std::to_string(timeout.count()) + " ms";
            return false;
        }
        const ssize_t count = ::recv(descriptor, &byte, 1, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = SystemError("cannot read the answer");
            return false;
        }
        // The newline is not stored, so "OK\n" comes back as "OK". An early close also ends the
        // loop, leaving what came so far, perhaps nothing, for Send to judge.
        if (count == 0 || byte == '\n') break;
        answer.push_back(byte);
    }
    return true;
}

}  // namespace

LinkSendResult LocalLinkSender::Send(const LocalLinkChannelOptions& options, const std::vector<std::string>& links) {
    std::string message;
    for (const auto& link : links) {
        // A line break would make one link two.
        if (link.find_first_of("\r\n") != std::string::npos) return Failure("a link holds a line break");
        message += link;
        message += '\n';
    }

    sockaddr_un address{};
    socklen_t length = 0;
    std::string error;
    if (!Detail::MakeSocketAddress(options.SocketPath, address, length, error)) return Failure(error);

    // Inputs: the socket path. State: the attempt count. Output: a connected socket, or
    // "no listener" once every attempt found nobody there.
    Detail::UniqueDescriptor connection;
    const int attempts = std::max(1, options.ConnectAttempts);
    for (int attempt = 1;; ++attempt) {
        connection.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!connection.IsOpen()) return Failure(SystemError("cannot make a local socket"));
        if (::connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0) break;
        const int reason = errno;
        if (reason == EINTR) continue;
        // No socket file yet, a file nobody listens on, or a full queue: each may pass while the
        // running program starts up.
        const bool nobodyThere = reason == ENOENT || reason == ECONNREFUSED || reason == EAGAIN;
        if (!nobodyThere) {
            // SystemError reads errno, so the saved connect error is put back first.
            errno = reason;
            return Failure(SystemError("cannot connect to " + options.SocketPath.string()));
        }
        // Checked before the sleep, so the last attempt fails at once: 20 attempts 100 ms apart
        // sleep 19 times, 1.9 s.
        if (attempt >= attempts) return Failure("no program listens on " + options.SocketPath.string(), true);
        std::this_thread::sleep_for(options.ConnectRetryDelay);
    }

    // A listener that stops reading must not hold this start forever.
    timeval sendTimeout{};
    // Splits milliseconds into seconds and microseconds: 2500 ms gives 2 s and 500000 us.
    sendTimeout.tv_sec = static_cast<time_t>(options.ReadTimeout.count() / 1000);
    sendTimeout.tv_usec = static_cast<suseconds_t>((options.ReadTimeout.count() % 1000) * 1000);
    (void)::setsockopt(connection.Get(), SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof(sendTimeout));
    if (!SendAll(connection.Get(), message)) return Failure(SystemError("cannot send the links"));
    ::shutdown(connection.Get(), SHUT_WR);

    std::string answer;
    if (!ReadAnswer(connection.Get(), options.ReadTimeout, answer, error)) return Failure(error);
    if (answer == "OK") return LinkSendResult{true, false, {}};
    if (answer == "REFUSED") return Failure("the running program refused the link");
    return Failure("the running program closed the connection without an answer");
}

}  // namespace Platform::Ipc
