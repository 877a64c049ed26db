/*
 * Runs a spawner of small test objects in a frame-stepped world and checks when its routine places
 * objects, reuses them, stops and restarts. MakeSpawner builds a container, sets the spawner's
 * fields, lets the test's configure hook change them and injects the object last. The tests then
 * step frames and read the spawner's active items, its counters and the log. Positions come from
 * the real near search over the floor, or from a fake that holds its answers back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/world/Spawners/LocalObjectSpawner.h"
#include "game/world/Spawners/PositionEntitySpawner.h"
#include "game/world/api/testing/FakePositionEntitySpawner.h"
#include "game/world/tests/Spawners/SpawnerWorld.h"

namespace Game::World {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Testing::SpawnerWorld;

// What the test spawner places: it remembers where it was told it stands and by whom.
class Critter final : public Platform::Engine::Component, public ISpawnedObject<Critter> {
public:
    GameObject& sceneObject() override { return GetGameObject(); }
    // It records the position without moving the object, so comparing the transform with placedAt
    // checks that the spawner itself did the moving.
    void ProcessSpawnedObject(Vector3 position, ISpawner<Critter>& by) override {
        placedAt = position;
        spawner = &by;
    }
    Vector3 placedAt;
    ISpawner<Critter>* spawner = nullptr;
};

class CritterSpawner final : public LocalObjectSpawner<Critter> {
public:
    int postInitialized = 0;

protected:
    // The tests read this counter as the number of objects built: an object taken from the pool
    // again does not raise it.
    void ObjectPostInitialize(Critter*) override { ++postInitialized; }
};

// Serves as the spawner's template: each call makes a new object in the parent's scene, placed
// under the parent.
Critter* BuildCritter(Platform::Engine::Transform& parent) {
    GameObject& object = parent.GetGameObject().GetScene()->CreateGameObject("Critter", &parent);
    return object.AddComponent<Critter>();
}

class LocalObjectSpawning : public ::testing::Test, protected SpawnerWorld {
protected:
    // A spawner on the floor at `at`, with every interval 1 s, injected from a container
    // of the real near search (or the given one) and the fake local player.
    CritterSpawner& MakeSpawner(Vector3 at, std::shared_ptr<IPositionEntitySpawner> near = nullptr) {
        Platform::Di::ContainerBuilder builder;
        // The real search draws from the world's seeded random source, so its places repeat from
        // run to run.
        builder.RegisterInstance<IPositionEntitySpawner>(near ? near : std::make_shared<PositionEntitySpawner>(random));
        builder.RegisterInstance<Game::Character::IRoamingPlayer>(player);
        builder.RegisterInstance<Base::Math::Random>(random);
        containers.push_back(builder.Build());
        GameObject& object = scene->CreateGameObject("Spawner");
        object.GetTransform().SetPosition(at);
        auto& spawner = *object.AddComponent<CritterSpawner>();
        spawner.references = {BuildCritter};
        spawner.minSpawnInterval = 1;
        spawner.maxSpawnInterval = 1;
        spawner.spawnRange = 3;
        spawner.startActive = true;
        // Runs after the defaults, so a test can override them, and before the injection, so the
        // spawner starts with the final values.
        configure(spawner);
        containers.back()->InjectGameObject(object);
        return spawner;
    }

    // Steps until `count` objects were placed since the routine started, at most `seconds`
    // of game time. (An object is in use from the moment its search begins.)
    bool StepUntilPlaced(CritterSpawner& spawner, int count, double seconds) {
        // The count must be equal in some frame, and it starts again when the routine restarts.
        // With one object a second, five objects in 5.5 s leaves half an interval to spare.
        return engine.StepUntil([&] { return spawner.SpawnedSinceStart() == count; },
                                static_cast<int>(seconds / Platform::Testing::SteppedEngine::DefaultFrameSeconds));
    }

    std::function<void(CritterSpawner&)> configure = [](CritterSpawner&) {};
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    // Keeps each container alive beyond MakeSpawner. The vector belongs to the derived fixture, so
    // it is destroyed before the engine and scene in the base.
    std::vector<std::shared_ptr<Platform::Di::Container>> containers;
};

TEST_F(LocalObjectSpawning, AtTheLimitOfObjectsInUseTheRoutineStopsAndAGiveBackRestartsIt) {
    configure = [](CritterSpawner& s) { s.autoRespawn = true; };
    // The middle of the 30 by 30 floor: a range of 3 stays between 12 and 18 on both axes, well on
    // the mesh. The fixture sets no limit, so the five come from the spawner's defaults.
    CritterSpawner& spawner = MakeSpawner({15, 0, 15});
    ASSERT_TRUE(StepUntilPlaced(spawner, 5, 5.5));
    EXPECT_TRUE(spawner.IsSpawnRoutineRunning());
    engine.Steps(60);  // past the next interval: the sixth attempt finds five in use
    EXPECT_FALSE(spawner.IsSpawnRoutineRunning());
    EXPECT_EQ(spawner.GetActiveItems().size(), 5u);
    EXPECT_EQ(spawner.postInitialized, 5);
    for (const auto& item : spawner.GetActiveItems()) {
        Critter* critter = item.Get();
        ASSERT_NE(critter, nullptr);
        EXPECT_TRUE(critter->GetGameObject().IsActiveSelf()) << "placed active as startActive says";
        EXPECT_EQ(critter->spawner, &spawner);
        EXPECT_EQ(critter->GetTransform().GetPosition(), critter->placedAt);
    }
    // Stopping a routine that stopped itself at the limit is safe.
    spawner.StopSpawnRoutine();

    Critter* given = spawner.GetActiveItems().front().Get();
    EXPECT_TRUE(spawner.TryDespawn(given, false));
    EXPECT_FALSE(given->GetGameObject().IsActiveSelf()) << "back in the pool, inactive";
    EXPECT_TRUE(spawner.IsSpawnRoutineRunning()) << "autoRespawn restarts it";
    // The restart set the count back to zero, so one placement is awaited here although four
    // objects are still in use.
    ASSERT_TRUE(StepUntilPlaced(spawner, 1, 1.1)) << "a new object after the next interval";
    EXPECT_EQ(spawner.GetActiveItems().size(), 5u);
    EXPECT_EQ(spawner.postInitialized, 5) << "the object given back was used again";
}

TEST_F(LocalObjectSpawning, CountingSpawnsSinceTheStartStopsAfterTheLimitEvenWithObjectsGivenBack) {
    configure = [](CritterSpawner& s) { s.countActiveOnly = false; };
    CritterSpawner& spawner = MakeSpawner({15, 0, 15});
    ASSERT_TRUE(StepUntilPlaced(spawner, 5, 5.5));
    spawner.TryDespawn(spawner.GetActiveItems()[0].Get(), false);
    // The first call shortened the list, so index 0 now names another object. Three stay in use,
    // below the limit of five, which leaves the count since the start as the reason to stop.
    spawner.TryDespawn(spawner.GetActiveItems()[0].Get(), true);
    EXPECT_EQ(spawner.GetActiveItems().size(), 3u);
    engine.Steps(60);
    EXPECT_FALSE(spawner.IsSpawnRoutineRunning()) << "five placed since the start";
    EXPECT_EQ(spawner.GetActiveItems().size(), 3u);
}

TEST_F(LocalObjectSpawning, ObjectsAppearAroundThePlayerOrWithoutOneAroundTheSpawner) {
    GameObject& character = scene->CreateGameObject("Character");
    character.GetTransform().SetPosition({5, 0, 25});
    struct Case {
        const char* name;
        bool withPlayer;
        bool usePlayerPosition;
        Vector3 expectedCentre;
    };
    // The two centres are about 28.3 apart (20 on each axis) and the check allows 6.1 around
    // either, so an object around the wrong centre cannot pass.
    const Case cases[] = {
        {"around the local player", true, true, {5, 0, 25}},
        {"no local player: around the spawner", false, true, {25, 0, 5}},
        {"the player not wanted: around the spawner", true, false, {25, 0, 5}},
    };
    for (const Case& c : cases) {
        player->character = c.withPlayer ? &character : nullptr;
        // The hook holds a reference to this case, which is valid because MakeSpawner calls it
        // within the same iteration.
        configure = [&c](CritterSpawner& s) { s.usePlayerPosition = c.usePlayerPosition; };
        CritterSpawner& spawner = MakeSpawner({25, 0, 5});
        ASSERT_TRUE(StepUntilPlaced(spawner, 3, 3.5)) << c.name;
        for (const auto& item : spawner.GetActiveItems()) {
            const Vector3 at = item.Get()->GetTransform().GetPosition();
            // Within the range of the centre, and the floor's sample distance beyond it.
            EXPECT_LE(std::hypot(at.x - c.expectedCentre.x, at.z - c.expectedCentre.z), 3 + 3 + 0.1f) << c.name;
        }
        spawner.SpawnOrRecycle(false);
        EXPECT_TRUE(spawner.GetActiveItems().empty()) << c.name;
        EXPECT_FALSE(spawner.IsSpawnRoutineRunning()) << c.name;
        GameObject::Destroy(spawner.GetGameObject());
        // Destroy is deferred, so a frame is stepped to remove this spawner before the next case
        // makes its own.
        engine.Step();
    }
}

TEST_F(LocalObjectSpawning, AFailedSearchGivesTheObjectBackAndTheRoutineGoesOn) {
    // The spawner stands far from the floor: every near search fails.
    CritterSpawner& spawner = MakeSpawner({500, 0, 500});
    // The tests below get a first attempt within 55 frames, so 130 leave room for a second.
    // Building an object per attempt would then raise the counter above one.
    engine.Steps(130);
    EXPECT_TRUE(spawner.GetActiveItems().empty());
    EXPECT_TRUE(spawner.IsSpawnRoutineRunning());
    EXPECT_EQ(spawner.postInitialized, 1) << "one object, taken and given back each time";
}

TEST_F(LocalObjectSpawning, ASpawnerRemovedDuringASearchIsLeftAlone) {
    auto near = std::make_shared<Testing::FakePositionEntitySpawner>();
    // The fake keeps the search pending, which gives the test time to destroy the spawner in the
    // middle of it.
    near->hold = true;
    CritterSpawner& spawner = MakeSpawner({15, 0, 15}, near);
    engine.Steps(55);
    ASSERT_EQ(near->pending.size(), 1u);
    GameObject::Destroy(spawner.GetGameObject());
    engine.Step();
    EXPECT_TRUE(near->searches.front().Token.IsCancellationRequested()) << "the search's token ends with it";
    // The late answer is a success on purpose: a routine that went on after the cancellation would
    // have a position to place an object at.
    near->pending.front().TrySetResult(SpawnPositionResult{true, {15, 0, 15}});
    engine.Steps(60);
    EXPECT_EQ(near->pending.size(), 1u) << "no routine left to search again";
}

TEST_F(LocalObjectSpawning, ASpawnerWithoutTemplatesSaysSo) {
    // The hook runs after MakeSpawner has filled the list, so the spawner is injected with no
    // templates.
    configure = [](CritterSpawner& s) { s.references.clear(); };
    MakeSpawner({15, 0, 15});
    engine.Steps(55);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Exception, "the spawner has no templates"));
}

}  // namespace
}  // namespace Game::World
