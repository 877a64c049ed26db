#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/pets/Spawning/PetSpawnEventArgs.h"
#include "game/pets/tests/SpawningSession.h"

namespace Game::Pets::Tests {
namespace {

using Game::World::EntitySpawnEventType;
using Platform::Async::CancellationToken;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

class SpawningSessionTest : public ::testing::Test {
protected:
    // The server's world becomes ready and populates; every peer has the pets when this returns.
    std::vector<GameObject*> Populate() {
        world.Server().World->GameReady();
        for (std::size_t i = 1; i < world.Peers.size(); ++i) world.Peers[i]->World->GameReady();
        EXPECT_TRUE(world.Session.Until([this] {
            const std::vector<std::uint32_t> pets = world.ServerObjects(NetworkDog);
            return !pets.empty() && world.Everywhere(pets.front());
        }));
        return world.Server().World->spawner->SpawnedPets();
    }

    SpawningSession world;
};

// Only the server populates; the client's pets are the server's, announced on every peer.
TEST_F(SpawningSessionTest, OnlyTheServerPopulatesAndEveryPeerSeesItsPets) {
    world.Start({Kind("Dog", true)});
    int clientPetSpawns = 0;
    world.Client().World->subscriptions.Add(
        world.Client()
            .World->container->Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()
            ->Subscribe([&clientPetSpawns](const Game::World::EntitySpawnEventArgs& args) {
                if (dynamic_cast<const PetSpawnEventArgs*>(&args)) ++clientPetSpawns;
            }));
    const std::vector<GameObject*> pets = Populate();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0]->GetTransform().GetParent(), world.Server().World->parent);
    EXPECT_EQ(world.Server().World->terrain->searches.size(), 1u);
    EXPECT_TRUE(world.Client().World->terrain->searches.empty());
    EXPECT_TRUE(world.Client().World->spawner->SpawnedPets().empty());
    EXPECT_EQ(clientPetSpawns, 1);
    GameObject* copy = world.Client().Instances->Find(SpawningSession::IdOf(*pets[0]));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetPosition(), SpawningWorld::FoundPlace);
}

// A networked pet is despawned, never destroyed unspawned: its copies go from the clients
// too, whether one pet goes or the clean-up takes them all.
TEST_F(SpawningSessionTest, NetworkedPetsAreDespawnedEverywhere) {
    PetSpawnDescriptor foxKind = Kind("Fox", true);
    foxKind.MultiplayerTemplate = NetworkDog;
    world.Start({Kind("Dog", true), foxKind});
    Populate();
    ASSERT_TRUE(world.Session.Until([this] { return world.Server().World->spawner->SpawnedPets().size() == 2; }));
    std::vector<GameObject*> pets = world.Server().World->spawner->SpawnedPets();
    const std::uint32_t dog = SpawningSession::IdOf(*pets[0]);
    const std::uint32_t fox = SpawningSession::IdOf(*pets[1]);
    ASSERT_TRUE(world.Session.Until([&] { return world.Everywhere(dog) && world.Everywhere(fox); }));

    world.Server().World->spawner->DespawnPet(pets[0]);
    EXPECT_TRUE(world.Session.Until([&] { return world.Nowhere(dog); }));
    EXPECT_TRUE(world.Everywhere(fox));

    world.Server().World->LeaveReady();
    EXPECT_TRUE(world.Session.Until([&] { return world.Nowhere(fox); }));
    EXPECT_TRUE(world.Server().World->spawner->SpawnedPets().empty());
}

// A spawn that completes after its cancellation is despawned at once: nobody else would.
TEST_F(SpawningSessionTest, ASpawnCompletingAfterItsCancellationIsDespawned) {
    world.Start({Kind("Dog", false)});
    world.Server().Instances->retries = 3;
    Platform::Async::CancellationTokenSource source;
    auto spawn = world.Server().World->spawner->SpawnPetAsync(Kind("Dog", false), source.Token());
    ASSERT_FALSE(spawn.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(world.Session.Until([&spawn] { return spawn.IsCompleted(); }));
    EXPECT_THROW(spawn.GetResult(), Platform::Async::OperationCanceledException);
    world.Session.Frames(10);
    EXPECT_TRUE(world.ServerObjects(NetworkDog).empty());
    for (auto& peer : world.Peers) EXPECT_TRUE(peer->Instances->instances.empty());
    EXPECT_TRUE(world.Server().World->spawner->SpawnedPets().empty());
}

// The server's food for a networked pet reaches every peer at one place, 2 above its ground
// point, announced with that peer's copy of the pet; a client drops none itself.
TEST_F(SpawningSessionTest, NetworkedFoodIsTheServersAndNamesThePetOnEveryPeer) {
    world.Start({Kind("Dog", true)});
    GameObject* pet = Populate().at(0);
    const std::uint32_t petId = SpawningSession::IdOf(*pet);
    GameObject* copy = world.Client().Instances->Find(petId);
    ASSERT_NE(copy, nullptr);

    world.Client().World->food->SpawnFood(copy->GetTransform(), nullptr);
    world.Server().World->food->SpawnFood(pet->GetTransform(), nullptr);
    ASSERT_TRUE(world.Session.Until([this] {
        const std::vector<std::uint32_t> food = world.ServerObjects(NetworkFood);
        return food.size() == 1 && world.Everywhere(food[0]);
    }));
    world.Session.Frames(5);
    EXPECT_EQ(world.ServerObjects(NetworkFood).size(), 1u);
    const std::uint32_t foodId = world.ServerObjects(NetworkFood).at(0);
    for (auto& peer : world.Peers) {
        ASSERT_EQ(peer->World->foodEvents.size(), 1u);
        const PetFoodSpawnEventArgs& event = peer->World->foodEvents[0];
        EXPECT_EQ(event.SpawnEventType(), EntitySpawnEventType::Spawned);
        EXPECT_EQ(event.OwnerPet, &peer->Instances->Find(petId)->GetTransform());
        EXPECT_EQ(event.Food, peer->Instances->Find(foodId)->GetComponent<PetFood>());
    }
    const Vector3 placed = world.Server().Instances->Find(foodId)->GetTransform().GetPosition();
    EXPECT_EQ(world.Client().Instances->Find(foodId)->GetTransform().GetPosition(), placed);
    EXPECT_LE((placed - (pet->GetTransform().GetPosition() + Vector3{0, 2, 0})).Magnitude(), 3.0f + 1e-4f);

    // Eaten: the server's return despawns it on every peer.
    world.Server().World->food->ReturnFood(*world.Server().Instances->Find(foodId)->GetComponent<PetFood>(),
                                           pet->GetTransform());
    EXPECT_TRUE(world.Session.Until([&] { return world.Nowhere(foodId); }));
    EXPECT_EQ(world.Client().World->foodEvents.back().SpawnEventType(), EntitySpawnEventType::DeSpawned);
}

// The food of a networked pet goes from every peer when the pet is despawned.
TEST_F(SpawningSessionTest, ANetworkedPetsFoodGoesWithIt) {
    world.Start({Kind("Dog", true)});
    GameObject* pet = Populate().at(0);
    world.Server().World->food->SpawnFood(pet->GetTransform(), nullptr);
    world.Server().World->food->SpawnFood(pet->GetTransform(), nullptr);
    ASSERT_TRUE(world.Session.Until([this] {
        const std::vector<std::uint32_t> food = world.ServerObjects(NetworkFood);
        return food.size() == 2 && world.Everywhere(food[0]) && world.Everywhere(food[1]);
    }));
    const std::vector<std::uint32_t> food = world.ServerObjects(NetworkFood);
    world.Server().World->spawner->DespawnPet(pet);
    EXPECT_TRUE(world.Session.Until([&] { return world.Nowhere(food[0]) && world.Nowhere(food[1]); }));
}

// A client's own pet (a quest pet, spawned near a point) is a local object outside the
// session, and its food is local too: a shared world does not leave it unfed.
TEST_F(SpawningSessionTest, AClientsLocalPetTakesTheSinglePlayerRoad) {
    world.Start({Kind("Dog", false)});
    SpawningWorld& client = *world.Client().World;
    auto spawn = client.spawner->SpawnPetAsync(Kind("Dog", false), {1, 0, 1}, 4.0f, CancellationToken::None());
    ASSERT_TRUE(world.Session.Until([&spawn] { return spawn.IsCompleted(); }));
    GameObject* pet = spawn.GetResult().second;
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetComponent<Game::Multiplayer::NetworkObjectComponent>(), nullptr);

    client.food->SpawnFood(pet->GetTransform(), nullptr);
    ASSERT_EQ(client.foodEvents.size(), 1u);
    EXPECT_EQ(client.foodEvents[0].OwnerPet, &pet->GetTransform());
    EXPECT_EQ(client.food->Pool().CountActive(), 1);
    client.food->ReturnFood(*client.foodEvents[0].Food, pet->GetTransform());
    EXPECT_EQ(client.food->Pool().CountActive(), 0);
    world.Session.Frames(5);
    EXPECT_TRUE(world.ServerObjects(NetworkFood).empty());
    EXPECT_TRUE(world.Server().World->foodEvents.empty());
}

// Once the server's session ended its runner is forgotten: no population starts on it, and
// a pet's food falls back to the local road instead of reaching the gone session.
TEST_F(SpawningSessionTest, TheSessionsRunnerIsForgottenAtItsShutdown) {
    world.Start({Kind("Dog", true)}, 0);
    SpawningWorld& server = *world.Server().World;
    world.Server().LayerPeer->Runner->Shutdown();
    world.Session.Frames(3);
    world.Server().LayerPeer->Runner.reset();
    world.Session.Frames(1);

    server.GameReady();
    world.Session.Frames(3);
    EXPECT_FALSE(server.spawner->TryStartPopulation());
    EXPECT_TRUE(server.terrain->searches.empty());

    GameObject& stray = PetKind("Stray").Build(*server.parent);
    server.food->SpawnFood(stray.GetTransform(), nullptr);
    EXPECT_EQ(server.food->Pool().CountActive(), 1);
}

}  // namespace
}  // namespace Game::Pets::Tests
