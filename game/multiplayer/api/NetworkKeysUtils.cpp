/*
 * Builds and compares the four-integer keys of reliable messages, and decides whether a message
 * may be taken from the peer that sent it. Text-based keys run through a UTF-8 to UTF-16
 * conversion and then a 32-bit hash, so equal texts give equal keys on every peer. An arriving key
 * is looked up in one table of directions, and MayReceive weighs that direction against the
 * receiver's role and the sender. The code keeps no state between calls.
 */
#include "game/multiplayer/api/NetworkKeysUtils.h"

#include <string>
#include <vector>

#include "Platform/Log/Debug.h"

namespace Game::Multiplayer {

namespace {

// UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence is U+FFFD.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t codePoint = 0xFFFD;
        std::size_t length = 1;
        std::size_t extra = 0;
        std::uint32_t value = 0;
        // Leads 0x80 to 0xC1 and 0xF5 upward match no branch, so they stay a one-byte U+FFFD.
        if (lead < 0x80) {
            codePoint = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1, value = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2, value = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3, value = lead & 0x07u;
        }
        if (extra > 0) {
            // The last continuation byte must lie inside the text, which keeps the loop below from
            // reading past the end of a truncated sequence.
            bool valid = i + extra < text.size();
            for (std::size_t k = 1; valid && k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3Fu);
            }
            const std::uint32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
            // Overlong forms, surrogates and values past U+10FFFF are refused here. Length then
            // stays 1, so decoding resumes at the very next byte: a text ending in E2 82 gives two
            // U+FFFD units.
            if (valid && value >= smallest && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                codePoint = value;
                length = extra + 1;
            }
        }
        // Code points above U+FFFF become a surrogate pair. U+1F600 leaves 0xF600, whose upper
        // bits (0x3D) give 0xD83D and lower ten bits (0x200) give 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
        i += length;
    }
    return units;
}

struct RegisteredKey {
    Platform::Net::ReliableKey Key;
    ReliableKeyDirection Direction;
};

std::string KeyText(const Platform::Net::ReliableKey& key) {
    return "(" + std::to_string(key.A) + ", " + std::to_string(key.B) + ", " + std::to_string(key.C) + ", " +
           std::to_string(key.D) + ")";
}

}  // namespace

std::int32_t NetworkKeysUtils::TextHash(std::string_view utf8) {
    const std::vector<std::uint16_t> units = Utf16Units(utf8);
    // Unsigned on purpose: the products wrap modulo 2^32, where signed overflow would be
    // undefined. For "a", h1 becomes 177573 XOR 97 = 177604 and h2 stays 5381.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        // With an odd number of units the last one enters h1 only; there is no partner to read for
        // h2.
        if (i + 1 >= units.size()) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

Platform::Net::ReliableKey NetworkKeysUtils::KeyFromTexts(std::string_view typeName, std::string_view fieldName) {
    return {TextHash(typeName), TextHash(fieldName), 0, 1};
}

bool NetworkKeysUtils::AreReliableKeysEqual(const Platform::Net::ReliableKey& key1,
                                            const Platform::Net::ReliableKey& key2) {
    return key1.A == key2.A && key1.B == key2.B && key1.C == key2.C && key1.D == key2.D;
}

Platform::Net::ReliableKey NetworkKeysUtils::CreateStudentCurrencyTransactionKey() {
    return KeyFromTexts("CreateStudentCurrencyTransactionArgs", "_createStudentCurrencyTransactionKey");
}

std::optional<ReliableKeyDirection> NetworkKeysUtils::DirectionOf(const Platform::Net::ReliableKey& key) {
    // A new message kind needs an entry here to be checked at all, since MayReceive lets unlisted
    // keys through. Some keys share integers in other positions, such as 13, 17 and 19 in the two
    // world-event keys, so only a match in all four places counts.
    const RegisteredKey registry[] = {
        {CreateStudentCurrencyTransactionKey(), ReliableKeyDirection::ClientToServer},
        {QuestStatusUpdateClientToServer, ReliableKeyDirection::ClientToServer},
        {QuestStatusUpdateServerToClient, ReliableKeyDirection::ServerToPlayer},
        {QuestClientRequestStatus, ReliableKeyDirection::ClientToServer},
        {ClientRequestWorldEventsMsgKey, ReliableKeyDirection::ClientToServer},
        {ServerResponseToClientsEventMsgKey, ReliableKeyDirection::ServerToPlayer},
        {CharacterStatesKey, ReliableKeyDirection::PeerToPlayer},
    };
    for (const RegisteredKey& entry : registry) {
        if (AreReliableKeysEqual(entry.Key, key)) return entry.Direction;
    }
    return std::nullopt;
}

bool NetworkKeysUtils::MayReceive(const Platform::Net::ReliableKey& key, bool atServer, Platform::Net::PlayerRef source,
                                  Platform::Net::PlayerRef localPlayer) {
    const std::optional<ReliableKeyDirection> direction = DirectionOf(key);
    if (!direction) return true;
    bool allowed = true;
    if (atServer) {
        // A host's own data comes from its own player and is the server's.
        const bool fromSelf = source == localPlayer;
        // A client sending under QuestStatusUpdateServerToClient is refused here, while the host's
        // own player may use that key.
        allowed = fromSelf || *direction != ReliableKeyDirection::ServerToPlayer;
    } else {
        // A client hears its server as no player (a host's own data names the host's player,
        // and so counts as relayed).
        const bool fromServer = source.IsNone();
        // From the server a client takes ServerToPlayer and PeerToPlayer keys; from a named player
        // it takes only PeerToPlayer ones, such as CharacterStatesKey.
        allowed = fromServer ? *direction != ReliableKeyDirection::ClientToServer
                             : *direction == ReliableKeyDirection::PeerToPlayer;
    }
    if (!allowed) {
        Platform::Log::Debug::LogWarning("Reliable data under key " + KeyText(key) + " from player " +
                                         std::to_string(source.RawEncoded) +
                                         " is dropped: that key may not come from there.");
    }
    return allowed;
}

}  // namespace Game::Multiplayer
