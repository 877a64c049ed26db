/*
 * Walks a character through small physics scenes and checks where it ends up, which way it faces
 * and whether it says it is moving or grounded. Input axes and the look direction go in through
 * the fixture's fakes, the engine is stepped for a set time, and positions are compared with what
 * the default settings predict. The input source and the scene are shared within a test, so the
 * loops that build a new character for each case set the axis back to zero and destroy what they
 * made before the next one starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Physics/TriangleMesh.h"

namespace Platform::Character::Testing {
namespace {

using Engine::Vector3;

// The character's speed with the layer's defaults.
constexpr float Speed = CharacterLocomotionSettings{}.MoveSpeed;
// A blocked character stops this far plus the skin width short of a wall, so a wall at z = 10
// holds its centre at 10 - Radius - Skin.
constexpr float Radius = CharacterLocomotionSettings{}.Radius;
constexpr float Skin = CharacterLocomotionSettings{}.SkinWidth;

class Locomotion : public CharacterWorld {
protected:
    // Gives back a character that already listens to the input and stands on the ground, so that
    // falling into place does not count in a test's distances.
    TestCharacter Walker(Vector3 position = {5, 0, 5}) {
        TestCharacter c = MakeCharacter(position);
        c.Input->SetSource(&_inputSource);
        EXPECT_TRUE(Settle(c));
        return c;
    }
};

TEST_F(Locomotion, WalksOnFlatGroundAtItsSpeedAndStopsAtAWall) {
    AddBlock({0, 0, 10}, {20, 2, 11});
    TestCharacter c = Walker();
    ASSERT_NEAR(c.Position().y, 0, Skin + 0.005f);
    _inputSource.SetAxis("Vertical", 1);

    // One second at full speed, with 0.1 m allowed for what the first and last frames add or lose.
    StepSeconds(1);
    EXPECT_NEAR(c.Position().z, 5 + Speed, 0.1f);
    EXPECT_NEAR(c.Position().x, 5, 0.001f);
    EXPECT_TRUE(c.Locomotion->IsMoving());
    EXPECT_TRUE(_animator.Moving);
    EXPECT_NEAR(_animator.Forward, Speed, 0.05f) << "facing where it walks";

    StepSeconds(2);
    EXPECT_NEAR(c.Position().z, 10 - Radius - Skin, 0.01f) << "stopped by the wall, not in it";
    EXPECT_NEAR(c.Position().y, 0, Skin + 0.005f) << "neither climbed nor sank";
    EXPECT_TRUE(c.Locomotion->IsGrounded());
    // The stick is still pushed forward here: moving means covering ground and not merely having
    // input.
    EXPECT_FALSE(c.Locomotion->IsMoving());
}

TEST_F(Locomotion, SlidesAlongAWallMetAtAnAngle) {
    AddBlock({0, 0, 10}, {20, 2, 11});
    TestCharacter c = Walker();
    _inputSource.SetAxis("Vertical", 1);
    _inputSource.SetAxis("Horizontal", 1);
    StepSeconds(3);
    EXPECT_NEAR(c.Position().z, 10 - Radius - Skin, 0.01f);
    // On the diagonal about 0.7 of the speed goes along each axis. Asking for two seconds of that
    // out of three leaves room for the time spent around the contact.
    EXPECT_GT(c.Position().x, 5 + Speed * 0.7f * 2) << "kept moving along the wall";
}

TEST_F(Locomotion, MovesRelativeToTheLookDirection) {
    struct Case {
        const char* name;
        Vector3 look;
        float horizontal, forward;
        Vector3 expected;  // unit direction of the walk
    };
    // In the last case the look points mostly down. The walk still has to cover its full distance
    // along -z, so the direction must be brought back to unit length once its height is removed;
    // otherwise the character would crawl.
    const std::vector<Case> cases = {
        {"forward along the look", {0, 0, 1}, 0, 1, {0, 0, 1}},
        {"right of the look", {0, 0, 1}, 1, 0, {1, 0, 0}},
        {"forward when looking along x", {1, 0, 0}, 0, 1, {1, 0, 0}},
        {"back when looking along x", {1, 0, 0}, 0, -1, {-1, 0, 0}},
        {"a look down and ahead is flattened", {0, -5, -1}, 0, 1, {0, 0, -1}},
    };
    TestCharacter c = Walker({10, 0, 10});
    for (const Case& test : cases) {
        // Puts the character back at the same spot, facing +z, so one case's walk and turn do not
        // carry into the next.
        c.Locomotion->SetPositionAndRotation({10, 0, 10}, Engine::Quaternion::Identity());
        ASSERT_TRUE(Settle(c));
        _look.Direction = test.look;
        _inputSource.SetAxis("Horizontal", test.horizontal);
        _inputSource.SetAxis("Vertical", test.forward);
        // Read after settling, so only the half second that follows is measured.
        const Vector3 start = c.Position();
        StepSeconds(0.5);
        const Vector3 moved = c.Position() - start;
        EXPECT_NEAR(moved.x, test.expected.x * Speed * 0.5f, 0.05f) << test.name;
        EXPECT_NEAR(moved.z, test.expected.z * Speed * 0.5f, 0.05f) << test.name;
        // A dot product above 0.99 allows about 8 degrees between the facing and the walk.
        EXPECT_GT(Vector3::Dot(c.Object->GetTransform().GetForward(), test.expected), 0.99f)
            << test.name << ": turned to face the walk";
    }
}

TEST_F(Locomotion, FallsOntoTheGroundAndStaysOnIt) {
    TestCharacter c = MakeCharacter({5, 3, 5});
    c.Input->SetSource(&_inputSource);
    // One frame is too short to fall 3 m, so the character must still report that it is in the
    // air.
    _engine.Step();
    EXPECT_FALSE(c.Locomotion->IsGrounded());
    ASSERT_TRUE(Settle(c));
    EXPECT_NEAR(c.Position().y, 0, Skin + 0.005f);
    // The tolerance above would also accept a height slightly below zero; this does not.
    EXPECT_GE(c.Position().y, 0) << "not through the floor";
    StepSeconds(1);
    EXPECT_NEAR(c.Position().y, 0, Skin + 0.005f);
    EXPECT_FALSE(c.Locomotion->IsMoving());
}

TEST_F(Locomotion, ClimbsStepsNoHigherThanItsStepHeight) {
    struct Case {
        float height;
        bool climbs;
    };
    // The two heights lie on either side of the default step height, so changing that setting past
    // 0.2 or 0.5 breaks one of the cases.
    for (const Case test : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(test.height);
        Physics::BoxCollider& step = AddBlock({0, 0, 8}, {20, test.height, 12});
        TestCharacter c = Walker();
        _inputSource.SetAxis("Vertical", 1);
        StepSeconds(1.5);
        if (test.climbs) {
            EXPECT_GT(c.Position().z, 8.5f);
            EXPECT_NEAR(c.Position().y, test.height, Skin + 0.01f) << "standing on the step";
        } else {
            // A step that is too high acts as a wall and holds the character at the same distance
            // from its face.
            EXPECT_NEAR(c.Position().z, 8 - Radius - Skin, 0.01f);
            EXPECT_NEAR(c.Position().y, 0, Skin + 0.01f);
        }
        // The axis goes back to zero before the next character is made, or that one would walk
        // while it settles.
        _inputSource.SetAxis("Vertical", 0);
        Engine::GameObject::DestroyImmediate(*c.Object);
        Engine::GameObject::DestroyImmediate(step.GetGameObject());
    }
}

TEST_F(Locomotion, WalksUpSlopesWithinItsLimitAndNotUpSteeperOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case test : {Case{25, true}, Case{70, false}}) {
        SCOPED_TRACE(test.degrees);
        // A ramp from z = 8 up to the rise over 4 m of ground.
        const float rise = 4 * std::tan(test.degrees * Engine::Mathf::Deg2Rad);
        auto mesh = std::make_shared<Physics::TriangleMesh>();
        // The ramp starts at ground level at z = 8 and reaches its full height at z = 12: about
        // 1.87 m at 25 degrees and 11 m at 70.
        mesh->Vertices = {{0, 0, 8}, {0, rise, 12}, {20, rise, 12}, {20, 0, 8}};
        // Both triangles are wound so that the cross product of their edges points up and back
        // towards the walker.
        mesh->Triangles = {0, 1, 2, 0, 2, 3};
        Engine::GameObject& ramp = _scene->CreateGameObject("Ramp");
        ramp.AddComponent<Physics::MeshCollider>()->SetSharedMesh(mesh);
        TestCharacter c = Walker();
        _inputSource.SetAxis("Vertical", 1);
        StepSeconds(2);
        if (test.climbs) {
            EXPECT_GT(c.Position().z, 9.5f);
            // The ramp's height below the character: at 25 degrees, a character at z = 9.5 should
            // stand about 0.7 m up.
            const float surface = (c.Position().z - 8) * std::tan(test.degrees * Engine::Mathf::Deg2Rad);
            EXPECT_NEAR(c.Position().y, surface, 0.2f) << "on the ramp";
            EXPECT_TRUE(c.Locomotion->IsGrounded());
        } else {
            EXPECT_LT(c.Position().z, 8.0f);
            EXPECT_LT(c.Position().y, 0.1f) << "not up the steep face";
        }
        _inputSource.SetAxis("Vertical", 0);
        Engine::GameObject::DestroyImmediate(*c.Object);
        Engine::GameObject::DestroyImmediate(ramp);
    }
}

TEST_F(Locomotion, AnActiveAbilityCanHoldTheCharacterStill) {
    struct Hold final : Ability {
        std::string_view GetTypeName() const override { return "Hold"; }
        // Walking and turning are separate parts of the frame, so both have to be cleared; with
        // Rotate left on, the character could still turn towards the look.
        void UpdateMovement(LocomotionFrame& frame) override {
            frame.Direction = {};
            frame.Rotate = false;
        }
    };
    TestCharacter c = Walker();
    auto& hold = c.Locomotion->AddAbility<Hold>();
    ASSERT_TRUE(c.Locomotion->TryStartAbility(hold));
    // Look and stick together ask for a walk along +x, a change of both place and facing, so
    // standing still here shows that the ability overrules the input.
    _look.Direction = {1, 0, 0};
    _inputSource.SetAxis("Vertical", 1);
    StepSeconds(0.5);
    EXPECT_NEAR(Vector3::Distance(c.Position(), {5, 0, 5}), 0, Skin + 0.005f);
    EXPECT_GT(c.Object->GetTransform().GetForward().z, 0.99f) << "not turned either";
    ASSERT_TRUE(c.Locomotion->TryStopAbility(hold));
    StepSeconds(0.5);
    // The stick was never let go, so the walk has to resume by itself once the ability stops.
    EXPECT_GT(c.Position().x, 6);
}

TEST_F(Locomotion, SpeedChangeScalesTheWalkWithinItsBounds) {
    struct Case {
        float multiplier;
        float expectedScale;
    };
    // A multiplier of 5 is held to 2, while 2 and 0.5 pass through unchanged.
    for (const Case test : {Case{2, 2}, Case{0.5f, 0.5f}, Case{5, 2}}) {
        SCOPED_TRACE(test.multiplier);
        TestCharacter c = Walker({5, 0, 2});
        c.Speed->SpeedChangeMultiplier = test.multiplier;
        ASSERT_TRUE(c.Locomotion->TryStartAbility(*c.Speed));
        _inputSource.SetAxis("Vertical", 1);
        StepSeconds(1);
        EXPECT_NEAR(c.Position().z - 2, Speed * test.expectedScale, 0.1f);
        ASSERT_TRUE(c.Locomotion->TryStopAbility(*c.Speed));
        // The second walk is measured from where the first ended, so it must cover one plain
        // second's distance whatever the multiplier was.
        const float stopped = c.Position().z;
        StepSeconds(1);
        EXPECT_NEAR(c.Position().z - stopped, Speed, 0.1f) << "back to its own speed";
        _inputSource.SetAxis("Vertical", 0);
        Engine::GameObject::DestroyImmediate(*c.Object);
    }
}

TEST_F(Locomotion, MovementTypesAreFoundBySetAndByType) {
    struct PointAndGo final : MovementType {
        std::string_view GetTypeName() const override { return "PointAndGo"; }
        // Answers no movement for any input, which makes it easy to tell from the third-person
        // walk once it is in use.
        Vector3 GetMovement(Engine::Vector2, Vector3) override { return {}; }
    };
    TestCharacter c = Walker();
    MovementType* walk = c.Locomotion->GetMovementType();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(c.Locomotion->GetMovementTypeOfType<PointAndGo>(), nullptr);
    auto& pointAndGo = c.Locomotion->AddMovementType<PointAndGo>();
    // A new type waits until SetMovementType picks it, so adding one can't change how a character
    // moves halfway through a walk.
    EXPECT_EQ(c.Locomotion->GetMovementType(), walk) << "adding does not switch";
    EXPECT_EQ(c.Locomotion->GetMovementTypeOfType<PointAndGo>(), &pointAndGo);
    EXPECT_EQ(c.Locomotion->GetMovementTypeOfType<ThirdPersonMovementType>(), walk);

    ASSERT_TRUE(c.Locomotion->SetMovementType(pointAndGo));
    _inputSource.SetAxis("Vertical", 1);
    const Vector3 start = c.Position();
    StepSeconds(0.5);
    EXPECT_NEAR(Vector3::Distance(c.Position(), start), 0, 0.001f) << "this type ignores the stick";

    // Has the same class as the current type but was never added to this character. The refusal
    // goes by the object and not by its class, and the current type stays in place.
    PointAndGo foreign;
    EXPECT_FALSE(c.Locomotion->SetMovementType(foreign));
    EXPECT_EQ(c.Locomotion->GetMovementType(), &pointAndGo);
    EXPECT_TRUE(_log.Contains(Log::LogType::Error, "is not one of this character's"));
}

// A type that turns by input turns the character in place, about the up axis, by the
// degrees it answers each frame; the third-person walk answers none.
TEST_F(Locomotion, AMovementTypeTurnsTheCharacterByItsYawFromInput) {
    struct TurnInPlace final : MovementType {
        std::string_view GetTypeName() const override { return "TurnInPlace"; }
        Vector3 GetMovement(Engine::Vector2, Vector3) override { return {}; }
        // Degrees for a single frame and not for a second, so full input over the ten frames below
        // turns the character by 20 degrees.
        float GetDeltaYawRotation(Engine::Vector2 input) const override { return input.x * 2.0f; }
    };
    TestCharacter c = Walker();
    EXPECT_EQ(c.Locomotion->GetMovementType()->GetDeltaYawRotation({1, 1}), 0.0f);
    auto& turn = c.Locomotion->AddMovementType<TurnInPlace>();
    ASSERT_TRUE(c.Locomotion->SetMovementType(turn));
    _inputSource.SetAxis("Horizontal", 1);
    const Vector3 start = c.Position();
    for (int frame = 0; frame < 10; ++frame) _engine.Step();
    // DeltaAngle gives the shortest signed turn, so a yaw just under 360 would count as a small
    // negative angle and not as a large one.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, c.Object->GetTransform().GetEulerAngles().y), 20.0f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(c.Position(), start), 0, 0.001f);
}

// Builds a bare object in place of the fixture's character, with just the locomotion, one movement
// type and the ability. The target is 3 m across and 4 m ahead, a straight 5 m, and the ability
// must end by itself within 200 steps.
TEST_F(Locomotion, MoveTowardsWalksStraightWithoutAPathFollower) {
    Engine::GameObject& object = _scene->CreateGameObject("Plain");
    object.GetTransform().SetPosition({5, 0, 5});
    auto* locomotion = object.AddComponent<CharacterLocomotion>();
    locomotion->AddMovementType<ThirdPersonMovementType>();
    auto& towards = locomotion->AddAbility<MoveTowards>();
    ASSERT_TRUE(towards.MoveTowardsLocation({8, 0, 9}));
    ASSERT_TRUE(_engine.StepUntil([&towards] { return !towards.IsActive(); }, 200));
    const Vector3 at = object.GetTransform().GetPosition();
    // The ability may stop anywhere within its arrive distance, so each axis is allowed that much
    // and a little more.
    EXPECT_NEAR(at.x, 8, towards.ArriveDistance + 0.01f);
    EXPECT_NEAR(at.z, 9, towards.ArriveDistance + 0.01f);
}

}  // namespace
}  // namespace Platform::Character::Testing
