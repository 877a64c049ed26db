#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ModelManager.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "game/multiplayer/Character/NetworkCharacter.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

// One call as a peer's copy of a character heard it: its name and argument bytes.
struct HeardCall {
    std::string Name;
    std::vector<std::uint8_t> Args;
};

// Notes every remote call the object hears on one peer, before its components replay it.
class CallListener final : public Platform::Net::INetworkBehaviour {
public:
    explicit CallListener(std::vector<HeardCall>& heard) : _heard(heard) {}
    void OnRpc(Platform::Net::NetworkObject&, const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo&,
               std::span<const std::uint8_t> args) override {
        _heard.push_back({call.Name, {args.begin(), args.end()}});
    }

private:
    std::vector<HeardCall>& _heard;
};

// One peer: its runner and the characters its provider made, each with its heard calls.
struct CharacterPeer {
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    Platform::Net::Tests::TestProvider Provider;
    std::map<std::uint32_t, Platform::Engine::GameObject*> Objects;
    std::map<std::uint32_t, std::vector<HeardCall>> Heard;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    Platform::Net::PlayerRef Player() const { return LayerPeer->Runner->LocalPlayer(); }
    Platform::Engine::GameObject& Character(std::uint32_t id) const { return *Objects.at(id); }
    NetworkCharacter& Network(std::uint32_t id) const { return *Character(id).GetComponent<NetworkCharacter>(); }
    std::vector<std::string> CallNames(std::uint32_t id) const {
        std::vector<std::string> names;
        auto found = Heard.find(id);
        if (found != Heard.end()) {
            for (const HeardCall& call : found->second) names.push_back(call.Name);
        }
        return names;
    }
};

// A dedicated server (or a host) and the clients Ada and Ben on the in-process loopback
// network and the engine's stepped clock, over a floor whose top is y = 0 within 50 units
// of the origin. Each copy of a character carries a locomotion, an inventory, a model
// manager of three models and the network character.
class NetCharacterSession {
public:
    static constexpr const char* CharacterType = "NetworkPlayer";
    // Short, so that a table of refusals steps past it between its cases.
    static constexpr double RefusalLogIntervalSeconds = 0.2;

    explicit NetCharacterSession(Platform::Net::GameMode mode = Platform::Net::GameMode::Server, int clients = 2) {
        Session.Settings.RefusalLogIntervalSeconds = RefusalLogIntervalSeconds;
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &Session.Engine.Get().Scenes().LoadScene("World");
        Physics = std::make_unique<Platform::Physics::PhysicsWorld>();
        Platform::Engine::GameObject& floor = scene->CreateGameObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<Platform::Physics::BoxCollider>()->SetSize({100, 1, 100});
        Settings = std::make_shared<CharacterReplicationSettings>();
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Settings);
        Services = builder.Build();
        Peers.push_back(std::make_unique<CharacterPeer>());
        Peers[0]->LayerPeer = &Session.StartServer(4, mode, Setup(*Peers[0]));
        for (int i = 0; i < clients; ++i) {
            Peers.push_back(std::make_unique<CharacterPeer>());
            Peers.back()->LayerPeer = &Session.StartClient(*Peers[0]->LayerPeer, Setup(*Peers.back()));
        }
        EXPECT_TRUE(Session.Until(
            [this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - (IsHost() ? 0 : 1); }));
    }
    ~NetCharacterSession() {
        Session.Peers.clear();
        Services->Dispose();
    }

    bool IsHost() const { return Peers[0]->Runner().Mode() == Platform::Net::GameMode::Host; }
    CharacterPeer& Server() { return *Peers[0]; }
    CharacterPeer& Ada() { return *Peers[1]; }
    CharacterPeer& Ben() { return *Peers[2]; }

    // The server spawns a character for the player at the position; every peer has it
    // before this returns.
    std::uint32_t Spawn(Platform::Net::PlayerRef owner, Platform::Engine::Vector3 position = {0, 0.05f, 0}) {
        _nextPosition = position;
        auto spawning = Server().Runner().Spawn(CharacterType, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* spawned = spawning.GetResult();
        const std::uint32_t id = spawned->Id();
        Server().Runner().SetPlayerObject(owner, spawned);
        EXPECT_TRUE(Session.Until([&] {
            for (auto& peer : Peers) {
                const Platform::Net::NetworkObject* object = peer->Runner().FindObject(id);
                if (!object || !object->IsSpawned()) return false;
            }
            return true;
        }));
        return id;
    }
    // Spawned and settled on every peer (the first three seconds and the landing).
    std::uint32_t SpawnSettled(Platform::Net::PlayerRef owner, Platform::Engine::Vector3 position = {0, 0.05f, 0}) {
        const std::uint32_t id = Spawn(owner, position);
        EXPECT_TRUE(Session.Until(
            [&] {
                for (auto& peer : Peers) {
                    if (!peer->Network(id).HasSettled()) return false;
                }
                return true;
            },
            400));
        ClearHeard();
        return id;
    }
    void ClearHeard() {
        for (auto& peer : Peers) {
            for (auto& [id, heard] : peer->Heard) heard.clear();
        }
    }
    void Settle(int frames = 10) { Session.Frames(frames); }
    // Past the refusal log's interval: the next refusal of a kind is logged again.
    void PastRefusalInterval() { Session.Frames(static_cast<int>(RefusalLogIntervalSeconds / 0.02) + 2); }

    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* scene = nullptr;
    std::unique_ptr<Platform::Physics::PhysicsWorld> Physics;
    std::shared_ptr<CharacterReplicationSettings> Settings;
    std::shared_ptr<Platform::Di::Container> Services;
    std::vector<std::unique_ptr<CharacterPeer>> Peers;
    // What a test adds to every copy of a character before its network character.
    std::function<void(Platform::Engine::GameObject&)> Dress;

private:
    std::function<void(Platform::Net::NetworkRunner&)> Setup(CharacterPeer& peer) {
        return [this, &peer](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo type;
            type.Name = CharacterType;
            type.InterestManaged = true;
            type.Calls = NetworkCharacter::NetworkCalls();
            runner.RegisterObjectType(type);
            peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { Make(peer, object); };
            runner.SetObjectProvider(&peer.Provider);
        };
    }

    // What the player template carries of these parts.
    void Make(CharacterPeer& peer, Platform::Net::NetworkObject& object) {
        auto& character = scene->CreateGameObject("Character " + std::to_string(object.Id()));
        character.GetTransform().SetPosition(_nextPosition);
        // Every peer's copy shares the one physics world: on a layer the bodies' sweeps
        // skip, each stands on the floor rather than on the others.
        character.SetLayer(Platform::Physics::Layers::IgnoreRaycast);
        character.AddComponent<NetworkObjectComponent>()->Bind(object);
        character.AddComponent<Platform::Character::CharacterLocomotion>();
        character.AddComponent<Platform::Character::Inventory>();
        auto* models = character.AddComponent<Platform::Character::ModelManager>();
        for (int i = 0; i < 3; ++i) {
            auto& model = scene->CreateGameObject("Model " + std::to_string(i));
            model.GetTransform().SetParent(&character.GetTransform());
            models->AddModel(model);
        }
        if (Dress) Dress(character);
        character.AddComponent<NetworkCharacter>()->Construct(*Services);
        object.AddBehaviour(std::make_shared<CallListener>(peer.Heard[object.Id()]));
        peer.Objects[object.Id()] = &character;
    }

    Platform::Engine::Vector3 _nextPosition;
};

}  // namespace Game::Multiplayer::Tests
