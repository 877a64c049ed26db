/*
 * Checks two searches for a spawn position against a real navigation mesh and physics: one over
 * the terrain's bounds, snapped onto the ground, and one around a given centre. Both return a task
 * holding a found flag and a position; on failure the terrain search gives the zero vector and the
 * near search gives its centre. The searches share one seeded random source, which two tests
 * replay to count attempts, so the order and number of draws matter. Searches that wait go on when
 * the engine is stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Navigation/NavMeshQueries.h"
#include "base/math/MathUtils.h"
#include "base/utils/NavigationUtils.h"
#include "game/world/Spawners/PositionEntitySpawner.h"
#include "game/world/Spawners/WorldEntitySpawner.h"
#include "game/world/tests/Spawners/SpawnerWorld.h"

namespace Game::World {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Engine::Rect;
using Platform::Engine::Vector3;
using Platform::Log::LogType;
using Platform::Navigation::NavMeshAreas;
using Testing::SpawnerWorld;

// The ground box is 2 high and centred at y = -1, so its top is at 0 and a snapped place is
// expected at y = 1.5.
constexpr float SnapOffset = 1.5f;

class SpawnPositionSearch : public ::testing::Test, protected SpawnerWorld {
protected:
    // Samples the mesh within a radius of 2 and snaps to the default layer. An exclusion mask of 0
    // excludes nothing.
    Platform::Async::Task<SpawnPositionResult> OnTerrain(float timeout, int exclusionMask,
                                                         Platform::Async::CancellationToken token = {}) {
        return terrainSpawner.GenerateSpawnPositionOnTerrainAsync(NavMeshAreas::AllAreas, 2, timeout, GroundMask,
                                                                  SnapOffset, token, exclusionMask);
    }
    int TimeoutLines() const {
        return static_cast<int>(log.Count(LogType::Log, Base::Utils::NavigationUtils::TimeoutMessage));
    }

    // Both searches take the random source of the SpawnerWorld base, which is constructed before
    // these members.
    WorldEntitySpawner terrainSpawner{terrainService, random};
    PositionEntitySpawner nearSpawner{random};
};

TEST_F(SpawnPositionSearch, ATerrainPlaceLiesOnTheMeshInsideTheTerrainSnappedOntoTheGround) {
    struct Case {
        const char* name;
        Vector3 corner;  // the terrain's, inside the floor or over it
        Vector3 size;
    };
    const Case cases[] = {
        {"the terrain over the whole floor", {0, 0, 0}, {FloorSize, 10, FloorSize}},
        {"a terrain over one corner of it", {18, 0, 18}, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        terrain.terrain->GetTransform().SetPosition(c.corner);
        terrain.terrain->GetTerrainData()->SetSize(c.size);
        // The searches go on drawing from the same source, so the ten try different places.
        for (int search = 0; search < 10; ++search) {
            auto task = OnTerrain(1, ExcludingMask);
            ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name << ": the floor is hit at once";
            const auto [found, position] = task.GetResult();
            ASSERT_TRUE(found) << c.name;
            EXPECT_NEAR(position.y, SnapOffset, 1e-3f) << c.name << ": on the ground, lifted by the offset";
            // The sample lands within its radius (2) of a point of the terrain's rectangle.
            EXPECT_GE(position.x, c.corner.x - 2.6f) << c.name;
            // In the second case x may run from 15.4 to 30.6: the terrain spans 18 to 28, and 2.6
            // is the radius plus some slack.
            EXPECT_LE(position.x, c.corner.x + c.size.x + 2.6f) << c.name;
            EXPECT_GE(position.z, c.corner.z - 2.6f) << c.name;
            EXPECT_LE(position.z, c.corner.z + c.size.z + 2.6f) << c.name;
        }
    }
    EXPECT_EQ(TimeoutLines(), 0);
}

TEST_F(SpawnPositionSearch, EverySampleUnderAnExcludingColliderGivesNothingAfterFiftyAttempts) {
    // The cover spans -45 to 75 on both axes, so a sample that lands beyond the terrain's edge is
    // still under it.
    CoverFloor();
    auto task = OnTerrain(1, ExcludingMask);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, Vector3::Zero()}));
    // Each attempt draws its place in the bounds and one sample of the ball, which hits
    // the floor at once: the same seed replayed 50 times leaves both sources level.
    Base::Math::Random replay(Seed);
    // The draws per attempt must mirror the search: two for the place in the bounds, then those of
    // one point in the sphere.
    for (int attempt = 0; attempt < WorldEntitySpawner::MaxAttempts; ++attempt) {
        (void)replay.Range(0.0f, FloorSize);
        (void)replay.Range(0.0f, FloorSize);
        (void)Base::Math::MathUtils::RandomInsideUnitSphere(replay);
    }
    // The next values match when both sources have used up the same draws. This must come before
    // the second search below, which draws again.
    EXPECT_EQ(random->Value(), replay.Value()) << "exactly 50 attempts";

    auto uncovered = OnTerrain(1, 0);
    ASSERT_TRUE(uncovered.IsCompletedSuccessfully());
    EXPECT_TRUE(uncovered.GetResult().first) << "the cover excludes only through its layer";
}

TEST_F(SpawnPositionSearch, TimedOutSamplesAreFailedAttemptsAndNothingIsPlacedAtTheOrigin) {
    // No mesh: every sample runs out of time. The ground reaches the origin, so a timed-out
    // sample's zero vector taken as a place would snap there and be found.
    navigation->SetNavMesh(nullptr);
    auto task = OnTerrain(0.1f, 0);
    // Fifty timeouts of 0.1 s add up to about five seconds of game time; the frame count is just
    // an upper bound.
    EXPECT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 60 * WorldEntitySpawner::MaxAttempts));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, Vector3::Zero()}));
    EXPECT_EQ(TimeoutLines(), WorldEntitySpawner::MaxAttempts) << "each attempt's sample timed out";
}

TEST_F(SpawnPositionSearch, ACancelledTerrainSearchGivesNothingWithoutAnError) {
    navigation->SetNavMesh(nullptr);
    CancellationTokenSource cancel;
    // With a timeout of 5 s, five frames leave the first sample still running when the token is
    // cancelled.
    auto task = OnTerrain(5, 0, cancel.Token());
    engine.Steps(5);
    ASSERT_FALSE(task.IsCompleted());
    cancel.Cancel();
    EXPECT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 3));
    // Cancellation ends the task with an ordinary not-found result, so an awaiting caller gets no
    // exception.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, Vector3::Zero()}));
    // The interrupted sample still writes its own timeout line, hence one and not zero.
    EXPECT_EQ(TimeoutLines(), 1) << "no further attempt after the cancellation";
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

TEST_F(SpawnPositionSearch, APlaceWithoutGroundOfTheSnapLayerIsNotFound) {
    // The snap layer is the excluding one, and without CoverFloor no collider is on it: the mesh
    // sample succeeds but the snap finds nothing to hit.
    auto task = terrainSpawner.GenerateSpawnPositionOnTerrainAsync(NavMeshAreas::AllAreas, 2, 1, ExcludingMask,
                                                                   SnapOffset, {}, 0);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, Vector3::Zero()}));
}

TEST_F(SpawnPositionSearch, ANearPlaceIsOnTheMeshWithinRangeAfterOneFrame) {
    const Vector3 center{10, 0.5f, 10};
    for (int search = 0; search < 10; ++search) {
        auto task = nearSpawner.GenerateSpawnPositionInRangeAsync(center, 4, NavMeshAreas::AllAreas, {});
        EXPECT_FALSE(task.IsCompleted()) << "the search waits one frame first";
        engine.Step();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const auto [found, position] = task.GetResult();
        ASSERT_TRUE(found);
        // The centre is at y = 0.5, so a height near 0 shows that the place comes from the mesh.
        EXPECT_NEAR(position.y, 0, 0.3f);
        // The drawn point lies within 4 of the centre and its mesh sample within 4 of that point,
        // so 8.1 includes a little slack.
        EXPECT_LE(std::hypot(position.x - center.x, position.z - center.z), 4 + 4 + 0.1f);
    }
}

TEST_F(SpawnPositionSearch, ANearSearchFarFromAnyMeshGivesTheCentreAfterTenSamples) {
    const Vector3 farAway{500, 0, 500};
    auto task = nearSpawner.GenerateSpawnPositionInRangeAsync(farAway, 5, NavMeshAreas::AllAreas, {});
    engine.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The position of a failed search looks like a usable one, so a caller has to check the flag.
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, farAway}));
    Base::Math::Random replay(Seed);
    for (int sample = 0; sample < PositionEntitySpawner::MaxAttempts; ++sample) {
        (void)Base::Math::MathUtils::RandomInsideUnitSphere(replay);
    }
    EXPECT_EQ(random->Value(), replay.Value()) << "exactly 10 samples";
}

TEST_F(SpawnPositionSearch, ACancelledNearSearchGivesTheCentreWithoutSampling) {
    CancellationTokenSource cancel;
    const Vector3 center{10, 0, 10};
    auto task = nearSpawner.GenerateSpawnPositionInRangeAsync(center, 4, NavMeshAreas::AllAreas, cancel.Token());
    // Cancelled during the one-frame wait. The centre lies on the floor, where sampling could
    // succeed, so a not-found result points to the cancellation.
    cancel.Cancel();
    engine.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), (SpawnPositionResult{false, center}));
}

}  // namespace
}  // namespace Game::World
