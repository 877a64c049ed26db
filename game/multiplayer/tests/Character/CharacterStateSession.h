#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/StateManager.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/multiplayer/Character/CharacterStatesContent.h"
#include "game/multiplayer/Character/NetworkCharacterAttributesMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterStateManager.h"
#include "game/multiplayer/api/Character/ClientAuthoredAttributeLimits.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

inline const char* const StateCharacterType = "TestReplicatedCharacter";

// The state messages one runner received: "from <player>: <body>".
class StateMessageRecorder final : public Platform::Net::INetworkRunnerCallbacks {
public:
    std::vector<std::string> Messages;
    void OnReliableDataReceived(Platform::Net::NetworkRunner&, Platform::Net::PlayerRef from,
                                Platform::Net::ReliableKey key, std::span<const std::uint8_t> data) override {
        if (key == NetworkKeysUtils::CharacterStatesKey)
            Messages.push_back("from " + std::to_string(from.RawEncoded) + ": " +
                               std::string(data.begin(), data.end()));
    }
};

// One peer: its runner, its bus, its state manager and its copies of the characters with
// their attributes (Energy 0 to 100 at 100, Luck 0 to 50 at 0, Prosperity 0 to 1000 at 0).
struct StatePeer {
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    std::shared_ptr<Platform::Di::Container> Services;
    Platform::Net::Tests::TestProvider Provider;
    StateMessageRecorder Received;
    NetworkCharacterStateManager* States = nullptr;
    std::map<std::uint32_t, Platform::Engine::GameObject*> Objects;
    std::map<std::uint32_t, std::unique_ptr<Game::Character::Testing::FakeAttributes>> Attributes;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    Platform::Net::PlayerRef Player() const { return Runner().LocalPlayer(); }
    Platform::Engine::GameObject& Copy(std::uint32_t id) const { return *Objects.at(id); }
    Game::Character::Testing::FakeAttribute& Attribute(std::uint32_t id, const std::string& name) const {
        return Attributes.at(id)->attributes.at(name);
    }
    NetworkCharacterAttributesMonitor& Monitor(std::uint32_t id) const {
        return *Copy(id).GetComponent<NetworkCharacterAttributesMonitor>();
    }
    // A change of the copy's attribute as the game makes it, announced on this peer's bus.
    bool SetAttribute(std::uint32_t id, const std::string& name, float value,
                      Game::Character::CharacterAttributeModifyFlags flags) const {
        return Attributes.at(id)->TrySetAttributeValue(name, value, flags);
    }
    const std::set<std::string, std::less<>>* ActiveStates(std::uint32_t id) const {
        return States->ActiveStates(Copy(id));
    }
    bool IsOn(std::uint32_t id, const std::string& state) const {
        return Copy(id).GetComponent<Platform::Character::CharacterStates>()->IsActive(state);
    }
};

// A dedicated server (or a host) and clients on the in-process loopback network and the
// engine's stepped clock, each peer with the world scene's state manager and the
// characters' attribute monitors. Characters settle when the test says so.
class CharacterStateSession {
public:
    CharacterStateSession() {
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &Session.Engine.Get().Scenes().LoadScene("World");
        Controller = scene->CreateGameObject("Controller states").AddComponent<Platform::Character::StateManager>();
    }
    ~CharacterStateSession() {
        Session.Peers.clear();
        for (auto& peer : Peers) peer->Services->Dispose();
    }

    void Start(Platform::Net::GameMode serverMode = Platform::Net::GameMode::Server, int clients = 2) {
        StatePeer& server = AddPeer();
        auto started = Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, serverMode, 0, 4));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        _hosted = serverMode == Platform::Net::GameMode::Host;
        for (int i = 0; i < clients; ++i) StartClient();
        ASSERT_TRUE(Session.Until([&] { return Server().Runner().ActivePlayers().size() >= PlayerCount(); }));
        Session.Frames(3);
        for (auto& peer : Peers) Ready(*peer);
    }
    // A client that joins the running session and hears its session ready.
    StatePeer& Join() {
        StatePeer& client = StartClient();
        EXPECT_TRUE(Session.Until([&] { return Server().Runner().ActivePlayers().size() >= PlayerCount(); }));
        Session.Frames(3);
        Ready(client);
        return client;
    }
    void Ready(StatePeer& peer) {
        peer.Services->Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(peer.Runner()));
    }

    StatePeer& Server() { return *Peers[0]; }
    StatePeer& Client(std::size_t index) { return *Peers[index + 1]; }

    // The server spawns a character for the player and waits until every peer has it.
    std::uint32_t SpawnCharacter(Platform::Net::PlayerRef owner) {
        auto spawning = Server().Runner().Spawn(StateCharacterType, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        const std::uint32_t id = spawning.GetResult()->Id();
        EXPECT_TRUE(Session.Until([&] {
            for (const auto& peer : Peers) {
                const Platform::Net::NetworkObject* object = peer->Runner().FindObject(id);
                if (!object || !object->IsSpawned()) return false;
            }
            return true;
        }));
        Session.Frames(3);
        return id;
    }
    // The character settles on the peer, as the network character announces it.
    void Settle(StatePeer& peer, std::uint32_t id) {
        const Platform::Net::NetworkObject* object = peer.Runner().FindObject(id);
        Platform::Character::CharacterEvents::Global().Execute<Platform::Net::PlayerRef, Platform::Engine::GameObject*>(
            "OnPlayerEnteredRoom", object->InputAuthority(), &peer.Copy(id));
    }
    void SettleEverywhere(std::uint32_t id) {
        for (auto& peer : Peers) Settle(*peer, id);
    }
    void Frames(int count) { Session.Frames(count); }

    // Lines of the component that name the operation ("replays StateData").
    std::size_t LinesWith(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : Log.Messages()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // The fourth attribute a character of this session carries, when set.
    std::string ExtraAttribute;
    ClientAuthoredAttributeLimits Limits;
    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* scene = nullptr;
    Platform::Character::StateManager* Controller = nullptr;
    std::vector<std::unique_ptr<StatePeer>> Peers;

private:
    std::size_t PlayerCount() const { return Peers.size() - (_hosted ? 0 : 1); }
    StatePeer& StartClient() {
        StatePeer& client = AddPeer();
        auto joined = Session.Start(*client.LayerPeer, Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client,
                                                                    Server().Runner().Port()));
        EXPECT_TRUE(joined.Ok) << joined.ErrorMessage;
        return client;
    }

    bool _hosted = false;

    StatePeer& AddPeer() {
        Peers.push_back(std::make_unique<StatePeer>());
        StatePeer& peer = *Peers.back();
        peer.Services = BuildServices();
        peer.LayerPeer = &Session.AddPeer([&peer](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo character;
            character.Name = StateCharacterType;
            NetworkCharacterAttributesMonitor::Declare(character);
            runner.RegisterObjectType(character);
            runner.SetObjectProvider(&peer.Provider);
            runner.AddCallbacks(&peer.Received);
        });
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { MakeInstance(peer, object); };
        auto& world = scene->CreateGameObject("World states " + std::to_string(Peers.size()));
        peer.States = world.AddComponent<NetworkCharacterStateManager>();
        peer.States->Construct(*peer.Services);
        return peer;
    }

    std::shared_ptr<Platform::Di::Container> BuildServices() {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::AttributeChangeEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<ClientAuthoredAttributeLimits>(Limits));
        return builder.Build();
    }

    // What the player template carries.
    void MakeInstance(StatePeer& peer, Platform::Net::NetworkObject& object) {
        auto& character = scene->CreateGameObject("Character " + std::to_string(object.Id()));
        character.AddComponent<NetworkObjectComponent>()->Bind(object);
        CharacterStatesContent::AddPlayerStates(character);
        auto attributes = std::make_unique<Game::Character::Testing::FakeAttributes>();
        attributes->owner = &character;
        attributes->Add("Energy", 0, 100, 100);
        attributes->Add("Luck", 0, 50, 0);
        attributes->Add("Prosperity", 0, 1000, 0);
        if (!ExtraAttribute.empty()) attributes->Add(ExtraAttribute, 0, 10, 5);
        auto publisher = peer.Services->Resolve<Platform::Bus::IPublisher<Game::Character::AttributeChangeEventArgs>>();
        attributes->announce = [publisher](const Game::Character::AttributeChangeEventArgs& change) {
            publisher->Publish(change);
        };
        auto* monitor = character.AddComponent<NetworkCharacterAttributesMonitor>();
        monitor->characterAttributes = attributes.get();
        monitor->Construct(*peer.Services);
        peer.Attributes[object.Id()] = std::move(attributes);
        peer.Objects[object.Id()] = &character;
    }
};

}  // namespace Game::Multiplayer::Tests
