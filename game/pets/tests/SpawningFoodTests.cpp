#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/pets/tests/SpawningWorld.h"

namespace Game::Pets::Tests {
namespace {

using Game::World::EntitySpawnEventType;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Single player: the food service in the World scene, pets placed by the test.
class SpawningFoodTest : public ::testing::Test {
protected:
    SpawningFoodTest() {
        navigation = std::make_unique<Platform::Navigation::NavigationWorld>(
            Platform::Navigation::NavigationWorldOptions{.AutoUpdate = false});
        navigation->SetNavMesh(Floor());
        world.Start({});
    }

    GameObject& Pet(const std::string& name, Vector3 at) {
        GameObject& pet = PetKind(name).Build(*world.parent);
        pet.GetTransform().SetPosition(at);
        return pet;
    }

    Platform::Testing::SteppedEngine engine;
    std::unique_ptr<Platform::Navigation::NavigationWorld> navigation;
    SpawningWorld world{engine};
};

// Food lands 2 above its ground point: anywhere in the ball of spawnRadius without an agent,
// on the mesh with one, and above the pet itself when the mesh has no point near the draw.
TEST_F(SpawningFoodTest, FoodLandsTwoAboveItsGroundPoint) {
    GameObject& agentObject = world.scene->CreateGameObject("Agent");
    auto* agent = agentObject.AddComponent<Platform::Ai::NavigationAgent>();
    struct Case {
        std::string Name;
        Vector3 Pet;
        bool WithAgent;
    };
    for (const Case& c : std::vector<Case>{{"no agent", {10, 0, 10}, false},
                                           {"agent over the mesh", {10, 0, 10}, true},
                                           {"agent far from the mesh", {100, 7, 100}, true}}) {
        SCOPED_TRACE(c.Name);
        GameObject& pet = Pet("Dog", c.Pet);
        for (int draw = 0; draw < 20; ++draw) {
            const Vector3 point = world.food->FoodPoint(pet.GetTransform(), c.WithAgent ? agent : nullptr);
            if (!c.WithAgent) {
                EXPECT_LE((point - (c.Pet + Vector3{0, 2, 0})).Magnitude(), 3.0f + 1e-4f);
            } else if (c.Pet.x < 20) {
                // The mesh surface lies within a voxel of the floor.
                EXPECT_NEAR(point.y, 2.0f, 0.2f);
                EXPECT_LE(Horizontal(point, c.Pet), 3.0f + 1e-4f);
            } else {
                EXPECT_EQ(point, (c.Pet + Vector3{0, 2, 0}));
            }
        }
    }
}

// Single player food comes from the pool, is announced for its pet, and goes back to the
// pool (announced) when returned; the next piece reuses it.
TEST_F(SpawningFoodTest, LocalFoodIsPooledAndAnnouncedForItsPet) {
    GameObject& pet = Pet("Dog", {5, 0, 5});
    world.food->SpawnFood(pet.GetTransform(), nullptr);
    ASSERT_EQ(world.foodEvents.size(), 1u);
    const PetFoodSpawnEventArgs spawned = world.foodEvents[0];
    EXPECT_EQ(spawned.SpawnEventType(), EntitySpawnEventType::Spawned);
    EXPECT_EQ(spawned.OwnerPet, &pet.GetTransform());
    ASSERT_NE(spawned.Food, nullptr);
    EXPECT_EQ(spawned.SceneObject(), &spawned.Food->GetGameObject());
    EXPECT_TRUE(spawned.Food->GetGameObject().IsActiveSelf());
    const float yaw = spawned.Food->GetTransform().GetEulerAngles().y;
    EXPECT_NEAR(yaw, std::round(yaw), 1e-3f);
    EXPECT_EQ(world.food->FoodOf(pet.GetTransform()), std::vector<PetFood*>{spawned.Food});

    spawned.Food->IsBeingEaten = true;
    world.food->ReturnFood(*spawned.Food, pet.GetTransform());
    ASSERT_EQ(world.foodEvents.size(), 2u);
    EXPECT_EQ(world.foodEvents[1].SpawnEventType(), EntitySpawnEventType::DeSpawned);
    EXPECT_EQ(world.foodEvents[1].OwnerPet, &pet.GetTransform());
    EXPECT_FALSE(spawned.Food->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(world.food->FoodOf(pet.GetTransform()).empty());

    world.food->SpawnFood(pet.GetTransform(), nullptr);
    EXPECT_EQ(world.food->Pool().CountAll(), 1);
    EXPECT_EQ(world.foodEvents.back().Food, spawned.Food);
    EXPECT_FALSE(spawned.Food->IsBeingEaten);
}

// Food does not outlive its pet: when a pet goes, its pieces go back (announced) at the end
// of the frame; another pet's food stays.
TEST_F(SpawningFoodTest, APetsFoodGoesWithIt) {
    GameObject& dog = Pet("Dog", {5, 0, 5});
    GameObject& cat = Pet("Cat", {9, 0, 9});
    world.food->SpawnFood(dog.GetTransform(), nullptr);
    world.food->SpawnFood(dog.GetTransform(), nullptr);
    world.food->SpawnFood(cat.GetTransform(), nullptr);
    ASSERT_EQ(world.food->Pool().CountActive(), 3);

    GameObject::Destroy(dog);
    engine.Steps(2);
    EXPECT_EQ(world.food->Pool().CountActive(), 1);
    EXPECT_EQ(world.food->FoodOf(cat.GetTransform()).size(), 1u);
    int despawns = 0;
    for (const PetFoodSpawnEventArgs& event : world.foodEvents) {
        despawns += event.SpawnEventType() == EntitySpawnEventType::DeSpawned ? 1 : 0;
    }
    EXPECT_EQ(despawns, 2);
}

}  // namespace
}  // namespace Game::Pets::Tests
