#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/tests/Avatar/AvatarLooks.h"
#include "game/multiplayer/tests/Avatar/AvatarSyncSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Log::LogType;
using Platform::Net::GameMode;
using Syncer = PlayerAvatarCustomizationSyncer;

std::string Refused(const char* operation, Platform::Net::PlayerRef from, const std::string& why) {
    return "AvatarSync: refused " + std::string(operation) + " from " + AvatarSyncSession::PlayerName(from) + ": " +
           why;
}

std::string Summaries(const std::vector<AvatarCustomizationData>& records) {
    std::string text;
    for (const auto& record : records) text += AvatarPayload::Summary(record) + "\n";
    return text;
}

TEST(AvatarSync, TheShippedPlayerCarriesTheSyncerBesideItsAuthorityAndDeclaresItsStateAndCalls) {
    const auto type = MultiplayerSpawnContent::PlayerTypeInfo();
    const auto property = [&type](const char* name) {
        for (const auto& info : type.Properties)
            if (info.Name == name) return info.Capacity;
        return -1;
    };
    EXPECT_EQ(property(Syncer::DataProperty), 512);
    EXPECT_EQ(property(Syncer::LengthProperty), 0);
    std::vector<const Platform::Net::NetworkRpcInfo*> calls;
    for (const auto& call : type.Calls)
        if (call.Name == Syncer::ShareCall || call.Name == Syncer::ShareToPlayerCall) calls.push_back(&call);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]->Name, Syncer::ShareCall);  // key 1, then the targeted call as key 2
    EXPECT_EQ(calls[0]->Targets, Platform::Net::RpcTargets::StateAuthority);
    EXPECT_EQ(calls[1]->Targets, Platform::Net::RpcTargets::Player);
    for (const auto* call : calls) {
        EXPECT_EQ(call->Sources, Platform::Net::RpcSources::InputAuthority);
        EXPECT_FALSE(call->InvokeLocal);
        EXPECT_EQ(call->Arguments, std::vector<Platform::Net::RpcArgument>{Platform::Net::RpcArgument::Bytes});
    }

    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("World");
    Platform::Engine::GameObject& root = scene.CreateGameObject("Root");
    const Platform::Engine::GameObject& player = MultiplayerSpawnContent::CreatePlayer(root.GetTransform());
    const auto& components = player.Components();
    std::size_t authority = components.size();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (dynamic_cast<NetworkCharacterAuthorityInfo*>(components[i].get())) authority = i;
    ASSERT_LT(authority + 1, components.size());
    EXPECT_TRUE(dynamic_cast<Syncer*>(components[authority + 1].get()));
}

// The owner's look at the game's ready: the server keeps it and applies it to its copy, and
// every other player's peer applies it; the owner's own peer never applies its own state.
TEST(AvatarSync, AnOwnersLookIsKeptByTheServerAndAppliedByEveryOtherPeer) {
    AvatarSyncSession s;
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const auto look = Look("Hair_Long_01");
    AvatarSyncSession::GiveLook(s.Ada(), ada, look);
    s.GameReady(s.Ada());

    EXPECT_EQ(s.Stored(ada), Payload(look));
    for (LookPeer* peer : {&s.Server(), &s.Ben()}) {
        ASSERT_EQ(peer->Applied().size(), 1u);
        EXPECT_EQ(AvatarPayload::Summary(peer->Applied()[0]), AvatarPayload::Summary(look));
        std::shared_ptr<Game::Avatar::WorldAvatar> avatar;
        ASSERT_TRUE(peer->Customization->TryGetCharacterAvatar(&peer->Character(ada), avatar));
        EXPECT_FALSE(avatar->IsLocalPlayer);
        EXPECT_EQ(peer->Reskin->Reskins[0].Avatar, avatar);
    }
    EXPECT_TRUE(s.Ada().Applied().empty());
    EXPECT_EQ(s.Lines(LogType::Log, "AvatarSync: applies look " + AvatarPayload::Summary(look) + " on " +
                                        AvatarSyncSession::PlayerName(s.Ada().Player())),
              2u);

    // Another game state sends nothing; nor does Ben's ready, which is about his own.
    s.Ben().Services->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()->Publish(
        std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>(), {});
    s.GameReady(s.Ben());
    EXPECT_EQ(s.Applies(s.Ada().Player()), 2u);
}

// After every customisation of the character, saved or cancelled, the current look goes
// again; a shorter look replaces a longer one whole, and another character's end sends
// nothing.
TEST(AvatarSync, EachEndOfACustomisationSendsTheLookItLeft) {
    AvatarSyncSession s;
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const std::uint32_t ben = s.Spawn(s.Ben().Player());
    AvatarSyncSession::GiveLook(s.Ada(), ada, Look("Hair_With_A_Rather_Long_Name_For_A_Longer_Payload_0123456789"));
    s.GameReady(s.Ada());
    AvatarCustomizationData shorter = Look("H");
    shorter.BaseAvatarName.reset();
    s.EndCustomization(s.Ada(), ada, shorter);
    EXPECT_EQ(s.Stored(ada), Payload(shorter));
    ASSERT_EQ(s.Ben().Applied().size(), 2u);
    EXPECT_EQ(AvatarPayload::Summary(s.Ben().Applied()[1]), AvatarPayload::Summary(shorter));

    // A cancel puts the look back: the same end, the restored record.
    const auto restored = Look("Hair_Restored");
    s.EndCustomization(s.Ada(), ada, restored);
    ASSERT_EQ(s.Ben().Applied().size(), 3u);
    EXPECT_EQ(AvatarPayload::Summary(s.Ben().Applied()[2]), AvatarPayload::Summary(restored));

    // Ada's peer hearing the end of a customisation of Ben's copy sends nothing.
    AvatarSyncSession::GiveLook(s.Ada(), ben, Look("Not_Adas"));
    s.EndCustomization(s.Ada(), ben, Look("Not_Adas"));
    EXPECT_EQ(s.Ben().Applied().size(), 3u);
    EXPECT_EQ(s.Applies(s.Ben().Player()), 0u);
}

// The owner sends a payload of at most 500 bytes; a longer one is not sent and the others
// keep the look they had.
TEST(AvatarSync, AnOwnerSendsFiveHundredBytesAndNotOneMore) {
    AvatarSyncSession s;
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const auto fits = LookOfPayloadSize(500);
    const auto past = LookOfPayloadSize(501);
    ASSERT_TRUE(fits && past);
    AvatarSyncSession::GiveLook(s.Ada(), ada, *fits);
    s.GameReady(s.Ada());
    EXPECT_EQ(s.Stored(ada).size(), 500u);
    ASSERT_EQ(s.Ben().Applied().size(), 1u);

    s.EndCustomization(s.Ada(), ada, *past);
    EXPECT_EQ(s.Lines(LogType::Error, "AvatarSync: the look of " + AvatarSyncSession::PlayerName(s.Ada().Player()) +
                                          " takes 501 bytes, past 500; not sent"),
              1u);
    EXPECT_EQ(s.Stored(ada), Payload(*fits));
    EXPECT_EQ(s.Ben().Applied().size(), 1u);
}

// What a modified client sends past its own syncer: the server refuses each with a line,
// keeps nothing, and no other peer hears of it; the session goes on.
TEST(AvatarSync, TheServerRefusesAPayloadThatIsNotALookAndKeepsNothing) {
    AvatarSyncSession s;
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const auto past = LookOfPayloadSize(501);
    ASSERT_TRUE(past);
    struct Case {
        const char* Name;
        const char* Call;
        std::vector<std::uint8_t> Payload;
        std::string Why;
    };
    const std::vector<Case> cases{
        {"501 bytes", Syncer::ShareCall, Payload(*past), "its payload is 501 bytes, past 500"},
        {"501 bytes to Ben", Syncer::ShareToPlayerCall, Payload(*past), "its payload is 501 bytes, past 500"},
        {"a body size of 1e400", Syncer::ShareCall, Gzip(R"({"bodySizeFactor":1e400})"), ""},
        {"a body size past single precision", Syncer::ShareCall, Gzip(R"({"bodySizeFactor":3e38, "femininity":-1e39})"),
         "femininity is not a finite number"},
        {"more than the JSON limit", Syncer::ShareCall, Gzip(std::string(4097, ' ')),
         "its payload inflates to 4097 bytes, past 4096"},
        {"no look", Syncer::ShareCall, Gzip("null"), "its payload is not a JSON object"},
        {"empty", Syncer::ShareCall, {}, "its payload is empty"},
    };
    for (const Case& c : cases) {
        s.Log.Clear();
        const auto target =
            c.Call == std::string(Syncer::ShareToPlayerCall) ? s.Ben().Player() : Platform::Net::PlayerRef{};
        s.Forge(s.Ada(), ada, c.Call, c.Payload, target);
        if (c.Why.empty()) {
            EXPECT_EQ(s.LinesWith(Refused(c.Call, s.Ada().Player(), "its payload is not JSON: ")), 1u) << c.Name;
        } else {
            EXPECT_EQ(s.Lines(LogType::Warning, Refused(c.Call, s.Ada().Player(), c.Why)), 1u) << c.Name;
        }
        // Refused before it is run or relayed anywhere.
        EXPECT_EQ(s.LinesWith("call " + std::to_string(s.Server().Object(ada).CallNumber(c.Call)) +
                              ": its object refused it"),
                  1u)
            << c.Name;
        EXPECT_TRUE(s.Stored(ada).empty()) << c.Name;
        for (LookPeer* peer : {&s.Server(), &s.Ben()}) EXPECT_TRUE(peer->Applied().empty()) << c.Name;
        s.PastRefusalInterval();
    }

    // A flood of one refusal writes one line per interval.
    s.Log.Clear();
    const auto flood = Syncer::EncodeArguments(Payload(*past));
    for (int i = 0; i < 5; ++i) {
        s.Ada().Runner().Rpc(s.Ada().Object(ada), Syncer::ShareCall, flood);
        s.Session.Frames(1);
    }
    s.Session.Frames(3);
    EXPECT_EQ(s.Lines(LogType::Warning, Refused(Syncer::ShareCall, s.Ada().Player(), cases[0].Why)), 1u);

    // The session goes on: a sound look is kept and shown.
    s.PastRefusalInterval();
    AvatarSyncSession::GiveLook(s.Ada(), ada, Look("Hair_01"));
    s.GameReady(s.Ada());
    EXPECT_EQ(s.Ben().Applied().size(), 1u);
}

// A look with a factor past its slider's range is kept by the server as sent, and every
// peer that applies it holds each factor within its range, logged.
TEST(AvatarSync, EveryReceiverClampsEachFactorToItsRange) {
    AvatarSyncSession s;
    s.Config->FemininityRange = {1.0f, 0.0f};  // a reversed range clamps the same way
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    struct Case {
        float BodySize, HeadRoundness, Femininity;
        float WantBodySize, WantHeadRoundness, WantFemininity;
    };
    const std::vector<Case> cases{
        {1e6f, 1.0f, 0.5f, 1.25f, 1.0f, 0.5f},
        {-3.0f, 0.1f, 7.0f, 0.9f, 0.5f, 1.0f},
        {1.25f, 1.2f, 0.0f, 1.25f, 1.2f, 0.0f},  // the ends themselves are kept
    };
    AvatarSyncSession::GiveLook(s.Ada(), ada, Look("Hair_01"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        AvatarCustomizationData record = Look("Hair_" + std::to_string(i), c.BodySize);
        record.HeadRoundnessFactor = c.HeadRoundness;
        record.Femininity = c.Femininity;
        s.Log.Clear();
        s.EndCustomization(s.Ada(), ada, record);
        EXPECT_EQ(s.Stored(ada), Payload(record)) << i;
        for (LookPeer* peer : {&s.Server(), &s.Ben()}) {
            ASSERT_EQ(peer->Applied().size(), i + 1);
            const AvatarCustomizationData applied = peer->Applied().back();
            EXPECT_EQ(applied.BodySizeFactor, c.WantBodySize) << i;
            EXPECT_EQ(applied.HeadRoundnessFactor, c.WantHeadRoundness) << i;
            EXPECT_EQ(applied.Femininity, c.WantFemininity) << i;
        }
        s.PastRefusalInterval();
    }
    // Logged by each receiver, within the refusal interval.
    s.Log.Clear();
    AvatarCustomizationData huge = Look("Hair_Huge", 1e6f);
    s.EndCustomization(s.Ada(), ada, huge);
    EXPECT_EQ(s.Lines(LogType::Warning, "AvatarSync: clamps bodySizeFactor of " +
                                            AvatarSyncSession::PlayerName(s.Ada().Player()) + " from 1000000 to 1.25"),
              2u);
    EXPECT_TRUE(s.Ada().Applied().empty());
}

// A receiver checks the kept state as the server checked the call: bytes that are no look
// (a server of another build) are refused there too.
TEST(AvatarSync, AReceiverRefusesKeptStateThatIsNoLook) {
    AvatarSyncSession s;
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const std::vector<std::uint8_t> junk(64, 0x42);
    Platform::Net::NetworkObject& object = s.Server().Object(ada);
    Platform::Net::NetworkProperty<std::int32_t>(object, Syncer::LengthProperty).Set(64);
    Platform::Net::NetworkProperty<std::vector<std::uint8_t>>(object, Syncer::DataProperty).Set(junk);
    s.Settle();
    EXPECT_EQ(s.Lines(LogType::Warning, Refused(Syncer::DataProperty, s.Ada().Player(), "its payload is not GZip")),
              2u);  // the server's copy and Ben's

    s.PastRefusalInterval();
    s.Log.Clear();
    Platform::Net::NetworkProperty<std::int32_t>(object, Syncer::LengthProperty).Set(65);
    s.Settle();
    EXPECT_EQ(
        s.Lines(LogType::Warning, Refused(Syncer::DataProperty, s.Ada().Player(), "its length 65 passes its 64 bytes")),
        2u);
    for (LookPeer* peer : {&s.Server(), &s.Ada(), &s.Ben()}) EXPECT_TRUE(peer->Applied().empty());
}

// Without a look to share nothing is sent: an avatar whose load failed holds no record, a
// character without an avatar is an error, and an unconnected or single-player peer sends
// nothing at all.
TEST(AvatarSync, WithoutALookOrASessionNothingIsSent) {
    {
        AvatarSyncSession s;
        const std::uint32_t ada = s.Spawn(s.Ada().Player());
        s.GameReady(s.Ada());
        EXPECT_EQ(s.Lines(LogType::Error, "WorldAvatar is null for player " + std::to_string(ada)), 1u);
        s.Ada().Customization->GetOrCreateCharacterAvatar(&s.Ada().Character(ada), nullptr, true);
        s.GameReady(s.Ada());
        EXPECT_EQ(
            s.Lines(LogType::Warning, "AvatarSync: the avatar of " + AvatarSyncSession::PlayerName(s.Ada().Player()) +
                                          " has no record; nothing is sent"),
            1u);
        EXPECT_TRUE(s.Stored(ada).empty());
        EXPECT_TRUE(s.Ben().Applied().empty());
        EXPECT_EQ(s.LinesWith("Refused a remote call"), 0u);  // nothing reached the server
    }
    {
        AvatarSyncSession s(GameMode::Single, 0);
        const std::uint32_t mine = s.Spawn(s.Server().Player());
        AvatarSyncSession::GiveLook(s.Server(), mine, Look("Hair_01"));
        s.GameReady(s.Server());
        EXPECT_TRUE(s.Stored(mine).empty());
        EXPECT_TRUE(s.Server().Applied().empty());
    }
}

// A host is its own server, where its own call would never run: it keeps its look in the
// state itself, its clients show it, and it shows theirs.
TEST(AvatarSync, AHostKeepsItsOwnLookAndShowsItsClients) {
    AvatarSyncSession s(GameMode::Host, 1);
    const std::uint32_t host = s.Spawn(s.Server().Player());
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const auto hostLook = Look("Hair_Host");
    AvatarSyncSession::GiveLook(s.Server(), host, hostLook);
    s.GameReady(s.Server());
    EXPECT_EQ(s.Stored(host), Payload(hostLook));
    ASSERT_EQ(s.Ada().Applied().size(), 1u);
    EXPECT_EQ(AvatarPayload::Summary(s.Ada().Applied()[0]), AvatarPayload::Summary(hostLook));
    EXPECT_TRUE(s.Server().Applied().empty());  // not its own

    const auto adaLook = Look("Hair_Ada");
    AvatarSyncSession::GiveLook(s.Ada(), ada, adaLook);
    s.GameReady(s.Ada());
    ASSERT_EQ(s.Server().Applied().size(), 1u);
    EXPECT_EQ(AvatarPayload::Summary(s.Server().Applied()[0]), AvatarPayload::Summary(adaLook));
    EXPECT_EQ(s.Ada().Applied().size(), 1u);
}

// A player joining later sees every look already kept as each character spawns on its peer,
// the latest only, without any new call; it shows nothing of its own character's state.
TEST(AvatarSync, ALateJoinerSeesTheLooksAtTheSpawn) {
    AvatarSyncSession s(GameMode::Server, 2);
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const std::uint32_t ben = s.Spawn(s.Ben().Player());
    AvatarSyncSession::GiveLook(s.Ada(), ada, Look("Hair_First"));
    s.GameReady(s.Ada());
    const auto latest = Look("Hair_Latest", 1.2f);
    s.EndCustomization(s.Ada(), ada, latest);

    LookPeer& cid = s.Join();
    s.Settle();
    ASSERT_EQ(cid.Applied().size(), 1u) << Summaries(cid.Applied());
    EXPECT_EQ(AvatarPayload::Summary(cid.Applied()[0]), AvatarPayload::Summary(latest));
    EXPECT_EQ(cid.Reskin->Reskins[0].Avatar->AvatarObject.Get(), &cid.Character(ada));
    // Ben sent no look: his character has none there.
    std::shared_ptr<Game::Avatar::WorldAvatar> none;
    EXPECT_FALSE(cid.Customization->TryGetCharacterAvatar(&cid.Character(ben), none));
}

// A look handed to one player is applied there at once and nowhere else; the kept state
// does not change.
TEST(AvatarSync, ALookToOnePlayerReachesThatPlayerAlone) {
    AvatarSyncSession s(GameMode::Server, 3);
    const std::uint32_t ada = s.Spawn(s.Ada().Player());
    const auto look = Look("Hair_For_Ben");
    AvatarSyncSession::GiveLook(s.Ada(), ada, look);
    s.Ada().Syncer(ada).ShareCustomizationData(s.Ben().Player());
    s.Settle();
    ASSERT_EQ(s.Ben().Applied().size(), 1u);
    EXPECT_EQ(AvatarPayload::Summary(s.Ben().Applied()[0]), AvatarPayload::Summary(look));
    EXPECT_TRUE(s.Peers[3]->Applied().empty());
    EXPECT_TRUE(s.Server().Applied().empty());
    EXPECT_TRUE(s.Stored(ada).empty());

    // To its own player the layer refuses to send it.
    s.Ada().Syncer(ada).ShareCustomizationData(s.Ada().Player());
    s.Settle();
    EXPECT_EQ(s.Lines(LogType::Warning, "AvatarSync: the look of " + AvatarSyncSession::PlayerName(s.Ada().Player()) +
                                            " was not sent: addressed to this peer itself"),
              1u);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
