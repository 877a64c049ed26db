/*
 * Checks a movement type that sends a character to a point over a navigation mesh and sets its
 * speed by the distance left. The speed multiplier runs from 1 to 2 in proportion to the squared
 * distance, which counts as full at 140. The tests build the mesh, let a character settle, give it
 * a goal and then read the abilities the movement type drives. The last two cover characters that
 * lack those abilities and the lookup of a movement type by its kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Character/Ability.h"
#include "game/world/Cameras/CharacterLocomotionExtensions.h"
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"
#include "platform/character/tests/CharacterFixture.h"

namespace Game::World {
namespace {

using Platform::Character::CharacterLocomotion;
using Platform::Character::ThirdPersonMovementType;
using Platform::Character::Testing::TestCharacter;
using Platform::Engine::Vector3;

class AutoNavigation : public Platform::Character::Testing::CharacterWorld {
protected:
    // A standing character at (2, 0, 2) whose movement type is the walk to a point.
    ThirdPersonAutoNavigationMovementType& Standing(TestCharacter& c) {
        // The character is handed back through the parameter, because the tests need both it and
        // the movement type, which belongs to its locomotion.
        c = MakeCharacter({2, 0, 2});
        auto& type = c.Locomotion->AddMovementType<ThirdPersonAutoNavigationMovementType>();
        EXPECT_TRUE(c.Locomotion->SetMovementType(type));
        EXPECT_TRUE(Settle(c));
        return type;
    }
};

TEST_F(AutoNavigation, TheCharacterRunsWhenFarAndSlowsNearTheGoal) {
    BuildNavMesh();
    TestCharacter c;
    auto& type = Standing(c);
    ASSERT_TRUE(c.Locomotion->TryStartAbility(*c.Speed));
    const Vector3 goal{18, 0, 18};
    type.NavigateTowards(goal);
    ASSERT_TRUE(c.Towards->IsActive());
    // Asked for before the speed is read below. The stick input of (1, 1) must give a zero vector,
    // as the path and not the player steers.
    EXPECT_EQ(type.GetMovement({1, 1}, Vector3::Forward()), Vector3{}) << "no stick or key moves the character";
    // 16² + 16² = 512 squared units away: past 140, the top speed.
    EXPECT_FLOAT_EQ(c.Speed->SpeedChangeMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(c.Speed->MinValue, -2.0f);
    EXPECT_FLOAT_EQ(c.Speed->MaxValue, 2.0f);

    // Starts at the top speed, so the minimum can only fall as samples come in.
    float slowest = 2.0f;
    ASSERT_TRUE(_engine.StepUntil(
        [&] {
            // Sampled before the end of the walk is tested, so the value of the last frame is
            // counted too.
            slowest = std::min(slowest, c.Speed->SpeedChangeMultiplier);
            return !c.Towards->IsActive();
        },
        2000));
    // With 1 + d² / 140 the multiplier drops below 1.05 once the squared distance is under 7,
    // about 2.6 units from the goal.
    EXPECT_LT(slowest, 1.05f) << "near the goal the speed nears the minimum";
    EXPECT_GE(slowest, 1.0f);
    EXPECT_LT((c.Position() - goal).Magnitude(), 1.0f);
}

TEST_F(AutoNavigation, AMidwayDistanceGivesAProportionalSpeed) {
    BuildNavMesh();
    TestCharacter c;
    auto& type = Standing(c);
    // Measured after settling, so the distance is exact even if the character moved a little from
    // where it was placed.
    const Vector3 at = c.Position();
    // 70 squared units: halfway to 140.
    type.NavigateTowards({at.x + std::sqrt(70.0f), at.y, at.z});
    ASSERT_TRUE(c.Towards->IsActive());
    type.GetMovement({}, Vector3::Forward());
    // 1 + 70 / 140 * (2 - 1) = 1.5.
    EXPECT_NEAR(c.Speed->SpeedChangeMultiplier, 1.5f, 0.01f);
}

TEST_F(AutoNavigation, AFlatSpeedRangeLeavesTheSpeedAloneAndACloseGoalDoesNotStart) {
    BuildNavMesh();
    TestCharacter c;
    auto& type = Standing(c);
    // The two ends are 0.0005 apart, which counts as no range at all.
    type.moveSpeed = {1.5f, 1.5005f};
    // A value outside the range, so any write by the movement type would show.
    c.Speed->SpeedChangeMultiplier = 7.0f;
    // At 0.9 units the goal is too near for the walk to start; the next goal is far enough.
    type.NavigateTowards(c.Position() + Vector3{0.9f, 0, 0});
    EXPECT_FALSE(c.Towards->IsActive()) << "closer than the minimum distance";
    type.NavigateTowards({18, 0, 18});
    ASSERT_TRUE(c.Towards->IsActive());
    type.GetMovement({}, Vector3::Forward());
    EXPECT_EQ(c.Speed->SpeedChangeMultiplier, 7.0f);
    type.StopNavigation();
    EXPECT_FALSE(c.Towards->IsActive());
}

TEST_F(AutoNavigation, MissingAbilitiesAreLoggedByName) {
    // This character has neither ability and gets the message about pathfinding; the next one has
    // pathfinding, which brings out the message about the other ability.
    auto& object = _scene->CreateGameObject("Bare");
    auto* locomotion = object.AddComponent<CharacterLocomotion>();
    locomotion->AddMovementType<ThirdPersonAutoNavigationMovementType>();
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                              "Error: The Point Click Movement Type requires a PathfindingMovement ability."));
    auto& other = _scene->CreateGameObject("PathOnly");
    auto* second = other.AddComponent<CharacterLocomotion>();
    second->AddAbility<Platform::Character::PathfindingMovement>();
    auto& type = second->AddMovementType<ThirdPersonAutoNavigationMovementType>();
    EXPECT_TRUE(_log.Contains(Platform::Log::LogType::Error,
                              "Error: The Point Click Movement Type requires the MoveTowards ability."));
    // With an ability missing, the calls must still return quietly and give no movement.
    type.NavigateTowards({10, 0, 10});
    type.StopNavigation();
    EXPECT_EQ(type.GetMovement({1, 0}, Vector3::Forward()), Vector3{});
}

TEST_F(AutoNavigation, TheMovementTypeLookupFindsTheFirstOfItsKindOrNothing) {
    TestCharacter c = MakeCharacter({2, 0, 2});
    EXPECT_EQ(CharacterLocomotionExtensions::GetMovementTypeOfType<ThirdPersonAutoNavigationMovementType>(nullptr),
              nullptr);
    EXPECT_EQ(CharacterLocomotionExtensions::GetMovementTypeOfType<ThirdPersonAutoNavigationMovementType>(c.Locomotion),
              nullptr)
        << "a character without that movement type";
    auto& first = c.Locomotion->AddMovementType<ThirdPersonAutoNavigationMovementType>();
    // A second one of the same kind, so the check has to tell the first added from the last.
    c.Locomotion->AddMovementType<ThirdPersonAutoNavigationMovementType>();
    EXPECT_EQ(CharacterLocomotionExtensions::GetMovementTypeOfType<ThirdPersonAutoNavigationMovementType>(c.Locomotion),
              &first);
    // The fixture's character brings this movement type with it, so the lookup also works for a
    // kind the test did not add.
    EXPECT_NE(CharacterLocomotionExtensions::GetMovementTypeOfType<ThirdPersonMovementType>(c.Locomotion), nullptr);
}

}  // namespace
}  // namespace Game::World
