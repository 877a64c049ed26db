/*
 * Checks how an agent plans a path, steers along it and warps, on a small mesh with one wall.
 * Build comes first in each test, since it makes the mesh, the scene and the agent behind _agent,
 * and its argument decides whether the far side can be reached. The tests pass positions in by
 * hand instead of stepping frames, so the results depend on the path alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Navigation {
namespace {

using Engine::Vector3;

// A floor of 20 x 20 from the origin, cut across by a wall from x = 0 to x = wallEnd at
// z = 10..11.
class Agents : public ::testing::Test {
protected:
    // With wallEnd at 14 a gap 6 wide stays open at high x; at 20 the wall cuts the floor in two.
    void Build(float wallEnd) {
        NavMeshBuildSource source;
        source.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
        // The wall's top and its two long sides are enough to cut the floor.
        source.Append({{0, 2, 10}, {0, 2, 11}, {wallEnd, 2, 11}, {wallEnd, 2, 10}}, {0, 1, 2, 0, 2, 3}, 0);
        // The sides are vertical, so their normals have no upward part: they count as unwalkable
        // but still block.
        source.Append({{0, 0, 10}, {0, 2, 10}, {wallEnd, 2, 10}, {wallEnd, 0, 10}}, {0, 1, 2, 0, 2, 3}, 0);
        source.Append({{wallEnd, 0, 11}, {wallEnd, 2, 11}, {0, 2, 11}, {0, 0, 11}}, {0, 1, 2, 0, 2, 3}, 0);
        NavMeshBuildResult built = NavMesh::Build(source);
        ASSERT_TRUE(built.Succeeded()) << built.Error;
        _world.SetNavMesh(std::move(built.Mesh));
        _engine.Get().Scenes().RegisterScene("Scenes/Agents.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = _engine.Get().Scenes().LoadScene("Scenes/Agents.scene");
        Engine::GameObject& object = scene.CreateGameObject("Agent");
        object.GetTransform().SetPosition({5, 0, 5});
        _agent = object.AddComponent<NavMeshAgent>();
    }

    // Members are destroyed in reverse order: the world goes before the engine, and the log
    // handler goes last.
    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedEngine _engine;
    NavigationWorld _world;
    NavMeshAgent* _agent = nullptr;
};

TEST_F(Agents, SteersCornerByCornerToTheDestination) {
    Build(14);
    ASSERT_TRUE(_agent->SetDestination({5, 0, 15}));
    EXPECT_EQ(_agent->PathStatus(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(_agent->Corners().size(), 2u);
    // Straight through would be 10. Round the corners (14, 10) and (14, 11) it is about 10.3 + 1 +
    // 9.8 = 21, so 18 tells the two apart with room for voxel rounding.
    EXPECT_GT(_agent->RemainingDistance({5, 0, 5}), 18) << "round the wall, not through it";
    // Copied, because the agent's corner list changes in the next check.
    const Vector3 first = *_agent->SteeringTarget({5, 0, 5});
    EXPECT_GT(first.x, 14) << "round the wall's end first";
    // Asking for the target changes the agent: from the first corner itself, that corner counts as
    // reached and is dropped, so the list then begins with the next one.
    EXPECT_EQ(*_agent->SteeringTarget(first), _agent->Corners().front()) << "a reached corner is passed on";
    EXPECT_NE(_agent->Corners().front(), first);
    EXPECT_FALSE(_agent->ReachedDestination(first));
    EXPECT_TRUE(_agent->ReachedDestination({5.05f, 0, 15}));
}

TEST_F(Agents, ACutOffGoalGivesAPartialPathThatNeverReachesIt) {
    Build(20);
    ASSERT_TRUE(_agent->SetDestination({5, 0, 15}));
    EXPECT_EQ(_agent->PathStatus(), NavMeshPathStatus::PathPartial);
    const Vector3 end = _agent->Corners().back();
    EXPECT_LT(end.z, 10);
    // Standing on the last corner ends the path, but the goal at z = 15 is still behind the wall;
    // the two questions must not be taken for each other.
    EXPECT_TRUE(_agent->AtPathEnd(end));
    EXPECT_FALSE(_agent->ReachedDestination(end));
}

TEST_F(Agents, AWarpPlansTheSameGoalAgainFromTheNewPlace) {
    Build(14);
    ASSERT_TRUE(_agent->SetDestination({5, 0, 15}));
    ASSERT_TRUE(_agent->Warp({5, 0, 14}));
    EXPECT_NEAR(_agent->NextPosition().z, 14, 0.05f);
    ASSERT_TRUE(_agent->HasPath());
    // Start and goal are now both beyond the wall, so the only corner is the goal; the agent's own
    // position is not listed.
    EXPECT_EQ(_agent->Corners().size(), 1u) << "straight on from there";

    // A warp that fails also drops the path the agent had, and it logs a warning.
    EXPECT_FALSE(_agent->Warp({50, 0, 50})) << "off the mesh";
    EXPECT_FALSE(_agent->HasPath());
    EXPECT_TRUE(_log.Contains(Log::LogType::Warning, "not on the navigation mesh"));
    EXPECT_FALSE(_agent->SetDestination({50, 0, 50}));
}

}  // namespace
}  // namespace Platform::Navigation
