#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Game::Multiplayer {

// What the server tells every client of itself: its application version, its id ("Host"
// in host mode, otherwise empty) and the number of players its spawner counts.
struct GameServerInfo {
    std::string ClientVersion;
    std::string ServerId;
    std::int32_t PlayerCount = 0;

    // Both texts equal (ordinal) and the counts equal.
    friend bool operator==(const GameServerInfo&, const GameServerInfo&) = default;
};

// A copy of the replicated server information, at each change of it.
class ServerInfoChangeEventArgs {
public:
    explicit ServerInfoChangeEventArgs(GameServerInfo serverInfo) : _serverInfo(std::move(serverInfo)) {}
    const GameServerInfo& ServerInfo() const { return _serverInfo; }

private:
    GameServerInfo _serverInfo;
};

}  // namespace Game::Multiplayer
