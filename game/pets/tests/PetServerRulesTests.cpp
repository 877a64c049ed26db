/*
 * Checks the server's decisions about pet calls as plain functions over values: who may claim a
 * pet, who may feed it, what a feed costs, and how often a refusal is logged. Nothing here needs a
 * runner or a clock, since each rule gets its facts as arguments and the log is told the time.
 * Most tests are tables whose row name is printed on failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/pets/PetRefusalLog.h"
#include "game/pets/PetServerRules.h"

namespace Game::Pets {
namespace {

using Platform::Net::PlayerRef;

// Two distinct players; the claim rows pair them with character ids, 10 for Ada's and 11 for
// Ben's.
constexpr PlayerRef Ada = PlayerRef::FromEncoded(1);
constexpr PlayerRef Ben = PlayerRef::FromEncoded(2);

// A claim stands only for the sender's own character, while no other owner holds the pet
// and no charge for it runs.
TEST(PetServerRules, Claims) {
    const struct {
        const char* name;
        // The rows read as sender, id of the character named, player that character belongs to, id
        // of the pet's present owner, and whether a charge runs. In {Ben, 11, Ben, 10, false} Ben
        // names his own character, yet owner 10 is not 11, so the answer is OtherOwner.
        PetServerRules::Claim claim;
        PetCallRefusal refusal;
    } cases[] = {
        {"own character, wild pet", {Ada, 10, Ada, 0, false}, PetCallRefusal::None},
        {"own character, already owner", {Ada, 10, Ada, 10, false}, PetCallRefusal::None},
        {"names another's character", {Ben, 10, Ada, 0, false}, PetCallRefusal::NotTheSendersCharacter},
        {"names no character", {Ada, 10, PlayerRef::None(), 0, false}, PetCallRefusal::NotTheSendersCharacter},
        {"names nothing", {Ada, 0, PlayerRef::None(), 0, false}, PetCallRefusal::NotTheSendersCharacter},
        {"pet owned by another", {Ben, 11, Ben, 10, false}, PetCallRefusal::OtherOwner},
        {"a charge runs", {Ada, 10, Ada, 0, true}, PetCallRefusal::Busy},
    };
    for (const auto& c : cases) EXPECT_EQ(PetServerRules::CheckClaim(c.claim), c.refusal) << c.name;
}

TEST(PetServerRules, Feeds) {
    const struct {
        const char* name;
        // The rows read as feeder's character id, owner's id, within reach, and charge running.
        // Each refused row breaks one condition, so the table doesn't fix which reason wins when
        // several apply. In the row without a character both ids are 0, so comparing ids alone
        // would let it pass.
        PetServerRules::Feed feed;
        PetCallRefusal refusal;
    } cases[] = {
        {"owner near", {10, 10, true, false}, PetCallRefusal::None},
        {"anyone, wild pet", {11, 0, true, false}, PetCallRefusal::None},
        {"no character", {0, 0, true, false}, PetCallRefusal::NoCharacter},
        {"another's pet, near", {11, 10, true, false}, PetCallRefusal::NotYourPet},
        {"owner far", {10, 10, false, false}, PetCallRefusal::TooFar},
        {"second feed while one is charged", {10, 10, true, true}, PetCallRefusal::Busy},
    };
    for (const auto& c : cases) EXPECT_EQ(PetServerRules::CheckFeed(c.feed), c.refusal) << c.name;
}

TEST(PetServerRules, FeedCostIsLevelTimesCostBounded) {
    // A level or cost of zero or below costs 0, so a feed never pays the feeder. The last row's
    // product, 10,000,000,000, doesn't fit in 32 bits and has to stop at INT32_MAX.
    const struct {
        std::int32_t level, cost, expected;
    } cases[] = {{1, 20, 20}, {3, 20, 60}, {1, 0, 0}, {0, 20, 0}, {-4, 20, 0}, {5, -3, 0}, {100000, 100000, INT32_MAX}};
    for (const auto& c : cases) EXPECT_EQ(PetServerRules::FeedCost(c.level, c.cost), c.expected) << c.level;
}

// A flood of refusals gives one line a second per reason, naming how many were left out.
TEST(PetRefusalLog, OneLineASecondPerReason) {
    Platform::Testing::ScopedRecordingLogHandler log;
    PetRefusalLog refusals;
    // The calls run from 0.00 to 0.99 seconds: the first is written and the other 99 are only
    // counted.
    for (int i = 0; i < 100; ++i)
        refusals.Refuse("pup", "RPC_SetOwner", PetCallRefusal::NotTheSendersCharacter, 2, i * 0.01);
    // Falls inside the same second but has another reason, so it gets its own line and leaves the
    // count of 99 alone.
    refusals.Refuse("pup", "RPC_TryPetFeedInternal", PetCallRefusal::TooFar, 2, 0.5);
    // More than a second after the line at 0.00, so it is written and carries the 99 held back.
    refusals.Refuse("pup", "RPC_SetOwner", PetCallRefusal::NotTheSendersCharacter, 2, 1.2);
    const auto lines = log.Messages();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Pet pup: refused RPC_SetOwner from Player:2: the character named is not the sender's");
    EXPECT_EQ(lines[1],
              "Pet pup: refused RPC_TryPetFeedInternal from Player:2: the sender is beyond the interaction distance");
    EXPECT_EQ(lines[2],
              "Pet pup: refused RPC_SetOwner from Player:2: the character named is not the sender's (99 more since the "
              "last line)");
}

}  // namespace
}  // namespace Game::Pets
