/*
 * Runs a whole pet session inside one test process: a server and its clients, each with its own
 * runner, container and fakes, all sharing one engine and one scene. Start must come first; Spawn
 * and SpawnCharacter then create objects on the server and wait until each peer has its copy.
 * Those copies are built in the provider's OnAcquired hook, which wires in that peer's services
 * and files the object under its network id. Tests act through a peer's FeedablePet or send a raw
 * call with Call, then step the session until the effect shows.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/economy/api/testing/FakeEconomyCollection.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/FeedablePet.h"
#include "game/pets/api/PetEventArgs.h"
#include "game/pets/api/PetNetworkType.h"
#include "game/pets/api/testing/FakePetFoodSpawnService.h"
#include "game/pets/api/testing/FakePetServerCharges.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/testing/FakeInGameShopItemPurchaseService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/FakeDialogService.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"
#include "game/world/api/testing/FakeInteractableWorldElementsFactory.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Pets::Testing {

inline const char* const CharacterType = "TestCharacter";

// One peer: its runner, its services (fakes), and the game objects its provider made.
struct PetPeer {
    // Not owned: it points into Session and is gone once the destructor clears Session.Peers.
    // Runner() needs it set, which AddPeer does.
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    // The runner keeps this provider's address, so a peer must stay where it was created.
    Platform::Net::Tests::TestProvider Provider;
    std::shared_ptr<Platform::Di::Container> Services;
    // The fakes are shared with the container, so a test that changes one here changes what this
    // peer's pets see.
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> Roaming =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Shop::Testing::FakeInGameShopItemPurchaseService> Purchases =
        std::make_shared<Game::Shop::Testing::FakeInGameShopItemPurchaseService>();
    std::shared_ptr<Game::UI::Testing::FakeDialogService> Dialogs =
        std::make_shared<Game::UI::Testing::FakeDialogService>();
    std::shared_ptr<PetLocalizationConfig> Texts = std::make_shared<PetLocalizationConfig>();
    std::shared_ptr<FakePetFoodSpawnService> Food = std::make_shared<FakePetFoodSpawnService>();
    std::shared_ptr<Game::Economy::Testing::FakeEconomyCollection> Economy =
        std::make_shared<Game::Economy::Testing::FakeEconomyCollection>();
    // One entry per capture event published on this peer's own bus, in order of arrival.
    std::vector<ICollectablePet*> Captures;
    // Keyed by network id, which is the same on each peer, while the game object is this peer's
    // own.
    std::map<std::uint32_t, Platform::Engine::GameObject*> Objects;
    Platform::Bus::Subscription CaptureRecording;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    // Null when this peer has acquired no object with that id.
    FeedablePet* Pet(std::uint32_t id) const {
        auto found = Objects.find(id);
        return found == Objects.end() ? nullptr : found->second->GetComponent<FeedablePet>();
    }
    Platform::Engine::GameObject* Find(std::uint32_t id) const {
        auto found = Objects.find(id);
        return found == Objects.end() ? nullptr : found->second;
    }
};

// A dedicated server and its clients on the in-process loopback network and the engine's
// stepped clock. The server charges students through its fake charges; every peer's pet
// copy is a feedable pet of one kind, priced 40 "Pet Food", with FeedCost 10.
class PetSession {
public:
    PetSession() {
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        // Loaded before any peer exists, because OnAcquired creates its game objects in this
        // scene.
        scene = &Session.Engine.Get().Scenes().LoadScene("World");
        Item->Id = "pup";
        Item->Name = "Pup";
        Item->RequiredCurrencyType = Game::Economy::GameCurrencyType::PetFood;
        // Taming takes 40, so a wallet of 100 is left with 60.
        Item->Price = 40;
    }
    ~PetSession() {
        // The runners go first, while the providers they point to still exist. The scene follows,
        // with one engine step to carry out the unload, and the containers are disposed last so
        // that pets being destroyed still have their services.
        Session.Peers.clear();
        Session.Engine.Get().Scenes().UnloadSceneAsync(*scene);
        Session.Engine.Step();
        for (auto& peer : Peers) {
            peer->CaptureRecording.Dispose();
            peer->Services->Dispose();
        }
    }

    // A failed ASSERT here returns from Start only; the calling test carries on unless it checks
    // for the failure itself.
    void Start(int clients, Platform::Net::GameMode mode = Platform::Net::GameMode::Server) {
        // Has to be the first peer added, since Server() and Client() go by position.
        PetPeer& server = AddPeer(true);
        auto started = Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, mode, 0, 8));
        ASSERT_TRUE(started.Ok) << started.ErrorMessage;
        // Clients join on the port the running server reports, so they can't be started before it.
        for (int i = 0; i < clients; ++i) {
            PetPeer& client = AddPeer(false);
            auto joined =
                Session.Start(*client.LayerPeer,
                              Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client, server.Runner().Port()));
            ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
        }
        // A host counts as a player and a dedicated server does not: a server with two clients has
        // three peers and waits for two players, a lone host waits for one.
        const std::size_t players = Peers.size() - (mode == Platform::Net::GameMode::Host ? 0 : 1);
        ASSERT_TRUE(Session.Until([this, players] { return Server().Runner().ActivePlayers().size() == players; }));
    }

    PetPeer& Server() { return *Peers[0]; }
    // Client 0 is the second peer, after the server.
    PetPeer& Client(std::size_t index) { return *Peers[index + 1]; }

    // The server spawns an object of the type at a place; every peer has it on return.
    std::uint32_t Spawn(const char* type, Platform::Engine::Vector3 position, Platform::Net::PlayerRef owner = {}) {
        auto spawning = Server().Runner().Spawn(type, owner);
        // EXPECT, not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        const std::uint32_t id = object->Id();
        object->SetPosition(position);
        EXPECT_TRUE(Session.Until([&] { return Everywhere(id); }));
        // Each copy is also placed directly, so distance checks are right at once without waiting
        // for the position to replicate.
        for (auto& peer : Peers) peer->Find(id)->GetTransform().SetPosition(position);
        return id;
    }
    // A character for the client's player, its own object, which its peer's roaming player is.
    std::uint32_t SpawnCharacter(PetPeer& client, Platform::Engine::Vector3 position) {
        const Platform::Net::PlayerRef player = client.Runner().LocalPlayer();
        const std::uint32_t id = Spawn(CharacterType, position, player);
        // Ties the character to its player on the server, where calls arrive with only the sending
        // player known.
        Server().Runner().SetPlayerObject(player, Server().Runner().FindObject(id));
        // The area is centred on the origin with radius 100: a pet at the origin is inside it, one
        // moved to x = 500 is out of this player's interest.
        Server().Runner().AddPlayerAreaOfInterest(player, {}, 100.0f);
        // The client's own copy, not the server's, since the pet code on that peer compares and
        // uses local objects.
        client.Roaming->character = client.Find(id);
        Session.Frames(5);
        return id;
    }
    bool Everywhere(std::uint32_t id) const {
        for (const auto& peer : Peers) {
            // Three things must hold: the runner knows the object, its spawn has finished, and
            // OnAcquired has built the game object.
            const Platform::Net::NetworkObject* object = peer->Runner().FindObject(id);
            if (!object || !object->IsSpawned() || !peer->Find(id)) return false;
        }
        return true;
    }
    // Sends a call of the pet from the peer's copy, arguments as given.
    static void Call(PetPeer& peer, std::uint32_t pet, const char* call, std::vector<std::uint8_t> args = {}) {
        // Goes straight to the runner, skipping whatever the pet component would check before
        // sending, which is how tests forge calls. The peer must already know the pet, as the
        // lookup is dereferenced.
        peer.Runner().Rpc(*peer.Runner().FindObject(pet), call, args);
    }
    static std::int64_t OwnerOn(const PetPeer& peer, std::uint32_t pet) {
        // Reads the replicated value itself, the owner's network id or 0 for a free pet, rather
        // than the game object that Owner() resolves.
        return Platform::Net::NetworkProperty<std::int64_t>(*peer.Runner().FindObject(pet),
                                                            PetNetworkType::NetworkOwner)
            .Get();
    }

    // Declared first so that it records from before the session is built until after it is
    // destroyed.
    Platform::Testing::ScopedRecordingLogHandler Log;
    Platform::Net::Tests::NetSession Session;
    Platform::Engine::Scene* scene = nullptr;
    // Held by pointer because callbacks capture references to a peer, and the vector moves its
    // elements when it grows.
    std::vector<std::unique_ptr<PetPeer>> Peers;
    std::shared_ptr<PetShopItem> Item = std::make_shared<PetShopItem>();
    std::shared_ptr<FakePetServerCharges> Charges = std::make_shared<FakePetServerCharges>();

private:
    PetPeer& AddPeer(bool server) {
        Peers.push_back(std::make_unique<PetPeer>());
        PetPeer& peer = *Peers.back();
        peer.Texts->NotYourPetError.defaultValue = "That pet is not yours";
        peer.Texts->PetAlreadyOwnedError.defaultValue = "Already owned";
        peer.Texts->NotEnoughFoodError.defaultValue = "Not enough Pet Food";
        // Only the server's container gets the charges, so a client's pet has no service to charge
        // through.
        peer.Services = BuildServices(peer, server ? Charges : nullptr);
        peer.CaptureRecording = peer.Services->Resolve<Platform::Bus::ISubscriber<PetCapturedEventArgs>>()->Subscribe(
            [&peer](const PetCapturedEventArgs& args) { peer.Captures.push_back(args.Pet); });
        // Each runner registers the same two types, so an object spawned by name on the server can
        // be created on the clients too.
        peer.LayerPeer = &Session.AddPeer([&peer](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo character;
            character.Name = CharacterType;
            character.InterestManaged = true;
            runner.RegisterObjectType(character);
            runner.RegisterObjectType(PetNetworkType::Info());
            runner.SetObjectProvider(&peer.Provider);
        });
        // Set before Start starts this peer's runner, so no object can arrive without it.
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) {
            auto& made = scene->CreateGameObject(object.TypeName() + " " + std::to_string(object.Id()));
            auto* binding = made.AddComponent<Game::Multiplayer::NetworkObjectComponent>();
            if (object.TypeName() == PetNetworkType::TypeName) {
                made.AddComponent<Platform::Ai::DirectNavigationAgent>();
                // The fixed seed, like the constant random source below, keeps the pet's behaviour
                // the same from run to run.
                made.AddComponent<Platform::Ai::AISystem>()->SetSeed(3);
                made.AddComponent<Game::World::BasicInteractableWorldElement>()->maxInteractionDistance = 6.0f;
                auto* pet = made.AddComponent<FeedablePet>();
                pet->dataContext = Item;
                // A feed at level 1 costs 1 x 10, which takes a wallet of 60 after taming down to
                // 50.
                pet->levelsConfig.FeedCost = 10;
                pet->SetRandomSource([] { return 0.5f; });
                // Runs after all components are added, and with this peer's container, since
                // copies of several peers stand in the same scene.
                peer.Services->InjectGameObject(made);
            }
            // Binding comes after injection, so a pet that reacts to its network object already
            // has its services.
            binding->Bind(object);
            peer.Objects[object.Id()] = &made;
        };
        return peer;
    }

    static std::shared_ptr<Platform::Di::Container> BuildServices(PetPeer& peer,
                                                                  std::shared_ptr<FakePetServerCharges> charges) {
        Platform::Di::ContainerBuilder builder;
        // Each peer builds its own bus, so an event heard on a client got there through the
        // network and not from the server's publisher.
        const auto options = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<PetCapturedEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<PetEatEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<Game::Shop::PlayerItemsChangedEventArgs>(builder, options);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, options);
        builder.RegisterInstance(peer.Roaming).As<Game::Character::IRoamingPlayer>();
        builder.RegisterInstance(peer.Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(peer.Purchases).As<Game::Shop::IInGameShopItemPurchaseService>();
        builder.RegisterInstance(peer.Dialogs).As<Game::UI::IDialogService>();
        builder.RegisterInstance(std::make_shared<Game::UI::LocalizationDatabase>());
        builder.RegisterInstance(peer.Texts);
        builder.RegisterInstance(peer.Food).As<IPetFoodSpawnService>();
        builder.RegisterInstance(peer.Economy).As<Game::Economy::IGameEconomyServiceCollection>();
        builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeInteractableWorldElementsFactory>())
            .As<Game::World::IInteractableWorldElementsFactory>();
        // Left unregistered for clients, for whom AddPeer passes null.
        if (charges) builder.RegisterInstance(charges).As<IPetServerCharges>();
        return builder.Build();
    }
};

}  // namespace Game::Pets::Testing
