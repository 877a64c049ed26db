#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/NetworkEnums.h"

namespace Platform::Net {

// A running session as its server or host lists it.
struct SessionListing {
    std::string SessionName;
    std::string LobbyName;
    std::string Address;
    std::uint16_t Port = 0;
    GameMode Mode = GameMode::Server;
    int Players = 0;
    int MaxPlayers = 0;
};

// Where a client dials a session it knows by name.
struct SessionLocation {
    std::string Address;
    std::uint16_t Port = 0;
};

enum class SessionPublishResult {
    Published,
    // Another live session has the name.
    NameTaken,
};

// Where sessions are found by name: a server or host lists its session as it starts and
// as its players change, and withdraws it when it ends; a client given a session name and
// no address looks it up within its lobby. Game code binds it to the game services'
// directory. Calls are made on the main thread and complete there; a failure throws.
class ISessionLocator {
public:
    virtual ~ISessionLocator() = default;
    virtual Async::Task<SessionPublishResult> PublishAsync(SessionListing listing,
                                                           Async::CancellationToken cancellation) = 0;
    virtual Async::Task<void> WithdrawAsync(std::string sessionName, Async::CancellationToken cancellation) = 0;
    // None: no live session of the name in the lobby.
    virtual Async::Task<std::optional<SessionLocation>> LocateAsync(std::string lobbyName, std::string sessionName,
                                                                    Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Net
