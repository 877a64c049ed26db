/*
 * Moves characters through the trigger volumes of a tower base and checks what its interior and
 * door sensors make of them. MoveTo sets a position and steps the engine, whose fixed steps run
 * the physics that reports the contacts; Spawn publishes an event instead and needs no physics. A
 * contact counts only when it comes from the main collider of the local player's character and
 * that character belongs to the base's owner. The interior sensor then also switches the game's
 * view mode, while the door sensor calls setDoorsOpen, which the fixture replaces with a recorder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "game/character/api/CharacterReferences.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/character/api/testing/FakeTowerBaseController.h"
#include "game/tower/TowerContent.h"
#include "game/tower/World/PlayerTowerBase.h"
#include "game/tower/World/TowerBaseSensors.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/world/api/Components/PlayerIdentity.h"

namespace Game::Tower {
namespace {

using Game::Startup::GameViewMode;
using Game::World::EntitySpawnEventType;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

// The base's template with its trigger volumes in a physics world, owned by "me", and a
// character walked in and out by moving it and stepping the engine.
class TowerBaseSensorTest : public ::testing::Test {
protected:
    TowerBaseSensorTest()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
              // The callback runs while world is being constructed and uses roaming, so roaming
              // has to be declared before world.
              Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
              builder.RegisterInstance(roaming).As<Game::Character::IRoamingPlayer>();
          }) {
        GameObject& root = world.scene->CreateGameObject("TowerBases");
        base = &TowerContent::CreateTowerBase(root.GetTransform());
        // The controller says who owns the base; "me" is the id that a character's PlayerIdentity
        // has to match.
        base->GetGameObject().AddComponent<Game::Character::Testing::FakeTowerBaseController>()->ownerStudentId = "me";
        base->GetTransform().SetPosition(BaseAt);
        interior = base->GetComponentInChildren<TowerInteriorSensor>();
        door = base->GetComponentInChildren<TowerOpenDoorSensor>();
        door->setDoorsOpen = [this](bool open) { doors.push_back(open); };
        world.container->InjectGameObject(base->GetGameObject());
        world.engine.Step();
    }

    // A character of the student with its body; far from the base until moved.
    GameObject& MakeCharacter(const std::string& studentId) {
        GameObject& character = world.scene->CreateGameObject("Character");
        character.GetTransform().SetPosition(Away);
        character.AddComponent<Game::World::PlayerIdentity>()->SetStudentId(studentId);
        auto* body = character.AddComponent<Platform::Physics::CapsuleCollider>();
        // MainCollider is what sets the body apart from the hand, which has a collider of its own
        // below the same character.
        character.AddComponent<Game::Character::CharacterReferences>()->MainCollider = body;
        GameObject& hand = world.scene->CreateGameObject("Hand");
        hand.GetTransform().SetParent(&character.GetTransform(), false);
        hand.AddComponent<Platform::Physics::SphereCollider>();
        return character;
    }
    void MoveTo(GameObject& object, Vector3 at) {
        object.GetTransform().SetPosition(at);
        // Setting a position reports no contact by itself; the physics has to run before a sensor
        // can notice the change.
        world.engine.Steps(3);
    }
    void Spawn(GameObject& character, EntitySpawnEventType type) {
        world.Publish<Game::World::EntitySpawnEventArgs>(Game::World::PlayerSpawnEventArgs(&character, true, type));
    }

    static constexpr Vector3 BaseAt{50, 0, 50};
    // One unit from the base's origin, within the interior volume. AtTheDoor is 4.5 units out,
    // near enough to open the doors but outside the interior. Away is 30 units off on both x and
    // z, clear of both volumes.
    static constexpr Vector3 InsideAt{50, 0.5f, 51};
    static constexpr Vector3 AtTheDoor{50, 0.5f, 54.5f};
    static constexpr Vector3 Away{80, 0.5f, 80};

    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> roaming =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    Testing::TowerWorld world;
    // After the engine, whose fixed steps it simulates in.
    Platform::Physics::PhysicsWorld physics;
    PlayerTowerBase* base = nullptr;
    TowerInteriorSensor* interior = nullptr;
    TowerOpenDoorSensor* door = nullptr;
    std::vector<bool> doors;
};

TEST_F(TowerBaseSensorTest, OnlyTheLocalOwnersBodyCountsAsTheLocalCharacterInside) {
    struct Case {
        const char* name;
        const char* studentId;
        bool localPlayer;
        bool byBodyOnly;  // the hand's collider alone touches the volume
        bool local;
    };
    const std::vector<Case> cases = {
        {"the owner's local body", "me", true, false, true},
        {"the owner's hand alone", "me", true, true, false},
        {"another student's character", "someone", true, false, false},
        {"the owner's character of another peer", "me", false, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts in Roaming, so Tower mode at the check can only come from this case's
        // own contact.
        world.Run(world.Settings().SetGameViewModeAsync(GameViewMode::Roaming));
        GameObject& character = MakeCharacter(c.studentId);
        // A matching student id is not enough: with no roaming character set, the owner's
        // character counts as another peer's.
        roaming->character = c.localPlayer ? &character : nullptr;
        // Moving the child alone puts the hand inside while the body stays at Away.
        GameObject& touching = c.byBodyOnly ? character.GetTransform().GetChild(0)->GetGameObject() : character;
        MoveTo(touching, InsideAt);
        world.engine.Steps(2);
        EXPECT_EQ(interior->IsLocalCharacterInsideSensor(), c.local) << c.name;
        // No spawn event is published in this test, so the base has no character to track even
        // when the sensor does.
        EXPECT_EQ(base->IsInInteriorSensor(), false) << c.name << ": the base knows no spawned character";
        EXPECT_EQ(world.Settings().GameViewMode(), c.local ? GameViewMode::Tower : GameViewMode::Roaming) << c.name;
        MoveTo(touching, Away);
        EXPECT_FALSE(interior->IsLocalCharacterInsideSensor()) << c.name;
        // Removed before the next case creates its own character, so that no collider is left
        // over.
        GameObject::Destroy(character);
        world.engine.Step();
    }
}

// The engine is never stepped here, so no contact can be reported; the sensor has to judge by the
// character's position when the spawn event arrives. At the door that gives false, inside it gives
// true. The despawn clears the state although the character has not moved.
TEST_F(TowerBaseSensorTest, TheLocalCharacterSpawningInsideIsInsideUntilItDespawns) {
    GameObject& character = MakeCharacter("me");
    roaming->character = &character;
    character.GetTransform().SetPosition(AtTheDoor);
    Spawn(character, EntitySpawnEventType::Spawned);
    EXPECT_FALSE(interior->IsLocalCharacterInsideSensor());
    character.GetTransform().SetPosition(InsideAt);
    Spawn(character, EntitySpawnEventType::Spawned);
    EXPECT_TRUE(interior->IsLocalCharacterInsideSensor());
    Spawn(character, EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(interior->IsLocalCharacterInsideSensor());
}

TEST_F(TowerBaseSensorTest, TheDoorsOpenAsTheLocalCharacterComesNearAndShutAsItGoes) {
    GameObject& stranger = MakeCharacter("someone");
    MoveTo(stranger, AtTheDoor);
    MoveTo(stranger, Away);
    // The stranger has been in and out by now; not even a closing call may have been made.
    EXPECT_TRUE(doors.empty());

    GameObject& character = MakeCharacter("me");
    roaming->character = &character;
    MoveTo(character, AtTheDoor);
    // One call for one approach, although the hand's collider moves along with the body.
    EXPECT_EQ(doors, (std::vector<bool>{true}));
    // Opening the doors does not set the door sensor's inside flag, so that flag cannot be used to
    // tell whether they are open.
    EXPECT_FALSE(door->IsLocalCharacterInsideSensor());
    EXPECT_FALSE(interior->IsLocalCharacterInsideSensor());
    MoveTo(character, Away);
    EXPECT_EQ(doors, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Game::Tower
