/*
 * Checks which peers receive an object's state, calls and data when that object is
 * interest-managed, against a global object that goes to everyone. The server gives each player
 * spheres, and an object inside one, or held for another reason, is kept current on that player's
 * peer; elsewhere the copy stays but is frozen. A watching behaviour on every copy writes what it
 * hears into its peer's log, while reliable data lands in the peer's call-back lines, and the
 * tests compare the two. The server's own bookkeeping changes at once, but clients learn of it
 * some frames later, so tests wait before looking at them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NetSession.h"
#include "Platform/Net/NetworkCatchUp.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Engine::Vector3;
using Lines = std::vector<std::string>;

// Both object types use this one table, so a difference in who hears a call comes from interest
// and not from the declaration.
std::vector<NetworkRpcInfo> Calls() {
    return {
        {"Shout", RpcSources::StateAuthority, RpcTargets::All, false, {}},
        {"Catch", RpcSources::StateAuthority, RpcTargets::All, false, {}},
        {"Poke", RpcSources::All, RpcTargets::All, false, {}},
        {"Whisper", RpcSources::StateAuthority, RpcTargets::Player, false, {}},
    };
}

// An enemy is interest-managed, a base global.
NetworkObjectTypeInfo EnemyType() { return {"Enemy", {{"Health"}}, Calls(), true}; }
NetworkObjectTypeInfo BaseType() { return {"Base", {{"Health"}}, Calls(), false}; }

// Reads the copy it is given, so the same object can give different values on different peers
// while one of them is frozen.
int Health(NetworkObject& o) { return NetworkProperty<std::int32_t>(o, "Health").Get(); }

// Notes what an object's code hears on one peer; on the server it sends a catch-up
// call and data to each peer gaining the object.
class WatchBehaviour final : public INetworkBehaviour {
public:
    // Keeps a reference to the log of the peer, which has to outlive the object that carries this
    // behaviour.
    explicit WatchBehaviour(Lines& log) : _log(log) {}
    void InterestEnter(NetworkObject&, PlayerRef p) override { _log.push_back("enter " + Text(p)); }
    void InterestExit(NetworkObject&, PlayerRef p) override { _log.push_back("exit " + Text(p)); }
    // The value is read when the notice arrives, so the line shows what the copy holds at that
    // moment.
    void OnChanged(NetworkObject& o, std::string_view property) override {
        _log.push_back("changed " + std::string(property) + " " + std::to_string(Health(o)));
    }
    void OnRpc(NetworkObject&, const NetworkRpcInfo& call, const RpcInfo&, std::span<const std::uint8_t>) override {
        _log.push_back("call " + call.Name);
    }
    // Runs on the server. On the peer that gains the object, the call appears as "call Catch" in
    // its log and the three bytes as "data from 0 key 7 3 bytes" in its call-back lines.
    void CatchUp(NetworkObject&, NetworkCatchUp& catchUp) override {
        _log.push_back("catch-up " + Text(catchUp.Player()));
        EXPECT_EQ(catchUp.Rpc("Catch", {}), SendResult::Sent);
        const std::vector<std::uint8_t> data{1, 2, 3};
        EXPECT_EQ(catchUp.SendReliableData({7, 0, 0, 0}, data), SendResult::Sent);
    }

private:
    static std::string Text(PlayerRef p) { return std::to_string(p.RawEncoded); }
    Lines& _log;
};

struct InterestPeer {
    Tests::Peer* Peer = nullptr;
    TestProvider Provider;
    Lines Log;
    // Usable only after the start has returned, because Peer is assigned from its result.
    NetworkRunner& Runner() const { return *Peer->Runner; }
    PlayerRef Player() const { return Peer->Runner->LocalPlayer(); }
    bool Has(const std::string& line) const { return std::find(Log.begin(), Log.end(), line) != Log.end(); }
};

// A server and two clients with the enemy and base types, each object watched.
class InterestSession {
public:
    explicit InterestSession(bool udp = false, GameMode mode = GameMode::Server) : Session(udp) {
        Server.Peer = &Session.StartServer(4, mode, Setup(Server));
        A.Peer = &Session.StartClient(*Server.Peer, Setup(A));
        B.Peer = &Session.StartClient(*Server.Peer, Setup(B));
    }
    // The runners point to the providers, and the behaviours refer to the logs, in members that
    // would be destroyed before Session. Clearing the peers first keeps both alive long enough.
    ~InterestSession() { Session.Peers.clear(); }
    std::function<void(NetworkRunner&)> Setup(InterestPeer& peer) {
        // Works on the runner it is handed and not on peer.Runner(), since peer.Peer is still
        // unset while the peer is being started. The peer is captured by reference and must stay
        // where it is.
        return [&peer](NetworkRunner& runner) {
            runner.RegisterObjectType(EnemyType());
            runner.RegisterObjectType(BaseType());
            peer.Provider.OnAcquired = [&peer](NetworkObject& o) {
                o.AddBehaviour(std::make_shared<WatchBehaviour>(peer.Log));
            };
            runner.SetObjectProvider(&peer.Provider);
        };
    }
    InterestPeer& AddClient() {
        auto& added = Extra.emplace_back(std::make_unique<InterestPeer>());
        added->Peer = &Session.StartClient(*Server.Peer, Setup(*added));
        return *added;
    }
    NetworkObject* Spawn(const std::string& type, Vector3 position, int health, PlayerRef input = {}) {
        // Position and health are set in the spawn hook, so they belong to the object's first
        // state and clients do not log them as a change. The values are captured by copy.
        auto task = Server.Runner().Spawn(type, input, [=](NetworkObject& o) {
            o.SetPosition(position);
            NetworkProperty<std::int32_t>(o, "Health").Set(health);
        });
        EXPECT_TRUE(Session.Until([&] { return task.IsCompleted(); }));
        NetworkObject* object = task.IsCompletedSuccessfully() ? task.GetResult() : nullptr;
        if (object != nullptr) {
            std::uint32_t id = object->Id();
            // Waits until both clients have a copy, which they get even without interest. A test
            // that needs the copy to be live has to wait for IsInInterest as well.
            EXPECT_TRUE(Session.Until([&] { return On(A, id) && On(B, id); }));
        }
        return object;
    }
    // The player's one sphere, as its character sets it each tick.
    void SetArea(InterestPeer& peer, Vector3 centre, float radius = 48) {
        // Areas add up until they are cleared. Without this the sphere at the old place would go
        // on holding what the player has moved away from.
        Server.Runner().ClearPlayerAreaOfInterest(peer.Player());
        EXPECT_TRUE(Server.Runner().AddPlayerAreaOfInterest(peer.Player(), centre, radius));
    }
    NetworkObject* On(InterestPeer& peer, std::uint32_t id) { return peer.Runner().FindObject(id); }
    // Used where something must not happen, or where several messages have to arrive and no single
    // one marks the end.
    void Settle() { Session.Frames(10); }

    NetSession Session;
    InterestPeer Server, A, B;
    std::vector<std::unique_ptr<InterestPeer>> Extra;
};

// As in the handshake tests, false stands for the loopback and true for UDP.
class InterestSessionTests : public ::testing::TestWithParam<bool> {};

// Moves A's sphere away from an enemy at the origin and back again while B's stays put. B
// therefore shows what went out in the meantime, and A shows what a frozen copy misses and then
// gets back.
TEST_P(InterestSessionTests, InterestIsLostAt49UnitsAndRegainedAt40WithTheWholeCurrentState) {
    InterestSession s(GetParam());
    s.SetArea(s.A, {0, 0, 0});
    s.SetArea(s.B, {0, 0, 0});
    NetworkObject* enemy = s.Spawn("Enemy", {0, 0, 0}, 5);
    ASSERT_NE(enemy, nullptr);
    const std::uint32_t id = enemy->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id)->IsInInterest() && s.On(s.B, id)->IsInInterest(); }));
    EXPECT_EQ(s.Server.Runner().AreaOfInterestObjectCount(s.A.Player()), 1);

    // 49 units from its sphere's centre the enemy is outside a radius of 48.
    s.SetArea(s.A, {49, 0, 0});
    // Asked right after the move, with no frame in between: the server's count follows the areas
    // directly, while A's copy needs the wait below.
    EXPECT_EQ(s.Server.Runner().AreaOfInterestObjectCount(s.A.Player()), 0);
    ASSERT_TRUE(s.Session.Until([&] { return !s.On(s.A, id)->IsInInterest(); }));
    EXPECT_TRUE(s.A.Has("exit " + std::to_string(s.A.Player().RawEncoded)));
    EXPECT_TRUE(s.Server.Has("exit " + std::to_string(s.A.Player().RawEncoded)));
    EXPECT_FALSE(s.Server.Runner().IsPlayerInterested(s.A.Player(), *enemy));

    // While away, A's copy is frozen: no changes, no calls.
    NetworkProperty<std::int32_t>(*enemy, "Health").Set(9);
    EXPECT_EQ(s.Server.Runner().Rpc(*enemy, "Shout", {}), SendResult::Sent);
    // Once B has both the new value and the call, they are known to have gone out, so their
    // absence on A means that A was left out and not that they are late.
    ASSERT_TRUE(s.Session.Until([&] { return Health(*s.On(s.B, id)) == 9 && s.B.Has("call Shout"); }));
    s.Settle();
    EXPECT_EQ(Health(*s.On(s.A, id)), 5);
    EXPECT_FALSE(s.A.Has("call Shout"));

    // Back at 40 units it comes back whole: the change made while away, the catch-up
    // call and data, then the enter notice, which sees the whole state.
    s.A.Log.clear();
    // From here on both lists hold only what comes with the return.
    s.A.Peer->Callbacks.Lines.clear();
    s.SetArea(s.A, {40, 0, 0});
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id)->IsInInterest(); }));
    s.Settle();
    EXPECT_EQ(Health(*s.On(s.A, id)), 9);
    const std::string a = std::to_string(s.A.Player().RawEncoded);
    // Gives a line's place in A's log. A missing line would give the log's length and could make
    // the order look right, which is why the presence of the lines is asserted first.
    auto at = [&](const std::string& line) {
        return std::find(s.A.Log.begin(), s.A.Log.end(), line) - s.A.Log.begin();
    };
    ASSERT_TRUE(s.A.Has("call Catch") && s.A.Has("enter " + a) && s.A.Has("changed Health 9"))
        << ::testing::PrintToString(s.A.Log);
    EXPECT_LT(at("call Catch"), at("enter " + a));
    EXPECT_EQ(s.A.Peer->Callbacks.Lines, Lines{"data from 0 key 7 3 bytes"});
    EXPECT_TRUE(s.Server.Has("catch-up " + a));
    // B's log was never cleared, so this covers the spawn too: a peer that holds an object from
    // its spawn on gets no catch-up for it.
    EXPECT_FALSE(s.B.Has("call Catch"));

    // A despawn reaches every peer, holder or not.
    s.SetArea(s.A, {300, 0, 0});
    // Waits until A's copy is frozen again, so that the despawn really is tested on a peer without
    // interest.
    ASSERT_TRUE(s.Session.Until([&] { return !s.On(s.A, id)->IsInInterest(); }));
    EXPECT_TRUE(s.Server.Runner().Despawn(*enemy));
    EXPECT_TRUE(s.Session.Until([&] { return !s.On(s.A, id) && !s.On(s.B, id); }));
}

INSTANTIATE_TEST_SUITE_P(Transports, InterestSessionTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

TEST(InterestTests, ALateJoinerGetsEveryObjectItHoldsWholeWithItsCatchUp) {
    InterestSession s;
    NetworkObject* base = s.Spawn("Base", {500, 0, 0}, 3);
    NetworkObject* enemy = s.Spawn("Enemy", {0, 0, 0}, 5);
    ASSERT_TRUE(base && enemy);
    // Both values change before anyone joins. The joiner must see 4 and 6, so receiving the spawn
    // values 3 and 5 would fail.
    NetworkProperty<std::int32_t>(*base, "Health").Set(4);
    NetworkProperty<std::int32_t>(*enemy, "Health").Set(6);
    s.Settle();

    InterestPeer& c = s.AddClient();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(c, base->Id()) && s.On(c, enemy->Id()) && c.Has("call Catch"); }));
    s.Settle();
    const std::string player = std::to_string(c.Player().RawEncoded);
    // The global base is held at once, with its catch-up; the enemy is known as it is
    // now, but frozen until the joiner's interest takes it.
    EXPECT_EQ(Health(*s.On(c, base->Id())), 4);
    EXPECT_TRUE(s.On(c, base->Id())->IsInInterest());
    EXPECT_EQ(Health(*s.On(c, enemy->Id())), 6);
    EXPECT_FALSE(s.On(c, enemy->Id())->IsInInterest());
    // The single call belongs to the base. Being global it brings no "enter" line, and the state
    // sent with the join brings no "changed" line.
    EXPECT_EQ(c.Log, Lines{"call Catch"});
    EXPECT_TRUE(c.Peer->Callbacks.Has("data from 0 key 7 3 bytes"));

    NetworkProperty<std::int32_t>(*enemy, "Health").Set(8);
    s.Settle();
    // The enemy's change to 8 is held back, because the joiner has no area yet.
    EXPECT_EQ(Health(*s.On(c, enemy->Id())), 6);
    s.SetArea(c, {10, 0, 0});
    ASSERT_TRUE(s.Session.Until([&] { return s.On(c, enemy->Id())->IsInInterest(); }));
    s.Settle();
    EXPECT_EQ(Health(*s.On(c, enemy->Id())), 8);
    // The log was not cleared: the first "call Catch" is the base's from the join, and the rest
    // come from gaining the enemy at distance 10, with the catch-up before the enter notice and
    // the change notice last.
    EXPECT_EQ(c.Log, (Lines{"call Catch", "call Catch", "enter " + player, "changed Health 8"}));
}

// A's sphere is 100 units from both objects and B's is right on them, so A holds only the global
// base while B holds both.
TEST(InterestTests, CallsAndDataAboutAnObjectReachOnlyThePeersHoldingIt) {
    InterestSession s;
    s.SetArea(s.A, {100, 0, 0});
    s.SetArea(s.B, {0, 0, 0});
    NetworkObject* enemy = s.Spawn("Enemy", {0, 0, 0}, 5);
    NetworkObject* base = s.Spawn("Base", {0, 0, 0}, 5);
    ASSERT_TRUE(enemy && base);
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.B, enemy->Id())->IsInInterest(); }));
    s.Settle();
    // Drops the notices and catch-ups from the set-up, so the exact lists below contain only the
    // calls and data sent from here on.
    for (InterestPeer* p : {&s.Server, &s.A, &s.B}) {
        p->Log.clear();
        p->Peer->Callbacks.Lines.clear();
    }
    NetworkRunner& server = s.Server.Runner();
    const std::vector<std::uint8_t> data{1, 2};

    EXPECT_EQ(server.Rpc(*enemy, "Shout", {}), SendResult::Sent);
    EXPECT_EQ(server.SendReliableDataToHolders(*enemy, {9, 0, 0, 0}, data), SendResult::Sent);
    // The sender is told that a targeted call cannot arrive. A call to all is reported as sent
    // even though A is left out of it.
    EXPECT_EQ(server.Rpc(*enemy, "Whisper", {}, s.A.Player()), SendResult::TargetUnreachable);
    EXPECT_EQ(server.Rpc(*enemy, "Whisper", {}, s.B.Player()), SendResult::Sent);
    // A client's call to all is relayed to the holders only.
    EXPECT_EQ(s.A.Runner().Rpc(*s.On(s.A, enemy->Id()), "Poke", {}), SendResult::Sent);
    // A global object's calls and data still go to everyone.
    EXPECT_EQ(server.Rpc(*base, "Shout", {}), SendResult::Sent);
    EXPECT_EQ(server.SendReliableDataToHolders(*base, {10, 0, 0, 0}, data), SendResult::Sent);
    s.Settle();

    EXPECT_EQ(s.A.Log, Lines{"call Shout"});
    EXPECT_EQ(s.A.Peer->Callbacks.Lines, Lines{"data from 0 key 10 2 bytes"});
    // Poke comes last although it was made before the base's Shout, because it first has to travel
    // from A to the server and only then to B.
    EXPECT_EQ(s.B.Log, (Lines{"call Shout", "call Whisper", "call Shout", "call Poke"}));
    EXPECT_EQ(s.B.Peer->Callbacks.Lines, (Lines{"data from 0 key 9 2 bytes", "data from 0 key 10 2 bytes"}));
    // The server does not hear the calls it made itself, and neither does A hear its own Poke.
    EXPECT_EQ(s.Server.Log, Lines{"call Poke"});
    // A holds the base, but sending to the holders is up to the server.
    EXPECT_EQ(s.A.Runner().SendReliableDataToHolders(*s.On(s.A, base->Id()), {1, 0, 0, 0}, data),
              SendResult::NoSourceAuthority);
}

// A behaviour of the server's copy that refuses every call naming "Refused".
class RefusingBehaviour final : public INetworkBehaviour {
public:
    // Returning false stops the call before OnRpc and before it is passed on to other peers.
    bool AcceptRpc(NetworkObject&, const NetworkRpcInfo& call, const RpcInfo&, std::span<const std::uint8_t>) override {
        return call.Name != "Refused";
    }
};

// A owns a character that B holds only as a frozen copy. Calls marked ReachesEveryCopy must get
// through to B all the same, whether meant for all or for B alone, while the one that the server's
// behaviour turns down must stop there.
TEST(InterestTests, CallsThatReachEveryCopyReachFrozenOnesAndTheServerMayRefuseOneBeforeItGoesOn) {
    InterestSession s;
    NetworkObjectTypeInfo character{"Character", {{"Health"}}, {}, true};
    for (const char* name : {"Everyone", "Refused"}) {
        NetworkRpcInfo call{name, RpcSources::InputAuthority, RpcTargets::All, false, {}};
        call.ReachesEveryCopy = true;
        character.Calls.push_back(call);
    }
    NetworkRpcInfo targeted{"One", RpcSources::InputAuthority, RpcTargets::Player, false, {}};
    targeted.ReachesEveryCopy = true;
    character.Calls.push_back(targeted);
    // The type is added after the peers have started, and each of them has to know it before the
    // spawn.
    for (InterestPeer* p : {&s.Server, &s.A, &s.B}) p->Runner().RegisterObjectType(character);
    // This takes the place of the hook that Setup installed on the server, so the watching
    // behaviour has to be added again here. The clients keep their own hook.
    s.Server.Provider.OnAcquired = [&](NetworkObject& o) {
        o.AddBehaviour(std::make_shared<WatchBehaviour>(s.Server.Log));
        o.AddBehaviour(std::make_shared<RefusingBehaviour>());
    };
    s.SetArea(s.A, {0, 0, 0});
    s.SetArea(s.B, {500, 0, 0});
    // The calls are declared for the input authority, so A is given it at the spawn in order to be
    // allowed to make them.
    NetworkObject* object = s.Spawn("Character", {0, 0, 0}, 5, s.A.Player());
    ASSERT_TRUE(object);
    s.Settle();
    ASSERT_FALSE(s.On(s.B, object->Id())->IsInInterest());
    for (InterestPeer* p : {&s.Server, &s.A, &s.B}) p->Log.clear();
    Platform::Testing::ScopedRecordingLogHandler log;

    NetworkObject& owned = *s.On(s.A, object->Id());
    EXPECT_EQ(s.A.Runner().Rpc(owned, "Everyone", {}), SendResult::Sent);
    EXPECT_EQ(s.A.Runner().Rpc(owned, "One", {}, s.B.Player()), SendResult::Sent);
    // The answer is Sent even for the call that will be refused: it reports that the call left A,
    // not that the server took it.
    EXPECT_EQ(s.A.Runner().Rpc(owned, "Refused", {}), SendResult::Sent);
    s.Settle();

    EXPECT_EQ(s.B.Log, (Lines{"call Everyone", "call One"})) << "the frozen copy hears both";
    // "One" is addressed to B, so the server passes it on without hearing it, and "Refused" does
    // not get as far as OnRpc.
    EXPECT_EQ(s.Server.Log, Lines{"call Everyone"});
    EXPECT_TRUE(s.A.Log.empty());
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "its object refused it"));
}

// No player is given an area here. Each object that is held is held for another reason: A has
// input authority over the pet, the character is B's player object, and the stray is marked for A
// later on.
TEST(InterestTests, MarksInputAuthorityAndThePlayerObjectHoldAnObjectWhereverItIs) {
    InterestSession s;
    NetworkRunner& server = s.Server.Runner();
    NetworkObject* stray = s.Spawn("Enemy", {500, 0, 0}, 1);
    NetworkObject* pet = s.Spawn("Enemy", {600, 0, 0}, 2, s.A.Player());
    NetworkObject* character = s.Spawn("Enemy", {700, 0, 0}, 3);
    ASSERT_TRUE(stray && pet && character);
    server.SetPlayerObject(s.B.Player(), character);
    s.Settle();

    EXPECT_TRUE(s.On(s.A, pet->Id())->IsInInterest());
    EXPECT_FALSE(s.On(s.A, character->Id())->IsInInterest());
    EXPECT_TRUE(s.On(s.B, character->Id())->IsInInterest());
    EXPECT_FALSE(s.On(s.B, pet->Id())->IsInInterest());
    EXPECT_FALSE(s.On(s.A, stray->Id())->IsInInterest());
    // The count covers objects held without any sphere; the one here is the pet.
    EXPECT_EQ(server.AreaOfInterestObjectCount(s.A.Player()), 1);
    for (InterestPeer* p : {&s.Server, &s.A, &s.B}) {
        ASSERT_NE(p->Runner().GetPlayerObject(s.B.Player()), nullptr);
        EXPECT_EQ(p->Runner().GetPlayerObject(s.B.Player())->Id(), character->Id());
        // A player without an object of its own gives null on every peer.
        EXPECT_EQ(p->Runner().GetPlayerObject(s.A.Player()), nullptr);
    }

    server.SetPlayerAlwaysInterested(s.A.Player(), *stray, true);
    // The pet and the stray. Taking the mark away below has to undo exactly this.
    EXPECT_EQ(server.AreaOfInterestObjectCount(s.A.Player()), 2);
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, stray->Id())->IsInInterest(); }));
    server.SetPlayerAlwaysInterested(s.A.Player(), *stray, false);
    ASSERT_TRUE(s.Session.Until([&] { return !s.On(s.A, stray->Id())->IsInInterest(); }));
    EXPECT_FALSE(s.On(s.B, stray->Id())->IsInInterest());

    // A late joiner hears whose object is whose.
    InterestPeer& c = s.AddClient();
    ASSERT_TRUE(s.Session.Until([&] { return c.Runner().GetPlayerObject(s.B.Player()) != nullptr; }));
    EXPECT_EQ(c.Runner().GetPlayerObject(s.B.Player())->Id(), character->Id());
}

TEST(InterestTests, AnAreaThatIsNotFiniteOrNegativeIsRefusedAndLogged) {
    InterestSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    NetworkRunner& server = s.Server.Runner();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* What;
        Vector3 Centre;
        float Radius;
    };
    const Case cases[] = {
        {"a centre of NaN", {nan, 0, 0}, 48}, {"an infinite centre", {0, 0, -inf}, 48},
        {"a radius of NaN", {0, 0, 0}, nan},  {"an infinite radius", {0, 0, 0}, inf},
        {"a negative radius", {0, 0, 0}, -1},
    };
    // The enemy stands at the origin, where an infinite radius would take it in, so a count of 0
    // also shows that the refused area was not kept.
    s.Spawn("Enemy", {0, 0, 0}, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_FALSE(server.AddPlayerAreaOfInterest(s.A.Player(), c.Centre, c.Radius));
        EXPECT_EQ(server.AreaOfInterestObjectCount(s.A.Player()), 0);
    }
    auto messages = log.Messages();
    // The number in the text is A's, the first client to join.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Refused an area of interest of player 1: its centre and radius must be finite and its "
                        "radius not negative"),
              messages.end());
    // A radius of 0 still holds an object exactly at the centre.
    EXPECT_TRUE(server.AddPlayerAreaOfInterest(s.A.Player(), {0, 0, 0}, 0));
    // The radius-0 area is still in place and counts as the first. The loop below therefore starts
    // at 1 and adds one fewer than the limit, which leaves the player exactly at it.
    EXPECT_EQ(server.AreaOfInterestObjectCount(s.A.Player()), 1);
    // Areas added without being cleared stop at the limit.
    for (int i = 1; i < s.Session.Settings.MaxAreasOfInterestPerPlayer; ++i)
        EXPECT_TRUE(server.AddPlayerAreaOfInterest(s.A.Player(), {0, 0, 0}, 1));
    EXPECT_FALSE(server.AddPlayerAreaOfInterest(s.A.Player(), {0, 0, 0}, 1));
    // Clearing gives back the whole allowance, not just one place.
    server.ClearPlayerAreaOfInterest(s.A.Player());
    EXPECT_TRUE(server.AddPlayerAreaOfInterest(s.A.Player(), {0, 0, 0}, 1));
    // Only the server keeps areas, and only for its players.
    EXPECT_FALSE(s.A.Runner().AddPlayerAreaOfInterest(s.A.Player(), {0, 0, 0}, 1));
    // No player has the number 77 here.
    EXPECT_FALSE(server.AddPlayerAreaOfInterest(PlayerRef::FromEncoded(77), {0, 0, 0}, 1));
}

TEST(InterestTests, GlobalObjectsGoToEveryPeerWhateverTheirAreas) {
    InterestSession s;
    s.SetArea(s.A, {1000, 0, 0});
    s.SetArea(s.B, {-1000, 0, 0});
    NetworkObject* base = s.Spawn("Base", {0, 0, 0}, 1);
    ASSERT_NE(base, nullptr);
    NetworkProperty<std::int32_t>(*base, "Health").Set(2);
    ASSERT_TRUE(
        s.Session.Until([&] { return Health(*s.On(s.A, base->Id())) == 2 && Health(*s.On(s.B, base->Id())) == 2; }));
    EXPECT_TRUE(s.On(s.A, base->Id())->IsInInterest());
    // The player counts as interested in a global object, yet the count below is 0, because that
    // covers only interest-managed ones.
    EXPECT_TRUE(s.Server.Runner().IsPlayerInterested(s.A.Player(), *base));
    EXPECT_EQ(s.Server.Runner().AreaOfInterestObjectCount(s.A.Player()), 0);
    // One line per peer, the server included: no enter notice and no catch-up come with a global
    // object.
    for (InterestPeer* p : {&s.Server, &s.A, &s.B}) EXPECT_EQ(p->Log, Lines{"changed Health 2"});
}

// The host is server and player at once. Its copy of an object is the authoritative one, so
// interest decides only whether its own player is told of the object, not whether the state is
// there.
TEST(InterestTests, AHostsOwnPlayerHasAnInterestOfItsOwnHeardOnlyOnTheHost) {
    InterestSession s(false, GameMode::Host);
    const PlayerRef host = s.Server.Player();
    const std::string self = std::to_string(host.RawEncoded);
    s.SetArea(s.A, {0, 0, 0});
    NetworkObject* enemy = s.Spawn("Enemy", {0, 0, 0}, 1);
    ASSERT_NE(enemy, nullptr);
    s.Settle();
    // The host holds every object's state, but its own player sees only what its
    // interest holds.
    EXPECT_FALSE(enemy->IsInInterest());
    // The spawn gave A the enemy by its sphere at the origin, while the host's player had no area
    // yet.
    EXPECT_TRUE(s.On(s.A, enemy->Id())->IsInInterest());
    // At 10 units from the centre the enemy is well within the default radius of 48.
    s.SetArea(s.Server, {10, 0, 0});
    s.Settle();
    EXPECT_TRUE(enemy->IsInInterest());
    EXPECT_TRUE(s.Server.Has("enter " + self));
    s.Server.Runner().ClearPlayerAreaOfInterest(host);
    s.Settle();
    EXPECT_FALSE(enemy->IsInInterest());
    EXPECT_TRUE(s.Server.Has("exit " + self));
    // Interest notices of the host's player stay on the host, just as a client's are heard by that
    // client and the server but not by the others.
    for (InterestPeer* p : {&s.A, &s.B}) {
        EXPECT_FALSE(p->Has("enter " + self));
        EXPECT_FALSE(p->Has("exit " + self));
    }
}

}  // namespace
}  // namespace Platform::Net::Tests
