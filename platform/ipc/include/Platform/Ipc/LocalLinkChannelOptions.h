#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace Platform::Ipc {

// One local link channel: a Unix-domain stream socket through which a second start of a
// program hands the links it was started with to the one already running. The wire:
// the sender writes each link as one line ending in '\n', then ends its side; the
// listener answers "OK\n" when it took every link, "REFUSED\n" otherwise, and closes.
struct LocalLinkChannelOptions {
    // Must fit a socket address (107 bytes).
    std::filesystem::path SocketPath;
    // Only links that start with exactly this text are taken (empty: any).
    std::string AcceptedPrefix;

    // A link is an address the user clicked: browsers cap theirs near 2 KB, and a longer
    // line is not a link of ours. Also bounds what one connection can make us buffer.
    std::size_t MaxLinkLength = 2048;
    // One start carries a link or two; more in one connection is not a start of ours.
    std::size_t MaxLinksPerConnection = 8;
    // A sender that connects and goes quiet holds the listener's one thread for at most
    // this long; the sender waits as long for the answer.
    std::chrono::milliseconds ReadTimeout{2000};
    // Pending connections the listener's socket queues.
    int Backlog = 8;

    // The running program may be between taking its lock and listening: the sender tries
    // this many times, this far apart, before it gives up (two seconds in all).
    int ConnectAttempts = 20;
    std::chrono::milliseconds ConnectRetryDelay{100};
};

}  // namespace Platform::Ipc
