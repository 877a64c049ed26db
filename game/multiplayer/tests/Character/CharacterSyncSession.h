/*
 * Runs a server and its clients in one process and gives each peer its own set of sync components,
 * so a test can change one copy and watch the others. Start adds the server and then joins the
 * clients; the spawn methods ask the server for an object and step frames while it spreads. A
 * peer's provider hands each object it acquires to MakeCopy, which builds the game object and
 * files it under the network id that the peers share. Settings must be filled before Start and
 * OwnerCamera before a spawn, because they are read while peers and copies are made.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/Testing/FakeLookSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/NetworkAnimator.h"
#include "Platform/Net/NetworkTransform.h"
#include "Platform/Net/Testing/FakeAnimatorModel.h"
#include "game/multiplayer/Character/MultiplayerAnimatorExtension.h"
#include "game/multiplayer/Character/NetworkAnimatorMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterAnimatorMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/Character/NetworkCharacterDataMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterTransformMonitor.h"
#include "game/multiplayer/Character/NetworkLookSource.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

// One peer's copy of a character: its object and the sync components, in the player
// template's order.
struct SyncCopy {
    // Borrowed pointers into the scene: nothing here deletes them, and they stay null until
    // MakeCopy fills them.
    Platform::Engine::GameObject* Object = nullptr;
    NetworkCharacterDataMonitor* Monitor = nullptr;
    NetworkLookSource* Look = nullptr;
    NetworkCharacterTransformMonitor* TransformMonitor = nullptr;
    NetworkCharacterAuthorityInfo* Authority = nullptr;
    NetworkCharacterAnimatorMonitor* AnimatorSync = nullptr;
    NetworkAnimatorMonitor* Animator = nullptr;
};

// Held behind a unique_ptr, because the provider callback and the runner set-up capture this
// struct's address, which must not change as more peers join.
struct SyncPeer {
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    Platform::Net::Tests::TestProvider Provider;
    std::shared_ptr<Platform::Di::Container> Services;
    std::map<std::uint32_t, SyncCopy> Copies;
    std::map<std::uint32_t, MultiplayerAnimatorExtension*> Extensions;
    // The networked animator is given the entry itself. A map leaves its entries in place when
    // others are added, which a vector would not.
    std::map<std::uint32_t, Platform::Net::Testing::FakeAnimatorModel> Models;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    // Uses the id alone, so the server's handle finds this peer's copy. Throws std::out_of_range
    // when the peer has no such copy, as with a creature, which is filed under Extensions.
    SyncCopy& Of(const Platform::Net::NetworkObject& object) { return Copies.at(object.Id()); }
};

// A server (dedicated or host) and clients on the loopback network and the stepped clock,
// each peer building the character's sync components for every character the server spawns.
class CharacterSyncSession {
public:
    static constexpr const char* CharacterType = "SyncCharacter";
    static constexpr const char* CreatureType = "SyncCreature";

    // One scene holds the objects of all peers, so a name such as "Character 5" repeats in it and
    // a copy has to be found through its peer's map.
    CharacterSyncSession() {
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &Session.Engine.Get().Scenes().LoadScene("World");
    }
    ~CharacterSyncSession() {
        // The layer's peers go first: their runners point at the providers in Peers, which is
        // declared after Session and would otherwise be destroyed before them.
        Session.Peers.clear();
        for (auto& peer : Peers) peer->Services->Dispose();
    }

    // A failed ASSERT returns from this method alone, so the calling test goes on without the
    // clients.
    void Start(Platform::Net::GameMode serverMode = Platform::Net::GameMode::Server, int clients = 2) {
        SyncPeer& server = AddPeer();
        auto started = Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, serverMode));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        for (int i = 0; i < clients; ++i) Join();
    }
    // A client that joins the running session, with the objects it already holds.
    SyncPeer& Join() {
        SyncPeer& client = AddPeer();
        auto joined = Session.Start(*client.LayerPeer, Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client,
                                                                    Server().Runner().Port()));
        EXPECT_TRUE(joined.Ok) << joined.ErrorMessage;
        // The new peer is already counted in Peers. A dedicated server is no player, so with two
        // clients this waits for 3 - 1 = 2 players; a host counts itself and waits for 3.
        EXPECT_TRUE(Session.Until(
            [this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - (IsHost() ? 0 : 1); }));
        Session.Frames(5);
        return client;
    }
    // An AI creature with the layer's networked animator (trigger "Attack") under the
    // extension.
    Platform::Net::NetworkObject& SpawnCreature() {
        auto spawning = Server().Runner().Spawn(CreatureType);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        // A fixed wait: unlike SpawnCharacter, this does not check that each peer has the object.
        Session.Frames(5);
        return *spawning.GetResult();
    }

    SyncPeer& Server() { return *Peers[0]; }
    SyncPeer& Client(std::size_t index) { return *Peers[index + 1]; }
    // Reads the runner's mode, so it has meaning once the server has started.
    bool IsHost() const { return Peers[0]->Runner().Mode() == Platform::Net::GameMode::Host; }

    Platform::Net::NetworkObject& SpawnCharacter(Platform::Net::PlayerRef owner) {
        auto spawning = Server().Runner().Spawn(CharacterType, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        // Each peer looks the character up in its own runner, and the id is what those objects
        // have in common.
        const std::uint32_t id = object->Id();
        EXPECT_TRUE(Session.Until([&] {
            for (auto& peer : Peers) {
                const auto* found = peer->Runner().FindObject(id);
                if (!found || !found->IsSpawned()) return false;
            }
            return true;
        }));
        Session.Frames(3);
        return *object;
    }

    // AddPeer copies this into the peer's container, so a later change reaches just the peers
    // added after it.
    CharacterReplicationSettings Settings;
    // Attached to each character's copy on its owner's peer as it is made (the camera).
    Platform::Character::ILookSource* OwnerCamera = nullptr;
    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* scene = nullptr;
    // The server is at index 0 and the clients follow in joining order, so Client(0) is Peers[1].
    std::vector<std::unique_ptr<SyncPeer>> Peers;

private:
    SyncPeer& AddPeer() {
        Peers.push_back(std::make_unique<SyncPeer>());
        SyncPeer& peer = *Peers.back();
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(std::make_shared<CharacterReplicationSettings>(Settings));
        peer.Services = builder.Build();
        // Each peer runs the same registration, so both ends of a connection agree on the types,
        // their fields and their calls.
        peer.LayerPeer = &Session.AddPeer([&peer](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo type;
            type.Name = CharacterType;
            NetworkCharacterDataMonitor::Declare(type);
            Platform::Net::NetworkTransform::Declare(type);
            type.Calls = NetworkCharacterAnimatorMonitor::NetworkCalls();
            runner.RegisterObjectType(type);
            Platform::Net::NetworkObjectTypeInfo creature;
            creature.Name = CreatureType;
            Platform::Net::NetworkAnimator::Declare(creature);
            runner.RegisterObjectType(creature);
            runner.SetObjectProvider(&peer.Provider);
        });
        // Set before the caller starts the runner, so objects that already exist when a client
        // joins get their copies too.
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { MakeCopy(peer, object); };
        return peer;
    }

    void MakeCopy(SyncPeer& peer, Platform::Net::NetworkObject& object) {
        // Any other type name falls through and is built as a character.
        if (object.TypeName() == CreatureType) {
            auto& creature = scene->CreateGameObject("Creature " + std::to_string(object.Id()));
            creature.AddComponent<NetworkObjectComponent>()->Bind(object);
            peer.Extensions[object.Id()] = creature.AddComponent<MultiplayerAnimatorExtension>();
            auto& model = peer.Models[object.Id()];
            object.AddBehaviour(std::make_shared<Platform::Net::NetworkAnimator>(
                object, model,
                std::vector<Platform::Net::AnimatorParameter>{
                    {"Attack", Platform::Net::AnimatorParameterType::Trigger}}));
            return;
        }
        auto& character = scene->CreateGameObject("Character " + std::to_string(object.Id()));
        character.AddComponent<NetworkObjectComponent>()->Bind(object);
        character.AddComponent<Platform::Engine::Animator>();
        SyncCopy copy;
        copy.Object = &character;
        copy.Animator = character.AddComponent<NetworkAnimatorMonitor>();
        // Slots 0 and 1 exist on each new copy; the refusal test relies on slot 2 being out of
        // range.
        copy.Animator->SetParameterSlotCount(2);
        copy.Monitor = character.AddComponent<NetworkCharacterDataMonitor>();
        copy.Look = character.AddComponent<NetworkLookSource>();
        copy.TransformMonitor = character.AddComponent<NetworkCharacterTransformMonitor>();
        copy.Authority = character.AddComponent<NetworkCharacterAuthorityInfo>();
        copy.AnimatorSync = character.AddComponent<NetworkCharacterAnimatorMonitor>();
        // Runs once all the components are on the object, so that any of them can find the others
        // there.
        for (CompositeSubscriberNetworkComponent* component : std::vector<CompositeSubscriberNetworkComponent*>{
                 copy.Monitor, copy.Look, copy.TransformMonitor, copy.Authority, copy.AnimatorSync})
            component->Construct(*peer.Services);
        // Holds on the owner's peer. The event follows Construct, so the components have their
        // services when the look source arrives.
        if (OwnerCamera && peer.Runner().LocalPlayer() == object.InputAuthority())
            Platform::Character::CharacterEvents::Of(character).Execute<Platform::Character::ILookSource*>(
                "OnCharacterAttachLookSource", OwnerCamera);
        peer.Copies[object.Id()] = copy;
    }
};

}  // namespace Game::Multiplayer::Tests
