/*
 * Steps a character through falls and jumps and checks where it is, which abilities are active and
 * in what order they started and stopped. The fixture adds both abilities and then writes each
 * change of state to a list as text. Tests compare the whole list, so an extra start or a swapped
 * order fails as well as a lacking one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/Fall.h"
#include "Platform/Character/Jump.h"

namespace Platform::Character::Testing {
namespace {

// A character with the fall and jump abilities, whose starts and stops are noted as
// "Fall on", "Jump off".
class FallAndJump : public CharacterWorld {
protected:
    TestCharacter Make(Engine::Vector3 position) {
        TestCharacter c = MakeCharacter(position);
        _fall = &c.Locomotion->AddAbility<Fall>();
        _jump = &c.Locomotion->AddAbility<Jump>();
        _connection = c.Locomotion->OnAbilityActive([this](Ability& ability, bool active) {
            _heard.push_back(std::string(ability.GetTypeName()) + (active ? " on" : " off"));
        });
        return c;
    }

    Fall* _fall = nullptr;
    Jump* _jump = nullptr;
    Engine::EventConnection _connection;
    std::vector<std::string> _heard;
};

TEST_F(FallAndJump, AFallLastsFromLeavingTheGroundToLanding) {
    TestCharacter c = Make({5, 2, 5});
    _engine.Step();
    EXPECT_TRUE(_fall->IsActive()) << "the start step finds no ground under the feet";
    ASSERT_TRUE(Settle(c));
    // Settling stops at the first grounded frame; one more step lets the fall notice the ground
    // and end.
    _engine.Step();
    EXPECT_FALSE(_fall->IsActive());
    EXPECT_EQ(_heard, (std::vector<std::string>{"Fall on", "Fall off"}));

    // Put past the edge of the floor (which ends at x = 30).
    _heard.clear();
    c.Locomotion->SetPosition({31, 0, 5});
    _engine.Steps(3);
    // No "Fall off" yet: with nothing below, the fall goes on.
    EXPECT_EQ(_heard, (std::vector<std::string>{"Fall on"}));
    EXPECT_LT(c.Position().y, 0.0f);
}

TEST_F(FallAndJump, AFallOnTheGroundIsCheckedAndStartsOnlyWithoutTheCheck) {
    TestCharacter c = Make({5, 0, 5});
    _engine.Steps(2);
    ASSERT_TRUE(c.Locomotion->IsGrounded());
    EXPECT_FALSE(c.Locomotion->TryStartAbility(*_fall));
    EXPECT_FALSE(c.Locomotion->TryStartAbility(*_fall, true, false)) << "priority skipped, the check kept";
    // The second argument skips the priority and the third skips the ability's own check, so only
    // this call starts a fall on the ground.
    EXPECT_TRUE(c.Locomotion->TryStartAbility(*_fall, false, true));
    _engine.Step();
    EXPECT_FALSE(_fall->IsActive()) << "the locomotion ends a fall on the ground";
}

TEST_F(FallAndJump, AJumpRisesFallsBackAndEndsOnLanding) {
    TestCharacter c = Make({5, 0, 5});
    c.Input->SetSource(&_inputSource);
    _engine.Steps(2);
    ASSERT_TRUE(c.Locomotion->IsGrounded());
    // The button is down for a single step; the source is moved on by hand afterwards.
    _inputSource.Press("Jump");
    _engine.Step();
    _inputSource.Release("Jump");
    _inputSource.NextFrame();
    EXPECT_TRUE(_jump->IsActive());
    float highest = 0.0f;
    // The condition also samples the height on each call, so the peak is caught while waiting for
    // the jump to end.
    ASSERT_TRUE(_engine.StepUntil(
        [&] {
            highest = std::max(highest, c.Position().y);
            return !_jump->IsActive();
        },
        200));
    // Under a gravity of 9.81, 4.5 * 4.5 / (2 * 9.81) is about 1.03; the bound of 0.8 leaves room
    // for the step size.
    EXPECT_GT(highest, 0.8f) << "4.5 m/s lifts the feet about a metre";
    EXPECT_TRUE(c.Locomotion->IsGrounded());
    // The fall runs inside the jump, which stays active until after the landing.
    EXPECT_EQ(_heard, (std::vector<std::string>{"Jump on", "Fall on", "Fall off", "Jump off"}));
    EXPECT_FALSE(c.Locomotion->TryStartAbility(*_fall));
}

TEST_F(FallAndJump, TheStartStepRunsFromOutsideOnADisabledLocomotion) {
    TestCharacter c = Make({5, 3, 5});
    c.Locomotion->SetEnabled(false);
    _engine.Steps(3);
    EXPECT_TRUE(_heard.empty()) << "a disabled component does not start";
    c.Locomotion->SetEnabled(true);
    c.Locomotion->RunStartStep();
    // Checked before any engine step, so the fall can only come from the direct call.
    EXPECT_TRUE(_fall->IsActive());
    EXPECT_FALSE(c.Locomotion->IsGrounded());
    c.Locomotion->SetEnabled(false);
    // Read after disabling, so the heights can be compared exactly.
    const Engine::Vector3 before = c.Position();
    _engine.Steps(3);
    EXPECT_EQ(c.Position().y, before.y) << "disabled again, it does not move";
}

}  // namespace
}  // namespace Platform::Character::Testing
