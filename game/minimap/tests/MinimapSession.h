/*
 * Runs a whole multiplayer minimap session inside one test process, with every peer's objects
 * placed in a single shared engine scene. Start adds the server first and then the clients, waits
 * until each peer's minimap state is spawned, and publishes the ready event on each peer's own
 * bus. Characters are then spawned on the server and put in its spawner's player list, and tests
 * step frames until the entries show up on the peer they read. Start has to run before the spawn,
 * wait and renderer helpers, since those need running peers. Network objects are matched to game
 * objects per peer by id, because each peer makes its own copy of a character.
 */
#pragma once

#include <map>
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
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkSceneObject.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/minimap/MinimapContent.h"
#include "game/minimap/MinimapEntityRenderer.h"
#include "game/minimap/NetworkMinimapEntityProvider.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/testing/FakeSceneNetworkObjectRegistry.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Minimap::Tests {

// Used both when each runner registers its object types and when the server spawns, so the two
// always agree.
inline const char* const CharacterType = "TestCharacter";
inline const char* const WorldScene = "World";

// Binds a peer's provider object to the session's scene object as the scene registry does,
// and hands it the spawn.
class ProviderBinder final : public Platform::Net::INetworkBehaviour {
public:
    explicit ProviderBinder(Game::Multiplayer::NetworkObjectComponent& binding) : _binding(&binding) {}
    void Spawned(Platform::Net::NetworkObject& object) override {
        Game::Multiplayer::NetworkObjectComponent* binding = _binding.Get();
        // A binding that is gone or already holds an object is left alone, so a repeated spawn
        // neither rebinds it nor calls the provider's Spawned twice.
        if (!binding || binding->Object()) return;
        // Bound before the provider hears of the spawn, so the provider can already reach the
        // object through its binding.
        binding->Bind(object);
        if (auto* provider = binding->GetGameObject().GetComponent<NetworkMinimapEntityProvider>()) provider->Spawned();
    }

private:
    Platform::Engine::ObjectHandle<Game::Multiplayer::NetworkObjectComponent> _binding;
};

// One peer: its runner, its own container (bus and fakes), its minimap provider in the World
// scene and the game objects its provider made for the session's characters.
struct MinimapPeer {
    // Null until AddPeer has added the peer to the session; Runner() dereferences it unchecked.
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    std::shared_ptr<Platform::Di::Container> Services;
    Platform::Net::Tests::TestProvider Provider;
    std::shared_ptr<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner> Spawner =
        std::make_shared<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner>();
    std::shared_ptr<Game::Multiplayer::Testing::FakeSceneNetworkObjectRegistry> Registry =
        std::make_shared<Game::Multiplayer::Testing::FakeSceneNetworkObjectRegistry>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> Roaming =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    NetworkMinimapEntityProvider* Minimap = nullptr;
    // The renderer's own services, given the provider it draws.
    std::shared_ptr<Platform::Di::Container> RendererServices;
    MinimapEntityRenderer* Renderer = nullptr;
    // Keyed by network object id and filled by the OnAcquired callback. The pointers do not own;
    // the game objects belong to the scene.
    std::map<std::uint32_t, Platform::Engine::GameObject*> Objects;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    // Reaches only subscribers on this peer's own bus. A renderer listens on a separate bus and
    // gets its own event in AddRenderer.
    void Ready() {
        Services->Resolve<Platform::Bus::IPublisher<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()->Publish(
            Game::Multiplayer::NetworkRunnerReadyEventArgs(Runner()));
    }
    Platform::Engine::GameObject* Find(std::uint32_t id) const {
        auto found = Objects.find(id);
        return found == Objects.end() ? nullptr : found->second;
    }
};

// A dedicated server (or a host) and its clients on the in-process loopback network and the
// engine's stepped clock, each peer with its minimap provider as a scene object of "World".
class MinimapSession {
public:
    MinimapSession() {
        Session.Engine.Get().Scenes().RegisterScene(WorldScene, [](Platform::Engine::Scene&) {});
        scene = &Session.Engine.Get().Scenes().LoadScene(WorldScene);
    }
    ~MinimapSession() {
        // The runners go first: they hold raw pointers to each MinimapPeer's Provider. Members are
        // destroyed in reverse order, so without this line Peers would go before Session and leave
        // those pointers dangling. Runner() must not be used from here on.
        Session.Peers.clear();
        for (auto& peer : Peers) {
            peer->Services->Dispose();
            // Only peers that were given a renderer have this second container.
            if (peer->RendererServices) peer->RendererServices->Dispose();
        }
    }

    // An ASSERT that fails here returns from Start alone; the test is marked as failed but its
    // body goes on. The macro also needs a void function, which is why the helpers that return a
    // value use EXPECT.
    void Start(int clients = 2, Platform::Net::GameMode serverMode = Platform::Net::GameMode::Server) {
        MinimapPeer& server = AddPeer();
        auto started = Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, serverMode, 0, 8));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        for (int i = 0; i < clients; ++i) {
            MinimapPeer& client = AddPeer();
            // Clients join one at a time, using the port read back from the running server, so the
            // server has to be started before this loop.
            auto joined =
                Session.Start(*client.LayerPeer,
                              Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client, server.Runner().Port()));
            ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
        }
        // Joining is not enough: each peer's minimap must be bound and spawned, and the server
        // must count the clients. With two clients there are three peers, so at least two active
        // players are needed.
        ASSERT_TRUE(Session.Until([this] {
            for (auto& peer : Peers)
                if (!peer->Minimap->Object() || !peer->Minimap->Object()->IsSpawned()) return false;
            return Server().Runner().ActivePlayers().size() >= Peers.size() - 1;
        }));
        // Published only after the wait, so a handler of the event finds the minimap state spawned
        // on every peer.
        for (auto& peer : Peers) peer->Ready();
    }

    MinimapPeer& Server() { return *Peers[0]; }
    // Start adds the server at index 0, so Client(0) is Peers[1]. The index is not checked.
    MinimapPeer& Client(std::size_t index) { return *Peers[index + 1]; }

    // The server spawns a character (owned by `owner`, or by nobody) at a place and adds it to
    // its spawner's players; every peer has it when this returns.
    Platform::Net::NetworkObject& SpawnCharacter(Platform::Engine::Vector3 position, float yaw = 0.0f,
                                                 Platform::Net::PlayerRef owner = {}) {
        // The spawn completes asynchronously, so frames are stepped until the result is there, and
        // then again until every peer has the object.
        auto spawning = Server().Runner().Spawn(CharacterType, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        const std::uint32_t id = object->Id();
        EXPECT_TRUE(Session.Until([&] { return Everywhere(id); }));
        Platform::Engine::GameObject* character = Server().Find(id);
        // Moves only the server's game object; the copies on the clients are not touched here.
        character->GetTransform().SetPositionAndRotation(position,
                                                         Platform::Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        // Appended last, so the list keeps call order until a test rearranges it. The clients'
        // entries follow later; wait for them with UntilEntries.
        Server().Spawner->Players.push_back(character);
        return *object;
    }
    // Takes the character off the spawner's players and despawns it.
    void DespawnCharacter(Platform::Net::NetworkObject& object) {
        Platform::Engine::GameObject* character = Server().Find(object.Id());
        // Removed from the list before the despawn, so the list never names a despawned character.
        // The call does not wait for the clients.
        std::erase(Server().Spawner->Players, character);
        Server().Runner().Despawn(object);
    }
    bool Everywhere(std::uint32_t id) const {
        for (const auto& peer : Peers) {
            const Platform::Net::NetworkObject* object = peer->Runner().FindObject(id);
            if (!object || !object->IsSpawned()) return false;
        }
        return true;
    }
    // Frames until the peer's minimap lists `count` entries (it reads every frame here).
    bool UntilEntries(MinimapPeer& peer, std::size_t count) {
        // The count must match exactly; a list that is longer also keeps waiting. Reading needs a
        // live state, as GetPlayersInfo throws before that.
        return Session.Until([&] { return peer.Minimap->GetPlayersInfo().size() == count; });
    }

    // The peer's renderer, drawing what `provider` gives (the peer's own minimap when none),
    // with the icons of the shipped template; it has heard the ready event when this returns.
    MinimapEntityRenderer& AddRenderer(MinimapPeer& peer, std::shared_ptr<IMinimapEntityProvider> provider = nullptr) {
        // The aliasing constructor with an empty owner gives a pointer that is not null but owns
        // nothing. The component belongs to its game object, so an owning shared_ptr would delete
        // it a second time.
        if (!provider) provider = std::shared_ptr<IMinimapEntityProvider>(std::shared_ptr<void>(), peer.Minimap);
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(provider).As<IMinimapEntityProvider>();
        // The same fakes as in the peer's own container, so a change a test makes through the peer
        // is seen by both the provider and the renderer.
        builder.RegisterInstance(peer.Roaming).As<Game::Character::IRoamingPlayer>();
        builder.RegisterInstance(peer.State).As<Game::Startup::IStateContainer>();
        // A peer keeps one renderer and one renderer container, and the destructor disposes the
        // one held here.
        peer.RendererServices = builder.Build();
        auto& object = scene->CreateGameObject("MinimapEntityRenderer");
        peer.Renderer = object.AddComponent<MinimapEntityRenderer>();
        // Set before Construct and the ready event, so neither can meet a renderer without its
        // template.
        peer.Renderer->playerIconTemplate = &MinimapContent::CreatePlayerIcon;
        peer.Renderer->Construct(*peer.RendererServices);
        peer.RendererServices->Resolve<Platform::Bus::IPublisher<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()
            ->Publish(Game::Multiplayer::NetworkRunnerReadyEventArgs(peer.Runner()));
        return *peer.Renderer;
    }
    // The drawn ids of the peer's renderer, in order.
    static std::vector<std::string> DrawnIds(const MinimapPeer& peer) {
        std::vector<std::string> ids;
        // Needs AddRenderer first, as Renderer is null until then. The order is that of the
        // renderer's own collection.
        for (const auto& [id, icon] : peer.Renderer->DrawnIcons()) ids.push_back(id);
        return ids;
    }

    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* scene = nullptr;
    // Held by pointer so that a peer keeps its address when the vector grows: callbacks, runners
    // and the references given to tests all point into it.
    std::vector<std::unique_ptr<MinimapPeer>> Peers;

private:
    MinimapPeer& AddPeer() {
        Peers.push_back(std::make_unique<MinimapPeer>());
        MinimapPeer& peer = *Peers.back();
        peer.Services = BuildServices(peer);
        // The size is read after the push, so the server's object ends in 1 and the first client's
        // in 2. The numbers tell the peers' objects apart in the shared scene.
        auto& providerObject = scene->CreateGameObject("NetworkMinimapEntityProvider " + std::to_string(Peers.size()));
        auto* binding = providerObject.AddComponent<Game::Multiplayer::NetworkObjectComponent>();
        binding->typeName = MinimapNetworkState::TypeName;
        peer.Minimap = providerObject.AddComponent<NetworkMinimapEntityProvider>();
        peer.Minimap->Construct(*peer.Services);
        // The callback uses the runner it is handed, not peer.Runner(), because LayerPeer is
        // assigned only once AddPeer returns.
        peer.LayerPeer = &Session.AddPeer([this, &peer, binding](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo character;
            character.Name = CharacterType;
            runner.RegisterObjectType(character);
            runner.RegisterObjectType(MinimapNetworkState::TypeInfo());
            runner.SetObjectProvider(&peer.Provider);
            std::vector<Platform::Net::NetworkSceneObject> objects;
            // The same type name as on the binding above, with a behaviour that ties this peer's
            // provider to the scene object when it spawns.
            objects.push_back({MinimapNetworkState::TypeName, {std::make_shared<ProviderBinder>(*binding)}});
            EXPECT_TRUE(runner.RegisterSceneObjects(WorldScene, std::move(objects)));
        });
        // Gives each acquired object a game object of its own on this peer. A character with id 7
        // in a session of three peers thus appears three times in the scene as "TestCharacter 7",
        // and Objects tells which copy is whose.
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) {
            auto& character = scene->CreateGameObject(object.TypeName() + " " + std::to_string(object.Id()));
            character.AddComponent<Game::Multiplayer::NetworkObjectComponent>()->Bind(object);
            peer.Objects[object.Id()] = &character;
        };
        return peer;
    }

    static std::shared_ptr<Platform::Di::Container> BuildServices(MinimapPeer& peer) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(peer.Spawner).As<Game::Multiplayer::IMultiplayerPlayerSpawner>();
        builder.RegisterInstance(peer.Registry).As<Game::Multiplayer::ISceneNetworkObjectRegistry>();
        builder.RegisterInstance(peer.Roaming).As<Game::Character::IRoamingPlayer>();
        // Set on the shared fake, so a renderer added later sees a multiplayer state as well.
        peer.State->Multiplayer = true;
        builder.RegisterInstance(peer.State).As<Game::Startup::IStateContainer>();
        return builder.Build();
    }
};

}  // namespace Game::Minimap::Tests
