/*
 * Checks that starting an ability through the handler asks the character's start check first, and
 * that a character without such a check can start freely.
 */
#include "game/character/api/BaseCharacterLocomotionHandler.h"

#include <gtest/gtest.h>

#include "game/character/api/testing/FakeAbilityStartCheck.h"
#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

class LocomotionHandlerWorld : public RoamingWorld {};

TEST_F(LocomotionHandlerWorld, AStartTheCostsBlockIsRefusedThroughTheHandler) {
    Build();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    // Added before injection, so that the check is in place when the object's components are
    // wired. It blocks until told otherwise, and its counter shows that one attempt asks exactly
    // once.
    auto* costs = c.Object->AddComponent<FakeAbilityStartCheck>();
    container->InjectGameObject(*c.Object);

    EXPECT_FALSE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_FALSE(c.Speed->IsActive());
    EXPECT_EQ(costs->asked, 1);
    costs->blocked = false;
    EXPECT_TRUE(c.Handler->TryStartAbility(*c.Speed));
    EXPECT_TRUE(c.Speed->IsActive());
}

TEST_F(LocomotionHandlerWorld, WithoutCostsNothingIsBlocked) {
    Build();
    RoamingCharacter c = MakeCharacter({5, 0, 5});
    container->InjectGameObject(*c.Object);
    EXPECT_TRUE(c.Handler->TryStartAbility(*c.Speed));
}

}  // namespace
}  // namespace Game::Character::Testing
