/*
 * Checks how WorldGridService turns world positions into ten-unit cells and cells back into
 * centres. The first test builds the service directly on a known corner. The other two resolve it
 * from a container, where the corner comes from the registered main terrain, and cover a terrain
 * that moves afterwards and one that is missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Log/ILogHandler.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"
#include "game/tower/api/testing/FakeMainEnvironmentTerrain.h"
#include "game/world/World/WorldGridService.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::Tower::IMainEnvironmentTerrain;
using Platform::Engine::Terrain;
using Platform::Engine::Vector3;

using Game::Tower::Testing::FakeMainEnvironmentTerrain;

// Compares each component within a few units of the last float digit, so harmless rounding does
// not fail a test.
void ExpectPosition(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(WorldGrid, CellsCountFromTheTerrainsCornerInTensAndCentresSitOnTheGround) {
    const WorldGridService grid(Platform::Engine::Vector2(-500.0f, -500.0f));
    struct Case {
        Vector3 position;
        GridCell cell;
    };
    // The expected cell is the floor of (position - corner) / 10 on x and z: 499 gives 999 / 10,
    // cell 99, and 12.5 gives 512.5 / 10, cell 51. At -500.1 the quotient is just below zero and
    // must floor to -1; truncation would put it in cell 0.
    const std::vector<Case> cases = {
        {{-500.0f, 7.0f, -491.0f}, {0, 0}},   // the height plays no part
        {{-500.1f, 0.0f, -500.0f}, {-1, 0}},  // just left of the corner
        {{-490.0f, 0.0f, -500.0f}, {1, 0}},   // a cell's low edge belongs to it
        {{-490.01f, 0.0f, -510.0f}, {0, -1}}, {{499.0f, -3.0f, 12.5f}, {99, 51}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.position.x) + ", " + std::to_string(test.position.z));
        EXPECT_EQ(grid.GetCellCoordinate(test.position), test.cell);
    }
    // A centre is the corner plus ten per cell plus five: for cell 3 on z, -500 + 30 + 5 = -465.
    ExpectPosition(grid.GetWorldPosition({0, 0}), {-495.0f, 0.0f, -495.0f});
    ExpectPosition(grid.GetWorldPosition({-1, 3}), {-505.0f, 0.0f, -465.0f});
}

TEST(WorldGrid, TheOriginIsTheMainTerrainsPositionReadOnce) {
    Testing::WorldScene world;
    Platform::Engine::GameObject& ground = world.Create("Terrain");
    ground.GetTransform().SetPosition({-500.0f, 20.0f, 300.0f});
    auto main = std::make_shared<FakeMainEnvironmentTerrain>();
    main->terrain = ground.AddComponent<Terrain>();

    Platform::Di::ContainerBuilder builder;
    builder.RegisterInstance(main).As<IMainEnvironmentTerrain>();
    builder.Register<WorldGridService>(Platform::Di::Lifetime::Singleton).As<IWorldGridService>();
    auto container = builder.Build();
    auto grid = container->Resolve<IWorldGridService>();

    // Moved only after the service is resolved: one that read the terrain live would answer cell
    // (-50, 30) below.
    ground.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(grid->GetCellCoordinate({-500.0f, 0.0f, 300.0f}), (GridCell{0, 0}));
    // The terrain stood at height 20, yet the centre's height is 0: only x and z of the origin
    // count.
    ExpectPosition(grid->GetWorldPosition({0, 0}), {-495.0f, 0.0f, 305.0f});
    container->Dispose();
}

TEST(WorldGrid, WithoutAMainTerrainTheGridStartsAtZeroAndSaysSo) {
    // The scene holds the log recorder, so it has to exist before the service is built and used
    // for the error to be found below.
    Testing::WorldScene world;
    Platform::Di::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<FakeMainEnvironmentTerrain>()).As<IMainEnvironmentTerrain>();
    builder.Register<WorldGridService>(Platform::Di::Lifetime::Singleton).As<IWorldGridService>();
    auto container = builder.Build();
    auto grid = container->Resolve<IWorldGridService>();

    EXPECT_EQ(grid->GetCellCoordinate({5.0f, 0.0f, -5.0f}), (GridCell{0, -1}));
    EXPECT_TRUE(world.Log.Contains(Platform::Log::LogType::Error, "no terrain"));
    container->Dispose();
}

}  // namespace
}  // namespace Game::World
