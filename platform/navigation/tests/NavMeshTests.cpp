/*
 * Checks NavMesh itself, without scene objects: sampling, paths, area masks, obstacles and the
 * build. Sources are put together from floors and blocks, whose corner order decides which way a
 * face looks, and the fixture gives each of its tests a fresh floor. Adding an obstacle does not
 * change the mesh until UpdateObstacles has run, so the tests add or remove, call Carve and then
 * ask again. The build tests at the end cover bad sources, a build on a worker and a cancelled
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Navigation {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// A horizontal rectangle facing up.
void AddFloor(NavMeshBuildSource& source, float x0, float z0, float x1, float z1, float y, int area = 0) {
    // The corners go along z first and then along x, which makes the normal point up. In the
    // opposite order the floor would be seen from below and none of it could be walked on.
    source.Append({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, {0, 1, 2, 0, 2, 3}, area);
}

// A closed box: its top faces up, its sides are walls.
void AddBlock(NavMeshBuildSource& source, Vector3 low, Vector3 high) {
    const std::vector<Vector3> corners = {{low.x, low.y, low.z},    {low.x, low.y, high.z}, {high.x, low.y, high.z},
                                          {high.x, low.y, low.z},   {low.x, high.y, low.z}, {low.x, high.y, high.z},
                                          {high.x, high.y, high.z}, {high.x, high.y, low.z}};
    // Corner i + 4 lies straight above corner i. There are five faces; the bottom is left out.
    source.Append(corners, {4, 5, 6, 4, 6, 7,   // top
                            0, 4, 7, 0, 7, 3,   // low z
                            2, 6, 5, 2, 5, 1,   // high z
                            1, 5, 4, 1, 4, 0,   // low x
                            3, 7, 6, 3, 6, 2},  // high x
                  0);
}

// Adds up the legs between neighbouring corners. Starting at 1 gives 0 for a path with one corner
// or none.
float PathLength(const NavMeshPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

// EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns void.
// The build error is printed with the failure.
std::unique_ptr<NavMesh> Built(const NavMeshBuildSource& source, NavMeshBuildSettings settings = {}) {
    NavMeshBuildResult result = NavMesh::Build(source, settings);
    EXPECT_TRUE(result.Succeeded()) << result.Error;
    return std::move(result.Mesh);
}

// A floor of 20 x 20 from the origin, several tiles wide.
class NavMeshes : public ::testing::Test {
protected:
    // The source stays a member, so a test can copy it, add to it and build a mesh of its own.
    NavMeshes() {
        AddFloor(floor, 0, 0, 20, 20, 0);
        mesh = Built(floor);
    }
    // Rebuilds until the obstacles are carved (each call does a bounded share).
    void Carve() {
        // UpdateObstacles returns true once nothing is left to do. The limit of 100 calls ends the
        // loop if that never happens, and the checks after it then fail instead of the test
        // hanging.
        for (int i = 0; i < 100 && !mesh->UpdateObstacles(); ++i) {}
    }

    Platform::Testing::ScopedRecordingLogHandler log;
    NavMeshBuildSource floor;
    std::unique_ptr<NavMesh> mesh;
};

TEST_F(NavMeshes, SamplesTheNearestPointWithinTheDistance) {
    // More than one tile makes sure that the samples and paths of these tests also deal with tile
    // seams.
    ASSERT_GT(mesh->TileCount(), 1);
    const auto above = mesh->SamplePosition({5, 1, 5}, 2);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->position.x, 5, 0.01f);
    // Height gets a wider tolerance than x and z because the surface is built from voxels of a
    // fixed height.
    EXPECT_NEAR(above->position.y, 0, 0.2f);
    EXPECT_NEAR(above->position.z, 5, 0.01f);
    EXPECT_NEAR(above->distance, 1, 0.2f);
    EXPECT_EQ(above->mask, NavMeshAreas::Mask(NavMeshAreas::Walkable));

    EXPECT_FALSE(mesh->SamplePosition({5, 5, 5}, 2).has_value()) << "too far above";
    // From x = -2 a distance of 2 only reaches x = 0, while the mesh begins at about 0.5; the
    // distance of 3 below reaches 1 and finds that edge.
    EXPECT_FALSE(mesh->SamplePosition({-2, 0, 5}, 2).has_value()) << "the edge is kept the agent's radius in";
    const auto beside = mesh->SamplePosition({-2, 0, 5}, 3);
    ASSERT_TRUE(beside.has_value());
    EXPECT_NEAR(beside->position.x, 0.5f, 0.2f);
    EXPECT_FALSE(mesh->SamplePosition({5, 0, 5}, -1).has_value());
}

TEST_F(NavMeshes, PathsCrossTheFloorStraightAndGoRoundAWall) {
    const NavMeshPath open = mesh->CalculatePath({2, 0, 2}, {18, 0, 18});
    EXPECT_EQ(open.status, NavMeshPathStatus::PathComplete);
    // Just the start and the end, so crossing tile seams adds no corners.
    ASSERT_EQ(open.corners.size(), 2u);
    EXPECT_NEAR(open.corners.back().x, 18, 0.01f);
    EXPECT_NEAR(open.corners.back().z, 18, 0.01f);

    // A wall 1.5 high across z 0..15 at x 9..11: the way from one side to the other goes
    // round its end.
    NavMeshBuildSource walled = floor;
    // The wall leaves a way 5 wide at z 15..20. Its top also faces up, but at 1.5 it is too high
    // to be stepped onto from the floor.
    AddBlock(walled, {9, 0, 0}, {11, 1.5f, 15});
    auto withWall = Built(walled);
    const NavMeshPath round = withWall->CalculatePath({5, 0, 5}, {15, 0, 5});
    EXPECT_EQ(round.status, NavMeshPathStatus::PathComplete);
    ASSERT_GT(round.corners.size(), 2u);
    bool passesTheEnd = false;
    for (const Vector3& corner : round.corners) passesTheEnd = passesTheEnd || corner.z > 15;
    EXPECT_TRUE(passesTheEnd);
    // Straight across would be 10. Past the wall's corners at (9, 15) and (11, 15) it is about
    // 10.8 + 2 + 10.8 = 23.5.
    EXPECT_GT(PathLength(round), 20.0f);
}

TEST_F(NavMeshes, AreaMasksLimitSamplesAndPaths) {
    NavMeshBuildSource twoAreas;
    // The two floors share the edge at x = 10, so they join into one mesh and only the mask can
    // keep a path out of area 3.
    AddFloor(twoAreas, 0, 0, 10, 20, 0, 0);
    AddFloor(twoAreas, 10, 0, 20, 20, 0, 3);
    auto split = Built(twoAreas);
    const int walkableOnly = NavMeshAreas::Mask(0);

    EXPECT_EQ(split->SamplePosition({15, 0, 5}, 1)->mask, NavMeshAreas::Mask(3));
    EXPECT_FALSE(split->SamplePosition({15, 0, 5}, 1, walkableOnly).has_value());
    // The border at x = 10 is 2 away, inside the distance of 3, so the sample comes back from
    // there and not from the nearer area 3 ground.
    const auto nearestWalkable = split->SamplePosition({12, 0, 5}, 3, walkableOnly);
    ASSERT_TRUE(nearestWalkable.has_value());
    EXPECT_LE(nearestWalkable->position.x, 10.01f);

    EXPECT_EQ(split->CalculatePath({5, 0, 5}, {15, 0, 5}).status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(split->CalculatePath({5, 0, 5}, {15, 0, 5}, walkableOnly).status, NavMeshPathStatus::PathInvalid)
        << "the end is on no polygon of the mask";
    // 10.5 is only 0.5 past the border and is pulled back onto the allowed area, whereas 15 is 5
    // past it and finds nothing.
    EXPECT_EQ(split->CalculatePath({5, 0, 5}, {10.5f, 0, 5}, walkableOnly).status, NavMeshPathStatus::PathComplete)
        << "an end within the search distance of the mask's area is taken onto it";
}

TEST_F(NavMeshes, ABoxObstacleCarvesUntilItIsRemoved) {
    const Vector3 west{5, 0, 10};
    const Vector3 east{15, 0, 10};
    ASSERT_EQ(mesh->CalculatePath(west, east).status, NavMeshPathStatus::PathComplete);

    // A wall across the whole floor.
    const auto wall = mesh->AddBoxObstacle({10, 0, 10}, {0.5f, 2, 12});
    ASSERT_TRUE(wall.has_value());
    EXPECT_EQ(mesh->CalculatePath(west, east).status, NavMeshPathStatus::PathComplete) << "carved only once updated";
    Carve();
    const NavMeshPath blocked = mesh->CalculatePath(west, east);
    EXPECT_EQ(blocked.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(blocked.corners.empty());
    // The box is given by half sizes, so 0.5 puts its near face at x = 9.5. The last corner has to
    // stop at least 0.4 before that, below 9.1.
    EXPECT_LT(blocked.corners.back().x, 10 - 0.5f - 0.4f) << "it ends the agent's radius before the wall";
    EXPECT_FALSE(mesh->SamplePosition({10, 0, 10}, 0.5f).has_value());
    EXPECT_EQ(mesh->ObstacleCount(), 1);

    EXPECT_TRUE(mesh->RemoveObstacle(*wall));
    EXPECT_FALSE(mesh->RemoveObstacle(*wall)) << "removed once";
    // The floor opens again only after the tiles the wall touched are rebuilt without it.
    Carve();
    EXPECT_EQ(mesh->CalculatePath(west, east).status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(mesh->ObstacleCount(), 0);
}

TEST_F(NavMeshes, ACylinderObstacleIsWalkedRound) {
    ASSERT_TRUE(mesh->AddCylinderObstacle({10, 0, 10}, 1, 2).has_value());
    Carve();
    // The search goes 0.2 past the cylinder's radius of 1 and still finds nothing, since the hole
    // is wider by the agent's radius.
    EXPECT_FALSE(mesh->SamplePosition({10, 0, 10}, 1.2f).has_value());
    const NavMeshPath round = mesh->CalculatePath({5, 0, 10}, {15, 0, 10});
    EXPECT_EQ(round.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(round.corners.size(), 2u);
    for (const Vector3& corner : round.corners) {
        // Height is set to 0 on both sides, so only the distance across the floor counts: the
        // radius of 1 plus at least 0.4 for the agent.
        EXPECT_GE(Vector3::Distance({corner.x, 0, corner.z}, {10, 0, 10}), 1.4f) << "kept the radius away";
    }
}

TEST_F(NavMeshes, ABoxObstacleTurnsAboutUpTheWayTheEngineTurns) {
    // A bar 12 long turned 30 degrees: carved where the engine's rotation puts its end,
    // not at the mirror image of that point.
    ASSERT_TRUE(mesh->AddBoxObstacle({10, 0, 10}, {6, 2, 0.25f}, 30).has_value());
    Carve();
    // A point 5 along a bar that reaches 6 from its centre, so it is well inside the carved end.
    // Turned by 30 degrees it lies about 4.3 along x and 2.5 to one side in z. The mirrored point
    // is 2.5 to the other side, so a turn in the wrong direction would swap both results.
    const Vector3 end = Vector3{10, 0, 10} + Quaternion::Euler(0, 30, 0) * Vector3{5, 0, 0};
    const Vector3 mirrored{end.x, 0, 20 - end.z};
    EXPECT_FALSE(mesh->SamplePosition(end, 0.3f).has_value());
    EXPECT_TRUE(mesh->SamplePosition(mirrored, 0.3f).has_value());
}

TEST_F(NavMeshes, ManyObstaclesAtOnceAndTheLimit) {
    // More than the 64 requests the tile cache queues between updates.
    for (int i = 0; i < 100; ++i) {
        // Ten rows of ten, 2 apart, from 1 to 19: i = 37 gives x = 1 + 7 * 2 = 15 and z = 1 + 3 *
        // 2 = 7.
        const float x = 1.0f + static_cast<float>(i % 10) * 2.0f;
        const float z = 1.0f + static_cast<float>(i / 10) * 2.0f;
        ASSERT_TRUE(mesh->AddCylinderObstacle({x, 0, z}, 0.1f, 2).has_value()) << i;
    }
    Carve();
    EXPECT_EQ(mesh->ObstacleCount(), 100);
    // The first and the hundredth obstacle are both carved, so the requests past the queue's size
    // were not lost.
    EXPECT_FALSE(mesh->SamplePosition({1, 0, 1}, 0.3f).has_value());
    EXPECT_FALSE(mesh->SamplePosition({19, 0, 19}, 0.3f).has_value());

    NavMeshBuildSettings few;
    few.MaxObstacles = 2;
    auto small = Built(floor, few);
    EXPECT_TRUE(small->AddCylinderObstacle({5, 0, 5}, 1, 2).has_value());
    EXPECT_TRUE(small->AddCylinderObstacle({9, 0, 5}, 1, 2).has_value());
    EXPECT_FALSE(small->AddCylinderObstacle({13, 0, 5}, 1, 2).has_value());
    // The whole log is compared, so this also shows that the two obstacles that fitted caused no
    // message.
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{
                  "NavMesh: the obstacle could not be added: the mesh carries 2 obstacles of the 2 it can"});
    EXPECT_FALSE(small->RemoveObstacle(12345)) << "not an obstacle of this mesh";
}

TEST(NavMeshBuild, BadSourcesGiveAnErrorAndNoMesh) {
    struct Case {
        std::string name;
        NavMeshBuildSource source;
        std::string error;
    };
    NavMeshBuildSource badIndex;
    badIndex.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    badIndex.Triangles = {0, 1, 3};
    NavMeshBuildSource badArea;
    // 16 is the first value past the last area, 15.
    AddFloor(badArea, 0, 0, 10, 10, 0, 16);
    NavMeshBuildSource wallsOnly;
    // One upright rectangle. Its indices and areas are valid, so it passes the source checks and
    // fails later, for lack of walkable ground.
    wallsOnly.Append({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    NavMeshBuildSource upsideDown;
    // The corners run the other way round from AddFloor's, so the normal points down and the flat
    // floor counts as unwalkable.
    upsideDown.Append({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, {0, 1, 2, 0, 2, 3}, 0);
    const std::vector<Case> cases = {
        {"empty", {}, "the source has no triangles"},
        {"index", badIndex, "the source has a triangle index 3 outside its 3 vertices"},
        {"area", badArea, "the source has an area 16 outside 0..15"},
        {"walls only", wallsOnly, "the source has no surface an agent can walk on"},
        {"floor seen from below", upsideDown, "the source has no surface an agent can walk on"},
    };
    for (const auto& bad : cases) {
        const NavMeshBuildResult result = NavMesh::Build(bad.source);
        EXPECT_FALSE(result.Succeeded()) << bad.name;
        EXPECT_EQ(result.Error, bad.error) << bad.name;
    }
}

TEST(NavMeshBuild, BuildsOnAWorkerAndComesBackOrStopsWhenCancelled) {
    Platform::Testing::SteppedEngine engine;
    NavMeshBuildSource source;
    AddFloor(source, 0, 0, 30, 30, 0);
    auto task = NavMesh::BuildAsync(source, {}, {});
    // The engine is pumped until the task is complete, and only then is its result taken.
    ASSERT_TRUE(engine.PumpUntil([&task] { return task.IsCompleted(); }));
    NavMeshBuildResult result = task.GetResult();
    ASSERT_TRUE(result.Succeeded()) << result.Error;
    EXPECT_EQ(result.Mesh->CalculatePath({2, 0, 2}, {28, 0, 28}).status, NavMeshPathStatus::PathComplete);

    Async::CancellationTokenSource cancel;
    // Cancelled before the build is asked for, so the outcome does not depend on how fast the
    // worker is.
    cancel.Cancel();
    auto cancelled = NavMesh::BuildAsync(source, {}, cancel.Token());
    ASSERT_TRUE(engine.PumpUntil([&cancelled] { return cancelled.IsCompleted(); }));
    // The cancelled task still completes, but as cancelled, so there is no result to take from it.
    EXPECT_TRUE(cancelled.IsCanceled());
}

}  // namespace
}  // namespace Platform::Navigation
