#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// A running session as its server or host publishes it.
struct SessionEntry {
    std::string Name;
    // Only clients of the same lobby (the same application version) find it.
    std::string Lobby;
    std::string Address;
    std::uint16_t Port = 0;
    // The session's mode number (server 3, host 4).
    int Mode = 0;
    int Players = 0;
    int MaxPlayers = 0;
};

// Where clients find the sessions of this machine's servers. A published entry is kept
// live by its publisher (the implementation refreshes it every few seconds until it is
// removed or its publisher goes) and counts as gone once it has not been refreshed for a
// while, so a killed server's session disappears on its own.
// Calls are made on the main thread and complete there; failures raise ServicesException.
class ISessionDirectory {
public:
    virtual ~ISessionDirectory() = default;
    // Publishes a new entry or updates this publisher's own one of that name. A live entry
    // of the name from another publisher raises Conflict.
    virtual Async::Task<void> PublishSessionAsync(SessionEntry entry, Async::CancellationToken cancellation) = 0;
    // Removes this publisher's entry of the name; an unknown name does nothing.
    virtual Async::Task<void> RemoveSessionAsync(std::string name, Async::CancellationToken cancellation) = 0;
    // The live entry of the name within the lobby; none when there is no such session.
    virtual Async::Task<std::optional<SessionEntry>> ResolveSessionAsync(std::string lobby, std::string name,
                                                                         Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
