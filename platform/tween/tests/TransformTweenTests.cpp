/*
 * Checks the rotation and movement tweens on a real transform in a loaded scene, stepping a
 * quarter second at a time through one-second tweens. Rotations are judged by the direction faced,
 * moves by position, and a kill by what its hooks record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TransformTweens.h"
#include "TweenFixture.h"

namespace Platform::Tween {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class TransformTweenTest : public TweenFixture {
protected:
    TransformTweenTest() {
        // The scene's builder adds nothing, so the target made below is the one object these tests
        // put in it. The scene owns that object; the raw pointers hold only while it stays loaded.
        engine.Get().Scenes().RegisterScene("Scenes/TransformTweens.scene", [](Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/TransformTweens.scene");
        target = &scene->CreateGameObject("target").GetTransform();
    }

    // The yaw the transform faces, in [0, 360), read from its forward axis so that 0 and
    // 359.99 are not told apart by the Euler decomposition.
    float Yaw() const {
        const Vector3 forward = target->GetForward();
        // With x first and z second, yaw 0 faces along +z and 90 along +x.
        float yaw = std::atan2(forward.x, forward.z) * 57.29578f;
        // Rounding noise just below zero is left alone instead of jumping to almost 360: -0.0005
        // stays, -5 becomes 355.
        if (yaw < -0.001f) yaw += 360.0f;
        return yaw;
    }

    Engine::Scene* scene = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(TransformTweenTest, AWorldYawTurnsTheShortestWayAcrossZero) {
    struct Case {
        float from;
        float to;
        // The yaw a quarter, half and three quarters of the way.
        float expected[3];
    };
    const Case cases[] = {
        {350.0f, 10.0f, {355.0f, 0.0f, 5.0f}},
        {10.0f, 350.0f, {5.0f, 0.0f, 355.0f}},
        {0.0f, 90.0f, {22.5f, 45.0f, 67.5f}},
        // The same angle named past a whole turn: no lap.
        {20.0f, 380.0f + 20.0f, {25.0f, 30.0f, 35.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        target->SetEulerAngles(Vector3(0.0f, c.from, 0.0f));
        auto turn = TransformTweens::Rotate(*target, Vector3(0.0f, c.to, 0.0f), 1.0f);
        turn->SetEase(Ease::Linear);
        for (float expected : c.expected) {
            engine.Step(0.25);
            float yaw = Yaw();
            // At the crossing the yaw may read 359.99 where 0 is expected; it is compared as
            // -0.01.
            if (expected < 1.0f && yaw > 359.0f) yaw -= 360.0f;
            EXPECT_NEAR(yaw, expected, 0.01f);
        }
        engine.Step(0.25);
        EXPECT_FALSE(turn->IsActive());
        // Compares orientations, not angles by name: a target of 400 degrees ends as 40, which is
        // the same rotation.
        EXPECT_NEAR(Quaternion::Angle(target->GetRotation(), Quaternion::Euler(0.0f, c.to, 0.0f)), 0.0f, 0.05f);
        const Vector3 euler = target->GetEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 0.01f) << "a yaw turn stays level";
        EXPECT_NEAR(euler.z, 0.0f, 0.01f);
    }
}

TEST_F(TransformTweenTest, AWorldMoveWithEaseOutCubicCoversMostOfTheWayEarly) {
    struct Case {
        // The length of this one step, not the time since the start.
        double seconds;
        // After the first step: 1 - 0.75^3 = 0.578125 of 8 units, so x is 6.625.
        float expectedX;
    };
    // 1 - (1 - t)^3 of the way from 2 to 10.
    const Case cases[] = {
        {0.25, 2.0f + 8.0f * 0.578125f}, {0.25, 2.0f + 8.0f * 0.875f}, {0.25, 2.0f + 8.0f * 0.984375f}, {0.25, 10.0f}};
    target->SetPosition(Vector3(2.0f, 1.0f, 0.0f));
    auto move = TransformTweens::Move(*target, Vector3(10.0f, 1.0f, 0.0f), 1.0f);
    move->SetEase(Ease::OutCubic);
    for (const Case& c : cases) {
        engine.Step(c.seconds);
        EXPECT_NEAR(target->GetPosition().x, c.expectedX, 1e-4f);
        EXPECT_FLOAT_EQ(target->GetPosition().y, 1.0f);
    }
}

TEST_F(TransformTweenTest, AMoveKilledWithoutCompletingCallsBackOnceWhereItStood) {
    target->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    auto move = TransformTweens::Move(*target, Vector3(0.0f, 8.0f, 0.0f), 1.0f);
    move->SetEase(Ease::Linear);
    // Holds one height per kill call, so a single comparison checks both how often the hook ran
    // and where the target stood.
    std::vector<float> killedAt;
    bool completed = false;
    move->OnKill([&] { killedAt.push_back(target->GetPosition().y); }).OnComplete([&] { completed = true; });
    // Half of the one-second move to 8, which leaves the target at 4.
    engine.Steps(2, 0.25);

    move->Kill(false);
    // A new move started after the kill (what a second request does) leaves the first's
    // call-back alone.
    auto next = TransformTweens::Move(*target, Vector3(0.0f, 2.0f, 0.0f), 1.0f);
    // 1.5 s, longer than the new move, so it ends at 2 whatever its easing.
    engine.Steps(6, 0.25);
    // Killing a tween that has already ended must not run its hook again.
    move->Kill(false);

    EXPECT_EQ(killedAt, (std::vector<float>{4.0f}));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move->IsComplete());
    EXPECT_FLOAT_EQ(target->GetPosition().y, 2.0f);
}

}  // namespace
}  // namespace Platform::Tween
