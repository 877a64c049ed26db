/*
 * Checks turning a preview object by pointer drags and by code. The fixture binds the rotator to a
 * target, and the tests read the target's own rotation back and compare it as an angle. Drags and
 * instant calls act at once, whereas a tweened turn advances as the engine is stepped, so the
 * tweens are looked at midway as well as at the end.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Ui/EventData.h"
#include "game/ui/api/UIDragRotate.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

// One angle in degrees compares whole rotations; comparing components would tell q and -q apart
// though they are the same rotation.
float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

class UIDragRotateTest : public ::testing::Test {
protected:
    UIDragRotateTest() {
        preview = &program.scene->CreateGameObject("Preview");
        rotate = program.scene->CreateGameObject("Rotate").AddComponent<UIDragRotate>();
        // The fresh preview is unrotated here, and this is the initial rotation that Restore later
        // returns to.
        rotate->SetTargetTransform(&preview->GetTransform());
    }
    Quaternion Rotation() const { return preview->GetTransform().GetRotation(); }
    void Drag(float dx, float dy) {
        Platform::Ui::PointerEventData data(nullptr);
        data.delta = {dx, dy};
        rotate->OnDrag(data);
    }

    Game::UI::Testing::PresentationProgram program;
    Platform::Engine::GameObject* preview = nullptr;
    UIDragRotate* rotate = nullptr;
};

TEST_F(UIDragRotateTest, DraggingTurnsAboutXByTheVerticalAndAboutYAgainstTheHorizontalMovement) {
    // A movement of 100 gives 20 degrees, 0.2 per unit; the 50 sideways below gives 10, with the
    // sign reversed.
    Drag(0.0f, 100.0f);
    EXPECT_NEAR(AngleBetween(Rotation(), Quaternion::AngleAxis(20.0f, {1, 0, 0})), 0.0f, 0.01f);
    rotate->ForceRotation({0, 0, 0});
    Drag(50.0f, 0.0f);
    EXPECT_NEAR(AngleBetween(Rotation(), Quaternion::AngleAxis(-10.0f, {0, 1, 0})), 0.0f, 0.01f);
    rotate->rotateY = false;
    // With y still on, this would bring the turn to -20 degrees.
    Drag(50.0f, 0.0f);
    EXPECT_NEAR(AngleBetween(Rotation(), Quaternion::AngleAxis(-10.0f, {0, 1, 0})), 0.0f, 0.01f) << "y is off";
}

TEST_F(UIDragRotateTest, ClampTurnsBackOnlyPastTheLimitTweenedOverItsDuration) {
    const Quaternion reference = Quaternion::Identity();
    struct Case {
        float away;
        bool instant;
        bool turnsBack;
    };
    // 30 is within the limit of 45 and stays; 60 is past it and goes all the way to the reference,
    // not just back to 45.
    for (const Case& c : {Case{30.0f, false, false}, Case{60.0f, true, true}, Case{60.0f, false, true}}) {
        SCOPED_TRACE(c.away);
        const Quaternion start = Quaternion::AngleAxis(c.away, {0, 1, 0});
        preview->GetTransform().SetRotation(start);
        rotate->ClampBasedOnReference(reference, 45.0f, c.instant);
        if (!c.turnsBack) {
            EXPECT_FALSE(rotate->IsRotationTweening());
            // Ten steps cover a full second, longer than the tween, so a turn started by mistake
            // would show.
            program.engine.Steps(10, 0.1);
            EXPECT_NEAR(AngleBetween(Rotation(), start), 0.0f, 0.01f);
            continue;
        }
        if (c.instant) {
            EXPECT_NEAR(AngleBetween(Rotation(), reference), 0.0f, 0.01f);
            continue;
        }
        program.engine.Steps(4, 0.1);
        const float midway = AngleBetween(Rotation(), reference);
        EXPECT_GT(midway, 1.0f) << "still on the way after 0.4 s";
        EXPECT_LT(midway, 59.0f);
        program.engine.Steps(5, 0.1);
        EXPECT_NEAR(AngleBetween(Rotation(), reference), 0.0f, 0.01f) << "there after 0.75 s";
        EXPECT_FALSE(rotate->IsRotationTweening());
    }
}

TEST_F(UIDragRotateTest, ASecondRotationStopsTheFirstWhereItIsAndStartsFromThere) {
    const Quaternion first = Quaternion::AngleAxis(90.0f, {0, 1, 0});
    rotate->SetRotation(first, false);
    program.engine.Steps(3, 0.1);
    const Quaternion stopped = Rotation();
    ASSERT_GT(AngleBetween(stopped, Quaternion::Identity()), 1.0f);
    rotate->Restore(false);
    // Read before any further step: a jump to 90 degrees at this point would mean the first tween
    // had been completed.
    EXPECT_NEAR(AngleBetween(Rotation(), stopped), 0.0f, 0.01f) << "the first tween was not completed";
    program.engine.Steps(10, 0.1);
    EXPECT_NEAR(AngleBetween(Rotation(), Quaternion::Identity()), 0.0f, 0.01f) << "back to the initial rotation";
    EXPECT_GT(AngleBetween(Rotation(), first), 80.0f) << "the first tween never resumed";
}

}  // namespace
}  // namespace Game::UI
