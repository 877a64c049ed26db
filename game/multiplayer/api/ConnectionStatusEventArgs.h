#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Net/NetworkRunnerHandle.h"

namespace Game::Multiplayer {

// The link to the game server as the session's call-backs report it. The member names are
// also the analytics values of the status.
enum class ConnectionStatus : std::int32_t { None = 0, Disconnected = 1, Connecting = 2, Failed = 3, Connected = 4 };

// Published asynchronously at each change of the connection status.
class ConnectionStatusEventArgs {
public:
    ConnectionStatusEventArgs(Game::Multiplayer::ConnectionStatus status, Platform::Net::NetworkRunnerHandle runner,
                              std::string message = {})
        : _status(status), _runner(std::move(runner)), _message(std::move(message)) {}

    Game::Multiplayer::ConnectionStatus ConnectionStatus() const { return _status; }
    // The session's runner, as a handle: a subscriber still running after the session
    // ended finds no runner.
    const Platform::Net::NetworkRunnerHandle& NetworkRunner() const { return _runner; }
    // The shutdown message for Disconnected, else empty.
    const std::string& Messsage() const { return _message; }

private:
    Game::Multiplayer::ConnectionStatus _status;
    Platform::Net::NetworkRunnerHandle _runner;
    std::string _message;
};

}  // namespace Game::Multiplayer
