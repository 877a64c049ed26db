/*
 * Runs small sessions of servers and clients that each register the same two doors under a scene
 * path, and checks that the peers agree on ids, state and calls without those objects being
 * spawned over the network. ScenePeer bundles what one peer needs: a provider, a log and the
 * doors' behaviours, whose notes in the log become the expected text. A peer's Setup runs while
 * its runner is being started and either registers the scene there or leaves it to the test. The
 * peers are declared before the session, so the runners go first and never outlive the providers
 * and logs they reach.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "NetSession.h"
#include "Platform/Net/NetworkCatchUp.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkSceneObject.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;

const char* const World = "Scenes/World";

NetworkObjectTypeInfo DoorType() {
    return {"Door", {{"Open"}}, {{"Knock", RpcSources::StateAuthority, RpcTargets::All, false, {}}}};
}

// Reads the property by name as the same 32-bit integer type the tests use to set it.
int Open(NetworkObject& o) { return NetworkProperty<std::int32_t>(o, "Open").Get(); }

// A door's code on one peer: notes its life, its changes and its calls under its name;
// on the server it knocks once for each peer gaining the door.
class DoorBehaviour final : public INetworkBehaviour {
public:
    // Keeps a pointer to the caller's log, which must stay alive and in place as long as callbacks
    // can arrive.
    DoorBehaviour(Lines& log, std::string name) : _log(&log), _name(std::move(name)) {}
    void MoveTo(Lines& log) { _log = &log; }
    // The low 11 bits of a scene object's id hold its place in the scene, so the second door notes
    // "spawned 1" whatever the path contributes to the higher bits.
    void Spawned(NetworkObject& o) override { Add("spawned " + std::to_string(o.Id() & 0x7FFu)); }
    void Despawned(NetworkObject&) override { Add("despawned"); }
    void OnChanged(NetworkObject& o, std::string_view) override { Add("open " + std::to_string(Open(o))); }
    void OnRpc(NetworkObject&, const NetworkRpcInfo& call, const RpcInfo&, std::span<const std::uint8_t>) override {
        Add(call.Name);
    }
    void CatchUp(NetworkObject&, NetworkCatchUp& catchUp) override { catchUp.Rpc("Knock", {}); }

private:
    void Add(const std::string& line) { _log->push_back(_name + " " + line); }
    // A pointer rather than a reference, so that MoveTo can redirect a door that lives on into
    // another session.
    Lines* _log;
    std::string _name;
};

// Must not be copied or moved once Scene or Setup has been called: the doors point at Log and the
// returned callback holds this.
struct ScenePeer {
    // Null until the session has started the peer, so Runner may be called only after that. The
    // type is qualified because the member takes its name.
    Tests::Peer* Peer = nullptr;
    TestProvider Provider;
    Lines Log;
    // Shares ownership of the doors and grows by two with each Scene call, so indexes 0 and 1 are
    // the doors of the first call.
    std::vector<std::shared_ptr<DoorBehaviour>> Doors;
    NetworkRunner& Runner() const { return *Peer->Runner; }

    // The scene's two doors, as every peer's scene holds them.
    std::vector<NetworkSceneObject> Scene(const std::string& prefix = "door") {
        std::vector<NetworkSceneObject> objects;
        // The position in the returned list becomes the place in the scene, and with it part of
        // the id, so all peers must list the doors in the same order.
        for (int place = 0; place < 2; ++place) {
            auto& door = Doors.emplace_back(std::make_shared<DoorBehaviour>(Log, prefix + std::to_string(place)));
            objects.push_back({"Door", {door}});
        }
        return objects;
    }
    std::function<void(NetworkRunner&)> Setup(bool registerBeforeStart) {
        return [this, registerBeforeStart](NetworkRunner& runner) {
            runner.RegisterObjectType(DoorType());
            runner.SetObjectProvider(&Provider);
            if (registerBeforeStart) {
                EXPECT_TRUE(runner.RegisterSceneObjects(World, Scene()));
            }
        };
    }
};

class SceneSession {
public:
    // Ends the peers while the rest of the session's members still exist, rather than leaving it
    // to member destruction order.
    ~SceneSession() { Session.Peers.clear(); }
    NetSession Session;
};

TEST(SceneObjectTests, SceneObjectsAreRegisteredPerPathAndResolveToEachPeersOwn) {
    ScenePeer server, a, b;  // outlive the session's runners, which borrow their providers
    SceneSession s;
    server.Peer = &s.Session.StartServer(4, GameMode::Server, server.Setup(true));
    a.Peer = &s.Session.StartClient(*server.Peer, a.Setup(true));
    NetworkObject* door0 = server.Runner().FindSceneObject(World, 0);
    NetworkObject* door1 = server.Runner().FindSceneObject(World, 1);
    ASSERT_TRUE(door0 && door1);
    EXPECT_EQ(door1->Id(), SceneObjectId(World, 1));
    // The top bit is set in a scene object's id.
    EXPECT_NE(door1->Id() & 0x80000000u, 0u);
    EXPECT_NE(SceneObjectId("Scenes/Tower", 1), door1->Id());
    EXPECT_TRUE(door1->IsSceneObject());
    EXPECT_EQ(door1->ScenePath(), World);
    EXPECT_EQ(server.Log, (Lines{"door0 spawned 0", "door1 spawned 1"}));

    NetworkProperty<std::int32_t>(*door0, "Open").Set(1);
    NetworkProperty<std::int32_t>(*door1, "Open").Set(2);
    // The client's object may not be there yet, so the lookup is tested before it is read.
    ASSERT_TRUE(s.Session.Until(
        [&] { return a.Runner().FindSceneObject(World, 1) && Open(*a.Runner().FindSceneObject(World, 1)) == 2; }));

    // B registers its scene once its session runs, after the doors changed: it asks for
    // and gets their whole state and catch-up.
    b.Peer = &s.Session.StartClient(*server.Peer, b.Setup(false));
    EXPECT_EQ(b.Runner().FindSceneObject(World, 0), nullptr);
    ASSERT_TRUE(b.Runner().RegisterSceneObjects(World, b.Scene()));
    ASSERT_TRUE(s.Session.Until([&] { return Open(*b.Runner().FindSceneObject(World, 1)) == 2; }));
    // Lets the remaining messages arrive, because the log is compared as a whole next.
    s.Session.Frames(10);
    EXPECT_EQ(Open(*b.Runner().FindSceneObject(World, 0)), 1);
    // The order matters: both doors spawn, then the catch-up calls arrive, and the changed values
    // are announced last.
    EXPECT_EQ(b.Log, (Lines{"door0 spawned 0", "door1 spawned 1", "door0 Knock", "door1 Knock", "door0 open 1",
                            "door1 open 2"}));

    // An id sent in a call names each receiver's own object of that scene and place.
    EXPECT_EQ(server.Runner().Rpc(*door1, "Knock", {}), SendResult::Sent);
    s.Session.Frames(10);
    for (ScenePeer* peer : {&a, &b}) {
        NetworkObject* own = peer->Runner().FindObject(door1->Id());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own, peer->Runner().FindSceneObject(World, 1));
        EXPECT_EQ(peer->Runner().SceneObjects(World).size(), 2u);
        EXPECT_EQ(peer->Log.back(), "door1 Knock");
    }
    EXPECT_EQ(server.Runner().FindSceneObject(World, 2), nullptr);
    EXPECT_EQ(server.Runner().FindSceneObject("Scenes/Other", 0), nullptr);
    // A scene object can't be despawned like one that was spawned at run time.
    EXPECT_FALSE(server.Runner().Despawn(*door0));
}

TEST(SceneObjectTests, AtShutdownTheProviderDestroysThemAndAKeptOneJoinsTheNextSession) {
    ScenePeer server, client, nextServer, nextClient;
    SceneSession s;
    const std::uint32_t kept = SceneObjectId(World, 1);
    // The provider is told in advance which id to keep; the other door has no such entry.
    server.Provider.KeepSceneObjects = {kept};
    server.Peer = &s.Session.StartServer(4, GameMode::Server, server.Setup(true));
    client.Peer = &s.Session.StartClient(*server.Peer, client.Setup(true));
    s.Session.Frames(5);
    Platform::Testing::ScopedRecordingLogHandler log;
    server.Runner().Shutdown();
    ASSERT_TRUE(s.Session.Until([&] { return !client.Runner().IsRunning(); }));
    const std::vector<std::uint32_t> both{SceneObjectId(World, 0), kept};
    // The kept id is recorded here too, since the provider is asked about both doors, in order of
    // place. Released stays 0 because scene objects don't take that route.
    EXPECT_EQ(server.Provider.DestroyedSceneObjects, both);
    EXPECT_EQ(client.Provider.DestroyedSceneObjects, both);
    EXPECT_EQ(server.Provider.Released, 0);
    auto messages = log.Messages();
    EXPECT_NE(
        std::find(messages.begin(), messages.end(),
                  "Scene object " + std::to_string(kept) + " of scene '" + World + "' is kept for the next session"),
        messages.end());
    // A runner that has shut down refuses registrations. This Scene call still appends two doors,
    // at indexes 2 and 3, so index 1 below is still the kept one.
    EXPECT_FALSE(server.Runner().RegisterSceneObjects("Scenes/Late", server.Scene()));

    // The next session's scene holds the kept door (its same code) and a new one.
    std::shared_ptr<DoorBehaviour> keptDoor = server.Doors[1];
    // Without this the door would go on writing to the first server's log, and the comparison at
    // the end would miss its lines.
    keptDoor->MoveTo(nextServer.Log);
    nextServer.Peer = &s.Session.StartServer(4, GameMode::Server, [&](NetworkRunner& runner) {
        runner.RegisterObjectType(DoorType());
        runner.SetObjectProvider(&nextServer.Provider);
        auto fresh = std::make_shared<DoorBehaviour>(nextServer.Log, "new0");
        // The kept door is listed second under the same path, so it gets place 1 and the same id
        // as before.
        EXPECT_TRUE(runner.RegisterSceneObjects(World, {{"Door", {fresh}}, {"Door", {keptDoor}}}));
    });
    nextClient.Peer = &s.Session.StartClient(*nextServer.Peer, nextClient.Setup(true));
    NetworkObject* door = nextServer.Runner().FindSceneObject(World, 1);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Id(), kept);
    NetworkProperty<std::int32_t>(*door, "Open").Set(5);
    ASSERT_TRUE(s.Session.Until([&] { return Open(*nextClient.Runner().FindSceneObject(World, 1)) == 5; }));
    s.Session.Frames(2);
    // The door still notes itself as "door1", as its name was set when it was built. The catch-up
    // knock for the joining client does not show on the server.
    EXPECT_EQ(nextServer.Log, (Lines{"new0 spawned 0", "door1 spawned 1", "door1 open 5"}));
}

TEST(SceneObjectTests, ARegistrationThatCannotHoldIsRefusedWithItsReason) {
    ScenePeer server;
    SceneSession s;
    server.Peer = &s.Session.StartServer(4, GameMode::Server, server.Setup(true));
    NetworkRunner& runner = server.Runner();
    // Two paths whose ids would share their hash part.
    std::unordered_map<std::uint32_t, std::string> seen;
    std::string first, second;
    // Tries numbered paths until an id repeats; emplace then returns the earlier entry, which
    // gives the first path of the pair. With place 0 and the top bit fixed, at most 20 bits vary,
    // so a repeat must come within 1,048,577 paths.
    for (int i = 0; second.empty(); ++i) {
        std::string path = "Scenes/S" + std::to_string(i);
        auto [at, fresh] = seen.emplace(SceneObjectId(path, 0), path);
        if (!fresh) first = at->second, second = path;
    }
    // Takes the shared ids, so that the second path is refused in the last case.
    ASSERT_TRUE(runner.RegisterSceneObjects(first, server.Scene()));
    struct Case {
        std::string Path;
        std::vector<NetworkSceneObject> Objects;
        std::string Why;
    };
    std::vector<Case> cases;
    cases.push_back({"", server.Scene(), "a scene path is needed"});
    cases.push_back({World, server.Scene(), "it is registered already"});
    cases.push_back({"Scenes/Odd", {{"Window", {}}}, "no networked object type Window"});
    // One object more than a scene may hold.
    cases.push_back({"Scenes/Big", std::vector<NetworkSceneObject>(2049, {"Door", {}}), "2049 objects, past 2048"});
    cases.push_back({second, server.Scene(), "its ids are taken by scene '" + first + "'"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // A fresh recorder per case, so exactly one message is expected each time.
        Platform::Testing::ScopedRecordingLogHandler log;
        EXPECT_FALSE(runner.RegisterSceneObjects(c.Path, std::move(c.Objects)));
        EXPECT_EQ(log.Messages(),
                  Lines{"The networked objects of scene '" + c.Path + "' are not registered: " + c.Why});
    }
    EXPECT_EQ(runner.SceneObjects("Scenes/Big").size(), 0u);
    // Valid places run from 0 to one below MaxSceneObjectsPerScene; both neighbours of that range
    // give id 0, which lacks the top bit and so can't be mistaken for a scene object.
    EXPECT_EQ(SceneObjectId(World, -1), 0u);
    EXPECT_EQ(SceneObjectId(World, MaxSceneObjectsPerScene), 0u);
}

}  // namespace
}  // namespace Platform::Net::Tests
