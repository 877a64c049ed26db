#include "game/character/Player/LookAtPlayer.h"

#include <gtest/gtest.h>

#include "game/character/Player/LookAtTarget.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::World::EntitySpawnEventType;

// A watcher at the origin facing +z, and the local player placed by each case.
class LookAtPlayerWorld : public RoamingWorld {
protected:
    LookAtPlayerWorld() {
        Build();
        auto& watcherObject = scene->CreateGameObject("Watcher");
        watcher = watcherObject.AddComponent<LookAtPlayer>();
        watcher->targetTransform = &watcherObject.GetTransform();
        container->InjectGameObject(watcherObject);
        player = &scene->CreateGameObject("Player");
    }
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
    const Case cases[] = {
        {"8 m straight ahead", {0, 0, 8}, true},
        {"8.01 m straight ahead", {0, 0, 8.01f}, false},
        {"2 m at 90 degrees", {2, 0, 0}, false},
        {"2 m ahead", {0, 0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->GetTransform().SetPosition(c.position);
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
    StepSeconds(0.2);
    EXPECT_TRUE(watcher->IsPlayerClose());
    StepSeconds(0.3);
    EXPECT_FALSE(watcher->IsPlayerClose());

    player->GetTransform().SetPosition({0, 0, 2});
    StepSeconds(0.5);
    ASSERT_TRUE(watcher->IsPlayerClose());
    PublishSpawn(player, true, EntitySpawnEventType::DeSpawned);
    StepSeconds(0.5);
    EXPECT_FALSE(watcher->IsPlayerClose());
    EXPECT_FALSE(Target()->HasTarget());
}

TEST(LookAtTarget, TheWeightTurnsInAndOutOverOneSecond) {
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("Scenes/Look.scene", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Look.scene");
    auto* look = scene.CreateGameObject("Head").AddComponent<LookAtTarget>();
    Platform::Engine::GameObject& target = scene.CreateGameObject("Target");
    target.GetTransform().SetPosition({1, 0, 0});
    look->SetTarget(&target.GetTransform(), {0, 1, 0});
    look->UpdateLookAt(0.6f);
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(look->Weight(), 1.0f);
    EXPECT_EQ(look->LookAtPosition(), (Platform::Engine::Vector3{1, 1, 0}));
    look->RemoveTarget();
    look->UpdateLookAt(0.6f);
    EXPECT_FLOAT_EQ(look->Weight(), 0.4f);
    EXPECT_NE(look->Target(), nullptr);  // kept until faded out
    look->UpdateLookAt(0.6f);
    look->UpdateLookAt(0.6f);
    EXPECT_EQ(look->Target(), nullptr);
}

}  // namespace
}  // namespace Game::Character::Testing
