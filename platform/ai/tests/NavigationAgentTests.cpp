/*
 * Checks how a NavigationAgent plans, speeds up, brakes, turns, stops and warps on AgentWorld's
 * mesh, and how a DirectNavigationAgent differs from it. Paths are planned inside SetDestination
 * and Warp, so status and remaining distance can be read before any frame runs; movement needs
 * stepped frames. With frames of 0.02 s, the expected speeds and angles follow from the agent's
 * rates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AgentWorld.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/Quaternion.h"

namespace Platform::Ai {
namespace {

using Engine::Vector3;
using Navigation::NavMeshPathStatus;
using Testing::FlatDistance;

class NavigationAgents : public Testing::AgentWorld {};

// One way of arriving; an acceleration of 0 means full speed at once, with no braking.
struct ArrivalCase {
    const char* name;
    float stoppingDistance;
    float acceleration;
};

TEST_F(NavigationAgents, WalksRoundTheWallAndComesToRestAtItsStoppingDistance) {
    const ArrivalCase cases[] = {
        {"to the point", 0.0f, 8.0f},
        {"short of it", 1.25f, 8.0f},
        {"far short of it", 4.0f, 8.0f},
        {"at full speed at once", 1.25f, 0.0f},
    };
    // Straight across the wall from the start, 10 m off, while the way round the wall's end at x =
    // 14 is about 21 m. The bound of 18 below tells the two apart.
    const Vector3 goal{5, 0, 15};
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationAgent& agent = MakeAgent({5, 0, 5});
        agent.Acceleration = c.acceleration;
        agent.SetStoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(agent.SetDestination(goal));
        EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_FALSE(agent.PathPending()) << "paths are computed at once";
        float remaining = agent.RemainingDistance();
        EXPECT_GT(remaining, 18) << "round the wall, not through it";
        bool fell = true, open = true, withinSpeed = true;
        // The speed as it comes within a tenth of a metre of its stopping point.
        std::optional<float> closingSpeed;
        // The condition doubles as a probe: it samples the walk each time it is asked, and the
        // flags are checked once afterwards.
        const bool arrived = _engine.StepUntil(
            [&] {
                const float now = agent.RemainingDistance();
                fell = fell && now <= remaining + 1e-4f;
                remaining = now;
                open = open && OnOpenFloor(agent.GetTransform().GetPosition());
                withinSpeed = withinSpeed && agent.Velocity().Magnitude() <= agent.Speed + 1e-3f;
                // Kept from the first sample inside the last 0.1 m only; later ones would be
                // slower still for a braking agent.
                if (!closingSpeed && now - c.stoppingDistance < 0.1f) closingSpeed = agent.Velocity().Magnitude();
                return agent.HasArrived();
            },
            1000);
        ASSERT_TRUE(arrived);
        EXPECT_TRUE(fell) << "the way left only ever falls";
        EXPECT_TRUE(open) << "the walk keeps to the floor";
        EXPECT_TRUE(withinSpeed);
        // The remaining distance counts to the goal, not to the stopping point, so at rest it
        // equals the stopping distance.
        EXPECT_NEAR(agent.RemainingDistance(), c.stoppingDistance, 0.01f);
        ASSERT_TRUE(closingSpeed);
        if (c.acceleration > 0) {
            // Braking at 8 m/s² from 0.1 m out allows sqrt(2 * 8 * 0.1), about 1.26 m/s.
            EXPECT_LT(*closingSpeed, 1.5f) << "it brakes before its stopping point";
        } else {
            EXPECT_NEAR(*closingSpeed, agent.Speed, 1e-3f);
        }
        if (c.stoppingDistance == 0.0f) {
            EXPECT_LT(FlatDistance(agent.GetTransform().GetPosition(), goal), 0.05f);
        }
        const Vector3 rest = agent.GetTransform().GetPosition();
        _engine.Steps(50);
        EXPECT_EQ(agent.GetTransform().GetPosition(), rest) << "at rest it stays";
        EXPECT_EQ(agent.Velocity(), Vector3::Zero());
        // Arriving doesn't clear the path; HasArrived is what tells that the walk is over.
        EXPECT_TRUE(agent.HasPath());
        Engine::GameObject::DestroyImmediate(agent.GetGameObject());
    }
}

TEST_F(NavigationAgents, SpeedsUpByItsAccelerationAndTurnsByItsAngularSpeed) {
    NavigationAgent& agent = MakeAgent({5, 0, 5});
    agent.Acceleration = 2.0f;
    agent.AngularSpeed = 90.0f;
    ASSERT_TRUE(agent.SetDestination({5, 0, 1}));  // behind it: it faces +z
    _engine.Step();
    // One frame at 2 m/s² gives 0.04 m/s, and at 90 degrees a second it turns 1.8 degrees.
    EXPECT_NEAR(agent.Velocity().Magnitude(), 2.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::Identity(), agent.GetTransform().GetRotation()),
                90.0f * 0.02f, 0.01f);
    // With the first step this makes 100 frames, or 2 s: just the half turn at 90 degrees a
    // second.
    _engine.Steps(99);
    EXPECT_NEAR(Vector3::Angle(agent.GetTransform().GetForward(), Vector3::Back()), 0.0f, 0.5f)
        << "turned round within two seconds";
}

TEST_F(NavigationAgents, AWarpPutsItOnTheMeshAndPlansTheSameGoalFromThere) {
    NavigationAgent& agent = MakeAgent({5, 0, 5});
    ASSERT_TRUE(agent.SetDestination({5, 0, 15}));
    // Half a metre above the floor and beyond the wall: the height has to be brought down to the
    // mesh, and the path round the wall replaced by the last metre to the same goal.
    ASSERT_TRUE(agent.Warp({5, 0.5f, 14}));
    EXPECT_NEAR(agent.GetTransform().GetPosition().z, 14, 0.05f);
    EXPECT_NEAR(agent.GetTransform().GetPosition().y, 0, 0.3f) << "onto the mesh";
    EXPECT_NEAR(agent.RemainingDistance(), 1, 0.1f) << "straight on from there";

    const Vector3 before = agent.GetTransform().GetPosition();
    // No mesh lies there, so the warp is refused; position and path both stay as they were.
    EXPECT_FALSE(agent.Warp({50, 0, 50}));
    EXPECT_EQ(agent.GetTransform().GetPosition(), before) << "a refused warp moves nothing";
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(_log.Contains(Log::LogType::Warning, "not on the navigation mesh"));
}

TEST_F(NavigationAgents, AStoppedAgentStandsOnItsPathUntilResumed) {
    NavigationAgent& agent = MakeAgent({5, 0, 5});
    ASSERT_TRUE(agent.SetDestination({15, 0, 5}));
    _engine.Steps(10);
    agent.SetIsStopped(true);
    const Vector3 held = agent.GetTransform().GetPosition();
    _engine.Steps(50);
    EXPECT_EQ(agent.GetTransform().GetPosition(), held);
    EXPECT_TRUE(agent.HasPath());
    // Resuming is enough: the path was kept, so no new SetDestination is needed.
    agent.SetIsStopped(false);
    EXPECT_TRUE(_engine.StepUntil([&] { return agent.HasArrived(); }, 500));
}

TEST_F(NavigationAgents, AGoalItCannotReachNeverKeepsItWalking) {
    NavigationAgent& agent = MakeAgent({5, 0, 5});
    // With no mesh near the goal there is no path at all. The island below does give one, a
    // partial path, so SetDestination returns true although the goal can't be reached.
    EXPECT_FALSE(agent.SetDestination({100, 0, 100})) << "off the mesh";
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathInvalid);
    _engine.Steps(10);
    EXPECT_EQ(agent.GetTransform().GetPosition(), Vector3(5, 0, 5));

    ASSERT_TRUE(agent.SetDestination({32, 0, 2})) << "on the island";
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    ASSERT_TRUE(_engine.StepUntil([&] { return agent.HasArrived(); }, 1000)) << "at the nearest reachable point";
    const Vector3 end = agent.GetTransform().GetPosition();
    // The floor ends at x = 20, so this shows that it walked to the side facing the island.
    EXPECT_GT(end.x, 18);
    _engine.Steps(250);
    EXPECT_EQ(agent.GetTransform().GetPosition(), end);
}

TEST_F(NavigationAgents, ADirectAgentMeasuresTheStraightWayAndLeavesTheMovingToOthers) {
    DirectNavigationAgent& agent = *MakeObject("Copy", {5, 0, 5}).AddComponent<DirectNavigationAgent>();
    // Without a destination the remaining distance is 0.
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({5, 0, 15}));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10) << "straight through the wall: it plans nothing";
    agent.SetStoppingDistance(2);
    _engine.Steps(20);
    EXPECT_EQ(agent.GetTransform().GetPosition(), Vector3(5, 0, 5));
    // Moved by the test, as the agent doesn't move itself. It is now 2 m from the goal, exactly
    // its stopping distance, which counts as arrived without another frame.
    agent.GetTransform().SetPosition({5, 0, 13});
    EXPECT_TRUE(agent.HasArrived());
}

}  // namespace
}  // namespace Platform::Ai
