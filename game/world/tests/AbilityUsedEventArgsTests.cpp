#include <gtest/gtest.h>

#include "game/character/api/AbilityUsedEventArgs.h"

// Stands in for the character controller's ability base, which is defined above the
// core; this test binary is the only place that defines it.
namespace Runtime::World {
class CharacterAbility {
public:
    virtual ~CharacterAbility() = default;
};
}  // namespace Runtime::World

namespace Game::Abilities {
class Dash final : public Runtime::World::CharacterAbility {};
class Jump : public Runtime::World::CharacterAbility {};
class DoubleJump final : public Jump {};
struct Holder {
    class Glide final : public Runtime::World::CharacterAbility {};
};
}  // namespace Game::Abilities

namespace Runtime::Events {
namespace {

TEST(AbilityUsedEventArgs, AbilityNameIsTheShortNameOfTheAbilitysActualClass) {
    Game::Abilities::Dash dash;
    Game::Abilities::DoubleJump doubleJump;
    Game::Abilities::Holder::Glide glide;
    Runtime::World::CharacterAbility plain;
    struct Case {
        Runtime::World::CharacterAbility* Ability;
        const char* Name;
    };
    const Case cases[] = {
        {&dash, "Dash"},
        {&doubleJump, "DoubleJump"},  // declared as a Jump, or as the base, it is a DoubleJump
        {&glide, "Glide"},
        {&plain, "CharacterAbility"},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AbilityUsedEventArgs args(nullptr, c.Ability, true);
        EXPECT_EQ(args.AbilityName(), c.Name);
    }
}

}  // namespace
}  // namespace Runtime::Events
