#include <gtest/gtest.h>

#include "Platform/Character/Ability.h"
#include "game/character/api/CharacterEventArgs.h"

namespace Game::Abilities {
class Dash final : public Game::Character::CharacterAbility {
    std::string_view GetTypeName() const override { return "Dash"; }
};
class Jump : public Game::Character::CharacterAbility {
    std::string_view GetTypeName() const override { return "Jump"; }
};
class DoubleJump final : public Jump {};
struct Holder {
    class Glide final : public Game::Character::CharacterAbility {
        std::string_view GetTypeName() const override { return "Glide"; }
    };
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
