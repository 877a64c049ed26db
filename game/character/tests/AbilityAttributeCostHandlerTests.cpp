/*
 * Checks how an ability's costs are stored, tested before a start and charged, with the handler on
 * a character in the test world. A test fills the cost rows, calls Make, then drives the handler
 * by a direct check, a published AbilityUsedEventArgs or engine steps. Results are read back as
 * announcements through TakeMessages or as attribute values through Value.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <string_view>

#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "game/character/Attributes/AbilityAttributeCostHandler.h"
#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/tests/AttributesWorld.h"

namespace Game::Character::Testing {

// The type name ties an ability to its cost rows: the rows below say "Dash" or "Sprint", so a name
// changed here alone would leave its rows without an ability.
class Dash final : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Dash"; }
};
class Sprint final : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Sprint"; }
};
class Wave final : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Wave"; }
};

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Behaviour = AbilityAttributeCostBehaviour;

// A character with Dash and Sprint (no Wave), its attributes and its cost handler, the
// costs configured by each test before Make.
class AbilityAttributeCostHandlerTest : public AttributesWorld {
public:
    AbilityAttributeCostHandlerTest() { Build(); }

    // The abilities and attributes are in place before the handler is constructed, because it
    // keeps costs only for abilities the character has. The closing TakeMessages throws away
    // whatever the setup announced, so a test sees only what it caused itself. Each call builds
    // another character and points the fields at it.
    void Make(float energy, float luck) {
        character = &MakeCharacter(energy, luck, 0);
        locomotion = character->AddComponent<Platform::Character::CharacterLocomotion>();
        dash = &locomotion->AddAbility<Dash>();
        sprint = &locomotion->AddAbility<Sprint>();
        attributes = character->AddComponent<CharacterAttributes>();
        attributes->Construct(*container);
        handler = character->AddComponent<AbilityAttributeCostHandler>();
        handler->Construct(*container);
        TakeMessages();
    }
    // Gives -1 for an attribute the character lacks; the values used in these tests stay at 0 or
    // above, so the two cannot be confused.
    float Value(const char* name) const {
        const CharacterAttribute* attribute = nullptr;
        return attributes->TryGetAttribute(name, attribute) ? attribute->Value() : -1.0f;
    }

    Platform::Engine::GameObject* character = nullptr;
    Platform::Character::CharacterLocomotion* locomotion = nullptr;
    Dash* dash = nullptr;
    Sprint* sprint = nullptr;
    CharacterAttributes* attributes = nullptr;
    AbilityAttributeCostHandler* handler = nullptr;
};

TEST_F(AbilityAttributeCostHandlerTest, KeepsTheCostsOfTheAbilitiesTheCharacterHasInTheirOrder) {
    costs->AbilityAttributesConfigs = {{"Dash", "Energy", Behaviour::OnceOnActivation, 5},
                                       {"Wave", "Energy", Behaviour::OnceOnActivation, 1},
                                       {"Dash", "Luck", Behaviour::OnceOnActivation, 1},
                                       {"Sprint", "Energy", Behaviour::ChangeOverTimeWhileActive, 10}};
    Make(50, 3);
    // Four rows become two entries: the Wave row is dropped since the character has no such
    // ability, and the two Dash rows keep their order although the Wave row stood between them.
    const auto& lookup = handler->AbilityAttributeCosts();
    ASSERT_EQ(lookup.size(), 2u);
    ASSERT_EQ(lookup.at("Dash").size(), 2u);
    EXPECT_EQ(lookup.at("Dash")[0].AttributeName, "Energy");
    EXPECT_EQ(lookup.at("Dash")[1].AttributeName, "Luck");
    EXPECT_EQ(lookup.at("Sprint")[0].Cost, 10);
}

TEST_F(AbilityAttributeCostHandlerTest, AnnouncesEveryShortAttributeOfAStart) {
    struct Case {
        const char* Name;
        std::vector<AbilityAttributeConfig> Costs;
        float Energy, Luck;
        bool Blocked;
        std::vector<std::string> Announced;
    };
    // The first case shows that the check goes on after a short attribute, and that a per-second
    // cost needs a full second's worth: 5 Energy is short of 10. A None row is skipped even when
    // its attribute is short, as Luck 0 against 1 is. Having exactly the cost is enough, and an
    // attribute the character lacks does not block.
    const Case cases[] = {
        {"both short",
         {{"Dash", "Energy", Behaviour::ChangeOverTimeWhileActive, 10},
          {"Dash", "Luck", Behaviour::OnceOnActivation, 1}},
         5,
         0,
         true,
         {"blocked Energy", "blocked Luck"}},
        {"a free entry first",
         {{"Dash", "Luck", Behaviour::None, 1}, {"Dash", "Energy", Behaviour::OnceOnActivation, 10}},
         5,
         0,
         true,
         {"blocked Energy"}},
        {"exactly the cost", {{"Dash", "Energy", Behaviour::OnceOnActivation, 5}}, 5, 0, false, {}},
        {"an attribute the character lacks", {{"Dash", "Mana", Behaviour::OnceOnActivation, 5}}, 5, 0, false, {}},
        {"only free entries", {{"Dash", "Energy", Behaviour::None, 50}}, 5, 0, false, {}},
        {"no costs", {}, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        costs->AbilityAttributesConfigs = c.Costs;
        Make(c.Energy, c.Luck);
        // The ability passed must be the one the latest Make added, which is why dash is read
        // again in each round.
        EXPECT_EQ(handler->CheckAndNotifyIfAttributeBlocked(*dash), c.Blocked);
        EXPECT_EQ(TakeMessages(), c.Announced);
    }
}

TEST_F(AbilityAttributeCostHandlerTest, TakesAOnceOnActivationCostWhenItsOwnAbilityStarted) {
    costs->AbilityAttributesConfigs = {{"Dash", "Energy", Behaviour::OnceOnActivation, 5},
                                       {"Dash", "Luck", Behaviour::ChangeOverTimeWhileActive, 1},
                                       {"Dash", "Luck", Behaviour::OnceOnActivation, 2}};
    Make(50, 10);
    Platform::Engine::GameObject& other = MakeCharacter();
    // Neither event may charge: the first names another character, the second carries false where
    // a start carries true.
    Publish(AbilityUsedEventArgs(&other, dash, true));
    Publish(AbilityUsedEventArgs(character, dash, false));
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Publish(AbilityUsedEventArgs(character, dash, true));
    // Energy goes 50 - 5 = 45 and Luck 10 - 2 = 8. The per-second Luck row takes nothing at the
    // start, or Luck would show a further change.
    EXPECT_THAT(TakeMessages(), ElementsAre("Energy 45 -5 value", "Luck 8 -2 value"));
}

TEST_F(AbilityAttributeCostHandlerTest, DrainsAPerSecondCostOfAnActiveAbilityEachFrame) {
    costs->AbilityAttributesConfigs = {{"Sprint", "Energy", Behaviour::ChangeOverTimeWhileActive, 10},
                                       {"Sprint", "Luck", Behaviour::OnceOnActivation, 1}};
    Make(50, 10);
    // A step before the start proves that an idle ability drains nothing.
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(Value("Energy"), 50);

    ASSERT_TRUE(locomotion->TryStartAbility(*sprint));
    engine.Step(0.5);
    engine.Step(0.5);
    // Two half-second steps at 10 per second take 5 each, so 50 falls to 40. Luck stays at 10
    // because its row waits for an AbilityUsedEventArgs, and this test publishes none.
    EXPECT_FLOAT_EQ(Value("Energy"), 40);
    EXPECT_FLOAT_EQ(Value("Luck"), 10);

    ASSERT_TRUE(locomotion->TryStopAbility(*sprint, true));
    engine.Step(0.5);
    // Still 40: the drain ends with the ability, where another active half second would have left
    // 35.
    EXPECT_FLOAT_EQ(Value("Energy"), 40);
}

TEST_F(AbilityAttributeCostHandlerTest, DrainsNoEnergyWhileItsConsumptionIsOff) {
    costs->AbilityAttributesConfigs = {{"Sprint", "Energy", Behaviour::ChangeOverTimeWhileActive, 10}};
    Make(50, 0);
    SetEnergyConsumptionDisabled(true);
    ASSERT_TRUE(locomotion->TryStartAbility(*sprint));
    engine.Step(0.5);
    // With consumption on, this half second would have taken 5 and left 45.
    EXPECT_FLOAT_EQ(Value("Energy"), 50);
}

}  // namespace
}  // namespace Game::Character::Testing
