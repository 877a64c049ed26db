#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// Who may send a message under a key, and to whom.
enum class ReliableKeyDirection {
    // A client to the server.
    ClientToServer,
    // The server to one player or to every player.
    ServerToPlayer,
    // Any peer (a character's owner, the server) to another player: the server relays it
    // with its true sender.
    PeerToPlayer,
};

// The keys every kind of reliable-data message travels under. Each receiver picks its own
// by comparing all four integers; a new kind of message takes a key that collides with none.
class NetworkKeysUtils {
public:
    // The text hash over the text's UTF-16 code units (the text is UTF-8; invalid bytes
    // count as U+FFFD): h1 = h2 = 5381, then units alternate into h1 (×33 XOR unit) and h2,
    // in 32-bit unsigned arithmetic; the result h1 + h2 × 1566083941 read as signed.
    static std::int32_t TextHash(std::string_view utf8);
    // (hash of typeName, hash of fieldName, 0, 1).
    static Platform::Net::ReliableKey KeyFromTexts(std::string_view typeName, std::string_view fieldName);
    static bool AreReliableKeysEqual(const Platform::Net::ReliableKey& key1, const Platform::Net::ReliableKey& key2);

    // The registry of the system's keys.
    static Platform::Net::ReliableKey CreateStudentCurrencyTransactionKey();
    static constexpr Platform::Net::ReliableKey QuestStatusUpdateClientToServer{1000, 1001, 1002, 1003};
    static constexpr Platform::Net::ReliableKey QuestStatusUpdateServerToClient{1003, 1002, 1001, 1000};
    static constexpr Platform::Net::ReliableKey QuestClientRequestStatus{1004, 1005, 1006, 1007};
    static constexpr Platform::Net::ReliableKey ClientRequestWorldEventsMsgKey{11, 13, 17, 19};
    static constexpr Platform::Net::ReliableKey ServerResponseToClientsEventMsgKey{13, 17, 19, 23};
    static constexpr Platform::Net::ReliableKey CharacterStatesKey{29, 17, 23, 37};

    // The registered direction of a key; none for a key nobody registered.
    static std::optional<ReliableKeyDirection> DirectionOf(const Platform::Net::ReliableKey& key);
    // Whether data that arrived under `key` from `source` may be taken. The layer names the
    // true sender. On a client, data from no player is its server's; data from a player was
    // relayed for that player, so it passes only under a key a peer may send to a player (a
    // host's own data names the host's player and counts as relayed). On the server, data
    // from a client passes under any key but a server's own. An unknown key passes (another
    // receiver may own it); a refusal is logged.
    static bool MayReceive(const Platform::Net::ReliableKey& key, bool atServer, Platform::Net::PlayerRef source,
                           Platform::Net::PlayerRef localPlayer);
};

}  // namespace Game::Multiplayer
