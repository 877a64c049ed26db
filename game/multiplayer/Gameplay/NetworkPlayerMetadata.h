/*
 * Holds one player's ids and name as short texts and carries them over the network. The
 * constructors and setters pass each text through Cut, so stored values keep to TextCapacity, and
 * the codec at the end writes and reads the three texts in one fixed order.
 */
#pragma once

#include <string>

#include "Platform/Net/NetworkProperty.h"
#include "game/world/api/IPlayerInfo.h"

namespace Game::Multiplayer {

// One player's entry in the server's metadata list: three texts of at most 64 code points
// each. It keeps no avatar address: PlayerAvatarUrl is always empty.
class NetworkPlayerMetadata final : public Game::World::IPlayerMetadata {
public:
    // Counted in code points, not bytes: 64 accented letters fit, though they take more than 64
    // bytes in UTF-8.
    static constexpr int TextCapacity = 64;

    NetworkPlayerMetadata() = default;
    NetworkPlayerMetadata(std::string networkPlayerId, std::string networkPlayerName, std::string networkUserId,
                          const std::string& /*networkAvatarURL: not kept*/)
        : NetworkPlayerId(Cut(networkPlayerId)),
          NetworkPlayerName(Cut(networkPlayerName)),
          NetworkUserId(Cut(networkUserId)) {}
    // Copies the values as they are now; later changes to info do not reach this entry.
    explicit NetworkPlayerMetadata(const Game::World::IPlayerInfo& info)
        : NetworkPlayerMetadata(info.PlayerId(), info.Username(), info.UserId(), {}) {}

    std::string PlayerId() const override { return NetworkPlayerId; }
    void SetPlayerId(std::string playerId) override { NetworkPlayerId = Cut(playerId); }
    std::string Username() const override { return NetworkPlayerName; }
    void SetUsername(std::string username) override { NetworkPlayerName = Cut(username); }
    std::string UserId() const override { return NetworkUserId; }
    void SetUserId(std::string userId) override { NetworkUserId = Cut(userId); }
    std::string PlayerAvatarUrl() const override { return {}; }
    void SetPlayerAvatarUrl(std::string) override {}

    // Compares the stored, already cut texts: two names of 70 code points that differ only in the
    // last 6 are equal here.
    bool operator==(const NetworkPlayerMetadata& other) const {
        return NetworkPlayerId == other.NetworkPlayerId && NetworkPlayerName == other.NetworkPlayerName &&
               NetworkUserId == other.NetworkUserId;
    }

    // A text of 70 code points keeps its first 64; a shorter one is returned whole.
    static std::string Cut(const std::string& text) {
        return Platform::Net::TruncateToCodePoints(text, static_cast<std::size_t>(TextCapacity));
    }

    // Writing to these fields directly bypasses Cut; the setters do not.
    std::string NetworkPlayerId;
    std::string NetworkPlayerName;
    std::string NetworkUserId;
};

}  // namespace Game::Multiplayer

template <>
struct Platform::Net::NetworkCodec<Game::Multiplayer::NetworkPlayerMetadata> {
    // The capacity argument is ignored, as each text has the type's own limit. The order of the
    // three writes is the wire format and must match Read.
    static bool Write(ByteWriter& w, const Game::Multiplayer::NetworkPlayerMetadata& v, int) {
        constexpr int capacity = Game::Multiplayer::NetworkPlayerMetadata::TextCapacity;
        NetworkCodec<std::string>::Write(w, v.NetworkPlayerId, capacity);
        NetworkCodec<std::string>::Write(w, v.NetworkPlayerName, capacity);
        NetworkCodec<std::string>::Write(w, v.NetworkUserId, capacity);
        return true;
    }
    // The texts carry no names on the wire, so swapping two reads would silently swap the player's
    // id, name or user id.
    static Game::Multiplayer::NetworkPlayerMetadata Read(ByteReader& r) {
        Game::Multiplayer::NetworkPlayerMetadata metadata;
        metadata.NetworkPlayerId = r.Text();
        metadata.NetworkPlayerName = r.Text();
        metadata.NetworkUserId = r.Text();
        return metadata;
    }
};
