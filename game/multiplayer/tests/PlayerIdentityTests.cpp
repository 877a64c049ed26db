/*
 * Runs a server and two clients in one process and checks how a player's ids and display name
 * travel between them. The owner's client announces an identity by a network call that the peers
 * record in Heard.DataSent. A test then hands that record to the server's copy of the character,
 * which writes the name, and more frames carry it to the clients' copies and their labels. Ids
 * come from the connection, so tests often announce wrong ones to see them ignored. Later tests
 * check the server's metadata list, which follows characters as they spawn, change and despawn.
 * Results that have to cross the network are read after world.Session.Frames or Until.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Net/ByteCodec.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Session/MultiplayerNetworkRunner.h"
#include "game/multiplayer/tests/WorldServicesSession.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::Multiplayer {
namespace {

using Platform::Log::LogType;
using Tests::WorldServicesSession;

// A UTF-8 text of `count` copies of one character.
std::string Repeat(const std::string& character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

// An identity as a character carries it, for the server's metadata list.
class StubPlayerInfo final : public Game::World::IPlayerInfo {
public:
    StubPlayerInfo(std::string playerId, std::string name) : _playerId(std::move(playerId)), _name(std::move(name)) {}
    std::string PlayerId() const override { return _playerId; }
    void SetPlayerId(std::string value) override { _playerId = std::move(value); }
    std::string Username() const override { return _name; }
    void SetUsername(std::string value) override { _name = std::move(value); }
    // Derived from the player id, so "player-0" gives "user-player-0"; the setter below therefore
    // drops its value.
    std::string UserId() const override { return "user-" + _playerId; }
    void SetUserId(std::string) override {}
    std::string StudentId() const override { return {}; }
    void SetStudentId(std::string) override {}

private:
    std::string _playerId, _name;
};

// Fixture with the three-peer world and helpers that read a character as one given peer sees it. A
// character reference belongs to one peer, so the helpers pass on its network id and look up the
// given peer's own copy.
class PlayerIdentityTest : public ::testing::Test {
protected:
    // Makes the peer's local user claim the given ids under a separately given name, so a test can
    // pair Ben's ids with Ada's name. The tests call it before SpawnCharacter, so that the owner's
    // first announcement already carries these values.
    void SignIn(Tests::WorldPeer& peer, const Platform::Net::PlayerIdentity& identity, const std::string& name) {
        peer.Auth->SignedIn = true;
        peer.Auth->User = std::make_shared<Game::Auth::Testing::FakeAuthUser>(identity.StudentId);
        peer.Auth->User->UserId = identity.UserId;
        peer.Auth->User->PreferredName = name;
        peer.Auth->User->PlayerId = identity.PlayerId;
    }
    // Null when the peer has no copy of the character, so a test that is unsure of this asserts on
    // the result first.
    NetworkPlayerInfo* InfoOn(Tests::WorldPeer& peer, const Platform::Net::NetworkObject& character) {
        return peer.Find<NetworkPlayerInfo>(character.Id());
    }
    std::string LabelOn(Tests::WorldPeer& peer, const Platform::Net::NetworkObject& character) {
        auto* nameUi = peer.Find<PlayerNameUI>(character.Id());
        return nameUi && nameUi->playerNameLabel ? nameUi->playerNameLabel.Get()->GetText() : "<none>";
    }

    WorldServicesSession world;
};

TEST_F(PlayerIdentityTest, TheIdsComeFromTheConnectionAndTheNameFromItsOwner) {
    world.Start();
    // Ada's client claims Ben's ids: they count for nothing.
    SignIn(world.Client(0), WorldServicesSession::Ben(), "Ada Lovelace");
    // Spawned for the first client's player, which makes that player the character's input
    // authority; the announcement has to come from the same player to count.
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    world.Session.Frames(5);

    // The server takes only the name of what the owner announced.
    auto& serverHeard = world.Server().Heard.DataSent;
    // An assertion, not an expectation, since the next lines index the first entry.
    ASSERT_EQ(serverHeard.size(), 1u);
    EXPECT_EQ(serverHeard[0].SourcePlayerRef, ada.InputAuthority());
    Platform::Testing::ScopedRecordingLogHandler log;
    // True although the announced ids are Ben's: wrong ids cost a warning but do not reject the
    // name that came with them.
    EXPECT_TRUE(InfoOn(world.Server(), ada)->ApplyAnnouncement(serverHeard[0]));
    EXPECT_TRUE(log.Contains(LogType::Warning, "announced ids that are not its connection's"));
    // The name was written on the server just now; the clients' copies and labels follow in later
    // frames.
    world.Session.Frames(5);
    for (auto& peer : world.Peers) {
        const NetworkPlayerInfo* info = InfoOn(*peer, ada);
        ASSERT_NE(info, nullptr);
        // The client signed in as Ben, so "student-ada" here can only come from what the server
        // knows of the connection.
        EXPECT_EQ(info->StudentId(), "student-ada");
        EXPECT_EQ(info->PlayerId(), "player-ada");
        EXPECT_EQ(info->UserId(), "user-ada");
        EXPECT_EQ(info->Username(), "Ada Lovelace");
        EXPECT_EQ(LabelOn(*peer, ada), "Ada Lovelace");
    }
    // The announcement for another player's character is refused.
    auto forged = serverHeard[0];
    // Changes a copy, so the recorded announcement stays as it was. Its source is now the second
    // client's player, who is not the character's input authority.
    forged.SourcePlayerRef = world.Client(1).Runner().LocalPlayer();
    EXPECT_FALSE(InfoOn(world.Server(), ada)->ApplyAnnouncement(forged));
}

// Goes through the runner's handler, where the test above calls ApplyAnnouncement directly. The
// handler does two jobs: it files the sender's player id in the map it is given and, on the
// server, finds the sender's character and applies the name to it.
TEST_F(PlayerIdentityTest, TheSessionGivesAnAnnouncementToItsSendersCharacterOnTheServerOnly) {
    world.Start();
    SignIn(world.Client(0), WorldServicesSession::Ben(), "Ada Lovelace");
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    world.Session.Frames(5);
    // One id map for each peer, in the order of world.Peers: index 0 is the server and index 1 the
    // first client.
    std::vector<std::map<Platform::Net::PlayerRef, std::string>> ids(world.Peers.size());
    Platform::Testing::ScopedRecordingLogHandler log;
    for (std::size_t peer = 0; peer < world.Peers.size(); ++peer) {
        ASSERT_EQ(world.Peers[peer]->Heard.DataSent.size(), 1u) << peer;
        // Run on the clients too, with their own runner and record, to show that it does no harm
        // there; the label on every peer still comes from the server's write.
        MultiplayerNetworkRunner::ApplyPlayerData(world.Peers[peer]->Runner(), ids[peer],
                                                  world.Peers[peer]->Heard.DataSent[0]);
    }
    world.Session.Frames(5);
    for (auto& peer : world.Peers) EXPECT_EQ(LabelOn(*peer, ada), "Ada Lovelace");
    // The server files the player's checked id once known; a client files what it heard.
    EXPECT_EQ(ids[1][ada.InputAuthority()], "player-ben");
    // Starts with the checked id already filed. The announcement says "player-ben", so an
    // overwrite would show in the next check.
    std::map<Platform::Net::PlayerRef, std::string> serverIds{{ada.InputAuthority(), "player-ada"}};
    MultiplayerNetworkRunner::ApplyPlayerData(world.Server().Runner(), serverIds, world.Server().Heard.DataSent[0]);
    EXPECT_EQ(serverIds[ada.InputAuthority()], "player-ada");
    EXPECT_EQ(InfoOn(world.Server(), ada)->PlayerId(), "player-ada");

    // Ben has no character yet: nothing to write to.
    auto bens = world.Server().Heard.DataSent[0];
    // A copy with the second client's player as source; no character was spawned for that player,
    // so the lookup fails with the warning expected below and Ada's name must stay.
    bens.SourcePlayerRef = world.Client(1).Runner().LocalPlayer();
    MultiplayerNetworkRunner::ApplyPlayerData(world.Server().Runner(), serverIds, bens);
    EXPECT_TRUE(log.Contains(LogType::Warning, "OnPlayerDataReceived: Failed to get player object for PlayerRef"));
    EXPECT_EQ(InfoOn(world.Server(), ada)->Username(), "Ada Lovelace");

    // A late announcement of a player who left files no id.
    const auto left = ada.InputAuthority();
    world.Client(0).Runner().Shutdown(Platform::Net::SessionShutdownReason::Ok);
    // The announcement is late only once the remaining client has dropped the player from its
    // active list; applied earlier, it would still count as that of a present player.
    ASSERT_TRUE(world.Session.Until([&] {
        const auto active = world.Client(1).Runner().ActivePlayers();
        return std::find(active.begin(), active.end(), left) == active.end();
    }));
    std::map<Platform::Net::PlayerRef, std::string> clientIds;
    // Replays the record this client took while Ada was connected; starting from an empty map
    // shows that nothing is added.
    MultiplayerNetworkRunner::ApplyPlayerData(world.Client(1).Runner(), clientIds, world.Client(1).Heard.DataSent[0]);
    EXPECT_TRUE(clientIds.empty());
}

// Two ways of speaking for someone else: the owner naming a false source, and a non-owner calling
// on the owner's character. The first call arrives with its source corrected, the second does not
// arrive at all.
TEST_F(PlayerIdentityTest, AnIdentityCallNamingAnotherSourceCountsAsItsTrueSenders) {
    world.Start();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    const auto ben = world.Client(1).Runner().LocalPlayer();
    Platform::Testing::ScopedRecordingLogHandler log;
    // Ada's client writes Ben as the source.
    auto args = NetworkPlayerDataSender::EncodeArguments(ben, "student-ben", "Ben", "player-ben", "user-ben", 512);
    auto* adaOnHerClient = world.Client(0).Runner().FindObject(ada.Id());
    ASSERT_NE(adaOnHerClient, nullptr);
    // Sent from Ada's client on her own character, so the ownership rule lets it through and the
    // source written inside the arguments is the one false part.
    world.Client(0).Runner().Rpc(*adaOnHerClient, NetworkPlayerDataSender::CallName, args);
    world.Session.Frames(5);
    for (auto& peer : world.Peers) {
        ASSERT_FALSE(peer->Heard.DataSent.empty());
        // Reads the newest record, so an earlier announcement from the spawn would not disturb the
        // check.
        EXPECT_EQ(peer->Heard.DataSent.back().SourcePlayerRef, ada.InputAuthority());
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "as its source; its own is taken"));
    // Ben cannot send it for Ada's character: the layer refuses a call from a non-owner.
    auto* adaOnBensClient = world.Client(1).Runner().FindObject(ada.Id());
    ASSERT_NE(adaOnBensClient, nullptr);
    // Taken before the refused call, because the server has already recorded at least one
    // announcement.
    const auto before = world.Server().Heard.DataSent.size();
    // The same arguments now name their sender truthfully, but the object is Ada's, and that alone
    // stops the call.
    world.Client(1).Runner().Rpc(*adaOnBensClient, NetworkPlayerDataSender::CallName, args);
    world.Session.Frames(5);
    EXPECT_EQ(world.Server().Heard.DataSent.size(), before);
}

// The cut counts characters, not bytes: 70 characters become 32, which at three bytes each is 96
// bytes, and no character is split.
TEST_F(PlayerIdentityTest, ALongNameIsCutToItsCapacityBeforeSendingAndStillArrives) {
    world.Start();
    // 70 characters of three bytes each: 210 bytes of name alone.
    const std::string longName = Repeat("\xE2\x82\xAC", 70);
    SignIn(world.Client(0), WorldServicesSession::Ada(), longName);
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    world.Session.Frames(5);
    ASSERT_EQ(world.Server().Heard.DataSent.size(), 1u);
    EXPECT_EQ(world.Server().Heard.DataSent[0].Username, Repeat("\xE2\x82\xAC", 32));
    EXPECT_TRUE(InfoOn(world.Server(), ada)->ApplyAnnouncement(world.Server().Heard.DataSent[0]));
    world.Session.Frames(5);
    // The other client is read as well, to show that the shortened name also fits the networked
    // field and is not cut a second time on its way.
    EXPECT_EQ(InfoOn(world.Client(1), ada)->Username(), Repeat("\xE2\x82\xAC", 32));
    EXPECT_EQ(LabelOn(world.Client(1), ada), Repeat("\xE2\x82\xAC", 32));
}

// Two limits act on the name, a fixed 32 characters and whatever room the call's byte limit leaves
// beside the ids; the smaller one wins. The rows cover a name under both, names cut by the first,
// and one cut by the second.
TEST_F(PlayerIdentityTest, TheArgumentsFitTheCallLimit) {
    struct Case {
        const char* Name;
        std::string Username;
        // In bytes, for the whole call; NameCodePoints below counts characters, so the two cannot
        // be compared directly.
        std::size_t Limit;
        std::size_t NameCodePoints;
    };
    const std::string wide = "\xF0\x9F\x98\x80";
    const std::vector<Case> cases = {
        {"a short name", "Ada", 512, 3},
        {"40 characters cut to 32", Repeat("a", 40), 512, 32},
        {"70 four-byte characters", Repeat(wide, 70), 512, 32},
        // 76 bytes without the name leave 20: five four-byte characters.
        {"a tight limit shortens the name", Repeat(wide, 70), 96, 5},
    };
    for (const Case& c : cases) {
        const auto args =
            NetworkPlayerDataSender::EncodeArguments(Platform::Net::PlayerRef::FromEncoded(1), std::string(10, 's'),
                                                     c.Username, std::string(20, 'p'), std::string(20, 'u'), c.Limit);
        // Six bytes beyond the arguments count against the limit too, so a limit of 96 leaves the
        // arguments at most 90.
        EXPECT_LE(args.size() + 6, c.Limit) << c.Name;
        // The reader moves forward only, so the source and the student id must be read and thrown
        // away before the name. This order has to match the one EncodeArguments writes.
        Platform::Net::ByteReader reader(args);
        reader.U32();
        reader.Text();
        // Counts code points: the 20 bytes left in the tight case hold five characters of four
        // bytes.
        EXPECT_EQ(Platform::Net::CountCodePoints(reader.Text()), c.NameCodePoints) << c.Name;
    }
}

// No sign-in comes first, so the new name can reach the labels only through the profile event.
// That event makes the owner's client announce again, and from there the name takes the usual way
// through the server.
TEST_F(PlayerIdentityTest, ADisplayNameChangeReachesEveryLabel) {
    world.Start();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    student->StudentId = "student-ada";
    student->PreferredName = "Countess";
    // Published on the owner's client, under the base event type, so one subscription receives
    // both name and picture changes and has to tell them apart.
    world.Client(0).Publisher<Game::UI::UserProfileChangeEventArgs>()->Publish(
        Game::UI::UserProfileInfoChangeEventArgs(student));
    world.Session.Frames(5);
    ASSERT_FALSE(world.Server().Heard.DataSent.empty());
    // The newest record is the one caused by the event; the spawn may have left an earlier one.
    EXPECT_EQ(world.Server().Heard.DataSent.back().Username, "Countess");
    InfoOn(world.Server(), ada)->ApplyAnnouncement(world.Server().Heard.DataSent.back());
    world.Session.Frames(5);
    for (auto& peer : world.Peers) EXPECT_EQ(LabelOn(*peer, ada), "Countess");
    // A picture change is no name change.
    const auto heard = world.Server().Heard.DataSent.size();
    world.Client(0).Publisher<Game::UI::UserProfileChangeEventArgs>()->Publish(
        Game::UI::UserProfilePictureChangeEventArgs(student));
    world.Session.Frames(5);
    EXPECT_EQ(world.Server().Heard.DataSent.size(), heard);
}

// Markup is kept and shown as typed, while control characters and bytes that are not UTF-8 each
// turn into a replacement mark. The label's rich text must stay off for this to work, since
// PlainText leaves tags in.
TEST_F(PlayerIdentityTest, TheNameShowsAsPlainText) {
    struct Case {
        std::string Name;
        std::string Shown;
    };
    // U+FFFD in UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    // The row with a zero byte gives its length, 3, because a string built from the bare literal
    // would end at that byte. The two bytes C2 85 are one control character and so give one mark,
    // not two.
    const std::vector<Case> cases = {
        {"Ada", "Ada"},
        {"<color=red>Ada</color>", "<color=red>Ada</color>"},
        {"Ada\nLovelace", "Ada" + replacement + "Lovelace"},
        {std::string("A\0b", 3), "A" + replacement + "b"},
        {"Ada\x7F", "Ada" + replacement},
        {"Ada\xC2\x85", "Ada" + replacement},
        {"Ada\xFF", "Ada" + replacement},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameUI::PlainText(c.Name), c.Shown) << c.Name;

    world.Start();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    // Set directly on the server, without an announcement, to test the label alone.
    InfoOn(world.Server(), ada)->SetUsername("<b>Ada</b>");
    world.Session.Frames(5);
    auto* label = world.Client(1).Find<PlayerNameUI>(ada.Id())->playerNameLabel.Get();
    EXPECT_EQ(label->GetText(), "<b>Ada</b>");
    EXPECT_FALSE(label->GetRichText());
}

// Checks the number of updates as well as their content: one at the first render, even with no
// name yet, one after a change and none while nothing changes.
TEST_F(PlayerIdentityTest, EachPeerAnnouncesEachCharacterOnceAtItsFirstRenderAndAtEachChange) {
    world.Start();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    const std::string owner = std::to_string(ada.InputAuthority().RawEncoded);
    // An update is recorded as the owner's encoded ref, a space and the name. The name is still
    // empty, so the text ends in the space; comparing the whole list also proves there was just
    // one.
    for (auto& peer : world.Peers) EXPECT_EQ(peer->Heard.InfoUpdates, (std::vector<std::string>{owner + " "}));
    InfoOn(world.Server(), ada)->SetUsername("Ada");
    world.Session.Frames(5);
    for (auto& peer : world.Peers) EXPECT_EQ(peer->Heard.InfoUpdates.back(), owner + " Ada");
    // Nothing changed: nothing more.
    const auto count = world.Client(1).Heard.InfoUpdates.size();
    world.Session.Frames(10);
    EXPECT_EQ(world.Client(1).Heard.InfoUpdates.size(), count);
}

// Adds nothing to the fixture; it gives the tests of the metadata list a suite name of their own.
class MetadataTest : public PlayerIdentityTest {};

// Constructed but never spawned, the provider has no networked list yet; its queries must answer
// empty and null instead of reaching for one.
TEST_F(MetadataTest, BeforeItSpawnsTheProviderHasNoPlayers) {
    world.Start();
    auto& object = world.scene->CreateGameObject("Unspawned metadata");
    auto* provider = object.AddComponent<ServerPlayerMetadataProvider>();
    provider->Construct(*world.Server().Services);
    EXPECT_TRUE(provider->GetAllPlayers().empty());
    EXPECT_EQ(provider->GetPlayerInfo("player-ada"), nullptr);
}

// The services are spawned before the characters, so the provider is there when they appear. The
// list is keyed by player id and written on the server; the clients read their copies.
TEST_F(MetadataTest, TheServersListReachesEveryClientAndADespawnRemovesItsEntry) {
    world.Start();
    auto& services = world.SpawnWorldServices();
    auto& ada = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    auto& ben = world.SpawnCharacter(world.Client(1).Runner().LocalPlayer());
    world.Session.Frames(5);
    for (auto& peer : world.Peers) {
        auto* provider = peer->Find<ServerPlayerMetadataProvider>(services.Id());
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GetAllPlayers().size(), 2u);
        const auto entry = provider->GetPlayerInfo("player-ada");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->UserId(), "user-ada");
        EXPECT_EQ(entry->PlayerAvatarUrl(), "");
    }
    EXPECT_EQ(world.Server().Heard.MetadataListUpdates, 0);  // a dedicated server shows no list
    // Kept for comparison, since the spawns have already caused updates and only a further one
    // shows that the removal was announced.
    const int before = world.Client(0).Heard.MetadataListUpdates;
    EXPECT_GT(before, 0);

    world.DespawnCharacter(ben);
    // No frames are run here after the despawn, so these checks rely on DespawnCharacter having
    // brought the removal to all peers.
    for (auto& peer : world.Peers) {
        auto* provider = peer->Find<ServerPlayerMetadataProvider>(services.Id());
        EXPECT_EQ(provider->GetPlayerInfo("player-ben"), nullptr);
        EXPECT_NE(provider->GetPlayerInfo("player-ada"), nullptr);
    }
    EXPECT_GT(world.Client(0).Heard.MetadataListUpdates, before);
    (void)ada;
}

// Both characters share the key "player-ada", so a removal by player id alone would delete the
// newer one's entry. The entry must go only with the character that wrote it last.
TEST_F(MetadataTest, AnOlderCharactersDespawnLeavesTheNewerOnesEntry) {
    world.Start();
    auto& services = world.SpawnWorldServices();
    auto& first = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    // A newer character of the same player (a newer connection) writes the entry again.
    auto& second = world.SpawnCharacter(world.Client(0).Runner().LocalPlayer());
    world.DespawnCharacter(first);
    auto* provider = world.Server().Find<ServerPlayerMetadataProvider>(services.Id());
    EXPECT_NE(provider->GetPlayerInfo("player-ada"), nullptr);
    world.DespawnCharacter(second);
    EXPECT_EQ(provider->GetPlayerInfo("player-ada"), nullptr);
}

// Builds a session for each row, as the capacity is fixed when the session is made. The rows are
// one player too many (26 into 25: 25 listed, one warning), room to spare, and an exact fit of 30,
// which must not warn.
TEST(MetadataCapacityTest, AFullListRefusesAnotherPlayerWithAWarning) {
    struct Case {
        int Capacity;
        int Players;
        std::size_t Listed;
        std::size_t Warnings;
    };
    for (const Case& c : std::vector<Case>{{25, 26, 25, 1}, {30, 26, 26, 0}, {30, 30, 30, 0}}) {
        WorldServicesSession session(c.Capacity);
        // A server without clients is enough, because the updates are published on the server's
        // own bus.
        session.Start(Platform::Net::GameMode::Server, {});
        auto& services = session.SpawnWorldServices();
        auto* provider = session.Server().Find<ServerPlayerMetadataProvider>(services.Id());
        // Begins after the services are up, so warnings from the start are not counted against the
        // row.
        Platform::Testing::ScopedRecordingLogHandler log;
        // The events carry raw pointers. Each stub has its own allocation, so its address stays
        // valid while the vector grows, and the first one can be published again afterwards.
        std::vector<std::unique_ptr<StubPlayerInfo>> players;
        const auto publisher = session.Server().Publisher<Game::World::PlayerInfoUpdateEventArgs>();
        for (int i = 0; i < c.Players; ++i) {
            players.push_back(std::make_unique<StubPlayerInfo>("player-" + std::to_string(i), "P" + std::to_string(i)));
            publisher->Publish(Game::World::PlayerInfoUpdateEventArgs(players.back().get(), i + 1));
        }
        // An update of a listed player still passes when full.
        players[0]->SetUsername("Renamed");
        // The same player under the same number as its first update: it must find its entry before
        // the capacity is checked, or a full list would refuse the rename.
        publisher->Publish(Game::World::PlayerInfoUpdateEventArgs(players[0].get(), 1));
        session.Session.Frames(3);
        SCOPED_TRACE(c.Capacity);
        EXPECT_EQ(provider->GetAllPlayers().size(), c.Listed);
        EXPECT_EQ(provider->GetPlayerInfo("player-0")->Username(), "Renamed");
        // Counts all warnings, so a needless one for the rename would fail the row as well.
        EXPECT_EQ(log.Count(LogType::Warning), c.Warnings);
    }
}

TEST_F(MetadataTest, AnIdentityWithoutAPlayerIdIsNotListed) {
    world.Start();
    auto& services = world.SpawnWorldServices();
    Platform::Testing::ScopedRecordingLogHandler log;
    // A single space: an id of white space counts as no id, not just an empty one.
    StubPlayerInfo blank(" ", "Nobody");
    world.Server().Publisher<Game::World::PlayerInfoUpdateEventArgs>()->Publish(
        Game::World::PlayerInfoUpdateEventArgs(&blank, 1));
    EXPECT_TRUE(world.Server().Find<ServerPlayerMetadataProvider>(services.Id())->GetAllPlayers().empty());
    // Exactly one warning proves that the handler ran; the empty list alone would also fit an
    // event that nobody received.
    EXPECT_EQ(
        log.Count(LogType::Warning, "ServerPlayerMetadataProvider: PlayerId is null or empty in OnPlayerInfoUpdated."),
        1u);
}

}  // namespace
}  // namespace Game::Multiplayer
