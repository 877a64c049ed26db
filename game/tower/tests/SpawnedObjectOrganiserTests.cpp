/*
 * Publishes spawn events on the world's bus and checks under which container the organiser puts
 * the spawned object. The scene content builds the organiser, injection connects it to the bus,
 * and its containerMaps list decides which kind of spawn goes where. Kinds without an entry and
 * despawns leave the object's parent alone. Reparenting keeps the world position, and when several
 * entries match, the last one with a container wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/tower/TowerContent.h"
#include "game/tower/World/SpawnedObjectOrganiser.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower::Testing {
namespace {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerSpawnEventArgs;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;

// A spawn of a kind the organiser has no entry for (a pet, say).
class OtherSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

// The world scene's organiser with its two containers, as the scene content builds it.
class SpawnedObjectOrganiserTest : public ::testing::Test {
protected:
    // One broker for the base event type is enough, because every kind of spawn is published under
    // that type.
    SpawnedObjectOrganiserTest()
        : world([](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
          }) {
        towerBases = &world.scene->CreateGameObject("TowerBases").GetTransform();
        GameObject& object = TowerContent::BuildSpawnedObjectOrganiser(*world.scene, *towerBases);
        world.container->InjectGameObject(object);
        organiser = object.GetComponent<SpawnedObjectOrganiser>();
        // The builder hands back just the organiser's object; the players' container is a root
        // object of its own and is looked up by name.
        for (GameObject* root : world.scene->GetRootGameObjects()) {
            if (root->GetName() == TowerContent::PlayersObjectName) players = &root->GetTransform();
        }
    }
    template <class TArgs>
    void Spawn(GameObject& object, EntitySpawnEventType type = EntitySpawnEventType::Spawned) {
        // Publishing as the base type reaches the registered broker, while the object passed keeps
        // its derived type, by which the organiser tells players from tower bases.
        world.Publish<EntitySpawnEventArgs>(TArgs(&object, true, type));
    }

    TowerWorld world;
    Transform* towerBases = nullptr;
    Transform* players = nullptr;
    SpawnedObjectOrganiser* organiser = nullptr;
};

TEST_F(SpawnedObjectOrganiserTest, SortsSpawnedPlayersAndTowerBasesIntoTheirContainers) {
    ASSERT_NE(players, nullptr);
    GameObject& character = world.scene->CreateGameObject("Character");
    GameObject& base = world.scene->CreateGameObject("Base");
    GameObject& pet = world.scene->CreateGameObject("Pet");
    // A position away from the origin shows whether reparenting keeps the world position.
    character.GetTransform().SetPosition({3, 0, 4});

    Spawn<PlayerSpawnEventArgs>(character);
    Spawn<TowerBaseSpawnEventArgs>(base);
    Spawn<OtherSpawnEventArgs>(pet);
    // The plain base event names no kind, so like the unknown kind before it, it must leave the
    // pet without a parent.
    Spawn<EntitySpawnEventArgs>(pet);

    EXPECT_EQ(character.GetTransform().GetParent(), players);
    EXPECT_EQ(character.GetTransform().GetPosition(), (Platform::Engine::Vector3{3, 0, 4})) << "it stays where it is";
    EXPECT_EQ(base.GetTransform().GetParent(), towerBases);
    EXPECT_EQ(pet.GetTransform().GetParent(), nullptr);
}

TEST_F(SpawnedObjectOrganiserTest, PassesOverDespawnsAndListensOnlyWhileEnabled) {
    GameObject& character = world.scene->CreateGameObject("Character");
    Spawn<PlayerSpawnEventArgs>(character, EntitySpawnEventType::DeSpawned);
    EXPECT_EQ(character.GetTransform().GetParent(), nullptr);

    // Disabling ends the listening and enabling resumes it, so the same event is ignored now and
    // sorted further down.
    organiser->SetEnabled(false);
    Spawn<PlayerSpawnEventArgs>(character);
    EXPECT_EQ(character.GetTransform().GetParent(), nullptr);

    organiser->SetEnabled(true);
    Spawn<PlayerSpawnEventArgs>(character);
    EXPECT_EQ(character.GetTransform().GetParent(), players);
}

TEST_F(SpawnedObjectOrganiserTest, AnObjectSeveralEntriesMatchEndsUnderTheLast) {
    Transform& last = world.scene->CreateGameObject("Last").GetTransform();
    // The tower base now matches three entries: the built-in one, this one without a container,
    // and "Last". The null entry must be stepped over without ending the walk or clearing the
    // parent.
    organiser->containerMaps.push_back({SpawnedObjectOrganiser::EntityType::TowerBase, nullptr});
    organiser->containerMaps.push_back({SpawnedObjectOrganiser::EntityType::TowerBase, &last});
    GameObject& base = world.scene->CreateGameObject("Base");

    Spawn<TowerBaseSpawnEventArgs>(base);

    EXPECT_EQ(base.GetTransform().GetParent(), &last);
}

}  // namespace
}  // namespace Game::Tower::Testing
