/*
 * Drives AISystem's wander, follow, emote and reset through whole frames of the stepped engine, on
 * the small mesh that AgentWorld builds. A test makes a creature, sets its fields or its target,
 * steps frames of 0.02 s, then reads the outcome from the transform, the navigation agent, the
 * animator or the recorded log. No frame runs between these calls, so whatever is set before a
 * step is in place for it. Tests with several cases share one engine and one log, so they destroy
 * their objects at the end of each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgentWorld.h"
#include "Platform/Ai/AIEventsManager.h"
#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/Animator.h"

namespace Platform::Ai {
namespace {

using Engine::Vector3;
using Testing::FlatDistance;

class Agents : public Testing::AgentWorld {
protected:
    // A pet-sized creature: an animator, its navigation agent, then its AI.
    AISystem& MakePet(Vector3 at, std::uint32_t seed = 7) {
        Engine::GameObject& object = MakeObject("Pet", at);
        object.AddComponent<Engine::Animator>();
        object.AddComponent<NavigationAgent>();
        AISystem& ai = *object.AddComponent<AISystem>();
        object.AddComponent<AIEventsManager>();
        // Seeded before any frame is stepped, so the whole walk comes from this seed.
        ai.SetSeed(seed);
        return ai;
    }
    // Dereferences unchecked: only for creatures built with a NavigationAgent, which the statue of
    // the last test is not.
    static NavigationAgent& Agent(AISystem& ai) { return *ai.GetComponent<NavigationAgent>(); }
    static Vector3 Where(const Engine::Component& c) { return c.GetTransform().GetPosition(); }

    // Records the position after each frame of a fresh pet's wander. The engine's clock runs on
    // between two traces, so equal traces also show that the walk doesn't depend on when it began.
    std::vector<Vector3> Trace(std::uint32_t seed, int frames) {
        AISystem& ai = MakePet({5, 0, 5}, seed);
        ai.WanderRadius = 5;
        std::vector<Vector3> trace;
        for (int i = 0; i < frames; ++i) {
            _engine.Step();
            trace.push_back(Where(ai));
        }
        // Gone before the next trace, which starts from the same spot and must not share the
        // ground with this pet.
        Engine::GameObject::DestroyImmediate(ai.GetGameObject());
        return trace;
    }
};

TEST_F(Agents, WandersWithinItsRadiusOnWalkableGroundOnly) {
    // Centred by the pillar, the disc holds its unwalkable ground and its top.
    AISystem& ai = MakePet({9, 0, 8});
    // Around (9, 8) this reaches x = 3..15 and z = 2..14, so the whole pillar and part of the wall
    // lie inside the disc.
    ai.WanderRadius = 6;
    ai.WanderPauseSeconds = 0.5f;
    const Vector3 centre = ai.StartingDestination;
    int waypoints = 0;
    std::optional<Vector3> last;
    // Gathered over all 3000 frames (60 s) and checked once, so a bad walk gives one failure
    // instead of thousands.
    bool inside = true, open = true;
    for (int frame = 0; frame < 3000; ++frame) {
        _engine.Step();
        const Vector3 p = Where(ai);
        inside = inside && FlatDistance(p, centre) <= 6.0f + 1e-3f;
        // Standing on the pillar's top fails as well: at y = 2 it is above the 0.3 that
        // OnOpenFloor allows.
        open = open && OnOpenFloor(p);
        const auto goal = Agent(ai).Destination();
        // A goal counts when it differs from the last one seen; the frames spent walking to it, or
        // pausing without one, add nothing.
        if (goal && (!last || !(*goal == *last))) {
            ++waypoints;
            last = goal;
            inside = inside && FlatDistance(*goal, centre) <= 6.0f;
        }
    }
    EXPECT_TRUE(inside);
    EXPECT_TRUE(open) << "never on or in the pillar";
    EXPECT_GE(waypoints, 5) << "it keeps wandering";
}

TEST_F(Agents, OneSeedGivesOneWalk) {
    const auto first = Trace(42, 400);
    EXPECT_EQ(Trace(42, 400), first);
    EXPECT_NE(Trace(43, 400), first);
    // Two pets that never moved would also give equal traces; this rules that out.
    EXPECT_NE(first.back(), first.front()) << "it walked";
}

TEST_F(Agents, FollowsAMovingTargetAndKeepsItsDistance) {
    for (const float distance : {2.0f, 4.0f}) {
        SCOPED_TRACE(distance);
        // Open ground east of the pillar: the way is the straight line.
        AISystem& ai = MakePet({11.5f, 0, 1});
        ai.FollowingStoppingDistance = distance;
        Engine::GameObject& owner = MakeObject("Owner", {17, 0, 2});
        ai.SetFollowTarget(&owner.GetTransform());
        bool keptBack = true;
        // The owner walks up the open side at 2 m/s for four seconds, then stands.
        for (int frame = 0; frame < 500; ++frame) {
            // Each frame adds 2 m/s * 0.02 s = 0.04 m. The last move, at frame 199, leaves the
            // owner at z = 9.96, and the other 300 frames give the pet 6 s to settle.
            if (frame < 200) owner.GetTransform().SetPosition({17, 0, 2 + 2.0f * 0.02f * static_cast<float>(frame)});
            _engine.Step();
            // The slack of 0.1 m is for the chase; at rest the check below allows only 0.02 m.
            keptBack = keptBack && FlatDistance(Where(ai), Where(owner.GetTransform())) >= distance - 0.1f;
        }
        EXPECT_TRUE(keptBack) << "never closer than its distance";
        EXPECT_TRUE(ai.IsFollowTargetReachable());
        EXPECT_NEAR(FlatDistance(Where(ai), Where(owner.GetTransform())), distance, 0.02f)
            << "at rest, its distance from where the target stands";
        EXPECT_EQ(Agent(ai).GetStoppingDistance(), distance);
        Engine::GameObject::DestroyImmediate(ai.GetGameObject());
        Engine::GameObject::DestroyImmediate(owner);
    }
}

TEST_F(Agents, AnUnreachableTargetIsReportedAndWaitedForWithoutEndlessWalking) {
    struct Case {
        const char* name;
        Vector3 target;
        const char* logged;
    };
    // The island is on the mesh but joined to nothing, while the second target has no mesh under
    // it; each has its own warning.
    const Case cases[] = {
        {"on the island", {32, 0, 2}, "out of reach"},
        {"off the mesh", {60, 0, 60}, "no way to the follow target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AISystem& ai = MakePet({15, 0, 3});
        Engine::GameObject& owner = MakeObject("Owner", c.target);
        ai.SetFollowTarget(&owner.GetTransform());
        _engine.Steps(300);
        // The target moves about out of reach: planned for again, reported once.
        for (int move = 1; move <= 3; ++move) {
            // The moves reach z + 1.8, so the island's target ends at z = 3.8, still on its floor
            // (z = 0..4).
            owner.GetTransform().SetPosition(c.target + Vector3{0, 0, static_cast<float>(move) * 0.6f});
            _engine.Steps(20);
        }
        EXPECT_FALSE(ai.IsFollowTargetReachable());
        EXPECT_TRUE(_log.Contains(Log::LogType::Warning, c.logged));
        const Vector3 waiting = Where(ai);
        _engine.Steps(250);
        EXPECT_EQ(Where(ai), waiting) << "it stands once it is as near as it gets";

        owner.GetTransform().SetPosition({15, 0, 15});
        EXPECT_TRUE(_engine.StepUntil([&] { return FlatDistance(Where(ai), {15, 0, 15}) < 2.1f; }, 500));
        EXPECT_TRUE(ai.IsFollowTargetReachable()) << "back in reach";
        Engine::GameObject::DestroyImmediate(ai.GetGameObject());
        Engine::GameObject::DestroyImmediate(owner);
    }
    // The log spans both cases, and the target off the mesh logs the other text, so the count of
    // one belongs to the island's target, its three moves included.
    EXPECT_EQ(_log.Count(Log::LogType::Warning,
                         "AISystem: the follow target is out of reach; the agent waits at the nearest point"),
              1u)
        << "once per target, not each frame";
}

TEST_F(Agents, ADestroyedTargetGivesTheAgentBackItsWander) {
    AISystem& ai = MakePet({5, 0, 5});
    Engine::GameObject& owner = MakeObject("Owner", {15, 0, 5});
    ai.SetFollowTarget(&owner.GetTransform());
    _engine.Steps(20);
    Engine::GameObject::DestroyImmediate(owner);
    // One frame is enough to notice the loss, and the checks below need exactly this moment: the
    // old path is gone and no waypoint is chosen yet.
    _engine.Step();
    EXPECT_EQ(ai.GetFollowTarget(), nullptr);
    EXPECT_FALSE(Agent(ai).HasPath()) << "the way to the old target is dropped";
    EXPECT_TRUE(_engine.StepUntil([&] { return Agent(ai).HasPath(); }, 200)) << "a wander waypoint";
    // Measured from StartingDestination, not from where the chase ended.
    EXPECT_LE(FlatDistance(*Agent(ai).Destination(), ai.StartingDestination), static_cast<float>(ai.WanderRadius));
}

TEST_F(Agents, AnEmoteIsAnAnimatorTriggerWithItsIdAndTheAgentStandsWhileItPlays) {
    AISystem& ai = MakePet({5, 0, 5});
    Engine::GameObject& owner = MakeObject("Owner", {15, 0, 5});
    ai.SetFollowTarget(&owner.GetTransform());
    // Gets the pet walking, so that standing still during the emote means something.
    _engine.Steps(20);
    ai.GetComponent<AIEventsManager>()->PlayEmoteAnimation(3);
    Engine::Animator& animator = *ai.GetComponent<Engine::Animator>();
    EXPECT_EQ(animator.GetInteger(AISystem::EmoteIndexParameter), 3);
    EXPECT_TRUE(animator.IsTriggerSet(AISystem::EmoteTrigger));
    EXPECT_TRUE(ai.IsEmoting);
    const Vector3 held = Where(ai);
    _engine.Steps(70);  // 1.4 s of the 1.5
    EXPECT_EQ(Where(ai), held);
    // 80 frames are 1.6 s: the emote ends at 1.5 s, which leaves about 0.1 s of walking to
    // measure.
    _engine.Steps(10);
    EXPECT_FALSE(ai.IsEmoting);
    EXPECT_GT(FlatDistance(Where(ai), held), 0.01f) << "on its way again";

    // Stopped before the emote begins, so the end of the emote must not resume it; 100 frames are
    // 2 s, past the emote's end.
    Agent(ai).SetIsStopped(true);
    ai.PlayEmoteAnimation(4);
    _engine.Steps(100);
    EXPECT_FALSE(ai.IsEmoting);
    EXPECT_TRUE(Agent(ai).GetIsStopped()) << "one stopped by someone else stays stopped";
    EXPECT_EQ(animator.TimesSet(AISystem::EmoteTrigger), 2);
}

// A creature built with its animator after its AI still plays its emotes on it.
TEST_F(Agents, AnAnimatorAddedAfterTheAgentPlaysItsEmotes) {
    Engine::GameObject& object = MakeObject("Pet", {5, 0, 5});
    object.AddComponent<NavigationAgent>();
    AISystem& ai = *object.AddComponent<AISystem>();
    // Added last, so the AI can't have found it while it was being added itself.
    auto& animator = *object.AddComponent<Engine::Animator>();
    ai.PlayEmoteAnimation(2);
    EXPECT_EQ(animator.GetInteger(AISystem::EmoteIndexParameter), 2);
    EXPECT_TRUE(ai.IsEmoting);
    EXPECT_EQ(ai.GetAnimator(), &animator);
}

TEST_F(Agents, AResetIsAFreshStartWhereTheAgentWasPut) {
    AISystem& ai = MakePet({5, 0, 5});
    Engine::GameObject& owner = MakeObject("Owner", {15, 0, 5});
    ai.SetFollowTarget(&owner.GetTransform());
    _engine.Steps(20);
    ai.PlayEmoteAnimation(1);
    // Made nonzero so that the zero after the reset proves something, as the target, path and
    // emote above do for their checks.
    ai.WaypointTimer = 1.0f;

    // The reset takes its new centre from where the agent stands, so the warp has to come first.
    ASSERT_TRUE(Agent(ai).Warp({16, 0, 16}));
    ai.GetComponent<AIEventsManager>()->ResetAI();
    EXPECT_EQ(ai.GetFollowTarget(), nullptr);
    EXPECT_FALSE(Agent(ai).HasPath());
    EXPECT_FALSE(Agent(ai).GetIsStopped());
    EXPECT_FALSE(ai.IsEmoting);
    EXPECT_EQ(ai.WaypointTimer, 0.0f);
    EXPECT_LT(FlatDistance(ai.StartingDestination, {16, 0, 16}), 0.05f);

    ai.WanderRadius = 3;
    bool near = true;
    for (int frame = 0; frame < 1000; ++frame) {
        _engine.Step();
        // The radius of 3 plus the 0.05 by which the centre may differ from (16, 16).
        near = near && FlatDistance(Where(ai), {16, 0, 16}) <= 3.05f;
    }
    EXPECT_TRUE(near) << "it wanders round the new place, not the old";
    EXPECT_GT(FlatDistance(Where(ai), {5, 0, 5}), 8);
}

TEST_F(Agents, AnAgentWithoutANavigationAgentStandsAndSaysSoOnce) {
    // Without a NavigationAgent there is nothing to move it; ten frames must still log one
    // warning.
    AISystem& ai = *MakeObject("Statue", {5, 0, 5}).AddComponent<AISystem>();
    _engine.Steps(10);
    EXPECT_EQ(Where(ai), Vector3(5, 0, 5));
    EXPECT_EQ(_log.Count(Log::LogType::Warning, "AISystem: no navigation agent on the object; it stands"), 1u);
}

}  // namespace
}  // namespace Platform::Ai
