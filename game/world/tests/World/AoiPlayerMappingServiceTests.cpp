/*
 * Publishes spawn and identity events and checks which character object a player id leads to.
 * Player spawns list characters in order, and an id belongs to the first listed character that
 * carries it. An update sets the entry again or, if no listed character has the id, removes it; a
 * despawn drops the character and hands its id to the next one. The tests look ids up through
 * Find, read the list of spawned players and compare the log lines, which Lines empties as it
 * reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Log/ILogHandler.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/World/AoiPlayerMappingService.h"
#include "game/world/api/Components/PlayerIdentity.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerIdentity;
using Game::World::PlayerInfoUpdateEventArgs;
using Game::World::PlayerSpawnEventArgs;
using Platform::Engine::GameObject;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kSet = "PlayerIdObjectMappingService: Player with PlayerId ";
// After a despawn the line ends with the id; after an update that finds no listed character, "
// from the mapping." follows it.
const std::string kRemoved = "PlayerIdObjectMappingService: Removed player with PlayerId ";

// The mapping service as the root scope makes it (an entry point), with the two brokers
// it listens to and characters that carry their identity.
class PlayerMapping : public ::testing::Test {
protected:
    PlayerMapping() {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<PlayerInfoUpdateEventArgs>(builder, bus);
        // Registered under the interface and its own type. The tests look up through Mapping and
        // inspect or dispose through Service, and rely on both being the same instance.
        builder.RegisterEntryPoint<AoiPlayerMappingService>().As<IPlayerMappingService>().AsSelf();
        _container = builder.Build();
        Mapping = _container->Resolve<IPlayerMappingService>();
        Service = _container->Resolve<AoiPlayerMappingService>();
        _spawns = _container->Resolve<Platform::Bus::IPublisher<EntitySpawnEventArgs>>();
        _updates = _container->Resolve<Platform::Bus::IPublisher<PlayerInfoUpdateEventArgs>>();
    }
    ~PlayerMapping() override {
        // The fixture lets go of its own references before the container is disposed. World is a
        // member, so it is still alive during this body.
        Mapping.reset();
        Service.reset();
        _container->Dispose();
    }

    // Creates the object without announcing it; a test calls Spawn for that. An empty id stands
    // for an identity that has not arrived yet.
    GameObject& Character(const std::string& name, const std::string& playerId) {
        GameObject& character = World.Create(name);
        character.AddComponent<PlayerIdentity>()->SetPlayerId(playerId);
        return character;
    }
    // Taking the base type by reference keeps the event's derived type, by which player spawns can
    // be told from others.
    void PublishSpawn(const EntitySpawnEventArgs& args) { _spawns->Publish(args); }
    void Publish(const PlayerInfoUpdateEventArgs& args) { _updates->Publish(args); }
    void Spawn(GameObject& character) {
        PublishSpawn(PlayerSpawnEventArgs(&character, false, EntitySpawnEventType::Spawned));
    }
    void Despawn(GameObject& character) {
        PublishSpawn(PlayerSpawnEventArgs(&character, false, EntitySpawnEventType::DeSpawned));
    }
    void Update(GameObject& character) {
        Publish(PlayerInfoUpdateEventArgs(character.GetComponent<PlayerIdentity>(), 1));
    }
    GameObject* Find(const std::string& playerId) {
        GameObject* found = reinterpret_cast<GameObject*>(1);  // must be overwritten
        const bool mapped = Mapping->TryGetPlayerByPlayerId(playerId, found);
        // The flag and the pointer must agree: a miss that left the pointer untouched would return
        // false with a non-null value and fail here.
        EXPECT_EQ(mapped, found != nullptr) << playerId;
        return found;
    }
    // Each call returns the lines since the last one. Tests also call it just to discard the lines
    // of their set-up.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines = World.Log.Messages();
        World.Log.Clear();
        return lines;
    }

    Testing::WorldScene World;
    std::shared_ptr<IPlayerMappingService> Mapping;
    std::shared_ptr<AoiPlayerMappingService> Service;

private:
    std::shared_ptr<Platform::Di::Container> _container;
    std::shared_ptr<Platform::Bus::IPublisher<EntitySpawnEventArgs>> _spawns;
    std::shared_ptr<Platform::Bus::IPublisher<PlayerInfoUpdateEventArgs>> _updates;
};

TEST_F(PlayerMapping, AnUpdateBeforeTheSpawnMapsNothingAndTheSpawnThenMapsTheCharacter) {
    GameObject& character = Character("Alice", "p1");

    Update(character);
    EXPECT_EQ(Find("p1"), nullptr);
    // The removal line is written even though the id had no entry before.
    EXPECT_THAT(Lines(), ElementsAre(kRemoved + "p1 from the mapping."));

    // No further identity update comes: the spawn itself maps the character.
    Spawn(character);
    EXPECT_EQ(Find("p1"), &character);
    EXPECT_THAT(Lines(), ElementsAre(kSet + "p1 set to Alice"));

    Update(character);
    EXPECT_EQ(Find("p1"), &character);
    // An update that changes nothing still writes the line again.
    EXPECT_THAT(Lines(), ElementsAre(kSet + "p1 set to Alice"));
}

TEST_F(PlayerMapping, ACharacterWithoutIdentityAtItsSpawnIsMappedByItsFirstUpdate) {
    GameObject& character = Character("Alice", "");
    Spawn(character);
    // Nothing is mapped or logged for an empty id, but the character is listed, which is why the
    // update below can find it.
    EXPECT_THAT(Lines(), IsEmpty());

    character.GetComponent<PlayerIdentity>()->SetPlayerId("p1");
    Update(character);
    EXPECT_EQ(Find("p1"), &character);
    EXPECT_THAT(Lines(), ElementsAre(kSet + "p1 set to Alice"));
}

TEST_F(PlayerMapping, ADespawnRemovesItsCharactersEntryOnlyWithOneLine) {
    GameObject& alice = Character("Alice", "p1");
    GameObject& bob = Character("Bob", "p2");
    Spawn(alice);
    Spawn(bob);
    Lines();

    Despawn(alice);
    EXPECT_EQ(Find("p1"), nullptr);
    EXPECT_EQ(Find("p2"), &bob);
    EXPECT_THAT(Lines(), ElementsAre(kRemoved + "p1"));
    EXPECT_THAT(Service->SpawnedPlayers(), ElementsAre(&bob));
}

TEST_F(PlayerMapping, ADespawnRemovesEveryListingOfADuplicatedSpawn) {
    GameObject& alice = Character("Alice", "p1");
    Spawn(alice);
    // The second event lists the same object again; removing one listing would leave a despawned
    // character to be found later.
    Spawn(alice);
    Despawn(alice);
    EXPECT_THAT(Service->SpawnedPlayers(), IsEmpty());
    Lines();

    // A later update must not find the despawned character among the spawned ones.
    Update(alice);
    EXPECT_EQ(Find("p1"), nullptr);
    EXPECT_THAT(Lines(), ElementsAre(kRemoved + "p1 from the mapping."));
}

TEST_F(PlayerMapping, ADestroyedCharacterIsNeverHandedOutNorMappedAgain) {
    GameObject& alice = Character("Alice", "p1");
    Spawn(alice);
    GameObject::Destroy(alice);
    EXPECT_EQ(Find("p1"), &alice) << "a deferred destruction happens at the end of the frame";
    World.Step();

    // No despawn event was published, so the service itself has to notice the destroyed object.
    // From here on the reference to it must not be used.
    EXPECT_EQ(Find("p1"), nullptr);
    EXPECT_THAT(Service->SpawnedPlayers(), IsEmpty());
}

TEST_F(PlayerMapping, TheFirstCharacterInSpawnOrderWinsAndTheNextTakesOverWhenItLeaves) {
    GameObject& first = Character("First", "p1");
    GameObject& second = Character("Second", "p1");
    Spawn(first);
    Spawn(second);
    // The update comes from the second character, yet the id stays with the first: spawn order
    // decides, not the latest event.
    Update(second);
    EXPECT_EQ(Find("p1"), &first);
    Lines();

    Despawn(first);
    EXPECT_EQ(Find("p1"), &second);
    // The id is removed first and then set to the next character, in this order.
    EXPECT_THAT(Lines(), ElementsAre(kRemoved + "p1", kSet + "p1 set to Second"));
}

TEST_F(PlayerMapping, UpdatesWithoutAPlayerIdOnlyWarn) {
    GameObject& character = Character("Alice", "");
    Spawn(character);
    for (bool withInfo : {true, false}) {
        SCOPED_TRACE(withInfo);
        // An identity with an empty id and a null identity have to end in the same single warning.
        Publish(PlayerInfoUpdateEventArgs(withInfo ? character.GetComponent<PlayerIdentity>() : nullptr, 1));
        EXPECT_EQ(World.Log.Count(LogType::Warning,
                                  "PlayerIdObjectMappingService: PlayerId is null or empty in OnPlayerInfoUpdated."),
                  1u);
        EXPECT_EQ(World.Log.Count(LogType::Log), 0u);
        World.Log.Clear();
    }
}

TEST_F(PlayerMapping, OnlyPlayerSpawnsCount) {
    // The object carries a valid player id, so the type of the event is what keeps it out of the
    // list.
    GameObject& base = Character("Base", "p1");
    PublishSpawn(Game::Tower::TowerBaseSpawnEventArgs(&base, true, EntitySpawnEventType::Spawned));
    PublishSpawn(EntitySpawnEventArgs(&base, true, EntitySpawnEventType::Spawned));
    EXPECT_THAT(Service->SpawnedPlayers(), IsEmpty());
    EXPECT_EQ(Find("p1"), nullptr);
}

TEST_F(PlayerMapping, DisposingForgetsEveryCharacterAndStopsListening) {
    GameObject& alice = Character("Alice", "p1");
    Spawn(alice);
    Service->Dispose();
    EXPECT_EQ(Find("p1"), nullptr);
    EXPECT_THAT(Service->SpawnedPlayers(), IsEmpty());

    // The object still exists and has its id, so a subscription that outlived the disposal would
    // map it again.
    Spawn(alice);
    Update(alice);
    EXPECT_EQ(Find("p1"), nullptr);
}

}  // namespace
}  // namespace Game::World
