#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Net/ITransport.h"
#include "Platform/Net/NetworkEnums.h"

namespace Platform::Net {

class INetworkRunnerCallbacks;
class INetworkObjectProvider;

// The records of one session start.
struct StartGameArgs {
    GameMode Mode = GameMode::Single;
    // The server to dial (a client), or the address to bind (a server); empty: the settings'.
    std::string Address;
    // A server's port (0: any free one), or the port a client dials.
    std::uint16_t Port = 0;
    int MaxPlayers = 4;
    // The session's name (a server: what a join ticket is bound to) and its lobby: a
    // client's hello names the lobby, and one of another lobby is refused.
    std::string SessionName;
    std::string LobbyName;
    // What a client sends with its hello: its one-time join ticket, which the server's
    // admission redeems and its connect-request call-back reads. A secret: never logged.
    std::vector<std::uint8_t> ConnectionToken;
    // Makes the session's transport; none: UDP with the runner's settings.
    std::function<std::unique_ptr<ITransport>()> TransportFactory;
};

struct StartGameResult {
    bool Ok = false;
    SessionShutdownReason ShutdownReason = SessionShutdownReason::Ok;
    std::string ErrorMessage;
};

// A start that did not finish within the settings' ConnectTimeoutDuration.
class StartGameTimeoutException : public std::runtime_error {
public:
    StartGameTimeoutException() : std::runtime_error("The session did not start in time") {}
};

// A use of the layer that its state does not allow (a read before spawn, a spawn on a client).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A spawn that did not happen: its provider refused it, or its runner shut down first.
class NetworkSpawnException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform::Net
