/*
 * Runs a small multiplayer session inside one process for tests: a server peer and its clients,
 * each with its own container, bus and fakes, all stepped by one engine. A test sets ServerConfig
 * if it needs other limits, calls Start, and then spawns characters or the world services object.
 * When a runner acquires a network object, its provider callback builds the matching game object
 * and constructs its components from that peer's container. What each peer hears on its bus
 * collects in its HeardEvents, so a test can compare the server's view with each client's.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "Platform/Ui/Label.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/multiplayer/Gameplay/NetworkPlayerDataSender.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Gameplay/PlayerNameUI.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/ServerInfoSyncer.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/api/BooleanChangeEventArgs.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/platformdata/api/testing/FakeStoreDatabase.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

// These names tie three steps together: RegisterTypes declares them, the spawn methods ask for
// them, and MakeInstance picks the components by them.
inline const char* const CharacterType = "TestCharacter";
inline const char* const WorldServicesType = "TestWorldServices";

// What one peer of the session hears on its bus.
struct HeardEvents {
    std::vector<NetworkPlayerDataSentEventArgs> DataSent;
    std::vector<std::string> InfoUpdates;  // "player username"
    int MetadataListUpdates = 0;
    std::vector<GameServerInfo> ServerInfos;
    std::vector<BooleanChangeEventArgs> BooleanChanges;
};

// One peer: its runner, its own container (bus, fakes) and the game objects its provider
// made for the session's objects.
struct WorldPeer {
    // Null until AddPeer has made the network peer, so Runner() may be called only after that.
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    std::shared_ptr<Platform::Di::Container> Services;
    Platform::Net::Tests::TestProvider Provider;
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    // Built from Auth, which must therefore stay declared above it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> AuthCollection =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Auth);
    std::shared_ptr<Game::PlatformData::Testing::FakeStoreDatabase> Database =
        std::make_shared<Game::PlatformData::Testing::FakeStoreDatabase>();
    std::shared_ptr<Testing::FakeMultiplayerPlayerSpawner> Spawner =
        std::make_shared<Testing::FakeMultiplayerPlayerSpawner>();
    // The container gets this same pointer, so writing through it after the container is built
    // still reaches the services that hold it.
    std::shared_ptr<WorldServicesConfig> Config = std::make_shared<WorldServicesConfig>();
    // Keyed by network object id. The id is the same on every peer while the game object is not,
    // so one id finds each peer's own copy.
    std::map<std::uint32_t, Platform::Engine::GameObject*> Objects;
    HeardEvents Heard;
    // The subscribed callbacks write into Heard by reference, so they must be disposed before the
    // peer goes.
    Platform::Bus::SubscriptionBag Subscriptions;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    template <typename T>
    std::shared_ptr<Platform::Bus::IPublisher<T>> Publisher() const {
        return Services->Resolve<Platform::Bus::IPublisher<T>>();
    }
    // Gives this peer's own copy of a component, or null when the peer has made no instance for
    // that id.
    template <typename T>
    T* Find(std::uint32_t objectId) const {
        auto found = Objects.find(objectId);
        return found == Objects.end() ? nullptr : found->second->GetComponent<T>();
    }
    // Publishes on this peer's bus alone; the other peers hear nothing of it, which is why Start
    // calls it for each one.
    void Ready() { Publisher<NetworkRunnerReadyEventArgs>()->Publish(NetworkRunnerReadyEventArgs(Runner())); }
};

// A dedicated server (or a host) and two clients, Ada and Ben, on the in-process loopback
// network and the engine's stepped clock. The server admits by join tickets, so each
// connection carries its checked identity.
class WorldServicesSession {
public:
    // The constructor issues this same identity for "ticket-ada", so a test can compare what the
    // server wrote on a character with this value.
    static Platform::Net::PlayerIdentity Ada() { return {"sub-ada", "student-ada", "user-ada", "player-ada"}; }
    static Platform::Net::PlayerIdentity Ben() { return {"sub-ben", "student-ben", "user-ben", "player-ben"}; }

    // The capacity is passed to the metadata provider's declaration on every runner, so a test can
    // choose a small one to reach the limit with few players.
    explicit WorldServicesSession(int metadataCapacity = 64) : _metadataCapacity(metadataCapacity) {
        // One scene holds the instances of all peers, so a search through the scene would mix them
        // up; use the peer's Find instead.
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &Session.Engine.Get().Scenes().LoadScene("World");
        // Tickets are issued for the session name that Start gives the server. The two strings
        // have to match for the clients to be admitted.
        Admission.Issue("ticket-ada", "OpenWorld", Ada());
        Admission.Issue("ticket-ben", "OpenWorld", Ben());
    }
    // The order matters. Subscriptions go first so that nothing is recorded during the teardown,
    // then the network peers, and the containers last, because the components were constructed
    // from them.
    ~WorldServicesSession() {
        for (auto& peer : Peers) peer->Subscriptions.Dispose();
        Session.Peers.clear();
        for (auto& peer : Peers) peer->Services->Dispose();
    }

    // Starts the server and the clients that have tickets, each announcing its runner.
    void Start(Platform::Net::GameMode serverMode = Platform::Net::GameMode::Server,
               std::vector<std::string> tickets = {"ticket-ada", "ticket-ben"}) {
        // The server must be the first peer added, because Server() and Client() find peers by
        // position. Only its runner gets the admission check.
        WorldPeer& server = AddPeer([this](Platform::Net::NetworkRunner& r) { r.SetPlayerAdmission(&Admission); });
        *server.Config = ServerConfig;
        // The server passes 0 as its port; the clients below read the port to join from its runner
        // once it has started.
        auto args = Session.Args(*server.LayerPeer, serverMode, 0, 4);
        args.SessionName = "OpenWorld";
        auto started = Session.Start(*server.LayerPeer, std::move(args));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        for (const std::string& ticket : tickets) {
            WorldPeer& client = AddPeer();
            auto clientArgs = Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client, server.Runner().Port());
            // The ticket travels as the raw bytes of the connection token, which the server's
            // admission then looks up.
            clientArgs.ConnectionToken.assign(ticket.begin(), ticket.end());
            auto joined = Session.Start(*client.LayerPeer, std::move(clientArgs));
            ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
        }
        // With a dedicated server and both tickets there are three peers, so this waits until the
        // server counts two active players.
        ASSERT_TRUE(Session.Until([this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - 1; }));
        // Announced only after everyone has joined, so that listeners to the ready event start
        // with the full session.
        for (auto& peer : Peers) peer->Ready();
    }

    WorldPeer& Server() { return *Peers[0]; }
    // Skips the server at position 0. With the default tickets Client(0) is Ada and Client(1) is
    // Ben.
    WorldPeer& Client(std::size_t index) { return *Peers[index + 1]; }

    // The server spawns a character for the player with its connection's identity written
    // before the first tick, and waits until every peer has it.
    Platform::Net::NetworkObject& SpawnCharacter(Platform::Net::PlayerRef owner) {
        // The identity is written in the spawn callback and not after the spawn, so no peer gets
        // to see the character without it.
        auto spawning = Server().Runner().Spawn(CharacterType, owner, [](Platform::Net::NetworkObject& object) {
            NetworkPlayerInfo::WriteConnectionIdentity(object);
        });
        // EXPECT is used here because ASSERT cannot be used in a method that returns a value.
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        // Links the character to its player, so that the runner can find it from the player
        // reference alone.
        Server().Runner().SetPlayerObject(owner, object);
        const std::uint32_t id = object->Id();
        EXPECT_TRUE(Session.Until([&] { return Everywhere(id); }));
        // Having the object everywhere is not the end of the work: a few more frames let the peers
        // handle what the spawn set off.
        Session.Frames(3);
        return *object;
    }
    // Spawned without an owning player, unlike a character, since it belongs to the session as a
    // whole. The reference returned is the server's copy.
    Platform::Net::NetworkObject& SpawnWorldServices() {
        auto spawning = Server().Runner().Spawn(WorldServicesType);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        const std::uint32_t id = object->Id();
        EXPECT_TRUE(Session.Until([&] { return Everywhere(id); }));
        Session.Frames(3);
        return *object;
    }
    // Tells every peer's bus that the character goes, as the spawn publisher does, then
    // despawns it.
    void DespawnCharacter(Platform::Net::NetworkObject& object) {
        // Read up front, as the id is the key to every peer's own copy of the character.
        const std::uint32_t id = object.Id();
        // The event goes out on every bus before the despawn, while listeners can still use the
        // game object it names.
        for (auto& peer : Peers) {
            auto found = peer->Objects.find(id);
            // A peer that never made an instance has nothing to announce.
            if (found == peer->Objects.end()) continue;
            peer->Publisher<Game::World::EntitySpawnEventArgs>()->Publish(
                Game::World::PlayerSpawnEventArgs(found->second, false, Game::World::EntitySpawnEventType::DeSpawned));
        }
        Server().Runner().Despawn(object);
        Session.Frames(5);
    }
    // True only when every peer both knows the object and has it spawned; a copy that is known but
    // not yet spawned still counts as missing.
    bool Everywhere(std::uint32_t id) const {
        for (const auto& peer : Peers) {
            const Platform::Net::NetworkObject* object = peer->Runner().FindObject(id);
            if (!object || !object->IsSpawned()) return false;
        }
        return true;
    }

    // The server's limits, given to it as it starts.
    WorldServicesConfig ServerConfig;
    Platform::Net::Tests::NetSession Session;
    Platform::Net::Testing::FakePlayerAdmission Admission;
    Platform::Engine::Scene* scene = nullptr;
    // Held by pointer because callbacks keep references to each WorldPeer. Storing the peers by
    // value would move them when the vector grows.
    std::vector<std::unique_ptr<WorldPeer>> Peers;

private:
    // Builds the container before the network peer, so that the services are in place when the
    // first object is acquired and MakeInstance needs them.
    WorldPeer& AddPeer(const std::function<void(Platform::Net::NetworkRunner&)>& setup = {}) {
        Peers.push_back(std::make_unique<WorldPeer>());
        WorldPeer& peer = *Peers.back();
        peer.Services = BuildServices(peer);
        // Every runner gets the same types and this peer's own provider; the optional setup runs
        // last and can add to that, as the server does with its admission.
        peer.LayerPeer = &Session.AddPeer([this, &peer, setup](Platform::Net::NetworkRunner& runner) {
            RegisterTypes(runner);
            runner.SetObjectProvider(&peer.Provider);
            if (setup) setup(runner);
        });
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { MakeInstance(peer, object); };
        return peer;
    }

    // Runs for each runner with the same declarations in the same order, so that both ends of a
    // connection agree on what an object of each type holds.
    void RegisterTypes(Platform::Net::NetworkRunner& runner) const {
        Platform::Net::NetworkObjectTypeInfo character;
        character.Name = CharacterType;
        NetworkPlayerInfo::Declare(character);
        NetworkPlayerDataSender::Declare(character);
        runner.RegisterObjectType(character);
        Platform::Net::NetworkObjectTypeInfo services;
        services.Name = WorldServicesType;
        // The provider and the syncer are declared on one type, so a single spawned object carries
        // both; MakeInstance has to add both components to match.
        ServerPlayerMetadataProvider::Declare(services, _metadataCapacity);
        ServerInfoSyncer::Declare(services);
        runner.RegisterObjectType(services);
    }

    // Registers the brokers and fakes, builds the container and then subscribes the recorders. It
    // works on the local container, because peer.Services is assigned only after it returns.
    std::shared_ptr<Platform::Di::Container> BuildServices(WorldPeer& peer) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<NetworkPlayerDataSentEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<BooleanChangeRequestEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<BooleanChangeEventArgs>(builder, bus);
        builder.RegisterInstance(peer.AuthCollection).As<Game::Auth::IAuthenticationServiceCollection>();
        builder.RegisterInstance(peer.Database).As<Game::PlatformData::IDatabaseService>();
        builder.RegisterInstance(peer.Spawner).As<IMultiplayerPlayerSpawner>();
        builder.RegisterInstance(peer.Config);
        // Each peer gets its own state container, already set to multiplayer, so that a change on
        // one peer cannot leak into another.
        auto state = std::make_shared<Game::Startup::Testing::FakeStateContainer>();
        state->Multiplayer = true;
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        auto services = builder.Build();
        // This reference outlives the method inside the callbacks below. It stays valid because
        // the peer sits on the heap until the session ends.
        auto& heard = peer.Heard;
        peer.Subscriptions.Add(
            services->Resolve<Platform::Bus::ISubscriber<NetworkPlayerDataSentEventArgs>>()->Subscribe(
                [&heard](const NetworkPlayerDataSentEventArgs& sent) { heard.DataSent.push_back(sent); }));
        peer.Subscriptions.Add(
            services->Resolve<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>>()->Subscribe(
                [&heard](const Game::World::PlayerInfoUpdateEventArgs& update) {
                    // Flattened to text so that a test can compare in one step: player 2 with the
                    // username "student-ada" becomes "2 student-ada".
                    heard.InfoUpdates.push_back(std::to_string(update.PlayerRef()) + " " +
                                                update.PlayerInfo()->Username());
                }));
        peer.Subscriptions.Add(
            services->Resolve<Platform::Bus::ISubscriber<Game::World::PlayerMetadataListUpdateEventArgs>>()->Subscribe(
                [&heard](const Game::World::PlayerMetadataListUpdateEventArgs&) { ++heard.MetadataListUpdates; }));
        peer.Subscriptions.Add(services->Resolve<Platform::Bus::ISubscriber<ServerInfoChangeEventArgs>>()->Subscribe(
            [&heard](const ServerInfoChangeEventArgs& change) { heard.ServerInfos.push_back(change.ServerInfo); }));
        peer.Subscriptions.Add(services->Resolve<Platform::Bus::ISubscriber<BooleanChangeEventArgs>>()->Subscribe(
            [&heard](const BooleanChangeEventArgs& change) { heard.BooleanChanges.push_back(change); }));
        return services;
    }

    // What the player template and the world scene would carry.
    void MakeInstance(WorldPeer& peer, Platform::Net::NetworkObject& object) {
        auto& gameObject = scene->CreateGameObject(object.TypeName() + " " + std::to_string(object.Id()));
        // Bound to the network object before the other components are constructed, so they can
        // find it through their game object.
        gameObject.AddComponent<NetworkObjectComponent>()->Bind(object);
        std::vector<CompositeSubscriberNetworkComponent*> components;
        if (object.TypeName() == CharacterType) {
            components.push_back(gameObject.AddComponent<NetworkPlayerInfo>());
            components.push_back(gameObject.AddComponent<NetworkPlayerDataSender>());
            auto* nameUi = gameObject.AddComponent<PlayerNameUI>();
            auto& labelObject = scene->CreateGameObject("Name label");
            // The label hangs below the character, so it moves along with it.
            labelObject.GetTransform().SetParent(&gameObject.GetTransform());
            nameUi->playerNameLabel = labelObject.AddComponent<Platform::Ui::Label>();
            components.push_back(nameUi);
        } else {
            components.push_back(gameObject.AddComponent<ServerPlayerMetadataProvider>());
            components.push_back(gameObject.AddComponent<ServerInfoSyncer>());
        }
        // Constructed in a separate pass once all components are there and the label is assigned,
        // so none of them meets a half-built object.
        for (auto* component : components) component->Construct(*peer.Services);
        peer.Objects[object.Id()] = &gameObject;
    }

    int _metadataCapacity;
};

}  // namespace Game::Multiplayer::Tests
