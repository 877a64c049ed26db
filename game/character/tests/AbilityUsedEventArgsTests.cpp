#include <gtest/gtest.h>

#include "game/character/api/CharacterEventArgs.h"

// Stands in for the character controller's ability base, which is defined above the
// core; this test binary is the only place that defines it.
namespace Game::Character {
class CharacterAbility {
public:
    virtual ~CharacterAbility() = default;
};
}  // namespace Game::Character

namespace Game::Abilities {
class Dash final : public Game::Character::CharacterAbility {};
class Jump : public Game::Character::CharacterAbility {};
class DoubleJump final : public Jump {};
struct Holder {
    class Glide final : public Game::Character::CharacterAbility {};
};
}  // namespace Game::Abilities

namespace Game::Character {
namespace {

TEST(AbilityUsedEventArgs, AbilityNameIsTheShortNameOfTheAbilitysActualClass) {
    Game::Abilities::Dash dash;
    Game::Abilities::DoubleJump doubleJump;
    Game::Abilities::Holder::Glide glide;
    Game::Character::CharacterAbility plain;
    struct Case {
        Game::Character::CharacterAbility* Ability;
        const char* Name;
    };
    const Case cases[] = {
        {&dash, "Dash"},   {&doubleJump, "DoubleJump"},  // declared as a Jump, or as the base, it is a DoubleJump
        {&glide, "Glide"}, {&plain, "CharacterAbility"}, {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AbilityUsedEventArgs args(nullptr, c.Ability, true);
        EXPECT_EQ(args.AbilityName(), c.Name);
    }
}

}  // namespace
}  // namespace Game::Character
