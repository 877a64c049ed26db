/*
 * Checks how a watcher notices the local player and how a head turns towards a target. The first
 * cases publish spawn events and move the player, then let simulated time pass, because closeness
 * is read from a repeating check and not at the moment of the move. Closeness shows twice, in
 * IsPlayerClose and in whether the LookAtTarget on the watcher's object has a target. The later
 * cases leave the watcher out and drive LookAtTarget alone, first by direct UpdateLookAt calls and
 * then through the animator's own pass.
 */
#include "game/character/Player/LookAtPlayer.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Animator.h"
#include "game/character/Player/LookAtTarget.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::World::EntitySpawnEventType;

// A watcher at the origin facing +z, and the local player placed by each case.
class LookAtPlayerWorld : public RoamingWorld {
protected:
    // The world is built first because the scene and the container used here come from it. The
    // watcher measures from its own transform, and targetTransform is set before injection. The
    // player object exists from the start, but the cases announce it to the watcher with a spawn
    // event.
    LookAtPlayerWorld() {
        Build();
        auto& watcherObject = scene->CreateGameObject("Watcher");
        watcher = watcherObject.AddComponent<LookAtPlayer>();
        watcher->targetTransform = &watcherObject.GetTransform();
        container->InjectGameObject(watcherObject);
        player = &scene->CreateGameObject("Player");
    }
    // Looked up at each call, not stored, because the component is made by the watcher during a
    // case and is not there when the fixture is built.
    LookAtTarget* Target() const { return watcher->GetGameObject().GetComponent<LookAtTarget>(); }

    LookAtPlayer* watcher = nullptr;
    Platform::Engine::GameObject* player = nullptr;
};

TEST_F(LookAtPlayerWorld, ThePlayerIsCloseWithinTheDistanceAndInFront) {
    PublishSpawn(player, true, EntitySpawnEventType::Spawned);
    struct Case {
        const char* name;
        Platform::Engine::Vector3 position;
        bool close;
    };
    // The limits are 8 m, inclusive, and an angle in front of the watcher: 8 passes and 8.01 fails
    // on distance, while 2 m to the side fails on angle alone. The close case comes first so that
    // the LookAtTarget exists by the time the far cases ask for it.
    const Case cases[] = {
        {"8 m straight ahead", {0, 0, 8}, true},
        {"8.01 m straight ahead", {0, 0, 8.01f}, false},
        {"2 m at 90 degrees", {2, 0, 0}, false},
        {"2 m ahead", {0, 0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->GetTransform().SetPosition(c.position);
        // Half a second is long enough for the next check to run, so each row is judged on its own
        // position and not on the answer left by the row before.
        StepSeconds(0.5);
        EXPECT_EQ(watcher->IsPlayerClose(), c.close);
        ASSERT_NE(Target(), nullptr);  // made at the first closeness and kept
        EXPECT_EQ(Target()->HasTarget(), c.close);
    }
}

// Every spawn event used to start one more loop; one loop checks once per interval.
TEST_F(LookAtPlayerWorld, RepeatedSpawnsKeepOneCheckLoopAndADespawnForgetsThePlayer) {
    player->GetTransform().SetPosition({0, 0, 2});
    for (int i = 0; i < 3; ++i) PublishSpawn(player, true, EntitySpawnEventType::Spawned);
    StepSeconds(0.5);
    ASSERT_TRUE(watcher->IsPlayerClose());
    // Between the loop's checks nothing looks: a second loop would notice at once.
    player->GetTransform().SetPosition({0, 0, 20});
    // Two steps that together make one interval: after 0.2 s the old answer must still stand
    // although the player is 20 m away, and after 0.3 s more the check has run and seen it.
    StepSeconds(0.2);
    EXPECT_TRUE(watcher->IsPlayerClose());
    StepSeconds(0.3);
    EXPECT_FALSE(watcher->IsPlayerClose());

    player->GetTransform().SetPosition({0, 0, 2});
    StepSeconds(0.5);
    ASSERT_TRUE(watcher->IsPlayerClose());
    // The player stays 2 m ahead, well inside the limits, so only the despawn can explain the lost
    // closeness and the cleared target.
    PublishSpawn(player, true, EntitySpawnEventType::DeSpawned);
    StepSeconds(0.5);
    EXPECT_FALSE(watcher->IsPlayerClose());
    EXPECT_FALSE(Target()->HasTarget());
}

TEST(LookAtTarget, TheWeightTurnsInAndOutOverOneSecondAndReachesTheAnimator) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Look.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Look.scene");
    Platform::Engine::GameObject& head = scene.CreateGameObject("Head");
    auto* animator = head.AddComponent<Platform::Engine::Animator>();
    auto* look = head.AddComponent<LookAtTarget>();
    ASSERT_EQ(look->animator.Get(), animator) << "its own object's animator";
    Platform::Engine::GameObject& target = scene.CreateGameObject("Target");
    target.GetTransform().SetPosition({1, 0, 0});
    look->SetTarget(&target.GetTransform(), {0, 1, 0});
    // The weight moves by the seconds passed in, 1 per second, and is held to the range 0 to 1.
    // Two calls of 0.6 would give 1.2 and stop at 1; after RemoveTarget one call gives 1 - 0.6 =
    // 0.4.
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 0.6f);
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(look->Weight(), 1.0f);
    // The offset given to SetTarget is added to the target's position: (1, 0, 0) + (0, 1, 0) = (1,
    // 1, 0).
    EXPECT_EQ(look->LookAtPosition(), (Platform::Engine::Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 1.0f);
    EXPECT_EQ(animator->GetLookAtPosition(), (Platform::Engine::Vector3{1, 1, 0}));
    look->RemoveTarget();
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(look->Weight(), 0.4f);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 0.4f);
    EXPECT_NE(look->Target(), nullptr);  // kept until faded out
    // Letting go takes two calls. This one brings 0.4 down to 0 and hands that 0 to the animator;
    // the next one finds the weight already at 0 and drops the target. Dropping both at once could
    // leave the animator with its last weight.
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 0.0f) << "the head is let go before the target is";
    look->UpdateLookAt(0.6f);
    EXPECT_EQ(look->Target(), nullptr);
}

// The animator's own pass drives the weight, once a frame however many of its layers run
// a pass, and turns the head towards the target.
TEST(LookAtTarget, TheAnimatorsPassStepsTheWeightOnceAFrameAndTurnsTheHead) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Look.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Look.scene");
    Platform::Engine::GameObject& character = scene.CreateGameObject("Villager");
    Platform::Engine::GameObject& headBone = scene.CreateGameObject("HeadBone");
    headBone.GetTransform().SetParent(&character.GetTransform());
    headBone.GetTransform().SetPosition({0, 1.7f, 0});
    auto* animator = character.AddComponent<Platform::Engine::Animator>();
    animator->SetBoneTransform(Platform::Engine::HumanBodyBones::Head, &headBone.GetTransform());
    // Two layers ask for the pass, so a weight stepped once per pass would grow twice as fast, and
    // the check after 10 frames would see the time of 20.
    animator->SetLayerIKPass(0, true);
    animator->SetLayerIKPass(animator->AddLayer("Upper Body", 1.0f), true);
    auto* look = character.AddComponent<LookAtTarget>();
    Platform::Engine::GameObject& target = scene.CreateGameObject("Student");
    target.GetTransform().SetPosition({5, 0, 0});
    // The offset lifts the aim to the head's own height of 1.7. The direction from the bone at (0,
    // 1.7, 0) to (5, 1.7, 0) is then purely +x, which is why forward.x is expected to be 1.
    look->SetTarget(&target.GetTransform(), {0, 1.7f, 0});

    engine.Steps(10);
    EXPECT_NEAR(animator->GetLookAtWeight(), 10 * Platform::Testing::SteppedEngine::DefaultFrameSeconds, 1e-4);
    engine.Steps(50);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeight(), 1.0f);
    EXPECT_EQ(animator->GetLookAtPosition(), (Platform::Engine::Vector3{5, 1.7f, 0}));
    const Platform::Engine::Vector3 forward = headBone.GetTransform().GetForward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3) << "the head faces the student";
}

}  // namespace
}  // namespace Game::Character::Testing
