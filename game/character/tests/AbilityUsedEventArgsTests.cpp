#include <gtest/gtest.h>

#include <string_view>

#include "Platform/Character/Ability.h"
#include "game/character/api/CharacterEventArgs.h"

namespace Game::Abilities {
// The type name is what configuration holds; the event names the class itself.
class NamedAbility : public Platform::Character::Ability {
public:
    std::string_view GetTypeName() const override { return "Named"; }
};
class Dash final : public NamedAbility {};
class Jump : public NamedAbility {};
class DoubleJump final : public Jump {};
struct Holder {
    class Glide final : public NamedAbility {};
};
}  // namespace Game::Abilities

namespace Game::Character {
namespace {

TEST(AbilityUsedEventArgs, AbilityNameIsTheShortNameOfTheAbilitysActualClass) {
    Game::Abilities::Dash dash;
    Game::Abilities::DoubleJump doubleJump;
    Game::Abilities::Holder::Glide glide;
    struct Case {
        Game::Character::CharacterAbility* Ability;
        const char* Name;
    };
    const Case cases[] = {
        {&dash, "Dash"},
        {&doubleJump, "DoubleJump"},  // declared as a Jump, or as the base, it is a DoubleJump
        {&glide, "Glide"},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AbilityUsedEventArgs args(nullptr, c.Ability, true);
        EXPECT_EQ(args.AbilityName(), c.Name);
    }
}

}  // namespace
}  // namespace Game::Character
