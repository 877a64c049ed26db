/*
 * Checks how a character's float attributes travel as whole words between a server and its
 * clients. An owner's authored change is stored on its own copy at once, goes to the server as a
 * remote call, is taken, clamped or refused there, and comes back to the other copies through the
 * server's published map. The tests act on one peer, run a few frames so that calls and state can
 * arrive, then compare the copies' values and count log lines. Session settings and the extra
 * attribute are set before Start, and values left by one step are where the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CharacterStateSession.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"

namespace Game::Multiplayer::Tests {
namespace {

using Flags = Game::Character::CharacterAttributeModifyFlags;
using Monitor = NetworkCharacterAttributesMonitor;

TEST(NetworkCharacterAttributesCodecTest, ValuesTravelAsZigZagWordsOfTheirTimes1024) {
    struct Case {
        const char* what;
        float value;
        std::int32_t integer;
    };
    const std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    // The value times 1024 is rounded: 2.7 gives 2764.8, so 2765. Whatever is not finite or does
    // not fit 32 bits becomes the smallest integer, which reads back as -2097152. 3.0e6 gives
    // about 3.07e9, over the limit of 2147483647, while 2097151 gives 2147482624 and fits.
    const std::vector<Case> cases = {
        {"2.7", 2.7f, 2765},
        {"-2.7", -2.7f, -2765},
        {"zero", 0.0f, 0},
        {"half a step rounds away from zero", 1.0f / 2048.0f, 1},
        {"and so below zero", -1.0f / 2048.0f, -1},
        {"under half a step is nothing", 1.0f / 4096.0f, 0},
        {"+infinity", std::numeric_limits<float>::infinity(), smallest},
        {"-infinity", -std::numeric_limits<float>::infinity(), smallest},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), smallest},
        {"past 32 bits", 3.0e6f, smallest},
        {"the largest that fits", 2097151.0f, 2097151 * 1024},
    };
    for (const Case& c : cases) {
        // The sign moves to the lowest bit, so small values of either sign stay small words: for
        // -1 the left shift gives fffffffe, the right shift ffffffff, and their exclusive or is 1.
        const std::uint32_t zigZag =
            (static_cast<std::uint32_t>(c.integer) << 1) ^ static_cast<std::uint32_t>(c.integer >> 31);
        EXPECT_EQ(CompressedFloat::FromFloat(c.value).Word, zigZag) << c.what;
        // Exact equality is right here, since each of these integers divided by 1024 is
        // representable as a float; 2.7 comes back as 2.7001953125.
        EXPECT_EQ(CompressedFloat{zigZag}.ToFloat(), static_cast<float>(static_cast<double>(c.integer) / 1024.0))
            << c.what;
    }
    EXPECT_EQ(CompressedFloat::FromFloat(2.7f).Word, 5530u);
    EXPECT_EQ(CompressedFloat::FromFloat(-2.7f).Word, 5529u);
}

// A server and two clients with one character, owned by client 0; client 1 is Ben, the onlooker.
class NetworkCharacterAttributesMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every refusal logged, so that each case shows its own.
        s.Session.Settings.RefusalLogIntervalSeconds = 0.0;
        s.Start();
        ada = s.SpawnCharacter(s.Client(0).Player());
        s.Frames(5);
    }
    // Ada's raw call for her own character, as a modified client could send it.
    void SendFromAda(const std::string& name, float value) {
        Platform::Net::ByteWriter writer;
        writer.Text(name);
        writer.F32(value);
        Platform::Net::NetworkObject* object = s.Client(0).Runner().FindObject(ada);
        // Sent says only that the call left this peer. A refusal by the server does not show in
        // the result, so callers must look at the values and the log.
        EXPECT_EQ(s.Client(0).Runner().Rpc(*object, Monitor::SendAttributeCall, writer.Data()),
                  Platform::Net::SendResult::Sent);
        // Enough frames for the call to reach the server and for the server's new value to reach
        // Ben's copy.
        s.Frames(6);
    }
    // Reads the value the peer's own copy holds, not the published map.
    float On(StatePeer& peer, const std::string& name) const { return peer.Attribute(ada, name).value; }

    CharacterStateSession s;
    std::uint32_t ada = 0;
};

TEST_F(NetworkCharacterAttributesMonitorTest, TheServerPublishesItsValuesAndAnUnchangedRebuildSendsNothing) {
    EXPECT_EQ(s.Server().Monitor(ada).NetworkedAttributes(),
              (Monitor::AttributeMap{{"Energy", CompressedFloat::FromFloat(100).Word},
                                     {"Luck", CompressedFloat::FromFloat(0).Word},
                                     {"Prosperity", CompressedFloat::FromFloat(0).Word}}));
    // With no value changed, twenty frames must add no byte at all to the server's output; a
    // rebuild that marked the map as changed would show here.
    const std::uint64_t before = s.Server().Runner().Statistics().BytesOut;
    s.Frames(20);
    EXPECT_EQ(s.Server().Runner().Statistics().BytesOut, before);
    // The server's own change goes out at its next tick and reaches every copy.
    s.Server().SetAttribute(ada, "Energy", 2.7f, Flags::None);
    s.Frames(6);
    EXPECT_GT(s.Server().Runner().Statistics().BytesOut, before);
    // The copies hold the rounded value, 2.7001953125. It is hundreds of float steps away from
    // 2.7, so this comparison would fail if the raw float had travelled.
    for (StatePeer* peer : {&s.Client(0), &s.Client(1)}) EXPECT_FLOAT_EQ(On(*peer, "Energy"), 2765.0f / 1024.0f);
    EXPECT_EQ(s.LinesWith("NetworkCharacterAttributesMonitor: tick"), 1u);  // Ben's copy alone replays
    // The player in the log line is the character's owner, not the peer that replays: Ben's copy
    // writes client 0's number.
    EXPECT_EQ(s.LinesWith("replays NetworkedAttributes on Player:" + std::to_string(s.Client(0).Player().RawEncoded)),
              1u);
}

TEST_F(NetworkCharacterAttributesMonitorTest, AnOwnersChangeGoesToTheServerAndBackToEveryCopy) {
    StatePeer& owner = s.Client(0);
    EXPECT_TRUE(owner.SetAttribute(ada, "Luck", 7.0f, Flags::ForceChange | Flags::IsClientAuthored));
    EXPECT_FLOAT_EQ(On(owner, "Luck"), 7.0f);  // at once on the owner's copy
    s.Frames(8);
    for (StatePeer* peer : {&s.Server(), &s.Client(0), &s.Client(1)}) EXPECT_FLOAT_EQ(On(*peer, "Luck"), 7.0f);
    EXPECT_EQ(s.LinesWith("NetworkCharacterAttributesMonitor: tick "), 2u);  // the server's and Ben's copies
    EXPECT_EQ(s.LinesWith("replays RPC_SendAttributeToServer on Player:" + std::to_string(owner.Player().RawEncoded)),
              1u);
    // A relative change reports the value it stored.
    EXPECT_TRUE(owner.Attributes.at(ada)->TryChangeAttributeValue("Luck", -2.0f, Flags::IsClientAuthored));
    s.Frames(8);
    EXPECT_FLOAT_EQ(On(s.Server(), "Luck"), 5.0f);
    EXPECT_FLOAT_EQ(On(s.Client(1), "Luck"), 5.0f);
}

TEST_F(NetworkCharacterAttributesMonitorTest, ACopyMadeAfterAChangeStartsFromTheServersValues) {
    EXPECT_TRUE(s.Client(0).SetAttribute(ada, "Luck", 7.0f, Flags::ForceChange | Flags::IsClientAuthored));
    s.Frames(8);
    StatePeer& cara = s.Join();
    // The object may be missing or not yet spawned on the new peer, so both are awaited before its
    // attribute is read.
    ASSERT_TRUE(s.Session.Until([&] {
        const Platform::Net::NetworkObject* object = cara.Runner().FindObject(ada);
        return object && object->IsSpawned();
    }));
    EXPECT_FLOAT_EQ(On(cara, "Luck"), 7.0f);
    EXPECT_EQ(s.LinesWith("replays NetworkedAttributes on Player:" + std::to_string(s.Client(0).Player().RawEncoded)),
              2u);  // Ben's copy at the change, Cara's at its spawn
}

TEST_F(NetworkCharacterAttributesMonitorTest, AChangeThatIsNotTheOwnersStaysLocalUntilTheServersValuesChange) {
    StatePeer& owner = s.Client(0);
    // Without IsClientAuthored even the owner's change is not reported, so the two sides differ
    // until the server next publishes.
    owner.SetAttribute(ada, "Energy", 40.0f, Flags::None);
    s.Frames(8);
    EXPECT_FLOAT_EQ(On(s.Server(), "Energy"), 100.0f);
    EXPECT_FLOAT_EQ(On(owner, "Energy"), 40.0f);
    // Ben's peer cannot author Ada's attributes at all.
    s.Client(1).SetAttribute(ada, "Luck", 9.0f, Flags::ForceChange | Flags::IsClientAuthored);
    s.Frames(8);
    EXPECT_FLOAT_EQ(On(s.Server(), "Luck"), 0.0f);
    // Changing one attribute republishes the set, and a copy takes all its values from it: Energy
    // returns from 40 to 100 and Ben's Luck from 9 to 0, though only Prosperity changed.
    s.Server().SetAttribute(ada, "Prosperity", 3.0f, Flags::None);
    s.Frames(8);
    EXPECT_FLOAT_EQ(On(owner, "Energy"), 100.0f);
    EXPECT_FLOAT_EQ(On(owner, "Prosperity"), 3.0f);
    EXPECT_FLOAT_EQ(On(s.Client(1), "Luck"), 0.0f);
}

TEST_F(NetworkCharacterAttributesMonitorTest, TheServerTakesOnlyWhatAnOwnerMayAuthor) {
    const std::string from = "from Player:" + std::to_string(s.Client(0).Player().RawEncoded);
    struct Case {
        const char* what;
        std::string name;
        float value;
        float expected;  // the server's value of the name afterwards
        std::string line;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Rows run in order on one character, so each limit is measured from the value the row before
    // left. Energy at 30 may not rise by 50 to 80 but may rise by 25 to 55; Prosperity at 500 may
    // gain 100, then not 300. The first accepted set of a name is freer: Luck goes from 0 to its
    // maximum of 50, while a later rise from 11 to 30 is refused.
    const std::vector<Case> cases = {
        {"a first set past the range is clamped", "Luck", 1.0e9f, 50.0f, "clamped \"Luck\" " + from},
        {"a fall", "Luck", 10.0f, 10.0f, ""},
        {"a rise of the streak by one", "Luck", 11.0f, 11.0f, ""},
        {"a rise of the streak past its step", "Luck", 30.0f, 11.0f, "refused RPC_SendAttributeToServer " + from},
        {"the same past its range, after the first set", "Luck", 1.0e9f, 11.0f, "a rise of \"Luck\""},
        {"not finite", "Energy", nan, 100.0f, "the value of \"Energy\" is not finite"},
        {"infinite", "Energy", std::numeric_limits<float>::infinity(), 100.0f, "is not finite"},
        {"an unknown name", "Mana", 5.0f, 0.0f, "the character has no attribute \"Mana\""},
        {"energy's first set", "Energy", 30.0f, 30.0f, ""},
        {"a rise past a question's reward", "Energy", 80.0f, 30.0f, "a rise of \"Energy\""},
        {"a rise within it", "Energy", 55.0f, 55.0f, ""},
        {"prosperity's restore", "Prosperity", 500.0f, 500.0f, ""},
        {"an offline gain", "Prosperity", 600.0f, 600.0f, ""},
        {"more than a week's gain", "Prosperity", 900.0f, 600.0f, "a rise of \"Prosperity\""},
    };
    for (const Case& c : cases) {
        // Clearing the log lets the counts below speak for this row alone.
        s.Log.Clear();
        SendFromAda(c.name, c.value);
        // The character has no Mana to read, so that row is judged by its log line.
        if (c.name != "Mana") {
            EXPECT_FLOAT_EQ(On(s.Server(), c.name), c.expected) << c.what;
            EXPECT_FLOAT_EQ(On(s.Client(1), c.name), c.expected) << c.what;
        }
        if (c.line.empty()) {
            EXPECT_EQ(s.LinesWith("refused"), 0u) << c.what;
        } else {
            EXPECT_EQ(s.LinesWith(c.line), 1u) << c.what;
        }
    }
    // Arguments of another shape never reach the monitor: the session refuses them.
    Platform::Net::ByteWriter bad;
    // The float is left out, so the arguments end after the name.
    bad.Text("Luck");
    s.Client(0).Runner().Rpc(*s.Client(0).Runner().FindObject(ada), Monitor::SendAttributeCall, bad.Data());
    s.Frames(6);
    EXPECT_FLOAT_EQ(On(s.Server(), "Luck"), 11.0f);
}

TEST_F(NetworkCharacterAttributesMonitorTest, ANameTooLongForOneCallIsNotSent) {
    // Object id, call number, the name's length and the float leave 498 bytes of 512.
    struct Case {
        std::size_t nameBytes;
        Platform::Net::SendResult result;
    };
    // With a name of 498 bytes the message is exactly 512 and leaves; one byte more is turned down
    // on the sending side.
    for (const Case& c : {Case{498, Platform::Net::SendResult::Sent}, Case{499, Platform::Net::SendResult::TooLarge}}) {
        Platform::Net::ByteWriter writer;
        writer.Text(std::string(c.nameBytes, 'x'));
        writer.F32(1.0f);
        EXPECT_EQ(
            s.Client(0).Runner().Rpc(*s.Client(0).Runner().FindObject(ada), Monitor::SendAttributeCall, writer.Data()),
            c.result)
            << c.nameBytes;
    }
}

// Stands apart from the fixture because it needs a long interval, where the fixture sets zero.
TEST(NetworkCharacterAttributesRefusalTest, RefusalsOfOneSenderAreLoggedOncePerInterval) {
    CharacterStateSession s;
    s.Session.Settings.RefusalLogIntervalSeconds = 5.0;
    s.Start(Platform::Net::GameMode::Server, 1);
    const std::uint32_t ada = s.SpawnCharacter(s.Client(0).Player());
    Platform::Net::ByteWriter writer;
    writer.Text("Mana");
    writer.F32(1.0f);
    // All five refusals must fall inside the five seconds, or a second line would be due.
    for (int i = 0; i < 5; ++i) {
        s.Client(0).Runner().Rpc(*s.Client(0).Runner().FindObject(ada), Monitor::SendAttributeCall, writer.Data());
        s.Frames(6);
    }
    EXPECT_EQ(s.LinesWith("refused RPC_SendAttributeToServer"), 1u);
}

TEST(NetworkCharacterAttributesCapacityTest, AFourthAttributeStaysOnTheServerLoggedOncePerCharacter) {
    CharacterStateSession s;
    // Gives the characters a fourth attribute, which starts at 5.
    s.ExtraAttribute = "Zeal";
    s.Start(Platform::Net::GameMode::Server, 1);
    const std::uint32_t ada = s.SpawnCharacter(s.Client(0).Player());
    s.Frames(20);
    EXPECT_EQ(s.Server().Monitor(ada).NetworkedAttributes().size(), 3u);
    EXPECT_EQ(s.Server().Monitor(ada).NetworkedAttributes().count("Zeal"), 0u);
    EXPECT_EQ(s.LinesWith("\"Zeal\" is not replicated"), 1u);
    s.Server().SetAttribute(ada, "Zeal", 9.0f, Flags::None);
    s.Frames(8);
    // The server's 9 never leaves it, so the client's copy keeps its starting value.
    EXPECT_FLOAT_EQ(s.Client(0).Attribute(ada, "Zeal").value, 5.0f);
    EXPECT_EQ(s.LinesWith("\"Zeal\" is not replicated"), 1u);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
