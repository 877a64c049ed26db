/*
 * Loads a small scene holding two listeners, one for entity flags and one for environment flags,
 * and changes the flags through the settings hub. Each listener maps flag bits to groups of
 * objects through its descriptors, and the tests read the outcome from the objects' active flags
 * and from the terrains' drawing switches. The scene must be loaded before the listeners are
 * injected, since loading is what creates them and fills the fixture's pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "game/startup/api/StartupEnums.h"
#include "game/startup/api/testing/SettingsProgram.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"

namespace Game::World {
namespace {

using Game::Startup::EntityFlags;
using Game::Startup::EnvironmentFlags;
using Game::Startup::Testing::SettingsProgram;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Scene;
using Platform::Engine::Terrain;

// The active flags of the objects, as one text: "enemy:1 pet:0".
std::string Actives(const std::vector<GameObject*>& objects) {
    std::string text;
    for (const GameObject* object : objects) {
        // The separator goes before each entry but the first, so an empty list gives an empty
        // text.
        if (!text.empty()) text += ' ';
        text += object->GetName() + ":" + (object->IsActiveSelf() ? "1" : "0");
    }
    return text;
}

class FlagListeners : public ::testing::Test {
protected:
    FlagListeners() {
        // The callback runs inside LoadScene below, not here; until then the object pointers it
        // fills are null.
        program.Engine().Scenes().RegisterScene("Scenes/World.scene", [this](Scene& scene) {
            enemy = &scene.CreateGameObject("enemy");
            boss = &scene.CreateGameObject("boss");
            pet = &scene.CreateGameObject("pet");
            rock = &scene.CreateGameObject("rock");
            ground = &scene.CreateGameObject("ground");
            groundTerrain = ground->AddComponent<Terrain>();
            water = &scene.CreateGameObject("water");
            waterTerrain = water->AddComponent<Terrain>();  // a terrain listed under other bits only

            entities = scene.CreateGameObject("Entities").AddComponent<EntitySettingsChangeEventListener>();
            // The groups cover the awkward shapes: a null entry between two objects, which must be
            // skipped without losing boss behind it, a group under two bits, and a group with no
            // objects.
            entities->descriptors = {
                {EntityFlags::DisableEnemies, {enemy, nullptr, boss}},
                {EntityFlags::DisablePets | EntityFlags::DisableNpcs, {pet}},
                {EntityFlags::DisableTowers, {}},
            };
            environment = scene.CreateGameObject("Environment").AddComponent<EnvironmentSettingsChangeEventListener>();
            environment->descriptors = {
                {EnvironmentFlags::DisableTerrain, {ground, rock}},
                {EnvironmentFlags::DisableTerrainDetails, {ground}},
                {EnvironmentFlags::DisableWater, {water}},
            };
        });
        program.Engine().Scenes().LoadScene("Scenes/World.scene");
        program.Container().InjectGameObject(entities->GetGameObject());
        program.Container().InjectGameObject(environment->GetGameObject());
    }

    void SetEntities(EntityFlags flags) {
        // The change must be complete when the call returns, because the tests read the objects
        // straight afterwards without stepping the engine.
        Task<void> change = program.Hub().SetEntityFlagsAsync(flags);
        EXPECT_TRUE(change.IsCompletedSuccessfully());
    }
    void SetEnvironment(EnvironmentFlags flags) {
        Task<void> change = program.Hub().SetEnvironmentFlagsAsync(flags);
        EXPECT_TRUE(change.IsCompletedSuccessfully());
    }

    SettingsProgram program;
    GameObject *enemy = nullptr, *boss = nullptr, *pet = nullptr, *rock = nullptr, *ground = nullptr, *water = nullptr;
    Terrain* groundTerrain = nullptr;
    Terrain* waterTerrain = nullptr;
    EntitySettingsChangeEventListener* entities = nullptr;
    EnvironmentSettingsChangeEventListener* environment = nullptr;
};

TEST_F(FlagListeners, EntityFlagsHideTheMatchingGroupsAndShowThemAgainWhenTheirBitsClear) {
    pet->SetActive(false);  // as the scene was built: nothing is applied before a change
    const std::vector<GameObject*> all = {enemy, boss, pet};
    EXPECT_EQ(Actives(all), "enemy:1 boss:1 pet:0");

    // A change applies the whole flag value, not just the bits that differ: pet was switched off
    // by hand, and comes back because neither of its bits is set.
    SetEntities(EntityFlags::DisableEnemies);
    EXPECT_EQ(Actives(all), "enemy:0 boss:0 pet:1");
    // The new value replaces the old one, so the enemies return. One of pet's two bits is enough
    // to hide it, and DisableChests, which no group lists, has no effect.
    SetEntities(EntityFlags::DisableNpcs | EntityFlags::DisableChests);
    EXPECT_EQ(Actives(all), "enemy:1 boss:1 pet:0");
    SetEnvironment(EnvironmentFlags::DisableRocks);  // another bit set: the entity groups stay
    EXPECT_EQ(Actives(all), "enemy:1 boss:1 pet:0");
    SetEntities(EntityFlags::None);
    EXPECT_EQ(Actives(all), "enemy:1 boss:1 pet:1");
}

TEST_F(FlagListeners, TerrainBitsStopATerrainDrawingWhileItsObjectStaysActive) {
    struct Case {
        EnvironmentFlags flags;
        const char* actives;  // ground, rock, water
        bool heightmap;
        bool treesAndFoliage;
        bool waterHeightmap;
    };
    // The rows share one scene, so each also shows that the row before is undone: rock is 0 after
    // the first and 1 again after the second. Ground sits in two groups and keeps its object
    // active, losing its heightmap to one bit and its trees and foliage to the other. HeavyObjects
    // triggers both, and the water group too, which deactivates the water object and leaves its
    // terrain's heightmap switch on.
    const Case cases[] = {
        {EnvironmentFlags::DisableTerrain, "ground:1 rock:0 water:1", false, true, true},
        {EnvironmentFlags::DisableTerrainDetails, "ground:1 rock:1 water:1", true, false, true},
        {EnvironmentFlags::HeavyObjects, "ground:1 rock:0 water:0", false, false, true},
        {EnvironmentFlags::DisableCliffs, "ground:1 rock:1 water:1", true, true, true},
        {EnvironmentFlags::None, "ground:1 rock:1 water:1", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        SetEnvironment(c.flags);
        EXPECT_EQ(Actives({ground, rock, water}), c.actives);
        EXPECT_EQ(groundTerrain->GetDrawHeightmap(), c.heightmap);
        EXPECT_EQ(groundTerrain->GetDrawTreesAndFoliage(), c.treesAndFoliage);
        EXPECT_EQ(waterTerrain->GetDrawHeightmap(), c.waterHeightmap) << "listed under other bits: switched off whole";
    }
}

}  // namespace
}  // namespace Game::World
