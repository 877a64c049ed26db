/*
 * Checks the keys that label reliable data sent between peers. A text hash is pinned to known
 * values, and a key built from two such hashes is compared with its written form. The last test
 * covers the rule that decides, from a key's direction, the receiving side and the sender, whether
 * data may pass. These hash values must stay stable, since a key matches only when its four
 * integers do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"

namespace Game::Multiplayer {
namespace {

using Platform::Net::PlayerRef;
using Platform::Net::ReliableKey;

// Both halves start at 5381 and the sum wraps at 32 bits. For the empty text that is 5381 + 5381 *
// 1566083941, which leaves 371857150. For "a" the first half becomes (5381 * 33) ^ 97 = 177604 and
// the result is 372029373. The result is signed, so large sums show as negative numbers.
TEST(NetworkKeysTest, TheTextHashGivesTheKnownVectors) {
    struct Case {
        std::string Text;
        std::int32_t Hash;
    };
    const std::vector<Case> cases = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"CreateStudentCurrencyTransactionArgs", -551954323},
        {"_createStudentCurrencyTransactionKey", -1577664170},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkKeysUtils::TextHash(c.Text), c.Hash) << '"' << c.Text << '"';
}

// Works the hash out in unsigned arithmetic, where overflow wraps by definition, and converts to a
// signed value at the end.
TEST(NetworkKeysTest, AnOddLengthHashesItsLastUnitIntoTheFirstHalf) {
    // "abc": h1 takes 'a' and 'c', h2 'b'; so "abc" differs from "ab" only through h1.
    const std::uint32_t h1 = ((5381u * 33u) ^ 'a') * 33u ^ 'c';
    const std::uint32_t h2 = (5381u * 33u) ^ 'b';
    EXPECT_EQ(NetworkKeysUtils::TextHash("abc"), static_cast<std::int32_t>(h1 + h2 * 1566083941u));
    // A character past the basic plane is two units.
    const std::uint32_t high = (5381u * 33u) ^ 0xD83Du;
    // The four bytes encode U+1F600, which UTF-16 splits into 0xD83D and 0xDE00. The hash
    // therefore runs over UTF-16 units and not over the bytes of the string, with one unit going
    // into each half.
    const std::uint32_t low = (5381u * 33u) ^ 0xDE00u;
    EXPECT_EQ(NetworkKeysUtils::TextHash("\xF0\x9F\x98\x80"), static_cast<std::int32_t>(high + low * 1566083941u));
}

TEST(NetworkKeysTest, TheCurrencyKeyIsComputedFromItsTexts) {
    const ReliableKey key = NetworkKeysUtils::CreateStudentCurrencyTransactionKey();
    // The first two integers are the hashes of the last two texts in the table above.
    EXPECT_EQ(key, (ReliableKey{-551954323, -1577664170, 0, 1}));
    EXPECT_TRUE(NetworkKeysUtils::AreReliableKeysEqual(key, {-551954323, -1577664170, 0, 1}));
}

// The first four variants change one integer each, at each position in turn. The last has the same
// integers in reverse order, so their places count as well.
TEST(NetworkKeysTest, KeysAreEqualOnlyWhenAllFourIntegersAre) {
    const ReliableKey key{1000, 1001, 1002, 1003};
    EXPECT_TRUE(NetworkKeysUtils::AreReliableKeysEqual(key, key));
    for (const ReliableKey& other : std::vector<ReliableKey>{{0, 1001, 1002, 1003},
                                                             {1000, 0, 1002, 1003},
                                                             {1000, 1001, 0, 1003},
                                                             {1000, 1001, 1002, 0},
                                                             {1003, 1002, 1001, 1000}}) {
        EXPECT_FALSE(NetworkKeysUtils::AreReliableKeysEqual(key, other));
    }
}

TEST(NetworkKeysTest, DataPassesOnlyFromWhereItsKeysDirectionAllows) {
    const PlayerRef none = PlayerRef::None();
    // Stands for the receiving peer. At a server, a source equal to it is the host's own player.
    const PlayerRef self = PlayerRef::FromEncoded(1);
    const PlayerRef other = PlayerRef::FromEncoded(2);
    struct Case {
        const char* Name;
        ReliableKey Key;
        bool AtServer;
        PlayerRef Source;
        bool Passes;
    };
    // The direction of a key decides, not just the sender. A client takes a server's message when
    // the source is no player and refuses the same key relayed from another player. A key that is
    // not known has no direction to break and passes.
    const std::vector<Case> cases = {
        // A client hears its server as no player, and a relayed player as that player.
        {"quest status from the server", NetworkKeysUtils::QuestStatusUpdateServerToClient, false, none, true},
        {"quest status relayed from a client", NetworkKeysUtils::QuestStatusUpdateServerToClient, false, other, false},
        {"world events relayed from a client", NetworkKeysUtils::ServerResponseToClientsEventMsgKey, false, other,
         false},
        {"character states relayed from an owner", NetworkKeysUtils::CharacterStatesKey, false, other, true},
        {"character states from the server", NetworkKeysUtils::CharacterStatesKey, false, none, true},
        {"a client's request relayed to a client", NetworkKeysUtils::QuestStatusUpdateClientToServer, false, other,
         false},
        {"an unknown key relayed", ReliableKey{7, 7, 7, 7}, false, other, true},
        // The server takes client requests, never a server's own message from a client.
        {"quest request at the server", NetworkKeysUtils::QuestStatusUpdateClientToServer, true, other, true},
        {"currency request at the server", NetworkKeysUtils::CreateStudentCurrencyTransactionKey(), true, other, true},
        {"quest status from a client at the server", NetworkKeysUtils::QuestStatusUpdateServerToClient, true, other,
         false},
        {"a host's own quest status", NetworkKeysUtils::QuestStatusUpdateServerToClient, true, self, true},
    };
    for (const Case& c : cases) {
        // A new log for each row, so the count below belongs to that row alone.
        Platform::Testing::ScopedRecordingLogHandler log;
        EXPECT_EQ(NetworkKeysUtils::MayReceive(c.Key, c.AtServer, c.Source, self), c.Passes) << c.Name;
        // A refusal is reported by exactly one warning, and accepted data by none.
        EXPECT_EQ(log.Count(Platform::Log::LogType::Warning), c.Passes ? 0u : 1u) << c.Name;
    }
}

}  // namespace
}  // namespace Game::Multiplayer
