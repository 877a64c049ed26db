/*
 * Runs a server and its clients in one process for the spawning tests, each with its own world,
 * container and instance provider. A session object that appears on a peer goes through that
 * peer's provider, which builds and injects the matching game object and records it by id; a
 * release destroys it and drops the record. Tests then compare the peers by id. Start must run
 * first, because it creates the server that the lookups and later joins rely on, and the teardown
 * order matters because runners hold raw pointers to the providers.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/Spawning/PetFoodSpawnPublisher.h"
#include "game/pets/Spawning/PetNetworkTransform.h"
#include "game/pets/Spawning/PetSpawnPublisher.h"
#include "game/pets/tests/SpawningWorld.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Pets::Tests {

inline const char* const NetworkDog = "NetworkDog";
inline const char* const NetworkFood = "NetworkFood";

// Called for each peer's runner, so server and clients declare the same two types. The pet takes
// the spawn properties plus what PetNetworkTransform declares; the food takes only its publisher's
// properties.
inline void RegisterPetTypes(Platform::Net::NetworkRunner& runner) {
    Platform::Net::NetworkObjectTypeInfo pet;
    pet.Name = NetworkDog;
    pet.Properties = Game::Multiplayer::NetworkObjectSpawnPublisher::NetworkProperties();
    PetNetworkTransform::Declare(pet);
    runner.RegisterObjectType(pet);
    Platform::Net::NetworkObjectTypeInfo food;
    food.Name = NetworkFood;
    food.Properties = PetFoodSpawnPublisher::NetworkProperties();
    runner.RegisterObjectType(food);
}

// What stands behind a networked pet or piece of food on one peer, as the game's instance
// provider builds it: the object with its binding and publisher (a pet's networked pose
// too), injected by the peer's container, destroyed when the session releases it. Walking
// pets have the game's agents: the server's walks on the navigation mesh, a client's
// only measures its way.
class PetInstances final : public Platform::Net::INetworkObjectProvider {
public:
    explicit PetInstances(SpawningWorld& world) : _world(&world) {}

    Platform::Net::NetworkObjectAcquireResult AcquireInstance(Platform::Net::NetworkRunner&,
                                                              Platform::Net::NetworkObject& object) override {
        // Each refused request uses up one retry and builds nothing. With retries at 2, two
        // requests get Retry and the third gets the object.
        if (retries > 0) {
            --retries;
            return Platform::Net::NetworkObjectAcquireResult::Retry;
        }
        Platform::Engine::GameObject& instance =
            _world->scene->CreateGameObject(object.TypeName() + " " + std::to_string(object.Id()));
        // Bound before the publishers are added and the container injects, so they come to an
        // object that already has its session object.
        instance.AddComponent<Game::Multiplayer::NetworkObjectComponent>()->Bind(object);
        if (object.TypeName() == NetworkDog) {
            instance.AddComponent<Testing::FakeFeedablePet>();
            // With walking off, the pet gets neither an agent nor an AISystem and stays where it
            // is put.
            if (walking && object.Runner().IsServer()) {
                instance.AddComponent<Platform::Ai::NavigationAgent>();
            } else if (walking) {
                instance.AddComponent<Platform::Ai::DirectNavigationAgent>();
            }
            if (walking) instance.AddComponent<Platform::Ai::AISystem>();
            instance.AddComponent<PetSpawnPublisher>();
            instance.AddComponent<PetNetworkTransform>();
        } else {
            instance.AddComponent<PetFood>();
            instance.AddComponent<PetFoodSpawnPublisher>();
        }
        // Comes after the last AddComponent, so the injection finds the whole set of components.
        _world->container->InjectGameObject(instance);
        instances[object.Id()] = &instance;
        return Platform::Net::NetworkObjectAcquireResult::Success;
    }
    void ReleaseInstance(Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& object) override {
        // An id that was never recorded, or is already released, is ignored. The handle may also
        // be empty if the object was destroyed elsewhere; the record is erased either way.
        auto found = instances.find(object.Id());
        if (found == instances.end()) return;
        if (Platform::Engine::GameObject* instance = found->second.Get())
            Platform::Engine::GameObject::Destroy(*instance);
        instances.erase(found);
    }

    // Null both for an unknown id and for a recorded object that has since been destroyed.
    Platform::Engine::GameObject* Find(std::uint32_t id) const {
        auto found = instances.find(id);
        return found == instances.end() ? nullptr : found->second.Get();
    }

    std::map<std::uint32_t, Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> instances;
    // Requests answered Retry before the next is served: a spawn that takes ticks.
    int retries = 0;
    bool walking = false;

private:
    SpawningWorld* _world;
};

// A dedicated server and its clients on the loopback network and the stepped clock, each
// peer with its own pet module in a scene of its own; every peer is in a shared world that
// is ready.
class SpawningSession {
public:
    struct PetPeer {
        std::unique_ptr<SpawningWorld> World;
        std::unique_ptr<PetInstances> Instances;
        Platform::Net::Tests::Peer* LayerPeer = nullptr;
        Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    };

    // The session's peers go first, while the providers and worlds their runners point to still
    // exist. Default member destruction would do the reverse, since Peers is declared after
    // Session. The worlds are built on Session's engine, so they in turn must go before Session
    // itself.
    ~SpawningSession() {
        Session.Peers.clear();
        Peers.clear();
    }

    // The server is added first and so takes index 0. The fatal assertions only leave this
    // function, so a caller carries on after a failed start unless it checks for it.
    void Start(std::vector<PetSpawnDescriptor> kinds, int clients = 1) {
        _kinds = kinds;
        PetPeer& server = AddPeer(kinds);
        auto started =
            Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, Platform::Net::GameMode::Server, 0, 8));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        for (int i = 0; i < clients; ++i) {
            PetPeer& client = AddPeer(kinds);
            auto joined =
                Session.Start(*client.LayerPeer,
                              Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client, server.Runner().Port()));
            ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
        }
        // The server is not counted as a player: with two clients Peers holds three entries and
        // the wait is for two players. The worlds are told they are ready only after that.
        ASSERT_TRUE(Session.Until([this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - 1; }));
        for (auto& peer : Peers) peer->World->Ready(peer->Runner());
    }

    // A client joining the running session, its world ready; prepare sees its world before
    // it connects.
    PetPeer& Join(const std::function<void(SpawningWorld&)>& prepare = {}) {
        PetPeer& client = AddPeer(_kinds);
        if (prepare) prepare(*client.World);
        auto joined = Session.Start(*client.LayerPeer, Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client,
                                                                    Server().Runner().Port()));
        EXPECT_TRUE(joined.Ok) << joined.ErrorMessage;
        EXPECT_TRUE(Session.Until([this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - 1; }));
        client.World->Ready(client.Runner());
        // Join also moves its world to the ready game; Start leaves that step to the test.
        client.World->GameReady();
        return client;
    }

    PetPeer& Server() { return *Peers[0]; }
    // Clients follow the server in Peers, so Client(0) is Peers[1].
    PetPeer& Client(std::size_t index = 0) { return *Peers[index + 1]; }

    bool Everywhere(std::uint32_t id) const {
        for (const auto& peer : Peers) {
            if (!peer->Instances->Find(id)) return false;
        }
        return true;
    }
    // Stricter than the negation of Everywhere: no peer may hold either the game object or the
    // session object.
    bool Nowhere(std::uint32_t id) const {
        for (const auto& peer : Peers) {
            if (peer->Instances->Find(id) || peer->Runner().FindObject(id)) return false;
        }
        return true;
    }
    // The ids of the session objects of a type the server holds.
    std::vector<std::uint32_t> ServerObjects(const std::string& type) {
        std::vector<std::uint32_t> ids;
        for (const auto& [id, instance] : Server().Instances->instances) {
            const Platform::Net::NetworkObject* object = Server().Runner().FindObject(id);
            // Skips records whose game object is gone or whose session object the runner no longer
            // knows.
            if (instance && object && object->TypeName() == type) ids.push_back(id);
        }
        return ids;
    }
    static std::uint32_t IdOf(const Platform::Engine::GameObject& pet) {
        const auto* binding = pet.GetComponent<Game::Multiplayer::NetworkObjectComponent>();
        // Yields 0 for a pet without a binding or with one that is not bound to a session object.
        return binding && binding->Object() ? binding->Object()->Id() : 0U;
    }

    Platform::Net::Tests::NetSession Session;
    // Held by pointer so that a PetPeer reference stays valid when a later AddPeer makes the
    // vector grow.
    std::vector<std::unique_ptr<PetPeer>> Peers;
    // Whether the peers' pets walk (set before Start).
    bool walking = false;

private:
    std::vector<PetSpawnDescriptor> _kinds;

    // Builds the world, then the provider that points to it, then the session peer whose runner
    // points to the provider. The shared world flag is set before the world starts.
    PetPeer& AddPeer(const std::vector<PetSpawnDescriptor>& kinds) {
        Peers.push_back(std::make_unique<PetPeer>());
        PetPeer& peer = *Peers.back();
        peer.World = std::make_unique<SpawningWorld>(Session.Engine, "World " + std::to_string(Peers.size()));
        peer.World->state->Multiplayer = true;
        peer.World->Start(kinds, false);
        peer.Instances = std::make_unique<PetInstances>(*peer.World);
        // Copied when the peer is made; changing the session's flag later affects only peers added
        // after that.
        peer.Instances->walking = walking;
        peer.LayerPeer = &Session.AddPeer([&peer](Platform::Net::NetworkRunner& runner) {
            RegisterPetTypes(runner);
            runner.SetObjectProvider(peer.Instances.get());
        });
        return peer;
    }
};

}  // namespace Game::Pets::Tests
