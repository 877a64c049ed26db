/*
 * Checks how objects placed in a scene become objects of a network session. A registrable enters
 * its object in the registry, and the runner's ready event makes the registry hand the objects
 * gathered so far to the session, which binds them. At the session's end, marked objects stay and
 * unmarked ones go and leave the registry. The last test covers an organiser that moves spawned
 * entities under its own transform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/MessageBroker.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Gameplay/MultiplayerSpawnOrganiser.h"
#include "game/multiplayer/Gameplay/SceneNetworkObjectRegistrable.h"
#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"
#include "game/multiplayer/tests/SpawningWorld.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Log::LogType;

// A scene object registered with the registry: its networked component of the prop type,
// unless told otherwise, and its registrable.
class RegistryTest : public ::testing::Test {
protected:
    // The members are initialised in the order of their declaration, so world must stay first: the
    // other two are resolved from its container. The cast reaches the concrete registry and gives
    // null if the container holds another class.
    RegistryTest()
        : world(Slots({{20, 0, 0}})),
          ready(world.Server.Container->Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>()),
          registry(std::dynamic_pointer_cast<SceneNetworkObjectRegistry>(
              world.Server.Container->Resolve<ISceneNetworkObjectRegistry>())) {}

    // Registration happens while the object is being placed, so the networked component has to be
    // there before Construct. With networked false, the warning comes before Place returns.
    Platform::Engine::GameObject& Place(const std::string& name, bool networked = true, bool kept = false) {
        Platform::Engine::GameObject& object = world.Scene->CreateGameObject(name);
        if (networked) object.AddComponent<NetworkObjectComponent>()->typeName = PropType;
        if (kept) object.AddComponent<DontDestroyNetworkSceneObject>();
        object.AddComponent<SceneNetworkObjectRegistrable>()->Construct(registry);
        return object;
    }

    SpawningWorld world;
    std::shared_ptr<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>> ready;
    std::shared_ptr<SceneNetworkObjectRegistry> registry;
};

// The ready event is a cut-off: what is registered by then goes into the session, and what comes
// later is held in the registry alone.
TEST_F(RegistryTest, RegistersEachScenesObjectsWithTheSessionAtItsReadyEventAndLaterOnesWait) {
    Platform::Engine::GameObject& first = Place("ServerInfo");
    Place("Flags");
    ready->Publish(NetworkRunnerReadyEventArgs(world.ServerRunner()));
    const auto placed = world.ServerRunner().SceneObjects("World");
    ASSERT_EQ(placed.size(), 2u);
    // The number in the id is the position in the scene's order of registration, so "ServerInfo",
    // placed first, gets 0.
    EXPECT_EQ(placed[0]->Id(), Platform::Net::SceneObjectId("World", 0));
    EXPECT_EQ(first.GetComponent<NetworkObjectComponent>()->Object(), placed[0]) << "bound as it started";
    Place("Late");
    // Two in the session against three in the registry: the late object is remembered but not
    // added to the running session.
    EXPECT_EQ(world.ServerRunner().SceneObjects("World").size(), 2u);
    EXPECT_EQ(registry->ObjectsOf("World").size(), 3u);
}

TEST_F(RegistryTest, WarnsOfObjectsWithoutANetworkedComponentAndOfUnregisteringAnUnknownScene) {
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Engine::GameObject& plain = Place("Plain", false);
    EXPECT_TRUE(log.Contains(LogType::Warning, "NetworkObjectRegistry Register requires a NetworkObject component."));
    EXPECT_TRUE(registry->ObjectsOf("World").empty());
    // Destroys at once, so the unregistering and its warning happen before the next line.
    Platform::Engine::GameObject::DestroyImmediate(plain);
    EXPECT_TRUE(log.Contains(LogType::Warning, "NetworkObjectRegistry Unregister requires a NetworkObject component."));

    // A second registry that was never given an object, so scene "World" is unknown to it. The
    // stray object has a networked component; without one, the other warning would come first.
    SceneNetworkObjectRegistry other;
    auto& stray = world.Scene->CreateGameObject("Stray");
    stray.AddComponent<NetworkObjectComponent>();
    auto* registrable = stray.AddComponent<SceneNetworkObjectRegistrable>();
    other.Unregister(*registrable);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "SceneNetworkObjectRegistrationService: No NetworkObjects registered "
                             "for scene 'World' to unregister."));
}

// Shows that destroying the unmarked object also takes it out of the registry, so a later session
// is not handed a dead object.
TEST_F(RegistryTest, AtTheSessionsEndAMarkedObjectIsKeptAndAnUnmarkedOneGoesAndLeavesTheRegistry) {
    Place("Kept", true, true);
    Place("Dropped");
    ready->Publish(NetworkRunnerReadyEventArgs(world.ServerRunner()));
    ASSERT_EQ(world.ServerRunner().SceneObjects("World").size(), 2u);
    world.ServerRunner().Shutdown();
    // The end of the session and the destruction it causes take effect over the following frames.
    world.Session.Frames(3);
    const auto left = registry->ObjectsOf("World");
    ASSERT_EQ(left.size(), 1u) << "the next session is given only what stands";
    EXPECT_EQ(left[0]->GetName(), "Kept");
}

TEST_F(RegistryTest, ASessionEndingAfterItsContainerIsGoneStillKeepsTheMarkedObject) {
    // As at the program's quit: the scope is disposed before the scenes and their sessions.
    Platform::Engine::GameObject& kept = Place("Kept", true, true);
    ready->Publish(NetworkRunnerReadyEventArgs(world.ServerRunner()));
    ASSERT_EQ(world.ServerRunner().SceneObjects("World").size(), 1u);
    // Disposed before the shutdown, so keeping the object must not depend on a service from the
    // container at that point.
    world.Server.Container->Dispose();
    world.ServerRunner().Shutdown();
    world.Session.Frames(3);
    EXPECT_FALSE(kept.IsPendingDestroy());
}

// An organiser gathering tower bases.
class BaseOrganiser final : public MultiplayerSpawnOrganiser {
protected:
    // The one decision a subclass supplies; the base class receives the events and sets the
    // parent.
    bool EntityMatches(const Game::World::EntitySpawnEventArgs& args) override {
        return Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args);
    }
};

TEST_F(RegistryTest, AnOrganiserGathersTheSpawnsItMatchesAndIgnoresDespawns) {
    auto* organiser = world.Scene->CreateGameObject("Bases").AddComponent<BaseOrganiser>();
    // Must come before the first Publish, since this connects the organiser to the container's
    // events.
    organiser->Construct(*world.Server.Container);
    auto publisher = world.Server.Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    auto& base = world.Scene->CreateGameObject("Base");
    auto& player = world.Scene->CreateGameObject("Player");
    // Both kinds of spawn go through the publisher of their common base type, so the organiser
    // receives the player too and must turn it away by EntityMatches.
    publisher->Publish(Game::Tower::TowerBaseSpawnEventArgs(&base, false, Game::World::EntitySpawnEventType::Spawned));
    publisher->Publish(Game::World::PlayerSpawnEventArgs(&player, false, Game::World::EntitySpawnEventType::Spawned));
    EXPECT_EQ(base.GetTransform().GetParent(), &organiser->GetGameObject().GetTransform());
    EXPECT_EQ(player.GetTransform().GetParent(), nullptr);
    // Detached by hand first: if the despawn event were treated like a spawn, the base would get
    // the organiser as its parent again and the last check would fail.
    base.GetTransform().SetParent(nullptr);
    publisher->Publish(
        Game::Tower::TowerBaseSpawnEventArgs(&base, false, Game::World::EntitySpawnEventType::DeSpawned));
    EXPECT_EQ(base.GetTransform().GetParent(), nullptr);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
