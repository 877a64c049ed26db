#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Net/NetworkEnums.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// A session's connection as one status; the member names are also analytics values.
enum class ConnectionStatus : std::int32_t {
    None = 0,
    Disconnected = 1,
    Connecting = 2,
    Failed = 3,
    Connected = 4,
};

const char* ToString(ConnectionStatus status);

// Published asynchronously, without waiting, each time a session's status changes.
struct ConnectionStatusEventArgs {
    ConnectionStatusEventArgs(ConnectionStatus status, Platform::Net::NetworkRunner* runner, std::string message)
        : Status(status), NetworkRunner(runner), Messsage(std::move(message)) {}

    ConnectionStatus Status;
    // The session's runner; compared, never kept: it goes with its bootstrapper.
    Platform::Net::NetworkRunner* NetworkRunner;
    // The shutdown message for Disconnected, else empty.
    std::string Messsage;
    // Why the session ended, with Disconnected.
    std::optional<Platform::Net::SessionShutdownReason> Reason;
};

// A player left the server's session (server only); for a matchmaker backfill.
struct NetworkPlayerLeftEventArgs {
    Platform::Net::PlayerRef PlayerRef;
    std::string UserId;
};

// A player who joined the server's session announced its id (server only).
struct PendingNetworkPlayerAddedEventArgs {
    Platform::Net::PlayerRef PlayerRef;
    std::string UserId;
};

// Every player id the session announced, every 10 s on every peer.
struct UpdateBackfillEventArgs {
    std::vector<std::string> PlayerIds;
};

}  // namespace Game::Multiplayer
