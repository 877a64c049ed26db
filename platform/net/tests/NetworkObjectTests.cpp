/*
 * Tests the life of networked objects from spawn to despawn, the properties they carry and the
 * input they read, on a server with two clients. ObjectSession gives each peer the Avatar type and
 * a TestProvider, whose OnAcquired attaches a RecordingBehaviour that writes into the provider's
 * own log. Provider answers and object events therefore share one list per peer, and most checks
 * compare that list in order. Tests write on the server's object, step frames until a client's
 * copy shows the effect, and then read the copy by its id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "NetSession.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkStatistics.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;
using Dictionary = std::map<std::string, std::int32_t>;

// The number after a name is its capacity: code points for Name, elements for Scores, bytes for
// Blob and entries for Items. Health has to stay first, since TestProvider reads the first
// property as a 32-bit integer.
NetworkObjectTypeInfo AvatarType() {
    return {"Avatar",
            {{"Health"},
             {"Speed"},
             {"Alive"},
             {"Position"},
             {"Facing"},
             {"Name", 32},
             {"Scores", 4},
             {"Blob", 8},
             {"Items", 2},
             {"Coins"}},
            {}};
}

// Notes what an object's code sees: its health at spawn and at its first tick, and
// each change call-back.
class RecordingBehaviour final : public INetworkBehaviour {
public:
    // Refers to the log of the peer's provider, so the provider has to outlive every object that
    // carries this behaviour.
    Lines& Log;
    bool SawFirstTick = false;
    explicit RecordingBehaviour(Lines& log) : Log(log) {}
    void Spawned(NetworkObject& o) override { Log.push_back("spawned " + std::to_string(Health(o))); }
    void FixedUpdateNetwork(NetworkObject& o) override {
        if (SawFirstTick) return;
        SawFirstTick = true;
        Log.push_back("first tick " + std::to_string(Health(o)));
    }
    void OnChanged(NetworkObject& o, std::string_view property) override {
        // The number is always the object's health, whichever property changed: with Health at 6,
        // a change of Speed to 1.0 is noted as "changed Speed 6".
        Log.push_back("changed " + std::string(property) + " " + std::to_string(Health(o)));
    }
    void Despawned(NetworkObject&) override { Log.push_back("despawned"); }
    static int Health(NetworkObject& o) { return NetworkProperty<std::int32_t>(o, "Health").Get(); }
};

struct ObjectPeer {
    Tests::Peer* Peer = nullptr;
    TestProvider Provider;
};

// A server and two clients, each with the avatar type and a provider.
class ObjectSession {
public:
    // The server must be running before the clients start, as they take its port. Setup only
    // captures a reference to the ObjectPeer, so it can be called before that peer's Peer pointer
    // is assigned.
    explicit ObjectSession(bool udp = false) : Session(udp) {
        Server.Peer = &Session.StartServer(4, GameMode::Server, Setup(Server));
        A.Peer = &Session.StartClient(*Server.Peer, Setup(A));
        B.Peer = &Session.StartClient(*Server.Peer, Setup(B));
    }
    std::function<void(NetworkRunner&)> Setup(ObjectPeer& peer) {
        return [&peer](NetworkRunner& runner) {
            runner.RegisterObjectType(AvatarType());
            peer.Provider.OnAcquired = [&peer](NetworkObject& object) {
                object.AddBehaviour(std::make_shared<RecordingBehaviour>(peer.Provider.Log));
            };
            runner.SetObjectProvider(&peer.Provider);
        };
    }
    // The providers are members declared after Session and would be destroyed before it, while the
    // runners still point to them and their objects still log into them. Clearing the peers here
    // ends the runners first.
    ~ObjectSession() { Session.Peers.clear(); }
    ObjectPeer& AddClient() {
        // Held by pointer so that its address survives growth of the vector; the setup lambdas and
        // the runner keep referring to this ObjectPeer.
        auto& added = Extra.emplace_back(std::make_unique<ObjectPeer>());
        added->Peer = &Session.StartClient(*Server.Peer, Setup(*added));
        return *added;
    }
    // Steps frames until the server's own spawn has ended, which says nothing about the clients: a
    // test has to wait separately until On finds the object there. A failed spawn gives nullptr.
    NetworkObject* Spawn(PlayerRef input, std::function<void(NetworkObject&)> hook = {}) {
        auto task = Server.Peer->Runner->Spawn("Avatar", input, std::move(hook));
        EXPECT_TRUE(Session.Until([&] { return task.IsCompleted(); }));
        return task.IsCompletedSuccessfully() ? task.GetResult() : nullptr;
    }
    NetworkObject* On(ObjectPeer& peer, std::uint32_t id) { return peer.Peer->Runner->FindObject(id); }

    NetSession Session;
    ObjectPeer Server, A, B;
    std::vector<std::unique_ptr<ObjectPeer>> Extra;
};

class ObjectSessionTests : public ::testing::TestWithParam<bool> {};

TEST_P(ObjectSessionTests, WhatTheBeforeSpawnHookWritesIsWhatEveryPeersFirstTickSees) {
    ObjectSession s(GetParam());
    PlayerRef a = s.A.Peer->Runner->LocalPlayer();
    NetworkObject* spawned = s.Spawn(a, [](NetworkObject& o) { NetworkProperty<std::int32_t>(o, "Health").Set(7); });
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned->Id(), 0u);
    std::uint32_t id = spawned->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) && s.On(s.B, id); }));
    s.Session.Frames(2);
    for (ObjectPeer* peer : {&s.Server, &s.A, &s.B}) {
        // The exact list also shows that the value written in the hook came with the spawn, as no
        // change of Health from 0 to 7 is reported on any peer.
        EXPECT_EQ(peer->Provider.Log, (Lines{"spawned 7", "first tick 7"}));
    }
    EXPECT_TRUE(s.On(s.A, id)->HasInputAuthority());
    EXPECT_FALSE(s.On(s.B, id)->HasInputAuthority());
    EXPECT_FALSE(s.On(s.A, id)->HasStateAuthority());
    EXPECT_TRUE(spawned->HasStateAuthority());
    EXPECT_EQ(s.On(s.B, id)->InputAuthority(), a);
    EXPECT_EQ(s.A.Peer->Runner->FindObject(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Transports, ObjectSessionTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

TEST(NetworkObjectTests, AProviderAskingToRetryIsAskedAgainAndLaterStateWaitsBehindIt) {
    ObjectSession s;
    s.A.Provider.RetriesLeft = 3;
    s.Server.Provider.RetriesLeft = 2;
    auto task = s.Server.Peer->Runner->Spawn("Avatar");
    // The server's provider is set to answer Retry twice, so the task cannot be complete straight
    // after the call.
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(s.Session.Until([&] { return task.IsCompleted(); }));
    NetworkObject* spawned = task.GetResult();
    NetworkProperty<std::int32_t>(*spawned, "Health").Set(4);
    std::uint32_t id = spawned->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) != nullptr; }));
    s.Session.Frames(3);
    // The spawn carries the value it had when the server spawned the object, 0, and the later
    // write of 4 waits behind it. That write is applied before the first tick, which reads 4, and
    // its change call-back follows after the tick.
    EXPECT_EQ(s.A.Provider.Log, (Lines{"retry", "retry", "retry", "spawned 0", "first tick 4", "changed Health 4"}))
        << "the change held behind the spawn follows it, in order";
    EXPECT_EQ(NetworkProperty<std::int32_t>(*s.On(s.A, id), "Health").Get(), 4);
    EXPECT_NE(s.A.Provider.ReadBeforeSpawn.find("read before the object spawned"), std::string::npos);
}

TEST(NetworkObjectTests, ASpawnThatWaitsHoldsBackOnlyItsOwnObject) {
    ObjectSession s;
    bool holding = true;
    std::uint32_t held = 0;
    // Captures by reference because the id is known only once the server's spawn has returned.
    // Until then held is 0, which is no object's id, so nothing is held back.
    s.A.Provider.HoldWhile = [&](const NetworkObject& o) { return holding && o.Id() == held; };
    NetworkObject* waiting = s.Spawn({}, [](NetworkObject& o) { NetworkProperty<std::int32_t>(o, "Health").Set(1); });
    ASSERT_NE(waiting, nullptr);
    held = waiting->Id();
    // Written after the spawn, so on A this change has to wait together with the held object: A
    // should first log "spawned 1" and only then reach 2.
    NetworkProperty<std::int32_t>(*waiting, "Health").Set(2);
    s.Session.Frames(2);
    NetworkObject* later = s.Spawn({}, [](NetworkObject& o) { NetworkProperty<std::int32_t>(o, "Health").Set(5); });
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, later->Id()) != nullptr; }))
        << "an object spawned after the waiting one arrives meanwhile";
    EXPECT_EQ(s.On(s.A, held), nullptr);
    EXPECT_EQ(NetworkProperty<std::int32_t>(*s.On(s.A, later->Id()), "Health").Get(), 5);

    holding = false;
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, held) != nullptr; }));
    s.Session.Frames(3);
    EXPECT_EQ(NetworkProperty<std::int32_t>(*s.On(s.A, held), "Health").Get(), 2)
        << "the change held behind its spawn follows it";
    const Lines& log = s.A.Provider.Log;
    // The positions are compared instead of the whole log, because the number of "hold" lines
    // depends on how often the provider was asked while it held the object.
    EXPECT_LT(std::find(log.begin(), log.end(), "spawned 5"), std::find(log.begin(), log.end(), "spawned 1"))
        << "the later object spawned first";
}

TEST(NetworkObjectTests, AnObjectDespawnedWhileItsSpawnWaitsNeverArrives) {
    ObjectSession s;
    bool holding = true;
    std::uint32_t held = 0;
    s.A.Provider.HoldWhile = [&](const NetworkObject& o) { return holding && o.Id() == held; };
    NetworkObject* waiting = s.Spawn({});
    ASSERT_NE(waiting, nullptr);
    held = waiting->Id();
    s.Session.Frames(3);
    ASSERT_TRUE(s.Server.Peer->Runner->Despawn(*waiting));
    NetworkObject* later = s.Spawn({});
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, later->Id()) != nullptr; }));
    // From here the provider would accept the object, so a further request for it would show up as
    // new lines in the log.
    holding = false;
    // This size includes the later object's lines. Its first tick must already be noted by now, or
    // the line would be added during the next frames and break the comparison.
    const std::size_t asked = s.A.Provider.Log.size();
    s.Session.Frames(5);
    EXPECT_EQ(s.On(s.A, held), nullptr);
    EXPECT_EQ(s.A.Provider.Log.size(), asked) << "the provider is not asked again for an object that went";
    // The provider never handed out an instance for the held object, so there is none to give
    // back.
    EXPECT_EQ(s.A.Provider.Released, 0);
}

TEST(NetworkObjectTests, ASpawnAwaitedAcrossAShutdownFailsAndAFailedOneSaysSo) {
    {
        ObjectSession s;
        // Far more retries than five frames are expected to use up, so the spawn is still waiting
        // when the runner shuts down.
        s.Server.Provider.RetriesLeft = 1000;
        auto waiting = s.Server.Peer->Runner->Spawn("Avatar");
        s.Session.Frames(5);
        EXPECT_FALSE(waiting.IsCompleted());
        s.Server.Peer->Runner->Shutdown();
        // No frame is stepped in between: Shutdown itself has to complete the waiting task,
        // otherwise code awaiting it would hang once the runner has stopped.
        ASSERT_TRUE(waiting.IsCompleted());
        EXPECT_EQ(Platform::Testing::FailureOf(waiting), "The runner shut down before the object spawned");
    }

    ObjectSession t;
    t.Server.Provider.Answer = NetworkObjectAcquireResult::Failed;
    auto failed = t.Server.Peer->Runner->Spawn("Avatar");
    EXPECT_EQ(Platform::Testing::FailureOf(failed), "The object provider failed to make a Avatar");
    auto onClient = t.A.Peer->Runner->Spawn("Avatar");
    EXPECT_NE(Platform::Testing::FailureOf(onClient).find("Only the server"), std::string::npos);
}

TEST(NetworkObjectTests, ALateJoinerGetsEveryObjectWithItsCurrentState) {
    ObjectSession s;
    NetworkObject* spawned = s.Spawn({}, [](NetworkObject& o) { NetworkProperty<std::int32_t>(o, "Health").Set(1); });
    // Changed after the spawn and sent before the late client joins. That client should see 9 as
    // its spawn value, without a "spawned 1" followed by a change.
    NetworkProperty<std::int32_t>(*spawned, "Health").Set(9);
    s.Session.Frames(5);
    ObjectPeer& late = s.AddClient();
    std::uint32_t id = spawned->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(late, id) != nullptr; }));
    s.Session.Frames(2);
    EXPECT_EQ(late.Provider.Log, (Lines{"spawned 9", "first tick 9"}));
}

TEST(NetworkObjectTests, OnlyTheServerDespawnsAndEveryPeerReleasesTheInstance) {
    ObjectSession s;
    NetworkObject* spawned = s.Spawn({});
    std::uint32_t id = spawned->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) && s.On(s.B, id); }));
    // Installed only once both clients have the object, so that the single message counted below
    // comes from A's refused despawn.
    Platform::Testing::ScopedRecordingLogHandler log;
    EXPECT_FALSE(s.A.Peer->Runner->Despawn(*s.On(s.A, id)));
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(s.Server.Peer->Runner->Despawn(*spawned));
    // The server forgets the object at once, whereas the clients still have it until the despawn
    // reaches them, hence the wait that follows.
    EXPECT_EQ(s.Server.Peer->Runner->FindObject(id), nullptr);
    ASSERT_TRUE(s.Session.Until([&] { return !s.On(s.A, id) && !s.On(s.B, id); }));
    EXPECT_EQ(s.A.Provider.Released, 1);
    EXPECT_EQ(s.A.Provider.Log.back(), "despawned");
}

// Despawns its object, or shuts its runner down, from the object's own tick.
class EndingBehaviour final : public INetworkBehaviour {
public:
    bool Shutdown = false;
    // Both calls can end the object while its behaviours are still being ticked, so nothing may
    // touch the object after them in this method.
    void FixedUpdateNetwork(NetworkObject& o) override {
        if (Shutdown) {
            o.Runner().Shutdown();
        } else {
            o.Runner().Despawn(o);
        }
    }
};

TEST(NetworkObjectTests, AnObjectDespawnedOrShutDownFromItsOwnTickIsNotUsedAfterItWent) {
    for (bool shutdown : {false, true}) {
        SCOPED_TRACE(shutdown ? "shut down" : "despawned");
        ObjectSession s;
        NetworkObject* o = s.Spawn({});
        // Copied now because the object is gone after the frames below and its pointer must not be
        // used any more.
        std::uint32_t id = o->Id();
        auto ending = std::make_shared<EndingBehaviour>();
        ending->Shutdown = shutdown;
        auto after = std::make_shared<RecordingBehaviour>(s.Server.Provider.Log);
        o->AddBehaviour(ending);
        o->AddBehaviour(after);
        // Drops the "spawned 0" line that the provider's behaviour wrote, so the list below holds
        // only what happens from the first tick on.
        s.Server.Provider.Log.clear();
        s.Session.Frames(3);
        // The provider's behaviour ticks before the ending one; the one after it never does.
        EXPECT_EQ(s.Server.Provider.Log, (Lines{"first tick 0", "despawned", "despawned"}));
        EXPECT_EQ(s.Server.Peer->Runner->FindObject(id), nullptr);
        EXPECT_EQ(s.Server.Peer->Runner->IsRunning(), !shutdown);
    }
}

// ---- properties ----

TEST(NetworkPropertyTests, EachTypeTravelsAndCapacitiesHold) {
    ObjectSession s;
    NetworkObject* o = s.Spawn({});
    const std::string forty = "héllo wörld, ünïcode text of forty chars";  // 40 code points, more bytes
    ASSERT_EQ(CountCodePoints(forty), 40u);
    EXPECT_TRUE(NetworkProperty<std::int32_t>(*o, "Health").Set(-5));
    EXPECT_TRUE(NetworkProperty<float>(*o, "Speed").Set(2.5f));
    EXPECT_TRUE(NetworkProperty<bool>(*o, "Alive").Set(true));
    EXPECT_TRUE(NetworkProperty<Engine::Vector3>(*o, "Position").Set({1, 2, 3}));
    EXPECT_TRUE(NetworkProperty<Engine::Quaternion>(*o, "Facing").Set({0, 0.5f, 0, 0.5f}));
    // A text over its capacity is accepted and cut, so Set returns true for 40 code points in a
    // property of 32. Arrays and dictionaries over capacity are refused whole instead, as the
    // block below shows.
    EXPECT_TRUE(NetworkProperty<std::string>(*o, "Name").Set(forty));
    EXPECT_TRUE(NetworkProperty<std::vector<std::int32_t>>(*o, "Scores").Set({1, 2, 3, 4}));
    EXPECT_TRUE(NetworkProperty<std::vector<std::uint8_t>>(*o, "Blob").Set({9, 8, 7}));
    EXPECT_TRUE(NetworkProperty<Dictionary>(*o, "Items").Set({{"sword", 1}, {"shield", 2}}));
    // Larger than 4,294,967,295, the most that 32 unsigned bits hold, so the value arrives intact
    // only if all 64 bits travel.
    EXPECT_TRUE(NetworkProperty<std::int64_t>(*o, "Coins").Set(5'000'000'000LL));
    {
        Platform::Testing::ScopedRecordingLogHandler log;
        // Items holds 2 entries and Scores 4 elements, so 3 and 5 are each one too many. Both
        // writes leave the earlier values in place, which B's copy confirms further down, and each
        // logs one message.
        EXPECT_FALSE(NetworkProperty<Dictionary>(*o, "Items").Set({{"a", 1}, {"b", 2}, {"c", 3}}))
            << "a full dictionary";
        EXPECT_FALSE(NetworkProperty<std::vector<std::int32_t>>(*o, "Scores").Set({1, 2, 3, 4, 5}));
        EXPECT_EQ(log.Messages().size(), 2u);
    }
    std::uint32_t id = o->Id();
    // Coins was written last, so its arrival is taken as the sign that the values written before
    // it in the same frame are there too.
    ASSERT_TRUE(s.Session.Until([&] {
        NetworkObject* c = s.On(s.B, id);
        return c && NetworkProperty<std::int64_t>(*c, "Coins").Get() == 5'000'000'000LL;
    }));
    NetworkObject& c = *s.On(s.B, id);
    EXPECT_EQ(NetworkProperty<std::int32_t>(c, "Health").Get(), -5);
    EXPECT_EQ(NetworkProperty<float>(c, "Speed").Get(), 2.5f);
    EXPECT_TRUE(NetworkProperty<bool>(c, "Alive").Get());
    EXPECT_EQ(NetworkProperty<Engine::Vector3>(c, "Position").Get().z, 3.0f);
    EXPECT_EQ(NetworkProperty<Engine::Quaternion>(c, "Facing").Get().w, 0.5f);
    std::string name = NetworkProperty<std::string>(c, "Name").Get();
    EXPECT_EQ(CountCodePoints(name), 32u) << "40 code points cut to 32";
    // Cutting counts code points and not bytes, so an accented letter of two bytes counts as one
    // and is not split in the middle.
    EXPECT_EQ(name, TruncateToCodePoints(forty, 32));
    EXPECT_EQ(NetworkProperty<std::vector<std::int32_t>>(c, "Scores").Get(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(NetworkProperty<std::vector<std::uint8_t>>(c, "Blob").Get(), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(NetworkProperty<Dictionary>(c, "Items").Get(), (Dictionary{{"sword", 1}, {"shield", 2}}));
}

TEST(NetworkPropertyTests, ChangesAreReportedAtTheNextRenderAndAnUnchangedValueIsNot) {
    ObjectSession s;
    NetworkObject* o = s.Spawn({}, [](NetworkObject& x) { NetworkProperty<std::int32_t>(x, "Health").Set(3); });
    std::uint32_t id = o->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) != nullptr; }));
    s.Session.Frames(3);
    EXPECT_EQ(s.A.Provider.Log, (Lines{"spawned 3", "first tick 3"})) << "the detector is primed at spawn";
    NetworkProperty<std::int32_t>(*o, "Health").Set(3);
    s.Session.Frames(5);
    EXPECT_EQ(s.A.Provider.Log.size(), 2u) << "writing the same value is no change";
    NetworkProperty<std::int32_t>(*o, "Health").Set(6);
    NetworkProperty<float>(*o, "Speed").Set(1.0f);
    ASSERT_TRUE(s.Session.Until([&] { return s.A.Provider.Log.size() == 4; }));
    // Both writes were made before the same frame, so Health already reads 6 in both lines, and
    // each property gets a line of its own.
    EXPECT_EQ(s.A.Provider.Log[2], "changed Health 6");
    EXPECT_EQ(s.A.Provider.Log[3], "changed Speed 6");
    s.Session.Frames(5);
    EXPECT_EQ(s.A.Provider.Log.size(), 4u);
}

TEST(NetworkPropertyTests, OnlyChangesTravel) {
    ObjectSession s;
    NetworkObject* o = s.Spawn({});
    std::uint32_t id = o->Id();
    // Waits for both clients so that the spawn messages are already counted in the baseline taken
    // next.
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) && s.On(s.B, id); }));
    // Kept as a copy, so that the frames stepped afterwards cannot move the numbers it is compared
    // with.
    const NetworkStatistics before = s.Server.Peer->Runner->Statistics();
    s.Session.Frames(10);
    EXPECT_EQ(s.Server.Peer->Runner->Statistics().PacketsOut, before.PacketsOut) << "nothing changed, nothing sent";
    NetworkProperty<std::int32_t>(*o, "Health").Set(1);
    NetworkProperty<std::string>(*o, "Name").Set("a long name that did not change");
    // Sends the first Health and Name changes on their own, so that the measured frame below has
    // only the second Health write to carry.
    s.Session.Frames(1);
    NetworkProperty<std::int32_t>(*o, "Health").Set(2);
    const NetworkStatistics start = s.Server.Peer->Runner->Statistics();
    s.Session.Frames(1);
    const NetworkStatistics& now = s.Server.Peer->Runner->Statistics();
    // One message per client: kind, object, count, then index and the 4-byte value with its length.
    EXPECT_EQ(now.PacketsOut - start.PacketsOut, 2u);
    // That is 1 + 4 + 2 + 2 + 4 + 4 = 17 bytes per client and 34 for both. Name was sent a frame
    // earlier, and sending it again would make the messages larger.
    EXPECT_EQ(now.BytesOut - start.BytesOut, 2u * (1 + 4 + 2 + 2 + 4 + 4));
    EXPECT_GT(s.Server.Peer->Runner->Statistics().BytesIn, 0u);
}

TEST(NetworkPropertyTests, AWriteWithoutStateAuthorityDoesNothingAndIsLoggedOnce) {
    ObjectSession s;
    NetworkObject* o = s.Spawn({}, [](NetworkObject& x) { NetworkProperty<std::int32_t>(x, "Health").Set(3); });
    std::uint32_t id = o->Id();
    ASSERT_TRUE(s.Session.Until([&] { return s.On(s.A, id) != nullptr; }));
    Platform::Testing::ScopedRecordingLogHandler log;
    NetworkProperty<std::int32_t> health(*s.On(s.A, id), "Health");
    EXPECT_FALSE(health.Set(50));
    // Refused like the first write, but it must not add a second message, so a client that writes
    // on every tick would not flood the log.
    EXPECT_FALSE(health.Set(60));
    EXPECT_EQ(health.Get(), 3);
    s.Session.Frames(5);
    // Read from the server's object: the refused writes must not have reached it either.
    EXPECT_EQ(RecordingBehaviour::Health(*o), 3);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("without state authority"), std::string::npos);
}

// ---- input ----

// Notes what its object's input authority sent for each tick the server ran.
class InputProbe final : public INetworkBehaviour {
public:
    std::vector<std::vector<std::uint8_t>> Seen;
    int Missing = 0;
    // Each tick lands in exactly one of the two counts, so ticks that run before the first input
    // arrives already add to Missing.
    void FixedUpdateNetwork(NetworkObject& o) override {
        if (auto input = o.GetInput()) {
            Seen.push_back(*input);
        } else {
            ++Missing;
        }
    }
};

TEST(NetworkInputTests, InputIsReadOnlyFromTheInputAuthoritysConnection) {
    ObjectSession s;
    NetworkObject* ofA = s.Spawn(s.A.Peer->Runner->LocalPlayer());
    NetworkObject* ofB = s.Spawn(s.B.Peer->Runner->LocalPlayer());
    auto probeA = std::make_shared<InputProbe>();
    auto probeB = std::make_shared<InputProbe>();
    ofA->AddBehaviour(probeA);
    ofB->AddBehaviour(probeB);
    // Only A is given input, while B's recorder stays empty; if input were mixed up between
    // connections, probeB would see these bytes.
    s.A.Peer->Callbacks.NextInput = {1, 2};
    ASSERT_TRUE(s.Session.Until([&] { return probeA->Seen.size() >= 10; }));
    for (const auto& input : probeA->Seen) EXPECT_EQ(input, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_TRUE(probeB->Seen.empty()) << "B sent nothing; A's input is never B's";

    s.A.Peer->Callbacks.NextInput.clear();
    // Input sent before the clear may still be on its way, so these frames let it be used up
    // before the counts are taken.
    s.Session.Frames(5);
    int missingBefore = probeA->Missing;
    std::size_t seenBefore = probeA->Seen.size();
    s.Session.Frames(10);
    EXPECT_EQ(probeA->Seen.size(), seenBefore) << "a tick with no input changes nothing";
    // Missing has to grow as well: it shows that the server kept ticking the object, so the
    // unchanged Seen count means absent input and not a stopped simulation.
    EXPECT_GT(probeA->Missing, missingBefore);
}

}  // namespace
}  // namespace Platform::Net::Tests
