/*
 * Checks how boolean votes combine into a shared flag and how a server's facts reach its clients.
 * The first test drives BooleanStatusController alone from a table of steps. The SharedFlagTest
 * cases start a session, put a NetworkBooleanStatus on one peer, publish vote requests on that
 * peer's bus, then read the votes held and the changes heard. The remaining tests alter the
 * server's version and player count, read what the client received, and compare GameServerInfo
 * values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Gameplay/BooleanStatusController.h"
#include "game/multiplayer/Gameplay/NetworkBooleanStatus.h"
#include "game/multiplayer/tests/WorldServicesSession.h"

namespace Game::Multiplayer {
namespace {

using Platform::Log::LogType;
using Tests::WorldServicesSession;

// The last field, which the session tests fill with the voting player, stays empty: these requests
// go straight to a controller, with no session behind it.
BooleanChangeRequestEventArgs Vote(std::uint32_t sender, bool enable) { return {sender, "quest-1", enable, {}}; }

TEST(BooleanStatusControllerTest, VotesCombineAsTheLogicSays) {
    struct Step {
        const char* Action;  // "vote" or "leave"
        std::uint32_t Sender;
        bool Enable;
        // The expected return value: whether the combined value flipped, not whether a vote was
        // stored. A second true vote under OR is stored and still gives false here.
        bool Changed;
        bool Value;
    };
    struct Case {
        const char* Name;
        bool UsesAnd;
        std::vector<Step> Steps;
    };
    const std::vector<Case> cases = {
        {"OR: one of two leaving keeps it true; the last turns it false",
         false,
         {{"vote", 1, true, true, true},
          {"vote", 2, true, false, true},
          {"leave", 1, false, false, true},
          {"leave", 2, false, true, false}}},
        {"OR: a repeated vote changes nothing",
         false,
         {{"vote", 1, true, true, true}, {"vote", 1, true, false, true}, {"vote", 1, false, true, false}}},
        {"OR: a sender without a vote leaving changes nothing", false, {{"leave", 9, false, false, false}}},
        {"AND: one false vote makes it false; its leave makes it true again",
         true,
         {{"vote", 1, true, false, true}, {"vote", 2, false, true, false}, {"leave", 2, false, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // UsesAnd goes in twice, so the AND controller also starts out true. That is why its first
        // true vote is expected to report no change.
        BooleanStatusController controller(c.UsesAnd, c.UsesAnd);
        for (const Step& step : c.Steps) {
            // Wrapping in std::string compares the text, not the pointers. Whatever is not "vote"
            // runs as a leave.
            const bool changed = std::string(step.Action) == "vote"
                                     ? controller.ProcessBooleanChangeRequest(Vote(step.Sender, step.Enable))
                                     : controller.TryRemoveSender(step.Sender);
            EXPECT_EQ(changed, step.Changed) << step.Action << " " << step.Sender;
            EXPECT_EQ(controller.IsTrue(), step.Value) << step.Action << " " << step.Sender;
        }
    }
}

// GoogleTest builds a new fixture for each test, so no votes or heard changes carry over from one
// to the next.
class SharedFlagTest : public ::testing::Test {
protected:
    // The scene owns the object, and the flag comes back by reference. Which peer the flag belongs
    // to is decided by the services given to Construct; the id is set before that call so that it
    // is already in place.
    NetworkBooleanStatus& MakeFlag(Tests::WorldPeer& peer, const std::string& receiverId) {
        auto& object = world.scene->CreateGameObject("Quest flag");
        auto* flag = object.AddComponent<NetworkBooleanStatus>();
        flag->ReceiverId = receiverId;
        flag->Construct(*peer.Services);
        return *flag;
    }
    // Puts the request on the server's bus directly. The tests check the outcome right after this
    // call without stepping a frame, so they rely on the publish being handled at once.
    void Request(const BooleanChangeRequestEventArgs& request) {
        world.Server().Publisher<BooleanChangeRequestEventArgs>()->Publish(request);
    }
    // The sender is derived from the server's runner and the client's player, so a client without
    // a character yields a request that the flag drops.
    BooleanChangeRequestEventArgs FromClient(std::size_t client, const std::string& receiver, bool enable) {
        return BooleanChangeRequestEventArgs::FromTrueSender(
            world.Server().Runner(), world.Client(client).Runner().LocalPlayer(), receiver, enable);
    }

    WorldServicesSession world;
};

TEST_F(SharedFlagTest, VotesOfLivingOwnCharactersDecideTheFlagAndADespawnTakesItsVote) {
    world.Start();
    auto& flag = MakeFlag(world.Server(), "quest-1");
    for (auto& peer : world.Peers) peer->Ready();
    world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    auto& ben = world.SpawnCharacter(world.Client(1).Runner().LocalPlayer());
    auto& changes = world.Server().Heard.BooleanChanges;

    Request(FromClient(0, "quest-1", true));
    Request(FromClient(1, "quest-1", true));
    Request(FromClient(1, "quest-1", true));   // repeated: nothing
    Request(FromClient(0, "quest-2", false));  // another flag's
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Receiver, "quest-1");
    EXPECT_TRUE(changes[0].Enable);

    Request(FromClient(0, "quest-1", false));
    EXPECT_EQ(changes.size(), 1u);  // Ben's true vote holds it
    // The votes are now false from client 0 and true from Ben. Removing Ben's leaves no true vote,
    // so the flag turns false and a second change is heard.
    world.DespawnCharacter(ben);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[1].Enable);
    EXPECT_FALSE(flag.IsTrue());
}

TEST_F(SharedFlagTest, AVoteNamingAnotherCharacterOrNoneIsDropped) {
    world.Start();
    auto& flag = MakeFlag(world.Server(), "quest-1");
    for (auto& peer : world.Peers) peer->Ready();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    // Ben's client is connected but gets no character in this test, so a valid player without a
    // living character can be tried too.
    const auto benPlayer = world.Client(1).Runner().LocalPlayer();
    struct Case {
        const char* Name;
        BooleanChangeRequestEventArgs Request;
    };
    const std::vector<Case> cases = {
        {"Ben voting as Ada's character", {ada.Id(), "quest-1", true, benPlayer}},
        {"Ben, who has no character", FromClient(1, "quest-1", true)},
        {"a character that never was", {999, "quest-1", true, benPlayer}},
        {"no sender at all", {ada.Id(), "quest-1", true, {}}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so a warning logged for an earlier case cannot satisfy a
        // later one.
        Platform::Testing::ScopedRecordingLogHandler log;
        Request(c.Request);
        EXPECT_TRUE(flag.Controller().Votes().empty()) << c.Name;
        EXPECT_TRUE(log.Contains(LogType::Warning, "not its own living one; dropped")) << c.Name;
    }
    EXPECT_TRUE(world.Server().Heard.BooleanChanges.empty());
}

TEST_F(SharedFlagTest, AVoteOfACharacterGoneWithoutItsDespawnNoticeStopsCounting) {
    world.Start();
    auto& flag = MakeFlag(world.Server(), "quest-1");
    for (auto& peer : world.Peers) peer->Ready();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    world.SpawnCharacter(world.Client(1).Runner().LocalPlayer());
    Request(FromClient(0, "quest-1", true));
    EXPECT_TRUE(flag.IsTrue());
    // Despawns through the runner itself, where the first test uses the session's
    // DespawnCharacter, so Ada's character goes without the notice that would take her vote away.
    world.Server().Runner().Despawn(ada);
    world.Session.Frames(3);
    Request(FromClient(1, "quest-1", false));
    // Under OR, Ada's true vote would outweigh Ben's false one if it still counted, so false here
    // shows that it was left out. The two changes are her true and this false.
    EXPECT_FALSE(flag.IsTrue());
    ASSERT_EQ(world.Server().Heard.BooleanChanges.size(), 2u);
}

TEST_F(SharedFlagTest, OnAClientAFlagHoldsNoVotes) {
    world.Start();
    auto& clientFlag = MakeFlag(world.Client(0), "quest-1");
    world.Client(0).Ready();
    world.Client(0).Publisher<BooleanChangeRequestEventArgs>()->Publish({1, "quest-1", true, {}});
    EXPECT_TRUE(clientFlag.Controller().Votes().empty());
}

TEST(ServerInfoTest, TheServersFactsReachEveryClient) {
    struct Case {
        Platform::Net::GameMode Mode;
        std::string ServerId;
    };
    for (const Case& c :
         std::vector<Case>{{Platform::Net::GameMode::Server, ""}, {Platform::Net::GameMode::Host, "Host"}}) {
        WorldServicesSession session;
        session.Start(c.Mode, {"ticket-ada"});
        // Set before the spawn, so that the count is already 3 when the world services appear.
        session.Server().Spawner->Count = 3;
        auto& services = session.SpawnWorldServices();
        // The tag is longer than what arrives: clients see its first 16 characters,
        // "1.2.3-a-long-bui".
        session.Server().Find<ServerInfoSyncer>(services.Id())->clientVersion = "1.2.3-a-long-build-tag";
        session.Session.Frames(10);
        const auto& heard = session.Client(0).Heard.ServerInfos;
        ASSERT_FALSE(heard.empty());
        // Published at once at the spawn (what the server held then), then at each change.
        EXPECT_GE(heard.size(), 2u);
        const GameServerInfo& last = heard.back();
        EXPECT_EQ(last.ServerId, c.ServerId);
        EXPECT_EQ(last.ClientVersion, "1.2.3-a-long-bui");
        EXPECT_EQ(last.PlayerCount, 3);
        EXPECT_EQ(last.ToString(),
                  "ServerId: " + c.ServerId + "\n\nServerClientVersion: 1.2.3-a-long-bui\n\nPlayerCount: 3");
        session.Server().Spawner->Count = 4;
        session.Session.Frames(10);
        // Asks for back() again, because last refers to the entry heard before the count went from
        // 3 to 4.
        EXPECT_EQ(session.Client(0).Heard.ServerInfos.back().PlayerCount, 4);
    }
}

TEST(GameServerInfoTest, ValuesAreEqualWhenAllThreeFieldsAre) {
    // The order is version, server id, player count, while ToString puts the server id first.
    const GameServerInfo a{"1.0", "Host", 2};
    EXPECT_EQ(a, (GameServerInfo{"1.0", "Host", 2}));
    EXPECT_EQ(a.Hash(), (GameServerInfo{"1.0", "Host", 2}).Hash());
    // Each variant differs from a in exactly one field. Their hashes are not compared, since
    // unequal values may share one.
    for (const GameServerInfo& other :
         std::vector<GameServerInfo>{{"1.1", "Host", 2}, {"1.0", "", 2}, {"1.0", "Host", 3}}) {
        EXPECT_NE(a, other);
    }
}

}  // namespace
}  // namespace Game::Multiplayer
