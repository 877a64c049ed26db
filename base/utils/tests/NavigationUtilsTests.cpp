/*
 * Tests picking random points on a navigation mesh, both as a single sample and as an asynchronous
 * search that retries once a frame until it hits, times out or is cancelled. The fixture supplies
 * a recording log, a manually stepped engine, a small two-area floor and a seeded random source.
 * Tests steer the outcome by aiming far from the floor, or by removing the mesh or the whole
 * world. They then read the result together with the number of timeout lines in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/math/Random.h"
#include "base/utils/NavigationUtils.h"

namespace Base::Utils {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Engine::Vector3;
using Platform::Log::LogType;
using Platform::Navigation::NavigationWorld;
using Platform::Navigation::NavMesh;
using Platform::Navigation::NavMeshAreas;
using Platform::Navigation::NavMeshBuildSource;

constexpr int kRoadArea = 3;
// Masks hold one bit per area index, so area 3 gives 1 << 3 = 8. Building the mesh takes the
// index, while sampling takes the mask.
constexpr int kRoadMask = 1 << kRoadArea;

// A floor 20 x 20 at height 0 from the origin: walkable area over x 0..10, road area over
// x 10..20.
std::unique_ptr<NavMesh> Floor() {
    NavMeshBuildSource source;
    // Each rectangle is four corners and two triangles that share a diagonal. The two rectangles
    // meet at x = 10, so a sample near that line can fall on either area unless the mask decides.
    source.Append({{0, 0, 0}, {0, 0, 20}, {10, 0, 20}, {10, 0, 0}}, {0, 1, 2, 0, 2, 3}, NavMeshAreas::Walkable);
    source.Append({{10, 0, 0}, {10, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, kRoadArea);
    auto built = NavMesh::Build(source);
    // This check does not end the function, so a failed build is reported but the mesh is still
    // returned.
    EXPECT_TRUE(built.Succeeded()) << built.Error;
    return std::move(built.Mesh);
}

float Horizontal(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class RandomNavigationPoints : public ::testing::Test {
protected:
    RandomNavigationPoints() {
        world = std::make_unique<NavigationWorld>(Platform::Navigation::NavigationWorldOptions{.AutoUpdate = false});
        world->SetNavMesh(Floor());
    }

    // Counts ordinary log lines with the timeout text, which is how the tests tell a search that
    // gave up from one that found a point.
    int TimeoutLines() const { return static_cast<int>(log.Count(LogType::Log, NavigationUtils::TimeoutMessage)); }

    // Members are built in this order and destroyed in reverse, so the log handler exists before
    // the engine and the world and outlives both.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    // Held by pointer so that a test can destroy the world early and sample without one.
    std::unique_ptr<NavigationWorld> world;
    // The fixed seed repeats the same draws on every run. The asynchronous search takes the shared
    // pointer, the single sample a plain reference.
    std::shared_ptr<Base::Math::Random> random = std::make_shared<Base::Math::Random>(7u);
};

TEST_F(RandomNavigationPoints, ASphereSampleLandsOnTheMeshUnderTheRandomPointOnAnAreaOfTheMask) {
    struct Case {
        const char* name;
        Vector3 origin;
        float dist;
        int mask;
        float minX;  // where the mask's areas begin
    };
    // In the second case the random points reach down to about x = 7.5, over the walkable part.
    // The mask has to move those onto the road, at x = 10 or more.
    const Case cases[] = {
        {"any area", {5, 0, 5}, 2, NavMeshAreas::AllAreas, 0},
        {"the road only, next to the walkable part", {10.5f, 0, 10}, 3, kRoadMask, 10},
    };
    for (const Case& c : cases) {
        std::set<float> seen;
        for (int draw = 0; draw < 40; ++draw) {
            const Vector3 point = NavigationUtils::RandomNavSphere(c.origin, c.dist, c.mask, *random);
            EXPECT_NEAR(point.y, 0, 0.2f) << c.name << ": on the floor";
            // The point may lie slightly outside the drawn radius, since sampling moves it to the
            // nearest spot on the mesh. The slack of 0.6 allows for that.
            EXPECT_LE(Horizontal(point, c.origin), c.dist + 0.6f) << c.name;
            EXPECT_GE(point.x, c.minX - 0.2f) << c.name << ": on an area of the mask";
            seen.insert(point.x);
        }
        // Forty draws must give more than 20 distinct x values, which rules out an implementation
        // that keeps returning the origin or one fixed point.
        EXPECT_GT(seen.size(), 20u) << c.name << ": the points are spread, not one";
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RandomNavigationPoints, AFailedSampleGivesTheUnmovedRandomPointAndNoWorldIsLogged) {
    // The floor ends at 20, so a radius of 2 around 100 cannot reach it and each of these samples
    // fails.
    const Vector3 farAway{100, 0, 100};
    for (int draw = 0; draw < 20; ++draw) {
        const Vector3 point = NavigationUtils::RandomNavSphere(farAway, 2, NavMeshAreas::AllAreas, *random);
        // The raw random point is returned, still within the radius. The small addition covers
        // float rounding.
        EXPECT_LE(Vector3::Distance(point, farAway), 2.0f + 1e-4f);
    }
    EXPECT_TRUE(log.Entries().empty()) << "an unchecked sample is no error";

    // Without a world the caller still gets a random point, but this time an error is logged. A
    // missed sample above logged nothing.
    world.reset();
    const Vector3 point = NavigationUtils::RandomNavSphere({5, 0, 5}, 2, NavMeshAreas::AllAreas, *random);
    EXPECT_LE(Vector3::Distance(point, {5, 0, 5}), 2.0f + 1e-4f);
    EXPECT_TRUE(log.Contains(LogType::Error, "no navigation world"));
}

TEST_F(RandomNavigationPoints, TheRetryingSampleFindsAPointAtOnceWhenTheMeshIsThere) {
    auto search =
        NavigationUtils::GetCorrectRandomNavSphereAsync({5, 0.5f, 5}, 2, NavMeshAreas::AllAreas, 1.0f, random, {});
    ASSERT_TRUE(search.IsCompletedSuccessfully()) << "no frame is needed for a hit";
    const Vector3 point = search.GetResult();
    EXPECT_NEAR(point.y, 0, 0.2f);
    EXPECT_LE(Horizontal(point, {5, 0, 5}), 2.6f);
    EXPECT_EQ(TimeoutLines(), 0);
}

TEST_F(RandomNavigationPoints, TheRetryingSampleTriesOnceAFrameUntilTheMeshAppears) {
    // The world stays but has no mesh, so samples miss and the search remains pending through the
    // five frames.
    world->SetNavMesh(nullptr);
    auto search =
        NavigationUtils::GetCorrectRandomNavSphereAsync({5, 0.5f, 5}, 2, NavMeshAreas::AllAreas, 1.0f, random, {});
    engine.Steps(5);
    ASSERT_FALSE(search.IsCompleted());
    world->SetNavMesh(Floor());
    engine.Step();
    ASSERT_TRUE(search.IsCompletedSuccessfully()) << "the next frame's sample finds the new mesh";
    EXPECT_NEAR(search.GetResult().y, 0, 0.2f);
    EXPECT_EQ(TimeoutLines(), 0);
}

TEST_F(RandomNavigationPoints, TheRetryingSampleGivesUpAfterItsRealTimeAndLogsIt) {
    // Scaled game time standing still must not stop the real-time budget.
    for (float timeScale : {1.0f, 0.0f}) {
        // Clearing here lets the check at the end of the loop expect exactly one timeout line for
        // each pass.
        log.Clear();
        Platform::Engine::Time::SetTimeScale(timeScale);
        auto search =
            NavigationUtils::GetCorrectRandomNavSphereAsync({100, 0, 100}, 2, NavMeshAreas::AllAreas, 1.0f, random, {});
        // 45 steps make 0.9 s, so a step is 0.02 s. The budget of 1 s is still open here and runs
        // out about five steps later, well within the ten allowed below.
        engine.Steps(45);  // 0.9 s
        EXPECT_FALSE(search.IsCompleted()) << timeScale;
        EXPECT_TRUE(engine.StepUntil([&] { return search.IsCompleted(); }, 10)) << timeScale;
        ASSERT_TRUE(search.IsCompletedSuccessfully()) << timeScale;
        // Giving up yields the zero vector as a normal result. That value is also a corner of this
        // floor, so the result alone does not tell a caller whether the search succeeded.
        EXPECT_EQ(search.GetResult(), Vector3::Zero());
        EXPECT_EQ(TimeoutLines(), 1) << timeScale;
    }
}

TEST_F(RandomNavigationPoints, CancellingEndsTheSearchLikeATimeoutWithoutAnException) {
    CancellationTokenSource before;
    before.Cancel();
    // This origin lies over the floor and would be hit at once. A zero result therefore shows that
    // the token is checked before the first sample.
    auto cancelledFirst = NavigationUtils::GetCorrectRandomNavSphereAsync({5, 0.5f, 5}, 2, NavMeshAreas::AllAreas, 1.0f,
                                                                          random, before.Token());
    ASSERT_TRUE(cancelledFirst.IsCompletedSuccessfully()) << "no sample after a cancellation";
    EXPECT_EQ(cancelledFirst.GetResult(), Vector3::Zero());
    EXPECT_EQ(TimeoutLines(), 1);

    CancellationTokenSource during;
    // The 10 s budget is far longer than the few steps taken here, so only the cancellation can
    // end this search.
    auto cancelledLater = NavigationUtils::GetCorrectRandomNavSphereAsync({100, 0, 100}, 2, NavMeshAreas::AllAreas,
                                                                          10.0f, random, during.Token());
    engine.Steps(3);
    during.Cancel();
    // One frame is run after the cancellation so that the waiting search can resume and finish.
    engine.Step();
    ASSERT_TRUE(cancelledLater.IsCompletedSuccessfully());
    EXPECT_EQ(cancelledLater.GetResult(), Vector3::Zero());
    // A cancelled search logs the same line as a timed-out one, so the count rises to two.
    EXPECT_EQ(TimeoutLines(), 2);
}

}  // namespace
}  // namespace Base::Utils
