/*
 * Checks when a character's abilities are announced on the message bus. Spawn events published by
 * a test switch the initializer's listening on and off, and an ability started and stopped on the
 * character then either produces events or does not. A subscription made by the fixture writes
 * those events into a list, which the test compares. The list is not cleared between steps, so
 * later counts include earlier entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInitializer.h"

namespace Game::Multiplayer {
namespace {

// The smallest ability that can be started and stopped. Its type name is what appears in the
// recorded entries.
class Wave final : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Wave"; }
};

using Game::World::EntitySpawnEventType;

// A character with its controller and the initializer; announced abilities recorded as
// "Wave on", "Wave off".
class NetworkCharacterInitializerTest : public ::testing::Test {
protected:
    NetworkCharacterInitializerTest() {
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // One broker carries the spawn events in, the other carries the announcements out.
        Platform::Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::AbilityUsedEventArgs>(builder, bus);
        container = builder.Build();
        // Subscribes before the character exists. That works because the handler captures this and
        // reads the character pointer when an event arrives, not now.
        subscription =
            container->Resolve<Platform::Bus::ISubscriber<Game::Character::AbilityUsedEventArgs>>()->Subscribe(
                [this](const Game::Character::AbilityUsedEventArgs& args) {
                    EXPECT_EQ(args.Owner(), character);
                    announced.push_back(args.AbilityName() + (args.Used() ? " on" : " off"));
                });
        character = &scene->CreateGameObject("Character");
        locomotion = character->AddComponent<Platform::Character::CharacterLocomotion>();
        wave = &locomotion->AddAbility<Wave>();
        // Added after the locomotion and its ability, so both are there when the initializer is
        // constructed.
        initializer = character->AddComponent<NetworkCharacterInitializer>();
        initializer->Construct(*container);
        engine.Step();
    }
    ~NetworkCharacterInitializerTest() override {
        // The handler refers to this fixture, so it is detached before the container and the
        // fixture go.
        subscription.Dispose();
        container->Dispose();
    }

    // The object, the local flag and the event type are the three things the initializer's
    // reaction is tested against.
    void Announce(Platform::Engine::GameObject* object, bool local, EntitySpawnEventType type) {
        container->Resolve<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>>()->Publish(
            Game::World::EntityPreSpawnEventArgs(
                std::make_shared<const Game::World::PlayerSpawnEventArgs>(object, local, type)));
    }
    // One start and one stop, so a character heard once adds two entries.
    void Use() {
        locomotion->TryStartAbility(*wave, false, true);
        locomotion->TryStopAbility(*wave, true);
    }

    // Declared first and therefore destroyed last of the members, after the container and the
    // subscription.
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    Platform::Bus::Subscription subscription;
    Platform::Engine::GameObject* character = nullptr;
    Platform::Character::CharacterLocomotion* locomotion = nullptr;
    Wave* wave = nullptr;
    NetworkCharacterInitializer* initializer = nullptr;
    std::vector<std::string> announced;
};

// Runs through the silent cases first: no spawn yet, a spawn of some other object, and a spawn as
// the local player's own character. Only after those does a remote spawn of this character switch
// listening on.
TEST_F(NetworkCharacterInitializerTest, AnotherPlayersCharacterIsHeardFromItsSpawnUntilItsDespawn) {
    Use();
    Platform::Engine::GameObject& other = scene->CreateGameObject("Other");
    Announce(&other, false, EntitySpawnEventType::Spawned);
    Announce(character, true, EntitySpawnEventType::Spawned);
    Use();
    EXPECT_TRUE(announced.empty()) << "before its own spawn, another's, or as the local player's";

    Announce(character, false, EntitySpawnEventType::Spawned);
    // A repeated spawn must not subscribe twice, or the list below would hold four entries instead
    // of two.
    Announce(character, false, EntitySpawnEventType::Spawned);
    Use();
    EXPECT_EQ(announced, (std::vector<std::string>{"Wave on", "Wave off"})) << "heard once";

    Announce(character, false, EntitySpawnEventType::DeSpawned);
    EXPECT_FALSE(initializer->IsListening());
    Use();
    // Still the two entries from before, so this use added nothing.
    EXPECT_EQ(announced.size(), 2u) << "nothing after the despawn";
}

}  // namespace
}  // namespace Game::Multiplayer
