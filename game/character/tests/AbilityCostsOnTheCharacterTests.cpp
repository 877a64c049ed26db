/*
 * Follows a start through the real parts: the input handler asks for it, the costs may refuse it,
 * and the roaming player announces a start that went through, which is when the cost is taken. The
 * fixture wires these together and collects refusals from the bus; a test publishes the
 * character's spawn before it starts anything, so that the player follows that character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/AttributeManager.h"
#include "game/character/Attributes/AbilityAttributeCostHandler.h"
#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/Roaming/RoamingPlayer.h"
#include "game/character/api/CharacterAbilitiesAttributesConfig.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::World::EntitySpawnEventType;

// The character as the game builds it, with its attributes and the real ability costs,
// followed by the real roaming player, which announces its abilities' starts.
class AbilityCostsOnTheCharacter : public RoamingWorld {
protected:
    // The order matters: the player component must exist before Build, whose callback dereferences
    // it, and the character's components are all added before InjectGameObject hands them their
    // services.
    AbilityCostsOnTheCharacter() {
        costs->AbilityAttributesConfigs = {
            {"SpeedChange", "Energy", AbilityAttributeCostBehaviour::OnceOnActivation, 10}};
        auto& playerObject = scene->CreateGameObject("RoamingPlayer");
        player = playerObject.AddComponent<RoamingPlayer>();
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(costs);
            RegisterComponent<IRoamingPlayer>(builder, *player);
        });
        container->InjectGameObject(playerObject);
        blocked = Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>()->Subscribe(
            [this](const AbilityStartAttributeBlockedEventArgs& args) { refusals.push_back(args.AttributeName()); });
        c = MakeCharacter({5, 0, 5});
        // Energy starts at 5 in a range of 0 to 100, below the cost of 10, so a start is refused
        // until a test raises it.
        c.Object->AddComponent<Platform::Character::AttributeManager>()->AddAttribute("Energy", 5, 0, 100);
        attributes = c.Object->AddComponent<CharacterAttributes>();
        c.Object->AddComponent<AbilityAttributeCostHandler>();
        container->InjectGameObject(*c.Object);
    }
    float Energy() const {
        const CharacterAttribute* energy = nullptr;
        return attributes->TryGetEnergyAttribute(energy) ? energy->Value() : -1.0f;
    }

    std::shared_ptr<CharacterAbilitiesAttributesConfig> costs = std::make_shared<CharacterAbilitiesAttributesConfig>();
    RoamingPlayer* player = nullptr;
    RoamingCharacter c;
    CharacterAttributes* attributes = nullptr;
    std::vector<std::string> refusals;
    // Declared after refusals and so destroyed before it, since its callback writes to that list.
    Platform::Bus::Subscription blocked;
};

TEST_F(AbilityCostsOnTheCharacter, AStartTheCharacterCannotPayForIsRefusedByItsInputHandler) {
    PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);
    EXPECT_FALSE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_FALSE(c.Speed->IsActive());
    EXPECT_EQ(refusals, std::vector<std::string>{"Energy"});
    // A refused start takes nothing, so the 5 is untouched.
    EXPECT_FLOAT_EQ(Energy(), 5);

    ASSERT_TRUE(attributes->TrySetAttributeValue("Energy", 30, CharacterAttributeModifyFlags::None));
    EXPECT_TRUE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_TRUE(c.Speed->IsActive());
    // 30 covers the cost of 10, and the start that goes through leaves 20.
    EXPECT_FLOAT_EQ(Energy(), 20);
}

// One start, one charge, however often the same character was announced.
TEST_F(AbilityCostsOnTheCharacter, AOnceOnActivationCostIsChargedOnceAfterTheSameCharacterSpawnsAgain) {
    ASSERT_TRUE(attributes->TrySetAttributeValue("Energy", 50, CharacterAttributeModifyFlags::None));
    PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);
    PublishSpawn(c.Object, true, EntitySpawnEventType::DeSpawned);
    PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);
    // This second spawn has no despawn before it. If each spawn added one more listener for the
    // ability's start, a single start would be charged several times and Energy would drop below
    // 40.
    PublishSpawn(c.Object, true, EntitySpawnEventType::Spawned);

    ASSERT_TRUE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_FLOAT_EQ(Energy(), 40);
    ASSERT_TRUE(c.Locomotion->TryStopAbility(*c.Speed));
    // The stop in between makes this a new start, charged again: 40 - 10 = 30. Guarding against
    // double charges must not swallow later ones.
    ASSERT_TRUE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_FLOAT_EQ(Energy(), 30);
}

}  // namespace
}  // namespace Game::Character::Testing
