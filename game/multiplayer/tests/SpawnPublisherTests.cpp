/*
 * Puts a server and one client in a single process and checks what the spawn publishers do with a
 * networked base or player on both: where the game object ends up, which way it faces and which
 * events go out. The server writes position and rotation as network properties; each peer's
 * PeerWorld then builds a game object and logs what its own brokers deliver. Tests wait for the
 * client, then compare Made and Events on each side. The last test needs no network and checks the
 * yaw calculation from a table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "game/multiplayer/Gameplay/NetworkedPlayerSpawnPublisher.h"
#include "game/multiplayer/Gameplay/TowerBaseSpawnPublisher.h"
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer {
namespace {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventArgsExtensions;
using Game::World::EntitySpawnEventType;
using Platform::Engine::Vector3;
using Platform::Net::GameMode;
using Lines = std::vector<std::string>;

constexpr const char* TowerBaseType = "TowerBase";
constexpr const char* PlayerType = "Player";

// Turns an event into one line such as "pre spawned base mine", so a test can compare the kind,
// order, number and ownership of events with a single list. The last word depends on the peer: the
// same base reads "mine" on its player's client and "theirs" on the server.
std::string Describe(const char* stage, const EntitySpawnEventArgs& args) {
    const char* kind = EntitySpawnEventArgsExtensions::IsTowerBase(args) ? "base"
                       : EntitySpawnEventArgsExtensions::IsPlayer(args)  ? "player"
                                                                         : "entity";
    return std::string(stage) + (args.SpawnEventType() == EntitySpawnEventType::Spawned ? " spawned " : " despawned ") +
           kind + (args.IsLocalPlayer() ? " mine" : " theirs");
}

// One peer's side of the world: its container with the spawn brokers, and the provider
// that makes each networked object's game object as the module's templates would: a base
// whose centre marker stands 2 units along x, or a player character without locomotion.
class PeerWorld final : public Platform::Net::INetworkObjectProvider {
public:
    // The handlers below keep the this pointer and the runner is given the world's address, so a
    // PeerWorld has to stay in one place for its whole life. The fixture holds it by unique_ptr
    // for that.
    explicit PeerWorld(Platform::Engine::Scene& scene) : _scene(&scene) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
        Container = builder.Build();
        // Both handlers append to the same list, so Events also shows that the pre-spawn event
        // comes before the event itself.
        _subscriptions.push_back(
            Container->Resolve<Platform::Bus::ISubscriber<Game::World::EntityPreSpawnEventArgs>>()->Subscribe(
                [this](const Game::World::EntityPreSpawnEventArgs& args) {
                    Events.push_back(Describe("pre", *args.SpawnEventArgs()));
                }));
        _subscriptions.push_back(Container->Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
            [this](const EntitySpawnEventArgs& args) { Events.push_back(Describe("event", args)); }));
    }
    ~PeerWorld() override {
        // Subscriptions are dropped before the container that supplied their brokers is disposed,
        // so no handler is still attached during Dispose.
        _subscriptions.clear();
        Container->Dispose();
    }

    Platform::Net::NetworkObjectAcquireResult AcquireInstance(Platform::Net::NetworkRunner&,
                                                              Platform::Net::NetworkObject& object) override {
        // Both peers build into the same scene, where equal names then occur twice. Tests
        // therefore find objects through Made and not by name.
        Platform::Engine::GameObject& made = _scene->CreateGameObject(object.TypeName());
        auto* link = made.AddComponent<NetworkObjectComponent>();
        if (object.TypeName() == TowerBaseType) {
            auto* publisher = made.AddComponent<TowerBaseSpawnPublisher>();
            Platform::Engine::GameObject& centre = _scene->CreateGameObject("TowerBaseCenter");
            // Parented first, so that the local position set next is measured from the base: with
            // an unturned base at (8, 0, 0) the marker is at (10, 0, 0).
            centre.GetTransform().SetParent(&made.GetTransform());
            centre.GetTransform().SetLocalPosition({2, 0, 0});
            publisher->towerBaseCenter = &centre.GetTransform();
        } else {
            made.AddComponent<NetworkedPlayerSpawnPublisher>();
        }
        // Injection comes after the components are added and the marker is assigned, and before
        // Bind, so the publisher has its dependencies and its centre by the time it is linked to
        // the network object.
        Container->InjectGameObject(made);
        link->Bind(object);
        Made.push_back(&made);
        return Platform::Net::NetworkObjectAcquireResult::Success;
    }
    // Leaves the game object in the scene, which lets a test still question a component through
    // Made after the despawn.
    void ReleaseInstance(Platform::Net::NetworkRunner&, Platform::Net::NetworkObject&) override {}

    std::shared_ptr<Platform::Di::Container> Container;
    Lines Events;
    std::vector<Platform::Engine::GameObject*> Made;

private:
    Platform::Engine::Scene* _scene;
    std::vector<Platform::Bus::Subscription> _subscriptions;
};

Platform::Net::NetworkObjectTypeInfo TypeOf(const char* name) {
    return {name, NetworkObjectSpawnPublisher::NetworkProperties(), {}};
}

// A dedicated server and one client on the in-process network, each with its world.
class SpawnPublisherTest : public ::testing::Test {
protected:
    SpawnPublisherTest() {
        session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &session.Engine.Get().Scenes().LoadScene("World");
        serverWorld = std::make_unique<PeerWorld>(*scene);
        clientWorld = std::make_unique<PeerWorld>(*scene);
        server = &session.StartServer(4, GameMode::Server, Setup(*serverWorld));
        client = &session.StartClient(*server, Setup(*clientWorld));
    }
    // The runners were given plain pointers to the worlds. Members are destroyed in reverse order,
    // so session would outlive both worlds; clearing the peers here makes them go first.
    ~SpawnPublisherTest() override { session.Peers.clear(); }

    // The returned function refers to the world without owning it. Server and client register the
    // same two types with the same property list, so both ends agree on what is sent.
    static std::function<void(Platform::Net::NetworkRunner&)> Setup(PeerWorld& world) {
        return [&world](Platform::Net::NetworkRunner& runner) {
            runner.RegisterObjectType(TypeOf(TowerBaseType));
            runner.RegisterObjectType(TypeOf(PlayerType));
            runner.SetObjectProvider(&world);
        };
    }

    // Spawns on the server for the client's player, placed as given, and waits until the
    // client has it too.
    Platform::Net::NetworkObject* Spawn(const char* type, Vector3 position, Vector3 rotation) {
        // Taken before the spawn starts, so the wait below notices the new object even if the
        // client already had others.
        const std::size_t clientHad = clientWorld->Made.size();
        // Only the server writes the two values; the client places its copy from what reaches it
        // over the network.
        auto spawn = server->Runner->Spawn(
            type, client->Runner->LocalPlayer(), [position, rotation](Platform::Net::NetworkObject& object) {
                Platform::Net::NetworkProperty<Vector3>(object, "SpawnPosition").Set(position);
                Platform::Net::NetworkProperty<Vector3>(object, "SpawnRotation").Set(rotation);
            });
        // EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
        // value. A failed spawn gives null, which the callers test with ASSERT_NE before going on.
        EXPECT_TRUE(session.Until([&] { return spawn.IsCompleted() && clientWorld->Made.size() > clientHad; }));
        return spawn.IsCompletedSuccessfully() ? spawn.GetResult() : nullptr;
    }

    Platform::Net::Tests::NetSession session;
    Platform::Engine::Scene* scene = nullptr;
    std::unique_ptr<PeerWorld> serverWorld;
    std::unique_ptr<PeerWorld> clientWorld;
    Platform::Net::Tests::Peer* server = nullptr;
    Platform::Net::Tests::Peer* client = nullptr;
};

float Yaw(const Platform::Engine::GameObject& object) { return object.GetTransform().GetEulerAngles().y; }

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Degrees equal up to a turn.
void ExpectYaw(float actual, float expected) {
    // 359.9995 against 0 is 359.9995 apart one way and 0.0005 the other; the shorter way counts,
    // so it passes. A NaN fails, since no comparison with it is true.
    const float difference = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(difference, 360.0f - difference), 1e-3f) << actual << " against " << expected;
}

TEST_F(SpawnPublisherTest, ABaseStandsWithItsCentreOnItsSlotOnEveryPeerAndIsAnnouncedThere) {
    // The marker is 2 along x, so the base itself is expected at 10 - 2 = 8. From the slot the
    // origin lies towards -x, yaw 270; a quarter more is 360, the same as 0, so the spawned 45
    // plays no part.
    Platform::Net::NetworkObject* base = Spawn(TowerBaseType, {10, 0, 0}, {0, 45, 0});
    ASSERT_NE(base, nullptr);
    for (PeerWorld* world : {serverWorld.get(), clientWorld.get()}) {
        ASSERT_EQ(world->Made.size(), 1u);
        ExpectNear(world->Made[0]->GetTransform().GetPosition(), {8, 0, 0});
        // Towards the origin, a quarter turn clockwise: facing +z.
        ExpectYaw(Yaw(*world->Made[0]), 0.0f);
    }
    EXPECT_EQ(serverWorld->Events, (Lines{"pre spawned base theirs", "event spawned base theirs"}));
    EXPECT_EQ(clientWorld->Events, (Lines{"pre spawned base mine", "event spawned base mine"}));
    EXPECT_TRUE(MultiplayerUtilities::IsLocalPlayer(clientWorld->Made[0]));
    EXPECT_FALSE(MultiplayerUtilities::IsLocalPlayer(serverWorld->Made[0]));
    EXPECT_TRUE(clientWorld->Made[0]->GetComponent<TowerBaseSpawnPublisher>()->IsMine());

    ASSERT_TRUE(server->Runner->Despawn(*base));
    // Two events from the spawn and two from the despawn make four.
    ASSERT_TRUE(session.Until([&] { return clientWorld->Events.size() == 4; }));
    EXPECT_EQ(serverWorld->Events, (Lines{"pre spawned base theirs", "event spawned base theirs",
                                          "pre despawned base theirs", "event despawned base theirs"}));
    EXPECT_EQ(clientWorld->Events, (Lines{"pre spawned base mine", "event spawned base mine", "pre despawned base mine",
                                          "event despawned base mine"}));
    // Its object went with the despawn: the spawn values are not read from freed memory.
    EXPECT_THROW(clientWorld->Made[0]->GetComponent<TowerBaseSpawnPublisher>()->SpawnPosition(),
                 Platform::Net::InvalidOperationException);
}

TEST_F(SpawnPublisherTest, ABaseAtTheWorldOriginKeepsTheYawItWasSpawnedWith) {
    // On the origin there is no direction to face, so the spawn yaw is kept. The position still
    // shifts by the marker's offset, 0 - 2 = -2, and that offset is not turned by the 135 degrees.
    ASSERT_NE(Spawn(TowerBaseType, {0, 0, 0}, {0, 135, 0}), nullptr);
    for (PeerWorld* world : {serverWorld.get(), clientWorld.get()}) {
        ExpectNear(world->Made[0]->GetTransform().GetPosition(), {-2, 0, 0});
        ExpectYaw(Yaw(*world->Made[0]), 135.0f);
        const Vector3 angles = world->Made[0]->GetTransform().GetEulerAngles();
        // Normalising a zero-length direction can give NaN. All three angles are looked at here,
        // as ExpectYaw covers y alone.
        EXPECT_FALSE(std::isnan(angles.x) || std::isnan(angles.y) || std::isnan(angles.z));
    }
}

TEST_F(SpawnPublisherTest, APlayerWithoutLocomotionIsPlacedByItsTransform) {
    // A player has no centre marker and is not turned towards the origin, so position and yaw are
    // expected just as spawned.
    ASSERT_NE(Spawn(PlayerType, {3, 1, 4}, {0, 30, 0}), nullptr);
    for (PeerWorld* world : {serverWorld.get(), clientWorld.get()}) {
        ExpectNear(world->Made[0]->GetTransform().GetPosition(), {3, 1, 4});
        ExpectYaw(Yaw(*world->Made[0]), 30.0f);
    }
    EXPECT_EQ(clientWorld->Events, (Lines{"pre spawned player mine", "event spawned player mine"}));
}

TEST(TowerBaseSpawnPublisherTest, ABaseFacesTheOriginTurnedAQuarterClockwise) {
    struct Case {
        Vector3 Position;
        float SpawnYaw;
        float Yaw;
    };
    // From (0, 0, 10) the origin lies towards -z, yaw 180, and a quarter more gives 270. Height
    // does not count: (10, 3, 0) gives 0 like (10, 0, 0), and (0, 7, 0) is treated as the origin.
    // There the spawn yaw is brought into one turn, -90 to 270 and 400 to 40.
    const std::vector<Case> cases = {
        {{10, 0, 0}, 0, 0},  {{-10, 0, 0}, 0, 180}, {{0, 0, 10}, 0, 270},  {{0, 0, -10}, 0, 90},
        {{10, 3, 0}, 50, 0}, {{0, 0, 0}, 135, 135}, {{0, 7, 0}, -90, 270}, {{0, 0, 0}, 400, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Position.x) + "," + std::to_string(c.Position.y) + "," +
                     std::to_string(c.Position.z));
        ExpectYaw(TowerBaseSpawnPublisher::FacingYaw(c.Position, {0, c.SpawnYaw, 0}), c.Yaw);
        const float yaw = TowerBaseSpawnPublisher::FacingYaw(c.Position, {0, c.SpawnYaw, 0});
        // ExpectYaw would take -90 for 270 or 400 for 40, so the range from 0 up to but not
        // including 360 is checked separately.
        EXPECT_GE(yaw, 0.0f);
        EXPECT_LT(yaw, 360.0f);
    }
}

}  // namespace
}  // namespace Game::Multiplayer
