#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Net/NetworkProperty.h"

namespace Game::Multiplayer {

// The server's replicated facts: its application version, its id ("Host" in host mode,
// else empty) and the players its spawner counts. Each text holds at most 16 code points.
struct GameServerInfo {
    static constexpr int TextCapacity = 16;

    std::string ClientVersion;
    std::string ServerId;
    std::int32_t PlayerCount = 0;

    friend bool operator==(const GameServerInfo&, const GameServerInfo&) = default;
    std::size_t Hash() const {
        return std::hash<std::string>{}(ClientVersion) ^ std::hash<std::string>{}(ServerId) ^
               std::hash<std::int32_t>{}(PlayerCount);
    }
    // "ServerId: {0}\n\nServerClientVersion: {1}\n\nPlayerCount: {2}".
    std::string ToString() const {
        return "ServerId: " + ServerId + "\n\nServerClientVersion: " + ClientVersion +
               "\n\nPlayerCount: " + std::to_string(PlayerCount);
    }
};

// The server's facts changed, or a client first received them.
struct ServerInfoChangeEventArgs {
    GameServerInfo ServerInfo;
};

}  // namespace Game::Multiplayer

// On the wire: both texts cut to their capacity, then the count.
template <>
struct Platform::Net::NetworkCodec<Game::Multiplayer::GameServerInfo> {
    static bool Write(ByteWriter& w, const Game::Multiplayer::GameServerInfo& v, int) {
        NetworkCodec<std::string>::Write(w, v.ClientVersion, Game::Multiplayer::GameServerInfo::TextCapacity);
        NetworkCodec<std::string>::Write(w, v.ServerId, Game::Multiplayer::GameServerInfo::TextCapacity);
        w.I32(v.PlayerCount);
        return true;
    }
    static Game::Multiplayer::GameServerInfo Read(ByteReader& r) {
        Game::Multiplayer::GameServerInfo info;
        info.ClientVersion = r.Text();
        info.ServerId = r.Text();
        info.PlayerCount = r.I32();
        return info;
    }
};
