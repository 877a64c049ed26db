/*
 * Checks three kinds of scene component inside a TowerWorld: one that sends the wind to global
 * shader properties, one that reports a block's detail level, and one that offers the poses of a
 * tower base and tells whether the local character is at it. Each test creates its object in the
 * world's scene and drives it by frames, direct calls or bus messages. Where a component needs
 * services, the object is injected only after its components have been added. Only the wind test
 * steps the engine; the other tests read their results right after the call or message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Mathf.h"
#include "game/tower/World/BlockVisibility.h"
#include "game/tower/World/PlayerTowerBase.h"
#include "game/tower/World/TowerBaseSensors.h"
#include "game/tower/World/WindProcessor.h"
#include "game/tower/api/testing/FakeGlobalShaderProperties.h"
#include "game/tower/api/testing/FakeLodLevelSource.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

TEST(WindProcessor, SetsTheDirectionAndStrengthOfTheWindEveryFrame) {
    TowerWorld world;
    auto properties = std::make_shared<FakeGlobalShaderProperties>();
    // The world's container is already built by now, so the fake joins through a child scope. The
    // object has to be injected from this scope, since the world's own container does not know the
    // fake.
    auto scope = world.container->CreateScope([&](Platform::Di::ContainerBuilder& builder) {
        builder.RegisterInstance(properties).As<IGlobalShaderProperties>();
    });
    Platform::Engine::GameObject& object = world.scene->CreateGameObject("Wind");
    auto* wind = object.AddComponent<WindProcessor>();
    scope->InjectGameObject(object);
    // The default has to be read here, because every case below overwrites the strength.
    EXPECT_EQ(wind->windStrength, 0.3f);
    struct Case {
        float yaw;
        Vector3 direction;
        float strength;
    };
    // The direction is the X axis turned by the object's yaw: at 90 degrees (1, 0, 0) becomes (0,
    // 0, -1). The last case has strength 0, so a processor that skipped zero would fail it.
    for (const Case& c : std::vector<Case>{{0, {1, 0, 0}, 0.3f}, {90, {0, 0, -1}, 0.8f}, {180, {-1, 0, 0}, 0}}) {
        object.GetTransform().SetRotation(Quaternion::Euler(0, c.yaw, 0));
        wind->windStrength = c.strength;
        world.engine.Step();
        const auto* direction = properties->VectorNamed("TD_WindDirection");
        ASSERT_NE(direction, nullptr);
        // The direction is compared with a tolerance because turning by a quaternion rounds. The
        // strength further down passes through unchanged and must match exactly.
        EXPECT_NEAR(direction->xyz.x, c.direction.x, 1e-5f) << c.yaw;
        EXPECT_NEAR(direction->xyz.y, c.direction.y, 1e-5f) << c.yaw;
        EXPECT_NEAR(direction->xyz.z, c.direction.z, 1e-5f) << c.yaw;
        EXPECT_EQ(direction->w, 0.0f);
        ASSERT_NE(properties->FloatNamed("TD_WindStrength"), nullptr);
        EXPECT_EQ(*properties->FloatNamed("TD_WindStrength"), c.strength);
    }
    // The ids were looked up once, not each frame.
    EXPECT_EQ(properties->lookups, 2);
    // The child scope ends before the world's destructor disposes the container it came from.
    scope->Dispose();
}

// With four levels the visible answer is 4 - 1 = 3. Only changes are reported: of the five calls
// the first false adds nothing, as the block starts out not visible, and neither does the repeated
// true, which leaves 3, -1, 3.
TEST(BlockVisibility, TellsTheFinestLevelWhenVisibleAndMinusOneWhenNot) {
    TowerWorld world;
    Platform::Engine::GameObject& object = world.scene->CreateGameObject("Block");
    auto* lod = object.AddComponent<FakeLodLevelSource>();
    lod->lodCount = 4;
    auto* visibility = object.AddComponent<BlockVisibility>();
    std::vector<int> levels;
    // The callback writes to levels by reference, so levels is declared first and outlives the
    // handle.
    auto listening = visibility->OnLODLevelChanged.Add([&](int level) { levels.push_back(level); });
    for (bool visible : {false, true, true, false, true}) visibility->PublishVisibilityChanged(visible);
    EXPECT_EQ(levels, (std::vector<int>{3, -1, 3}));
    // Disabling while visible counts as a change to not visible and adds the final -1.
    visibility->SetEnabled(false);
    EXPECT_EQ(levels, (std::vector<int>{3, -1, 3, -1}));
    EXPECT_FALSE(visibility->IsVisible());
}

// Holds a tower base turned by 30 degrees, with its two sensors and three markers as children.
// Tests move the sensors by hand and tell the base about characters through the bus, so no physics
// is needed.
class PlayerTowerBaseTest : public ::testing::Test {
protected:
    PlayerTowerBaseTest() {
        Platform::Engine::GameObject& object = world.scene->CreateGameObject("Base");
        object.GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
        interior = Child(object, "Interior").AddComponent<TowerInteriorSensor>();
        door = Child(object, "Door").AddComponent<TowerOpenDoorSensor>();
        base = object.AddComponent<PlayerTowerBase>();
        base->insidePoint = &Child(object, "Inside").GetTransform();
        // Positions are set after parenting and in world space, so the base's rotation does not
        // shift them and the tests can expect the same numbers back.
        base->insidePoint->SetPosition({1, 2, 3});
        base->outsidePoint = &Child(object, "Outside").GetTransform();
        base->outsidePoint->SetPosition({4, 0, 6});
        base->outsideNpcPoint = &Child(object, "Npc").GetTransform();
        base->outsideNpcPoint->SetPosition({7, 0, 9});
        world.container->InjectGameObject(object);
    }
    Platform::Engine::GameObject& Child(Platform::Engine::GameObject& parent, const char* name) {
        Platform::Engine::GameObject& child = world.scene->CreateGameObject(name);
        // Passing false keeps the child's local pose, so a new child takes on the parent's 30
        // degree yaw.
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    // Handlers have run when this returns, as the tests check the base right after it without
    // stepping a frame.
    void Spawn(std::shared_ptr<const Game::World::EntitySpawnEventArgs> spawn) {
        world.Publish(Game::World::EntityPreSpawnEventArgs(std::move(spawn)));
    }

    TowerWorld world;
    PlayerTowerBase* base = nullptr;
    TowerInteriorSensor* interior = nullptr;
    TowerOpenDoorSensor* door = nullptr;
};

TEST_F(PlayerTowerBaseTest, KnowsTheLocalCharacterFromItsSpawnMessagesOnly) {
    using Game::World::EntitySpawnEventType;
    Platform::Engine::GameObject& character = world.scene->CreateGameObject("Character");
    // Both sensors report the character inside from the start, so in the loop the answers depend
    // only on whether the base remembers a character.
    interior->SetLocalCharacterInsideSensor(true);
    door->SetLocalCharacterInsideSensor(true);
    struct Step {
        std::shared_ptr<const Game::World::EntitySpawnEventArgs> spawn;
        bool remembered;
    };
    // Only player arguments with the flag set count. The first step has the flag but is not a
    // player's, the second is a player's without it, and the fourth shows that such a despawn
    // leaves the remembered character alone.
    const std::vector<Step> steps = {
        {std::make_shared<Game::World::EntitySpawnEventArgs>(&character, true, EntitySpawnEventType::Spawned), false},
        {std::make_shared<Game::World::PlayerSpawnEventArgs>(&character, false, EntitySpawnEventType::Spawned), false},
        {std::make_shared<Game::World::PlayerSpawnEventArgs>(&character, true, EntitySpawnEventType::Spawned), true},
        {std::make_shared<Game::World::PlayerSpawnEventArgs>(&character, false, EntitySpawnEventType::DeSpawned), true},
        {std::make_shared<Game::World::PlayerSpawnEventArgs>(&character, true, EntitySpawnEventType::DeSpawned), false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Spawn(steps[i].spawn);
        EXPECT_EQ(base->LocalCharacter() != nullptr, steps[i].remembered) << i;
        EXPECT_EQ(base->IsInInteriorSensor(), steps[i].remembered) << i;
        EXPECT_EQ(base->IsInExteriorSensor(), steps[i].remembered) << i;
    }
    // The last step made the base forget the character, so it is spawned again. Clearing only the
    // door sensor then shows that the two answers come from separate sensors.
    Spawn(std::make_shared<Game::World::PlayerSpawnEventArgs>(&character, true, EntitySpawnEventType::Spawned));
    door->SetLocalCharacterInsideSensor(false);
    EXPECT_TRUE(base->IsInInteriorSensor());
    EXPECT_FALSE(base->IsInExteriorSensor());
}

TEST_F(PlayerTowerBaseTest, PosesComeFromTheMarkersAndTheLookAtIsAQuarterTurnOnTheBase) {
    EXPECT_EQ(base->GetInTowerDefaultPose().first, (Vector3{1, 2, 3}));
    EXPECT_EQ(base->GetOutsideTowerPose().first, (Vector3{4, 0, 6}));
    EXPECT_EQ(base->GetOutsideTowerNPCPose().first, (Vector3{7, 0, 9}));
    // The marker was never turned itself, so its 30 degrees come from the base. The look-at
    // rotation adds a quarter turn: 30 + 90 = 120.
    EXPECT_NEAR(base->GetOutsideTowerPose().second.EulerAngles().y, 30.0f, 0.01f);
    EXPECT_NEAR(base->GetTowerLookAtRotation().EulerAngles().y, 120.0f, 0.01f);
}

}  // namespace
}  // namespace Game::Tower::Testing
