/*
 * Runs a server and clients in one process and checks how player characters are filed in a grid of
 * cells, who is told that another player entered or left interest, which objects a client shows,
 * and how a player's radius is set. Each peer has a world with its own container, grid service and
 * object provider. A spawned character becomes known as the runner's player object, the server's
 * grid files it on a tick, and interest calls go to the character's owner, where a recording
 * component notes them. Tests start the server before adding clients, and use Frames when the grid
 * has to move on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Gameplay/AoIPlayer.h"
#include "game/multiplayer/Gameplay/InterestBasedActivator.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInterestActivator.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer {
namespace {

using Platform::Engine::Vector3;
using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::PlayerRef;

constexpr const char* CharacterType = "Character";
constexpr const char* EnemyType = "Enemy";

using OriginGrid = Game::World::Testing::FakeWorldGridService;

// Notes the interest calls the character's owner hears: "RPC_InterestEnter 2 3".
class RecordingCalls final : public CompositeSubscriberNetworkComponent {
public:
    // Lines in the order the calls arrived; the tests compare both their text and their number.
    std::vector<std::string> Calls;
    // Turns a received call into text. The arguments are read as a 32-bit count followed by that
    // many 32-bit player numbers, so 2, 2, 3 becomes the call's name followed by " 2 3".
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo&,
               std::span<const std::uint8_t> args) override {
        Platform::Net::ByteReader reader(args);
        std::string line = call.Name;
        const std::uint32_t count = reader.U32();
        // The radius call carries no list of players, so only its name is noted.
        if (call.Name != AoIPlayer::UpdateAoiRadiusCall) {
            // The reader's state is checked before each number, so a count larger than the
            // arguments ends the loop instead of running on.
            for (std::uint32_t i = 0; i < count && reader.Ok(); ++i) line += " " + std::to_string(reader.U32());
        }
        Calls.push_back(line);
    }

protected:
    // The recorder needs no services and no events; calls reach it through OnRpc alone.
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
};

// One peer's world: its container with the grid service, and the provider that makes each
// character as the player template does (area of interest, interest activator).
class PeerWorld final : public Platform::Net::INetworkObjectProvider {
public:
    explicit PeerWorld(Platform::Engine::Scene& scene) : _scene(&scene) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<OriginGrid>()).As<Game::World::IWorldGridService>();
        // One instance serves both registrations, so the Grid a test ticks is the same one that is
        // resolved through the interface.
        builder.Register<NetworkPlayerGridService>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<INetworkPlayerGridService>();
        Container = builder.Build();
        // Resolved here so that the service exists before Ready publishes the runner.
        Grid = Container->Resolve<NetworkPlayerGridService>();
    }
    ~PeerWorld() override { Container->Dispose(); }

    // Builds the game object for a network object on this peer. An enemy gets only the link and
    // the activator, with no injection; a character is injected before it is bound, so its
    // components have their services first.
    Platform::Net::NetworkObjectAcquireResult AcquireInstance(Platform::Net::NetworkRunner&,
                                                              NetworkObject& object) override {
        Platform::Engine::GameObject& made = _scene->CreateGameObject(object.TypeName());
        auto* link = made.AddComponent<NetworkObjectComponent>();
        if (object.TypeName() == EnemyType) {
            made.AddComponent<InterestBasedActivator>();
            link->Bind(object);
            return Platform::Net::NetworkObjectAcquireResult::Success;
        }
        made.AddComponent<AoIPlayer>();
        made.AddComponent<NetworkCharacterInterestActivator>();
        made.AddComponent<RecordingCalls>();
        Container->InjectGameObject(made);
        link->Bind(object);
        return Platform::Net::NetworkObjectAcquireResult::Success;
    }
    // An object with no bound component has no game object to destroy here, so a null result is
    // passed over.
    void ReleaseInstance(Platform::Net::NetworkRunner&, NetworkObject& object) override {
        if (NetworkObjectComponent* bound = NetworkObjectComponent::Of(object)) {
            Platform::Engine::GameObject::Destroy(bound->GetGameObject());
        }
    }
    // Publishes on this peer's own bus, so a runner reaches only the grid of its own world.
    void Ready(Platform::Net::NetworkRunner& runner) {
        Container->Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(runner));
    }

    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<NetworkPlayerGridService> Grid;

private:
    Platform::Engine::Scene* _scene;
};

// Joins the calls of both character components into one type. Each peer registers the result of
// this function, so the list and its order agree on both sides.
Platform::Net::NetworkObjectTypeInfo CharacterTypeInfo() {
    Platform::Net::NetworkObjectTypeInfo type{CharacterType, AoIPlayer::NetworkProperties(), AoIPlayer::NetworkCalls(),
                                              true};
    for (auto& call : NetworkCharacterInterestActivator::NetworkCalls()) type.Calls.push_back(call);
    return type;
}

// Pairs a world, which it owns, with a peer that the session owns. Runner and Player need Peer to
// be set, and Peer must not be used once the session's list is cleared.
struct WorldPeer {
    std::unique_ptr<PeerWorld> World;
    Platform::Net::Tests::Peer* Peer = nullptr;
    Platform::Net::NetworkRunner& Runner() const { return *Peer->Runner; }
    PlayerRef Player() const { return Peer->Runner->LocalPlayer(); }
};

// A server (dedicated or host) and clients on the in-process network, each with its world.
class PlayerGridTest : public ::testing::Test {
protected:
    // Must run before the other helpers, which need the scene and the server. The world is made
    // first because the runner is given a pointer to it; Ready comes last because it needs the
    // started runner.
    void StartServer(GameMode mode = GameMode::Server) {
        session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &session.Engine.Get().Scenes().LoadScene("World");
        server.World = std::make_unique<PeerWorld>(*scene);
        server.Peer = &session.StartServer(4, mode, Setup(*server.World));
        server.World->Ready(server.Runner());
    }
    WorldPeer& AddClient() {
        // Held by unique_ptr so the returned reference survives later growth of the vector; tests
        // keep one client while adding the next.
        auto& client = clients.emplace_back(std::make_unique<WorldPeer>());
        client->World = std::make_unique<PeerWorld>(*scene);
        client->Peer = &session.StartClient(*server.Peer, Setup(*client->World));
        EXPECT_TRUE(session.Until([&] { return server.Runner().ActivePlayers().size() >= clients.size(); }));
        client->World->Ready(client->Runner());
        return *client;
    }
    ~PlayerGridTest() override {
        // Peers go before the worlds they point to: the clients' worlds are freed by the next
        // line, and the server's with the members.
        session.Peers.clear();
        clients.clear();
    }
    static std::function<void(Platform::Net::NetworkRunner&)> Setup(PeerWorld& world) {
        return [&world](Platform::Net::NetworkRunner& runner) {
            runner.RegisterObjectType(CharacterTypeInfo());
            runner.RegisterObjectType({EnemyType, {}, {}, true});
            runner.SetObjectProvider(&world);
        };
    }

    // The player's character, spawned on the server at the position, and its player's object.
    NetworkObject* SpawnCharacter(PlayerRef player, Vector3 position) {
        // The callback places the network object as part of the spawn, so its interest need not
        // start from the origin.
        auto spawn =
            server.Runner().Spawn(CharacterType, player, [position](NetworkObject& o) { o.SetPosition(position); });
        EXPECT_TRUE(session.Until([&] { return spawn.IsCompleted(); }));
        // A spawn that failed or did not finish gives null, which the tests assert against before
        // using the character.
        NetworkObject* object = spawn.IsCompletedSuccessfully() ? spawn.GetResult() : nullptr;
        if (object == nullptr) return nullptr;
        // The callback set only the network object's position. The game object's transform needs
        // it too, before the player object makes the character known to the grid.
        Place(*object, position);
        server.Runner().SetPlayerObject(player, object);
        return object;
    }
    // Where the character stands on the server, for the grid and for the layer's interest.
    static void Place(NetworkObject& object, Vector3 position) {
        // Both positions have to change together; moving one alone would leave the grid and the
        // interest layer disagreeing. The object must already be bound to a game object.
        object.SetPosition(position);
        NetworkObjectComponent::Of(object)->GetTransform().SetPosition(position);
    }
    // Frames of the session, the server's grid ticked in each as an entry point is.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The network moves first and the grid after it, so each tick sees what that frame
            // delivered. Waiting through session.Until does not tick the grid.
            session.Frames(1);
            server.World->Grid->Tick();
        }
    }
    std::vector<std::uint32_t> Found(Vector3 at, float radius) const {
        std::vector<std::uint32_t> ids;
        for (NetworkObjectComponent* found : server.World->Grid->GetObjectsInRadius(at, radius)) {
            ids.push_back(found->Object()->Id());
        }
        return ids;
    }
    // Usable only where the runner knows the id and the object is a character: none of the lookups
    // is checked for null.
    static RecordingCalls& CallsOn(Platform::Net::NetworkRunner& runner, std::uint32_t id) {
        return *NetworkObjectComponent::Of(*runner.FindObject(id))->GetComponent<RecordingCalls>();
    }

    Platform::Net::Tests::NetSession session;
    Platform::Engine::Scene* scene = nullptr;
    WorldPeer server;
    std::vector<std::unique_ptr<WorldPeer>> clients;
};

TEST_F(PlayerGridTest, APlayerWithoutACharacterAtItsJoinIsFiledOnceTheRunnerKnowsIt) {
    StartServer();
    // Installed before the join, because the message is written while the client is being added.
    Platform::Testing::ScopedRecordingLogHandler log;
    WorldPeer& a = AddClient();
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Log, "NetworkObject not found for player " +
                                                              std::to_string(a.Player().RawEncoded) + " on join."));
    ASSERT_EQ(server.World->Grid->Players().count(a.Player()), 1u);
    // The player is entered at its join without a cell; a later tick fills it in once there is a
    // character.
    EXPECT_FALSE(server.World->Grid->Players().at(a.Player()).Cell.has_value());

    NetworkObject* character = SpawnCharacter(a.Player(), {25, 0, 37});
    ASSERT_NE(character, nullptr);
    Frames(1);
    const PlayerGridData& data = server.World->Grid->Players().at(a.Player());
    ASSERT_TRUE(data.Cell.has_value());
    // Fits cells 10 units wide, counted from the origin along x and z: 25 / 10 gives 2 and 37 / 10
    // gives 3.
    EXPECT_EQ(*data.Cell, (Game::World::GridCell{2, 3}));
    EXPECT_EQ(Found({25, 0, 37}, 1), std::vector<std::uint32_t>{character->Id()});

    // Its leave takes it off the grid.
    a.Runner().Shutdown();
    ASSERT_TRUE(session.Until([&] { return server.World->Grid->Players().empty(); }));
    // No empty cell stays behind once its only character has gone.
    EXPECT_EQ(server.World->Grid->CellCount(), 0u);
}

// Each row moves the character from (9, 0, 0), filed in cell 0, and ticks the grid once.
TEST_F(PlayerGridTest, ACharacterIsRefiledOnlyOnceItMovedFiveUnitsOnTheGround) {
    StartServer();
    WorldPeer& a = AddClient();
    NetworkObject* character = SpawnCharacter(a.Player(), {9, 0, 0});
    ASSERT_NE(character, nullptr);
    Frames(1);
    struct Row {
        const char* Name;
        Vector3 To;
        int CellX;
    };
    // The rows run in order on one character, and distance counts from where it was last filed.
    // From 9, 13.9 is 4.9 away and keeps cell 0; 14 is exactly 5 away and moves it to cell 1. From
    // 14, 9.1 is 4.9 away and stays in cell 1, although 9 was filed in cell 0. The rows that are
    // not finite keep cell 1. Last, -1 is 15 away and goes to cell -1, so cells round down and not
    // toward zero.
    const std::vector<Row> rows = {
        {"4.9 units across the border keep the old cell", {13.9f, 0, 0}, 0},
        {"height does not count", {13.9f, 80, 0}, 0},
        {"5 units from the last update refile it", {14, 0, 0}, 1},
        {"back 4.9 units across the border keep the new cell", {9.1f, 0, 0}, 1},
        {"a position that is not finite is skipped", {std::numeric_limits<float>::quiet_NaN(), 0, 0}, 1},
        {"an infinite one likewise", {std::numeric_limits<float>::infinity(), 0, 0}, 1},
        {"a finite one is filed again", {-1, 0, 0}, -1},
    };
    Platform::Testing::ScopedRecordingLogHandler log;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Place(*character, row.To);
        Frames(1);
        // The cell is read without a check, so it must keep its value through the rows that are
        // not finite as well.
        EXPECT_EQ(server.World->Grid->Players().at(a.Player()).Cell->x, row.CellX);
    }
    // One warning for the run of positions outside the grid.
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning,
                        "NetworkPlayerGridService: the character of player " + std::to_string(a.Player().RawEncoded) +
                            " stands at a position outside the grid; it is not filed."),
              1u);
    // Cells 0 and 1 were dropped when the character left them; only the one that holds it remains.
    EXPECT_EQ(server.World->Grid->CellCount(), 1u);
}

TEST_F(PlayerGridTest, QueriesFindCharactersWithinTheGroundRadiusAndDropTheDestroyedOnes) {
    StartServer();
    WorldPeer& a = AddClient();
    WorldPeer& b = AddClient();
    NetworkObject* first = SpawnCharacter(a.Player(), {50, 0, 50});
    NetworkObject* second = SpawnCharacter(b.Player(), {80, 3, 90});
    ASSERT_TRUE(first && second);
    Frames(1);
    struct Row {
        const char* Name;
        Vector3 At;
        float Radius;
        std::vector<std::uint32_t> Expected;
    };
    // Distance is taken on x and z only. From (80, 0, 40) the second character at (80, 3, 90) is
    // exactly 50 away; counting its height of 3 would give about 50.09 and lose it. The first is
    // about 31.6 away, inside both radii.
    const std::vector<Row> rows = {
        {"a radius of 0 finds a character standing on the point", {50, 9, 50}, 0, {first->Id()}},
        {"the second 50 units away on the ground, at 50", {80, 0, 40}, 50, {first->Id(), second->Id()}},
        {"49.9 does not reach it", {80, 0, 40}, 49.9f, {first->Id()}},
        {"a radius that is not finite finds nothing", {50, 0, 50}, std::numeric_limits<float>::quiet_NaN(), {}},
        {"nor does a negative one", {50, 0, 50}, -1, {}},
        {"a huge one visits only the cells held", {0, 0, 0}, 1.0e6f, {first->Id(), second->Id()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        std::vector<std::uint32_t> found = Found(row.At, row.Radius);
        // The grid promises no order here, so the ids are sorted. Expected lists first before
        // second, which matches as long as ids grow in spawn order.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, row.Expected);
    }

    // A character destroyed in its cell leaves the grid at the next query visiting it.
    Platform::Engine::GameObject::DestroyImmediate(NetworkObjectComponent::Of(*second)->GetGameObject());
    // Destroying the object does not touch the grid: its cell is still counted until the query
    // below visits it and drops both.
    EXPECT_EQ(server.World->Grid->CellCount(), 2u);
    EXPECT_EQ(Found({80, 0, 90}, 1), std::vector<std::uint32_t>{});
    EXPECT_EQ(server.World->Grid->CellCount(), 1u);
}

TEST_F(PlayerGridTest, CharactersFortyUnitsApartSeeEachOtherAndLeaveEachOthersInterestAt49) {
    StartServer();
    WorldPeer& a = AddClient();
    WorldPeer& b = AddClient();
    // The default radius is 48, so a gap of 40 is inside it and the later 49 just outside.
    NetworkObject* first = SpawnCharacter(a.Player(), {0, 0, 0});
    NetworkObject* second = SpawnCharacter(b.Player(), {40, 0, 0});
    ASSERT_TRUE(first && second);
    const std::string aText = std::to_string(a.Player().RawEncoded);
    const std::string bText = std::to_string(b.Player().RawEncoded);
    Frames(5);
    // The lookups come before CallsOn in the condition, since it dereferences the object it finds.
    ASSERT_TRUE(session.Until([&] {
        return a.Runner().FindObject(first->Id()) && b.Runner().FindObject(second->Id()) &&
               !CallsOn(a.Runner(), first->Id()).Calls.empty() && !CallsOn(b.Runner(), second->Id()).Calls.empty();
    }));
    // Comparing the whole list also shows that the enter is sent once and not repeated on later
    // ticks.
    EXPECT_EQ(CallsOn(a.Runner(), first->Id()).Calls, std::vector<std::string>{"RPC_InterestEnter " + bText});
    EXPECT_EQ(CallsOn(b.Runner(), second->Id()).Calls, std::vector<std::string>{"RPC_InterestEnter " + aText});
    EXPECT_TRUE(server.Runner().IsPlayerInterested(a.Player(), *second));

    // 49 units apart: both owners hear the exit, and each hides the other's character.
    Place(*second, {49, 0, 0});
    Frames(5);
    ASSERT_TRUE(session.Until([&] {
        return CallsOn(a.Runner(), first->Id()).Calls.size() == 2 &&
               CallsOn(b.Runner(), second->Id()).Calls.size() == 2;
    }));
    // More frames pass before the active state is read, as hiding may come later than the call.
    Frames(5);
    EXPECT_EQ(CallsOn(a.Runner(), first->Id()).Calls.back(), "RPC_InterestExit " + bText);
    EXPECT_EQ(CallsOn(b.Runner(), second->Id()).Calls.back(), "RPC_InterestExit " + aText);
    // Leaving interest hides the character but keeps it: the client still finds its object by id.
    EXPECT_FALSE(NetworkObjectComponent::Of(*a.Runner().FindObject(second->Id()))->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(server.Runner().IsPlayerInterested(a.Player(), *second));

    // Back within reach, each shows the other's character again.
    Place(*second, {30, 0, 0});
    Frames(5);
    // The third call answers the move back to a gap of 30.
    ASSERT_TRUE(session.Until([&] { return CallsOn(a.Runner(), first->Id()).Calls.size() == 3; }));
    EXPECT_TRUE(NetworkObjectComponent::Of(*a.Runner().FindObject(second->Id()))->GetGameObject().IsActiveSelf());
}

TEST_F(PlayerGridTest, OnAHostTheCallsToItsOwnPlayerAreDroppedWhileItsMarksChange) {
    StartServer(GameMode::Host);
    WorldPeer& b = AddClient();
    // The host is server and player at once, so this character's owner is the server's own runner.
    NetworkObject* own = SpawnCharacter(server.Player(), {0, 0, 0});
    NetworkObject* theirs = SpawnCharacter(b.Player(), {40, 0, 0});
    ASSERT_TRUE(own && theirs);
    Platform::Testing::ScopedRecordingLogHandler log;
    Frames(5);
    ASSERT_TRUE(session.Until(
        [&] { return b.Runner().FindObject(theirs->Id()) && !CallsOn(b.Runner(), theirs->Id()).Calls.empty(); }));
    EXPECT_TRUE(CallsOn(server.Runner(), own->Id()).Calls.empty());
    // Calls to the host's own player must be left out quietly, without the warning about such an
    // address.
    EXPECT_FALSE(log.Contains(Platform::Log::LogType::Warning, "addressed to its sender's own player"));
    // The host's own sphere is cleared, so only the mark holds the other character.
    server.Runner().ClearPlayerAreaOfInterest(server.Player());
    // The two counted are the host's own character and the marked one.
    EXPECT_EQ(server.Runner().AreaOfInterestObjectCount(server.Player()), 2);
}

TEST_F(PlayerGridTest, AnObjectShowsOnAClientOnlyWhileItsPlayerIsInterestedInIt) {
    StartServer();
    WorldPeer& a = AddClient();
    NetworkObject* character = SpawnCharacter(a.Player(), {0, 0, 0});
    // Spawned for no player and placed 30 units from the character, inside its radius of 48.
    auto spawn = server.Runner().Spawn(EnemyType, {}, [](NetworkObject& o) { o.SetPosition({30, 0, 0}); });
    ASSERT_TRUE(session.Until([&] { return spawn.IsCompleted(); }));
    ASSERT_TRUE(character && spawn.IsCompletedSuccessfully());
    const std::uint32_t enemy = spawn.GetResult()->Id();
    // Reads the active flag on the given peer. The object has to be known there, and it stays
    // known while hidden.
    const auto shown = [&](Platform::Net::NetworkRunner& runner) {
        return NetworkObjectComponent::Of(*runner.FindObject(enemy))->GetGameObject().IsActiveSelf();
    };
    Frames(5);
    ASSERT_TRUE(
        session.Until([&] { return a.Runner().FindObject(enemy) && a.Runner().FindObject(enemy)->IsInInterest(); }));
    EXPECT_TRUE(shown(a.Runner()));

    // The player moves and the enemy stays, so the gap grows from 30 to 170. This wait runs
    // without grid ticks: showing the enemy follows the runner's interest, not the grid.
    Place(*character, {200, 0, 0});
    ASSERT_TRUE(session.Until([&] { return !a.Runner().FindObject(enemy)->IsInInterest(); }));
    EXPECT_FALSE(shown(a.Runner()));
    // A dedicated server has no player of its own: it shows everything.
    EXPECT_TRUE(shown(server.Runner()));

    Place(*character, {10, 0, 0});
    ASSERT_TRUE(session.Until([&] { return a.Runner().FindObject(enemy)->IsInInterest(); }));
    EXPECT_TRUE(shown(a.Runner()));
}

// radius asked for, radius in use after it.
TEST_F(PlayerGridTest, TheServerTakesOnlyAFiniteNonNegativeRadiusCutToItsMaximum) {
    StartServer();
    WorldPeer& a = AddClient();
    NetworkObject* character = SpawnCharacter(a.Player(), {0, 0, 0});
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(session.Until([&] { return a.Runner().FindObject(character->Id()) != nullptr; }));
    // Two copies of one component: the server's, which decides and holds the radius in use, and
    // the owner's, where a radius is asked for.
    AoIPlayer& onServer = *NetworkObjectComponent::Of(*character)->GetComponent<AoIPlayer>();
    AoIPlayer& onOwner =
        *NetworkObjectComponent::Of(*a.Runner().FindObject(character->Id()))->GetComponent<AoIPlayer>();
    EXPECT_EQ(onServer.GetAoiRadius(), 48.0f);
    struct Row {
        const char* Name;
        float Asked;
        float InUse;
    };
    // The rows carry over: the second leaves the maximum in use, so a refusal shows as that
    // maximum unchanged. The last shows that 0 belongs to the allowed range.
    const std::vector<Row> rows = {
        {"a radius within bounds", 30, 30},
        {"10^6 is cut to the maximum", 1.0e6f, onServer.MaxAoiRadius},
        {"NaN is refused", std::numeric_limits<float>::quiet_NaN(), onServer.MaxAoiRadius},
        {"-1 is refused", -1, onServer.MaxAoiRadius},
        {"infinity is refused", std::numeric_limits<float>::infinity(), onServer.MaxAoiRadius},
        {"0 is taken", 0, 0},
    };
    Platform::Testing::ScopedRecordingLogHandler log;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        onOwner.SetAoiRadius(row.Asked);
        // Gives the request time to travel from the owner to the server.
        Frames(6);
        EXPECT_EQ(onServer.GetAoiRadius(), row.InUse);
        EXPECT_EQ(onServer.Extents, row.InUse);
    }
    // One for each refused value, NaN, -1 and infinity; cutting a large radius to the maximum
    // gives no warning.
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning), 3u);
    // The server's own copy asks nothing: it has no input authority.
    onServer.SetAoiRadius(20);
    Frames(6);
    // Still the 0 of the last row, not 20.
    EXPECT_EQ(onServer.GetAoiRadius(), 0.0f);
}

TEST_F(PlayerGridTest, AListOfMorePlayersThanOneCallHoldsGoesInSeveralCalls) {
    // A call holds a 4-byte count and 4 bytes for each player, so 125 players take 504 bytes. With
    // 126 the arguments would take 508, which is already too many for a bound of 512, so room is
    // kept for more than the arguments.
    EXPECT_EQ(NetworkCharacterInterestActivator::MaxPlayersPerCall(512), 125u);
    StartServer();
    WorldPeer& a = AddClient();
    NetworkObject* character = SpawnCharacter(a.Player(), {0, 0, 0});
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(session.Until([&] { return a.Runner().FindObject(character->Id()) != nullptr; }));
    std::set<PlayerRef> players;
    // Numbers 1000 to 1129. These players need not be in the session, as the call only carries
    // their numbers.
    for (std::uint32_t i = 0; i < 130; ++i) players.insert(PlayerRef::FromEncoded(1000 + i));
    // The 130 players split into a full call of 125 and a second one of 5.
    const auto calls = NetworkCharacterInterestActivator::EncodeCalls(players, 512);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& args : calls) {
        EXPECT_EQ(
            server.Runner().Rpc(*character, NetworkCharacterInterestActivator::InterestEnterCall, args, a.Player()),
            Platform::Net::SendResult::Sent);
    }
    ASSERT_TRUE(session.Until([&] { return CallsOn(a.Runner(), character->Id()).Calls.size() == 2; }));
    const auto& heard = CallsOn(a.Runner(), character->Id()).Calls;
    // A noted line has one space before each player's number and none in the call's name, so
    // counting spaces counts players.
    const auto count = [](const std::string& line) { return std::count(line.begin(), line.end(), ' '); };
    EXPECT_EQ(count(heard[0]), 125);
    EXPECT_EQ(count(heard[1]), 5);
    // The last number is 1000 + 129, so the split lost nothing at the end.
    EXPECT_EQ(heard[1].substr(heard[1].size() - 4), "1129");
    // One more player would pass the call's bound.
    std::set<PlayerRef> tooMany(players.begin(), std::next(players.begin(), 126));
    // Written by hand in the layout of the other calls, count first, because EncodeCalls would
    // split a list this long.
    Platform::Net::ByteWriter writer;
    writer.U32(126);
    for (PlayerRef player : tooMany) writer.U32(player.RawEncoded);
    // The runner itself refuses the 508 bytes, so its bound agrees with MaxPlayersPerCall: 125
    // players go, 126 do not.
    EXPECT_EQ(server.Runner().Rpc(*character, NetworkCharacterInterestActivator::InterestEnterCall, writer.Data(),
                                  a.Player()),
              Platform::Net::SendResult::TooLarge);
}

}  // namespace
}  // namespace Game::Multiplayer
