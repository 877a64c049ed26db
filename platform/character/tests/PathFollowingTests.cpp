/*
 * Walks a character over a navigation mesh and checks where it ends up, which abilities and agent
 * paths stay alive, and how often arrival is reported. The tests share one order: blocks go in
 * before the mesh is built, and the character is made and settled after it. Destinations are then
 * set, directly or through the move ability, and the engine is stepped where the outcome needs
 * time. The fixture counts arrival events, so a test can tell a walk that finished from one that
 * was stopped, cut off or refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CharacterFixture.h"
#include "Platform/Engine/Quaternion.h"

namespace Platform::Character::Testing {
namespace {

using Engine::Vector3;

// Drops the heights before measuring, so a gap between a standing character, the agent and a goal
// on the floor does not count. For example, (0, 5, 3) and (4, 0, 0) are 5 apart here.
float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

class PathFollowing : public CharacterWorld {
protected:
    // Frames enough for any walk across the floor.
    static constexpr int WalkFrames = 1000;

    // Subscribes only after the character has settled, so the count covers the walks of the test
    // itself. The check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void. The callback captures the fixture, not the returned character.
    TestCharacter Standing(Vector3 position) {
        TestCharacter c = MakeCharacter(position);
        EXPECT_TRUE(Settle(c));
        _arrivals = c.Pathfinding->OnArrived([this] { ++_arrived; });
        return c;
    }

    int _arrived = 0;
    Engine::EventConnection _arrivals;
};

TEST_F(PathFollowing, WalksAroundAWallAndReportsArrivalOnceWithoutANewWalk) {
    // The wall covers x 0 to 14 between the start at z 5 and the goal at z 15, so the way round
    // lies beyond x 14. It has to stand before the mesh is built for the path to bend around it.
    AddBlock({0, 0, 10}, {14, 2, 11});
    BuildNavMesh();
    TestCharacter c = Standing({5, 0, 5});
    EXPECT_TRUE(c.Pathfinding->HasArrived()) << "a character that never walked is where it wants to be";

    const Vector3 goal{5, 0, 15};
    ASSERT_TRUE(c.Pathfinding->SetDestination(goal));
    EXPECT_TRUE(c.Pathfinding->IsActive());
    EXPECT_FALSE(c.Pathfinding->HasArrived());
    ASSERT_GT(c.Agent->Corners().size(), 1u) << "the path turns round the wall's end";
    float furthestX = 0;
    ASSERT_TRUE(_engine.StepUntil(
        [&] {
            // Start and goal share x 5, so the end position cannot show which way the walk went.
            // The largest x seen along the way can.
            furthestX = std::max(furthestX, c.Position().x);
            return c.Pathfinding->HasArrived();
        },
        WalkFrames));
    EXPECT_GT(furthestX, 14) << "went round the wall's open end";
    // Arrival means being within the stopping distance, not standing exactly on the goal.
    EXPECT_LE(FlatDistance(c.Position(), goal), c.Agent->Settings.StoppingDistance);
    EXPECT_FALSE(c.Pathfinding->IsActive());
    EXPECT_EQ(_arrived, 1);

    // Asked again later, it still reports arrival, and nothing walks again.
    const Vector3 stoodAt = c.Position();
    // HasArrived stays true through these steps while the count stays at 1: the event marks the
    // moment of arrival, not the state.
    _engine.Steps(50);
    EXPECT_TRUE(c.Pathfinding->HasArrived());
    EXPECT_EQ(_arrived, 1);
    EXPECT_NEAR(FlatDistance(c.Position(), stoodAt), 0, 0.001f);
}

TEST_F(PathFollowing, MoveTowardsWalksThePathAndEndsWithIt) {
    BuildNavMesh();
    TestCharacter c = Standing({5, 0, 5});
    ASSERT_TRUE(c.Towards->MoveTowardsLocation({12, 0, 9}));
    EXPECT_TRUE(c.Towards->IsActive());
    EXPECT_TRUE(c.Pathfinding->IsActive());
    // Waits for the move, not the walk, to end, then finds the walk arrived. This shows that the
    // move lasts until its path is done.
    ASSERT_TRUE(_engine.StepUntil([&c] { return !c.Towards->IsActive(); }, WalkFrames));
    EXPECT_TRUE(c.Pathfinding->HasArrived());
    EXPECT_EQ(_arrived, 1);

    ASSERT_TRUE(c.Towards->MoveTowardsLocation({5, 0, 5}));
    // Ten steps leave the character partway along a route of about eight units, so the stop below
    // interrupts a real walk.
    _engine.Steps(10);
    ASSERT_TRUE(c.Locomotion->TryStopAbility(*c.Towards));
    EXPECT_FALSE(c.Pathfinding->IsActive()) << "stopping the move stops the walk";
    EXPECT_FALSE(c.Agent->HasPath());
    // A stopped walk does not count as arrived, unlike the character that never walked.
    EXPECT_FALSE(c.Pathfinding->HasArrived());
    const Vector3 stoodAt = c.Position();
    _engine.Steps(20);
    EXPECT_NEAR(FlatDistance(c.Position(), stoodAt), 0, 0.001f) << "left standing";
}

TEST_F(PathFollowing, ABlockedPathWalksToTheReachableEndAndWaitsUntilStopped) {
    // Six units longer than the wall of the first test, this one leaves no way round, so z 15
    // cannot be reached from z 5.
    AddBlock({0, 0, 10}, {20, 2, 11});
    BuildNavMesh();
    TestCharacter c = Standing({5, 0, 5});
    // Success here means that a walk began, not that the goal can be reached. The partial status
    // is what tells the two apart.
    ASSERT_TRUE(c.Pathfinding->SetDestination({5, 0, 15}));
    EXPECT_EQ(c.Agent->PathStatus(), Navigation::NavMeshPathStatus::PathPartial);

    StepSeconds(5);
    EXPECT_TRUE(c.Pathfinding->IsActive());
    EXPECT_FALSE(c.Pathfinding->HasArrived());
    EXPECT_EQ(_arrived, 0);
    // The near face of the wall is at z 10, so the character's centre must stop at least one
    // radius before it. The radius is read from default settings, so the check holds for a
    // character made with that default.
    EXPECT_LT(c.Position().z, 10 - CharacterLocomotionSettings{}.Radius + 0.001f);
    EXPECT_FALSE(c.Locomotion->IsMoving()) << "waiting at the cut-off end";

    // Ending the wait drops the agent's path without raising the arrival event.
    ASSERT_TRUE(c.Locomotion->TryStopAbility(*c.Pathfinding, true));
    EXPECT_FALSE(c.Agent->HasPath());
    EXPECT_EQ(_arrived, 0);
}

TEST_F(PathFollowing, NoPathOrARefusedStartLeavesTheCharacterAsItWas) {
    BuildNavMesh();
    TestCharacter c = Standing({5, 0, 5});
    EXPECT_FALSE(c.Pathfinding->SetDestination({50, 0, 50})) << "off the mesh";
    EXPECT_FALSE(c.Pathfinding->IsActive());
    EXPECT_TRUE(c.Pathfinding->HasArrived());

    // The goal below is on the mesh, so only this veto can make the call fail. A refused start
    // must also leave no path behind on the agent.
    auto veto = c.Locomotion->OnAbilityStarting([](Ability&) { return false; });
    EXPECT_FALSE(c.Pathfinding->SetDestination({10, 0, 10}));
    EXPECT_FALSE(c.Agent->HasPath());
    EXPECT_TRUE(c.Pathfinding->HasArrived());
}

TEST_F(PathFollowing, ATeleportWarpsTheAgentSnapsTheAnimatorAndKeepsTheWalk) {
    BuildNavMesh();
    TestCharacter c = Standing({3, 0, 3});
    std::vector<TeleportEvent> teleports;
    auto heard = c.Locomotion->OnTeleport([&teleports](const TeleportEvent& e) { teleports.push_back(e); });
    const Vector3 goal{15, 0, 3};
    ASSERT_TRUE(c.Pathfinding->SetDestination(goal));
    _engine.Steps(10);
    ASSERT_TRUE(c.Locomotion->IsMoving());

    const Vector3 elsewhere{5, 0, 15};
    const auto facing = Engine::Quaternion::Euler(0, 90, 0);
    // The middle flag is StopAllAbilities: false keeps the walk here, and true ends it in the
    // second teleport below. The outer two are both true, matching ForceServer and SnapAnimator in
    // the event.
    c.Locomotion->SetPositionAndRotation(elsewhere, facing, true, false, true);
    EXPECT_EQ(c.Position(), elsewhere);
    EXPECT_TRUE(c.Pathfinding->IsActive()) << "the walk goes on from the new place";
    EXPECT_EQ(_animator.Snaps, 1);
    ASSERT_EQ(teleports.size(), 1u);
    EXPECT_TRUE(teleports[0].ForceServer);
    EXPECT_TRUE(teleports[0].SnapAnimator);
    EXPECT_FALSE(teleports[0].StopAllAbilities);
    EXPECT_EQ(teleports[0].Rotation, facing);
    EXPECT_NEAR(FlatDistance(c.Agent->NextPosition(), elsewhere), 0, 0.05f) << "the agent was warped along";
    ASSERT_TRUE(c.Agent->HasPath());
    // The last corner is compared because the route now starts from (5, 15), while its end must
    // still be the goal set before the teleport.
    EXPECT_NEAR(FlatDistance(c.Agent->Corners().back(), goal), 0, 0.05f) << "planned again to the same goal";

    ASSERT_TRUE(_engine.StepUntil([&c] { return c.Pathfinding->HasArrived(); }, WalkFrames));
    EXPECT_LE(FlatDistance(c.Position(), goal), c.Agent->Settings.StoppingDistance);
    EXPECT_EQ(_arrived, 1);

    // Told to, the teleport stops the abilities and the agent has nothing to plan.
    ASSERT_TRUE(c.Pathfinding->SetDestination({3, 0, 3}));
    c.Locomotion->SetPositionAndRotation({10, 0, 10}, facing, false, true, false);
    EXPECT_FALSE(c.Pathfinding->IsActive());
    EXPECT_FALSE(c.Agent->HasPath());
    EXPECT_EQ(_animator.Snaps, 1) << "not asked to snap";
}

}  // namespace
}  // namespace Platform::Character::Testing
