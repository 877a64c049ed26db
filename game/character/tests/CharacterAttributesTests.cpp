/*
 * Pins down how relative changes and plain sets of an attribute are answered, clamped and
 * announced, using a real attribute manager and the recorded text of the shared fixture. The
 * constructor builds the container, makes one character and connects the attributes component to
 * both. A table covers the single calls, and two further tests cover the amount reported for a
 * clamped change and the replacement of the manager.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/tests/AttributesWorld.h"

namespace Game::Character::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Flags = CharacterAttributeModifyFlags;

class CharacterAttributesTest : public AttributesWorld {
public:
    // The container has to exist before Construct is given it. Prosperity starts at its maximum,
    // so the rows at the bound need no setup of their own.
    CharacterAttributesTest() {
        Build();
        character = &MakeCharacter(50, 0, 100);
        attributes = character->AddComponent<CharacterAttributes>();
        attributes->Construct(*container);
    }

    // Returns -1 for a missing attribute, a value that no attribute here can hold because their
    // minimums are 0.
    float Value(const char* name) const {
        const CharacterAttribute* attribute = nullptr;
        return attributes->TryGetAttribute(name, attribute) ? attribute->Value() : -1.0f;
    }

    Platform::Engine::GameObject* character = nullptr;
    CharacterAttributes* attributes = nullptr;
};

// Energy 50 in [0, 100] and Prosperity 100 at its maximum; each row is one call on a
// fresh character, with what it answers, the value after it and what it announces.
TEST_F(CharacterAttributesTest, ChangesFollowTheAttributeTable) {
    struct Row {
        const char* Case;
        bool Relative;
        const char* Name;
        float Amount;
        Flags RowFlags;
        bool EnergyConsumptionDisabled;
        bool Answer;
        float After;
        std::vector<std::string> Announced;
    };
    // Relative changes carry "value" and the amount asked for: 50 + 52 is clamped to 100 and still
    // announces 52. Sets announce an amount of 0 without "value". ForceChange gets a call through
    // when the value would stay the same, but it does not lift the block on draining Energy, nor
    // does it create a missing attribute. Names are case-sensitive, so "energy" finds nothing.
    const Row rows[] = {
        {"a drain", true, "Energy", -5, Flags::None, false, true, 45, {"Energy 45 -5 value"}},
        {"a drain with consumption off", true, "Energy", -5, Flags::None, true, false, 50, {}},
        {"a gain with consumption off", true, "Energy", 5, Flags::None, true, true, 55, {"Energy 55 5 value"}},
        {"a forced drain with consumption off", true, "Energy", -5, Flags::ForceChange, true, false, 50, {}},
        {"about nothing", true, "Energy", 1e-7f, Flags::None, false, false, 50, {}},
        {"clamped at the bound", true, "Prosperity", 5, Flags::None, false, false, 100, {}},
        {"forced at the bound",
         true,
         "Prosperity",
         5,
         Flags::ForceChange,
         false,
         true,
         100,
         {"Prosperity 100 5 value forced"}},
        {"clamped from 52 to 50",
         true,
         "Energy",
         52,
         Flags::IsClientAuthored,
         false,
         true,
         100,
         {"Energy 100 52 value client"}},
        {"no such attribute", true, "Stamina", 5, Flags::ForceChange, false, false, -1, {}},
        {"a set", false, "Energy", 20, Flags::None, false, true, 20, {"Energy 20 0"}},
        {"a set to the value", false, "Energy", 50, Flags::None, false, false, 50, {}},
        {"a forced set to the value", false, "Energy", 50, Flags::ForceChange, false, true, 50, {"Energy 50 0 forced"}},
        {"a set to no attribute", false, "energy", 20, Flags::ForceChange, false, false, -1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        // The rows share one character, and this brings Energy back to 50 before each of them.
        // Prosperity is not reset, so a new row that lowers it would affect later ones. The
        // setting of the previous row still applies at this point: the fourth row starts from 55
        // with consumption off, and its expected 50 relies on a set not being blocked as a drain.
        attributes->TrySetAttributeValue("Energy", 50, Flags::ForceChange);
        SetEnergyConsumptionDisabled(row.EnergyConsumptionDisabled);
        // Drops the announcement of the forced reset, which would otherwise count as the row's
        // own.
        TakeMessages();
        const bool answer = row.Relative ? attributes->TryChangeAttributeValue(row.Name, row.Amount, row.RowFlags)
                                         : attributes->TrySetAttributeValue(row.Name, row.Amount, row.RowFlags);
        EXPECT_EQ(answer, row.Answer);
        EXPECT_FLOAT_EQ(Value(row.Name), row.After);
        EXPECT_EQ(TakeMessages(), row.Announced);
    }
}

TEST_F(CharacterAttributesTest, AClampedChangeAnnouncesTheAmountAskedForAsAValueChange) {
    attributes->TrySetAttributeValue("Energy", 98, Flags::None);
    TakeMessages();
    std::vector<float> nonClamped;
    std::vector<Flags> flags;
    auto subscription = Resolve<Platform::Bus::ISubscriber<AttributeChangeEventArgs>>()->Subscribe(
        [&](const AttributeChangeEventArgs& args) {
            nonClamped.push_back(args.NonClampedChangedAmount());
            flags.push_back(args.Flags());
            EXPECT_EQ(args.Owner(), character);
        });
    EXPECT_TRUE(attributes->TryChangeAttributeValue("Energy", 5, Flags::None));
    EXPECT_FLOAT_EQ(Value("Energy"), 100);
    // 98 + 5 is clamped to 100, a real change of 2, yet the event reports the 5 that was asked
    // for.
    EXPECT_THAT(nonClamped, ElementsAre(5.0f));
    EXPECT_THAT(flags, ElementsAre(Flags::IsValueChange));
}

TEST_F(CharacterAttributesTest, ReadsTheManagerInItsOrderAndFindsItAgainWhenItWasReplaced) {
    std::vector<std::string> names;
    for (const CharacterAttribute* attribute : attributes->GetAllAttributes()) names.push_back(attribute->Name());
    // This is the order in which MakeCharacter adds them.
    EXPECT_THAT(names, ElementsAre("Energy", "Luck", "Prosperity"));
    const CharacterAttribute* energy = nullptr;
    ASSERT_TRUE(attributes->TryGetEnergyAttribute(energy));
    EXPECT_FLOAT_EQ(energy->Value(), 50);

    // Removed immediately, so the lookups below already run without a manager. The energy pointer
    // obtained earlier is not read again until a successful lookup has refreshed it.
    Platform::Engine::GameObject::DestroyComponentImmediate(
        *character->GetComponent<Platform::Character::AttributeManager>());
    EXPECT_FALSE(attributes->TryGetEnergyAttribute(energy));
    EXPECT_THAT(attributes->GetAllAttributes(), IsEmpty());
    // The new manager has a different value and range, so reading 7 shows that the component
    // looked it up again and kept nothing from the old one.
    character->AddComponent<Platform::Character::AttributeManager>()->AddAttribute("Energy", 7, 0, 10);
    ASSERT_TRUE(attributes->TryGetEnergyAttribute(energy));
    EXPECT_FLOAT_EQ(energy->Value(), 7);
}

}  // namespace
}  // namespace Game::Character::Testing
