/*
 * Runs a whole multiplayer session inside one process: a server peer with the player spawner, and
 * a client peer for each student who joins. Each peer has its own container, message bus and
 * instance provider, but they share one scene and one stepped engine. The constructor starts the
 * server and hands its runner to the spawner; Join then issues a ticket, builds a client and
 * starts it with that ticket as its connection token. A peer's Build has to come before its runner
 * is set up, because the setup hands over the provider that Build creates. What a peer heard about
 * ready bases can be read from its own list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "base/math/Random.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/CharacterReferences.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Gameplay/NetworkedPlayerSpawnPublisher.h"
#include "game/multiplayer/Gameplay/TowerBaseController.h"
#include "game/multiplayer/Gameplay/TowerBaseSpawnPublisher.h"
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/Spawning/NetworkInstances.h"
#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"
#include "game/multiplayer/Spawning/TowerSpawnPositionManager.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakePlayerTowerBase.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

// These names tie an object type to its template: Build registers the template and Setup the type
// under the same name, and the spawner is given the player and base names too. A type registered
// under another name would not find its template.
constexpr const char* TowerBaseType = "TowerBase";
constexpr const char* PlayerType = "Player";
constexpr const char* PropType = "Prop";

// The fake base's poses on the base's object, where the spawner looks for them.
class TowerBaseOnObject final : public Platform::Engine::Component, public Game::Tower::IPlayerTowerBase {
public:
    // Public so that the template can set the poses after adding the component. The overrides
    // forward at the time of the call, so a pose changed later shows in the next answer.
    Game::Tower::Testing::FakePlayerTowerBase fake;
    Game::Tower::TowerBasePose GetOutsideTowerNPCPose() const override { return fake.GetOutsideTowerNPCPose(); }
    Game::Tower::TowerBasePose GetOutsideTowerPose() const override { return fake.GetOutsideTowerPose(); }
    Game::Tower::TowerBasePose GetInTowerDefaultPose() const override { return fake.GetInTowerDefaultPose(); }
    bool IsInInteriorSensor() const override { return fake.IsInInteriorSensor(); }
    bool IsInExteriorSensor() const override { return fake.IsInExteriorSensor(); }
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override { return fake.GetTowerLookAtRotation(); }
};

// Keeps the order of the positions and gives each point ten times its index as second value: three
// positions get 0, 10 and 20, so that value alone tells which slot was used. An empty list gives
// an asset without spawn points.
inline TowerSpawnPositions Slots(std::vector<Platform::Engine::Vector3> positions) {
    TowerSpawnPositions asset;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        asset.SpawnPoints.push_back({positions[i], static_cast<float>(10 * i)});
    }
    return asset;
}

// One peer's world: its container with the brokers the spawn code uses, its game state,
// and its instance provider with the character, tower base and prop templates (a base's
// outside pose 8 units in front of it along z).
struct SpawnPeer {
    // Null until Build has run.
    std::shared_ptr<Platform::Di::Container> Container;
    // Exists before Build, which registers this same object, so a test can change the peer's game
    // state directly without resolving anything.
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    // Owned by its object in the scene, not by the peer.
    NetworkInstanceProvider* Provider = nullptr;
    // Points into the session's peers. It is set once AddPeer has returned, so it is still null
    // while Build runs, and it no longer holds after the session's peers are cleared.
    Platform::Net::Tests::Peer* Peer = nullptr;
    std::vector<std::string> Ready;  // "<student> mine|theirs"
    // The handler behind these captures the peer's address, so a peer must not be moved or copied
    // once it is built.
    std::vector<Platform::Bus::Subscription> Subscriptions;
    // The player type and template the game ships instead of the plain character, with
    // what its components resolve.
    bool ShippedPlayer = false;
    // Registered only for the shipped player; the plain character's container has no
    // authentication services.
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();

    // Registers everything first, builds the container, and only then creates the provider, which
    // is constructed from it. With null slots no spawn position manager is registered; clients are
    // built that way, the server with one.
    void Build(Platform::Engine::Scene& scene, const std::shared_ptr<ITowerSpawnPositionManager>& slots) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerLeavingBaseEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        // Made by a factory because its constructor takes a subscriber that can be resolved only
        // from the finished container. As a singleton, one registry serves the whole peer.
        builder
            .RegisterFactory<SceneNetworkObjectRegistry>(
                [](Platform::Di::IObjectResolver& resolver) {
                    return std::make_shared<SceneNetworkObjectRegistry>(
                        resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>());
                },
                Platform::Di::Lifetime::Singleton)
            .As<ISceneNetworkObjectRegistry>();
        builder.RegisterInstance(State).As<Game::Startup::IStateContainer>();
        if (slots) builder.RegisterInstance(slots).As<ITowerSpawnPositionManager>();
        if (ShippedPlayer) {
            Platform::Bus::RegisterMessageBroker<NetworkPlayerDataSentEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Character::AbilityUsedEventArgs>(builder, bus);
            builder.RegisterInstance(std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Auth))
                .As<Game::Auth::IAuthenticationServiceCollection>();
            builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
                .As<Game::World::IWorldGridService>();
            builder
                .RegisterFactory<NetworkPlayerGridService>(
                    [](Platform::Di::IObjectResolver& resolver) {
                        return std::make_shared<NetworkPlayerGridService>(resolver);
                    },
                    Platform::Di::Lifetime::Singleton)
                .As<INetworkPlayerGridService>();
        }
        // Registrations end here: the subscription and the provider below both need the built
        // container.
        Container = builder.Build();
        // An event for student-1 is kept as "student-1 mine" if it is flagged as local and as
        // "student-1 theirs" if not. Entries stay in order of arrival and repeats are kept, so a
        // base announced twice shows as two entries.
        Subscriptions.push_back(
            Container->Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>()->Subscribe(
                [this](const Game::Tower::TowerBaseReadyEventArgs& args) {
                    Ready.push_back(args.StudentId() + (args.IsLocalPlayer() ? " mine" : " theirs"));
                }));
        // The peers share the scene, so it holds one object of this name per peer; reach a peer's
        // provider through its pointer, not by name.
        Platform::Engine::GameObject& holder = scene.CreateGameObject("NetworkInstanceProvider");
        Provider = holder.AddComponent<NetworkInstanceProvider>();
        Provider->Construct(*Container);
        // Each call makes a new base under the given parent and in that parent's scene, so the
        // templates need no scene of their own to capture.
        Provider->RegisterTemplate(
            TowerBaseType, [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                Platform::Engine::GameObject& base =
                    parent.GetGameObject().GetScene()->CreateGameObject("TowerBase", &parent);
                base.AddComponent<NetworkObjectComponent>();
                base.AddComponent<TowerBaseSpawnPublisher>();
                base.AddComponent<TowerBaseController>();
                auto* poses = base.AddComponent<TowerBaseOnObject>();
                poses->fake.outsidePose = {{0, 0, 8}, Platform::Engine::Quaternion::Identity()};
                // Differs from the outside pose in both position and rotation, so a character
                // placed at the wrong one of the two can be told apart.
                poses->fake.inTowerDefaultPose = {{1, 0, 1}, Platform::Engine::Quaternion::Euler(0, 90, 0)};
                return base;
            });
        // Setup makes the same choice from the same flag. The flag has to be set before Build and
        // left alone, or the player's template and its registered type would no longer belong
        // together.
        if (ShippedPlayer) {
            Provider->RegisterTemplate(PlayerType,
                                       [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                                           return MultiplayerSpawnContent::CreatePlayer(parent);
                                       });
        } else {
            Provider->RegisterTemplate(PlayerType,
                                       [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                                           Platform::Engine::GameObject& player =
                                               parent.GetGameObject().GetScene()->CreateGameObject("Player", &parent);
                                           player.AddComponent<NetworkObjectComponent>();
                                           player.AddComponent<NetworkedPlayerSpawnPublisher>();
                                           player.AddComponent<Game::Character::CharacterReferences>();
                                           player.AddComponent<Platform::Character::CharacterLocomotion>();
                                           return player;
                                       });
        }
        Provider->RegisterTemplate(PropType, [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
            Platform::Engine::GameObject& prop = parent.GetGameObject().GetScene()->CreateGameObject("Prop", &parent);
            prop.AddComponent<NetworkObjectComponent>();
            return prop;
        });
    }
    // The handler writes to the ready list, so it is unsubscribed before the container and the
    // members go. The container is null if Build was not called.
    ~SpawnPeer() {
        Subscriptions.clear();
        if (Container) Container->Dispose();
    }

    // The callback captures the peer and reads its provider and flag only when it runs, so by then
    // the peer must be built and still at the same address.
    std::function<void(Platform::Net::NetworkRunner&)> Setup() {
        return [this](Platform::Net::NetworkRunner& runner) {
            runner.RegisterObjectType(TowerBaseController::TypeInfo(TowerBaseType));
            if (ShippedPlayer) {
                auto shipped = MultiplayerSpawnContent::PlayerTypeInfo();
                // The shipped description brings a name of its own; this one replaces it so that
                // the type matches the template and the spawner's setting.
                shipped.Name = PlayerType;
                runner.RegisterObjectType(shipped);
            } else {
                runner.RegisterObjectType({PlayerType, NetworkObjectSpawnPublisher::NetworkProperties(), {}, true});
            }
            runner.RegisterObjectType({PropType, {}, {}});
            runner.SetObjectProvider(Provider);
        };
    }
};

// A dedicated server admitting by join tickets, with the spawner and the slots, and its
// clients, on the in-process network of one stepped engine.
class SpawningWorld {
public:
    // The order carries dependencies: the slot manager goes into the server's container, the
    // spawner is constructed from that container, the peer's setup needs the server's provider,
    // and the spawner gets the runner only after the session was started.
    explicit SpawningWorld(TowerSpawnPositions slots, int maxPlayers = 4, bool shippedPlayer = false)
        : _shippedPlayer(shippedPlayer) {
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        Scene = &Session.Engine.Get().Scenes().LoadScene("World");
        // The fixed seed makes whatever the manager draws at random repeat from run to run.
        Positions = std::make_shared<TowerSpawnPositionManager>(
            std::make_shared<const TowerSpawnPositions>(std::move(slots)), std::make_shared<Base::Math::Random>(7u));
        Server.ShippedPlayer = shippedPlayer;
        Server.Build(*Scene, Positions);
        Platform::Engine::GameObject& spawnerObject = Scene->CreateGameObject("MultiplayerPlayerSpawner");
        Spawner = spawnerObject.AddComponent<MultiplayerPlayerSpawner>();
        Spawner->playerTemplate = PlayerType;
        Spawner->towerBaseTemplate = TowerBaseType;
        Spawner->Construct(*Server.Container);
        // Only the server's runner gets the admission; clients use the plain setup and just bring
        // a ticket.
        Server.Peer = &Session.AddPeer([this](Platform::Net::NetworkRunner& runner) {
            Server.Setup()(runner);
            runner.SetPlayerAdmission(&Admission);
        });
        // The server is started with port 0, and Join asks the running server for its port, so no
        // fixed number is assumed.
        auto args = Session.Args(*Server.Peer, Platform::Net::GameMode::Server, 0, maxPlayers);
        // Join issues its tickets for this same name, so the two have to change together.
        args.SessionName = "World";
        // EXPECT and not ASSERT, because a failed ASSERT returns from the function, which a
        // constructor does not allow; Join cannot use it either, as it returns a reference.
        EXPECT_TRUE(Session.Start(*Server.Peer, std::move(args)).Ok);
        Spawner->SetRunner(ServerRunner());
    }
    // Drops the network peers and runs one more frame while the scene, the containers and the
    // admission still exist. After that the members go in reverse order: clients, server, and the
    // session with its engine last.
    ~SpawningWorld() {
        Session.Peers.clear();
        Session.Engine.Step();
    }

    Platform::Net::NetworkRunner& ServerRunner() { return *Server.Peer->Runner; }

    // A client signed in as the student, with its ticket.
    SpawnPeer& Join(const std::string& studentId) {
        // Held by pointer because handlers and callbacks keep the peer's address. Growth of the
        // list moves only the pointers, so references returned by earlier joins stay valid.
        auto& peer = *Clients.emplace_back(std::make_unique<SpawnPeer>());
        peer.ShippedPlayer = _shippedPlayer;
        peer.Build(*Scene, nullptr);
        const std::string ticket = "ticket-" + studentId;
        Admission.Issue(ticket, "World", {"subject-" + studentId, studentId, "user-" + studentId, "gs-" + studentId});
        peer.Peer = &Session.AddPeer(peer.Setup());
        auto args = Session.Args(*peer.Peer, Platform::Net::GameMode::Client, ServerRunner().Port());
        // The token is the ticket's characters alone, without a terminating zero.
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        EXPECT_TRUE(Session.Start(*peer.Peer, std::move(args)).Ok);
        return peer;
    }
    Platform::Net::PlayerRef PlayerOf(SpawnPeer& peer) const { return peer.Peer->Runner->LocalPlayer(); }

    // Declared before the peers and so destroyed after them: its engine holds the scene with their
    // providers and the spawner.
    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* Scene = nullptr;
    Platform::Net::Testing::FakePlayerAdmission Admission;
    std::shared_ptr<TowerSpawnPositionManager> Positions;
    SpawnPeer Server;
    MultiplayerPlayerSpawner* Spawner = nullptr;
    std::vector<std::unique_ptr<SpawnPeer>> Clients;

private:
    bool _shippedPlayer;
};

}  // namespace Game::Multiplayer::Tests
