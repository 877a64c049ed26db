#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/pets/Spawning/PetSpawnConfig.h"
#include "game/pets/api/ICollectablePet.h"
#include "game/pets/tests/SpawningWorld.h"

namespace Game::Pets::Tests {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Engine::GameObject;

class SpawningServiceTest : public ::testing::Test {
protected:
    template <class T>
    T Run(Platform::Async::Task<T>& task) {
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    Platform::Testing::SteppedEngine engine;
    SpawningWorld world{engine};
};

// The populator spawns one pet of each kind marked for it, in list order, each searched for
// on the terrain with the service's masks, under the pets' parent at the place found.
TEST_F(SpawningServiceTest, TheWorldGetsOnePetOfEachPopulatedKindInListOrder) {
    world.Start({Kind("Dog", true), Kind("Cat", false), Kind("Fox", true)});
    world.GameReady();
    engine.Steps(3);

    EXPECT_EQ(world.PetNames(), (std::vector<std::string>{"Dog", "Fox"}));
    ASSERT_EQ(world.terrain->searches.size(), 2u);
    for (const auto& search : world.terrain->searches) {
        EXPECT_TRUE(search.OnWholeTerrain);
        EXPECT_EQ(search.AreaMask, -1);
        EXPECT_EQ(search.SnapToLayer, 1);
        EXPECT_EQ(search.ExclusionLayerMask, 512);
    }
    for (GameObject* pet : world.spawner->SpawnedPets()) {
        EXPECT_EQ(pet->GetTransform().GetParent(), world.parent);
        EXPECT_EQ(pet->GetTransform().GetPosition(), SpawningWorld::FoundPlace);
    }
    EXPECT_EQ(world.spawner->GetSpawnedCollectablePets().size(), 2u);
    EXPECT_FALSE(world.spawner->IsSpawnInProgress());
}

// Leaving GameReady removes every pet; entering it again spawns a fresh set, not a second one.
TEST_F(SpawningServiceTest, LeavingAndReenteringGameReadyGivesAFreshSet) {
    world.Start({Kind("Dog", true), Kind("Bird", true, false)});
    world.GameReady();
    engine.Steps(3);
    const std::vector<GameObject*> first = world.spawner->SpawnedPets();
    ASSERT_EQ(first.size(), 2u);
    const Platform::Engine::ObjectHandle<GameObject> dog = first[0];

    world.LeaveReady();
    engine.Steps(2);
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
    EXPECT_TRUE(world.spawner->GetSpawnedCollectablePets().empty());
    EXPECT_FALSE(dog);

    world.GameReady();
    engine.Steps(3);
    EXPECT_EQ(world.PetNames(), (std::vector<std::string>{"Dog", "Bird"}));
    EXPECT_EQ(world.spawner->GetSpawnedCollectablePets().size(), 1u);
    EXPECT_EQ(world.parent->ChildCount(), 2);
}

// A population is refused while the game is not ready and, in a shared world, on a peer
// holding no server session: a client's pets come from the server.
TEST_F(SpawningServiceTest, APopulationNeedsTheReadyGameAndInMultiplayerTheServer) {
    world.state->Multiplayer = true;
    world.Start({Kind("Dog", true)});
    world.GameReady();
    engine.Steps(3);
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
    EXPECT_FALSE(world.spawner->TryStartPopulation());
    EXPECT_TRUE(world.terrain->searches.empty());

    world.state->Multiplayer = false;
    world.state->State = Game::Startup::GameState::JoiningGameWorld;
    EXPECT_FALSE(world.spawner->TryStartPopulation());
}

// No place found: the caller gets the error text and no object; the populator passes over it.
TEST_F(SpawningServiceTest, APetWithoutAPlaceIsNotSpawned) {
    Platform::Testing::ScopedRecordingLogHandler log;
    world.terrain->answer = {false, {}};
    world.near->answer = {false, {}};
    world.Start({Kind("Dog", true), Kind("Fox", true)});
    world.GameReady();
    engine.Steps(3);
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
    EXPECT_EQ(world.terrain->searches.size(), 2u);
    EXPECT_FALSE(world.spawner->IsSpawnInProgress());
    const std::vector<std::string> lines = log.Messages();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.ends_with(" did not spawn: Failed to define spawnPosition");
                            }),
              2)
        << "each kind that found no place says so";

    auto spawn = world.spawner->SpawnPetAsync(Kind("Dog", false), {1, 0, 1}, 5.0f, CancellationToken::None());
    const PetSpawnResult result = Run(spawn);
    EXPECT_EQ(result.first, "Failed to define spawnPosition");
    EXPECT_EQ(result.second, nullptr);
}

// The near variant searches around the centre within the radius on the service's areas.
TEST_F(SpawningServiceTest, ANearSpawnSearchesAroundItsCentre) {
    world.Start({});
    world.spawner->spawnAreaMask = 5;
    auto spawn = world.spawner->SpawnPetAsync(Kind("Dog", false), {1, 2, 3}, 7.5f, CancellationToken::None());
    const PetSpawnResult result = Run(spawn);
    ASSERT_NE(result.second, nullptr);
    EXPECT_TRUE(result.first.empty());
    ASSERT_EQ(world.near->searches.size(), 1u);
    EXPECT_EQ(world.near->searches[0].Center, (Platform::Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(world.near->searches[0].Range, 7.5f);
    EXPECT_EQ(world.near->searches[0].AreaMask, 5);
    EXPECT_NE(result.second->GetComponent<ICollectablePet>(), nullptr);
}

// A token cancelled during the search ends either variant with a cancellation and no pet.
TEST_F(SpawningServiceTest, ACancelledSpawnEndsWithACancellationAndNoPet) {
    world.near->hold = true;
    world.Start({});
    for (const bool nearVariant : {true, false}) {
        SCOPED_TRACE(nearVariant ? "near" : "terrain");
        CancellationTokenSource source;
        source.Cancel();
        auto spawn = nearVariant ? world.spawner->SpawnPetAsync(Kind("Dog", false), {}, 3.0f, source.Token())
                                 : world.spawner->SpawnPetAsync(Kind("Dog", false), source.Token());
        if (nearVariant) world.near->pending.back().TrySetResult({true, SpawningWorld::FoundPlace});
        engine.StepUntil([&spawn] { return spawn.IsCompleted(); }, 5);
        ASSERT_TRUE(spawn.IsCompleted());
        EXPECT_THROW(spawn.GetResult(), Platform::Async::OperationCanceledException);
    }
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
    EXPECT_EQ(world.parent->ChildCount(), 0);
}

// A kind is found by either of its templates' names; another name finds none.
TEST_F(SpawningServiceTest, AKindIsFoundByEitherTemplate) {
    world.Start({Kind("Dog", true), Kind("Fox", false)});
    struct Case {
        std::string Template;
        bool Found;
        std::string Kind;
    };
    for (const Case& c : std::vector<Case>{{"Dog", true, "Dog"},
                                           {"NetworkFox", true, "Fox"},
                                           {"Fox", true, "Fox"},
                                           {"Wolf", false, ""},
                                           {"", false, ""}}) {
        SCOPED_TRACE(c.Template);
        PetSpawnDescriptor found;
        EXPECT_EQ(world.spawner->TryGetDescriptorByTemplate(c.Template, found), c.Found);
        EXPECT_EQ(found.SinglePlayerTemplate.Name, c.Kind);
    }
}

TEST_F(SpawningServiceTest, ADescriptorNamesBothTemplatesOrTheirAbsence) {
    EXPECT_EQ(Kind("Dog", true).ToString(), "SinglePlayerTemplate: Dog, MultiplayerTemplate: NetworkDog");
    EXPECT_EQ(PetSpawnDescriptor().ToString(),
              "SinglePlayerTemplate: No Single Player, MultiplayerTemplate: No Multiplayer");
}

// A pet the service did not spawn only loses its tamable entry and stays; one it spawned
// goes from both lists and out of the world.
TEST_F(SpawningServiceTest, DespawningTouchesOnlyWhatTheServiceSpawned) {
    world.Start({Kind("Dog", true)});
    world.GameReady();
    engine.Steps(3);
    GameObject& stranger = PetKind("Stray").Build(*world.parent);
    world.spawner->DespawnPet(&stranger);
    world.spawner->DespawnPet(nullptr);
    engine.Steps(1);
    EXPECT_EQ(world.PetNames(), (std::vector<std::string>{"Dog"}));
    const Platform::Engine::ObjectHandle<GameObject> strangerHandle = &stranger;
    EXPECT_TRUE(strangerHandle);

    GameObject* dog = world.spawner->SpawnedPets().at(0);
    const Platform::Engine::ObjectHandle<GameObject> dogHandle = dog;
    world.spawner->DespawnPet(dog);
    engine.Steps(1);
    EXPECT_FALSE(dogHandle);
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
    EXPECT_TRUE(world.spawner->GetSpawnedCollectablePets().empty());
}

// A pet destroyed by someone else drops out of the lists instead of being read.
TEST_F(SpawningServiceTest, APetDestroyedElsewhereDropsOutOfTheLists) {
    world.Start({Kind("Dog", true)});
    world.GameReady();
    engine.Steps(3);
    GameObject::Destroy(*world.spawner->SpawnedPets().at(0));
    engine.Steps(1);
    EXPECT_TRUE(world.spawner->GetSpawnedCollectablePets().empty());
    world.LeaveReady();
    EXPECT_TRUE(world.spawner->SpawnedPets().empty());
}

}  // namespace
}  // namespace Game::Pets::Tests
