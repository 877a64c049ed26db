/*
 * Builds the world scene's environment once per test and checks that it can be walked. SetUp loads
 * a bare scene, lets the content code fill it, waits for the navigation mesh and gives the trees
 * time to carve it. The tests then compare two views of the same ground, rays against the
 * colliders and samples of the mesh, at places worked out from the terrain's middle. The last test
 * runs the spawner's position search on that terrain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Navigation/NavMeshQueries.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/tower/api/testing/FakeMainEnvironmentTerrain.h"
#include "game/world/Spawners/WorldEntitySpawner.h"
#include "game/world/World/ProceduralWorld.h"
#include "game/world/World/TerrainNavMeshBuilder.h"
#include "game/world/World/WorldPlaces.h"
#include "game/world/World/WorldSceneContent.h"

namespace Game::World {
namespace {

using Platform::Engine::Vector3;
using Platform::Navigation::NavMeshAreas;

// The world scene's ground, built as the scene builds it, with its navigation mesh.
class WalkableWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene's own callback adds nothing, so the ground under test comes from
        // BuildEnvironment alone.
        engine.Get().Scenes().RegisterScene("Tests/Walkable.scene", [](Platform::Engine::Scene&) {});
        terrain = &WorldSceneContent::BuildEnvironment(engine.Get().Scenes().LoadScene("Tests/Walkable.scene"));
        middle = ProceduralWorld::Middle(*terrain);
        auto* builder = terrain->GetComponent<TerrainNavMeshBuilder>();
        // A fatal failure in SetUp also keeps the test body from running, so no test goes on with
        // a missing builder or an unfinished mesh.
        ASSERT_NE(builder, nullptr);
        engine.Step();  // Start begins the build
        // The build need not be over after a single step, so the engine is pumped until the
        // builder reports it done; sampling earlier could miss the mesh.
        ASSERT_TRUE(engine.PumpUntil([&] { return builder->IsBuilt(); }));
        engine.Steps(10);  // the trees carve their tiles
        EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 0u);
        EXPECT_EQ(log.Count(Platform::Log::LogType::Warning), 0u);
    }

    // Casts from 100 above the point to 100 below it and returns the first thing met. That may be
    // a tree's collider and not the ground, which the tests use to tell whether something stands
    // there.
    std::optional<Platform::Physics::RaycastHit> GroundUnder(Vector3 point) {
        return physics->Raycast(point + Vector3{0, 100, 0}, Vector3::Down(), 200);
    }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    // Declared after the engine, so both worlds are created once it exists and destroyed before
    // it.
    std::unique_ptr<Platform::Physics::PhysicsWorld> physics = std::make_unique<Platform::Physics::PhysicsWorld>();
    std::unique_ptr<Platform::Navigation::NavigationWorld> navigation =
        std::make_unique<Platform::Navigation::NavigationWorld>();
    // Not owned: it points at the component in the loaded scene, and SetUp fills it in.
    Platform::Engine::Terrain* terrain = nullptr;
    Vector3 middle;
};

TEST_F(WalkableWorld, TheClearingsAndTheTowerGroundAreFlatFreeOfTreesAndWalkable) {
    struct Place {
        const char* name;
        Vector3 offset;
        float radius;
    };
    const Place places[] = {
        {WorldPlaces::ShopkeeperClearing.Name, WorldPlaces::ShopkeeperClearing.Offset,
         WorldPlaces::ShopkeeperClearing.Radius},
        {WorldPlaces::SpawnersClearing.Name, WorldPlaces::SpawnersClearing.Offset,
         WorldPlaces::SpawnersClearing.Radius},
        {"the own tower's ground", {}, WorldPlaces::TowerGroundRadius},
    };
    for (const Place& place : places) {
        const Vector3 centre = WorldPlaces::At(middle, place.offset);
        // Steps of 0.785 are about an eighth of a turn. Together with the three parts this samples
        // the centre, a ring halfway out and one at 0.9 of the radius, just inside the rim. Angle
        // 0 points along positive z.
        for (float angle = 0; angle < 6.28f; angle += 0.785f) {
            for (float part : {0.0f, 0.5f, 0.9f}) {
                const Vector3 at = centre + Vector3{std::sin(angle), 0, std::cos(angle)} * (place.radius * part);
                const auto ground = GroundUnder(at);
                ASSERT_TRUE(ground.has_value()) << place.name;
                EXPECT_NEAR(ground->point.y, middle.y, 0.05f) << place.name << ": flat, nothing standing there";
                const auto onMesh = navigation->SamplePosition(at, 0.5f);
                EXPECT_TRUE(onMesh.has_value()) << place.name << " at part " << part << ", angle " << angle;
            }
        }
    }
    // Tree and clearing offsets are both measured from the middle, so they compare directly
    // without At. The tower ground is centred on the middle itself, hence the plain length of the
    // tree's offset. Heights play no part.
    for (const Vector3& tree : ProceduralWorld::TreeOffsets()) {
        for (const WorldClearing& clearing : WorldPlaces::Clearings) {
            EXPECT_GT(std::hypot(tree.x - clearing.Offset.x, tree.z - clearing.Offset.z), clearing.Radius);
        }
        EXPECT_GT(std::hypot(tree.x, tree.z), WorldPlaces::TowerGroundRadius);
    }
    // Also makes sure the loop above did not pass merely because there were too few trees to look
    // at.
    EXPECT_EQ(ProceduralWorld::TreeOffsets().size(), static_cast<std::size_t>(WorldPlaces::TreeCount));
}

TEST_F(WalkableWorld, ThePathsAreTheirOwnAreaAndConnectTheClearingsToTheTowers) {
    // Queries take a set of areas as bits, so the area's index is turned into a mask first.
    // Sampling with it ignores mesh of any other area, however close.
    const int pathMask = NavMeshAreas::Mask(WorldPlaces::PathArea);
    for (const WorldPathStretch& stretch : WorldPlaces::Paths) {
        const Vector3 halfway = WorldPlaces::At(middle, (stretch.From + stretch.To) * 0.5f);
        const auto onPath = navigation->SamplePosition(halfway, 0.5f, pathMask);
        ASSERT_TRUE(onPath.has_value());
        // The mask found must equal the path's, which rules out a spot that merely lies near one.
        EXPECT_EQ(onPath->mask, pathMask);
    }
    EXPECT_FALSE(navigation->SamplePosition(middle, 0.5f, pathMask).has_value()) << "the tower ground is no path";
    const Vector3 tower = WorldPlaces::At(middle, {0, 0, -40});
    for (const WorldClearing& clearing : WorldPlaces::Clearings) {
        const auto path = navigation->CalculatePath(tower, WorldPlaces::At(middle, clearing.Offset));
        // A route that stops short of its goal has another status, so this asks for an unbroken
        // way from the tower to the clearing.
        EXPECT_EQ(path.status, Platform::Navigation::NavMeshPathStatus::PathComplete) << clearing.Name;
    }
}

TEST_F(WalkableWorld, ATreeIsSolidAndCarvedOutOfTheMesh) {
    const Vector3 tree = WorldPlaces::At(middle, ProceduralWorld::TreeOffsets().front());
    const auto hit = GroundUnder(tree);
    ASSERT_TRUE(hit.has_value());
    // The ray comes from above, so over open ground it would land at about the middle's height. A
    // hit more than 1 higher has to be something standing there.
    EXPECT_GT(hit->point.y, middle.y + 1) << "the trunk's collider stands there";
    EXPECT_FALSE(navigation->SamplePosition(tree, 0.3f).has_value()) << "no walking through the trunk";
}

TEST_F(WalkableWorld, TheTerrainSearchFindsPlacesOnTheGround) {
    auto terrainService = std::make_shared<Game::Tower::Testing::FakeMainEnvironmentTerrain>();
    terrainService->terrain = terrain;
    // The fixed seed makes the random draws repeat from run to run.
    WorldEntitySpawner spawner(terrainService, std::make_shared<Base::Math::Random>(3u));
    const int ground = Platform::Physics::Layers::Mask(Platform::Physics::Layers::Default);
    for (int search = 0; search < 5; ++search) {
        auto task = spawner.GenerateSpawnPositionOnTerrainAsync(NavMeshAreas::AllAreas, 50, 5, ground, 1.5f, {}, 0);
        // The search may spread over several steps of the engine and gets at most 50 to finish.
        // Its result is read only after completion.
        ASSERT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 50));
        const auto [found, position] = task.GetResult();
        ASSERT_TRUE(found);
        EXPECT_GE(position.x, 0);
        EXPECT_LE(position.x, 1000);
        // The search is given 1.5 as a height, and the result may fall short of it by no more than
        // 0.05.
        EXPECT_GE(position.y, 1.5f - 0.05f);
    }
}

}  // namespace
}  // namespace Game::World
