/*
 * Checks how a rigid body turns pushes, gravity and bad input into motion. The tests make bodies
 * through the fixture, push them, read the velocity at once, then run the engine's steps and read
 * velocity or position again. That split matters because some force modes act immediately and
 * others wait for the step. The last test also checks which bodies the world counts and that a
 * body may outlive its world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Physics/Rigidbody.h"

namespace Platform::Physics::Testing {
namespace {

using Engine::Vector3;

class Bodies : public PhysicsFixture {
protected:
    Rigidbody& Body(Vector3 position = {}) { return Add<Rigidbody>("Body", position); }
    // EXPECT_NEAR fails on NaN, so a NaN that slipped into a body would show up here too.
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

// A velocity change ignores the mass; a force or impulse is divided by it; a force or an
// acceleration acts over the next step only.
TEST_F(Bodies, EachModeChangesTheVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        Vector3 atOnce;
        Vector3 afterStep;
    };
    // Must equal the engine's fixed step, since the step below takes FixedDeltaTime(). With mass 2
    // and a push of 4, Force gives 4 / 2 * 0.02 = 0.04 m/s and Acceleration 4 * 0.02 = 0.08 m/s.
    const float dt = 0.02f;
    for (const Case test :
         {Case{ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}}, Case{ForceMode::Impulse, {2, 0, 0}, {2, 0, 0}},
          Case{ForceMode::Acceleration, {}, {4 * dt, 0, 0}}, Case{ForceMode::Force, {}, {2 * dt, 0, 0}}}) {
        Rigidbody& body = Body();
        body.SetMass(2.0f);
        body.AngularDrag = 0.0f;
        body.AddForceAtPosition({4, 0, 0}, body.GetWorldCenterOfMass(), test.mode);
        ExpectNear(body.GetVelocity(), test.atOnce, "at once");
        ExpectNear(body.GetAngularVelocity(), {}, "through the centre, no spin");
        _engine.Step(Engine::Time::FixedDeltaTime());
        ExpectNear(body.GetVelocity(), test.afterStep, "after a step");
        Engine::GameObject::DestroyImmediate(body.GetGameObject());
    }
}

TEST_F(Bodies, APushOffTheCentreSpinsTheBodyAndTheStepMovesIt) {
    Rigidbody& body = Body({0, 1, 0});
    body.AngularDrag = 0.0f;
    // 1 m/s along x at 0.5 above the centre: a spin of (0.5 up × 1 x) / 0.1 = 5 rad/s about -z.
    body.AddForceAtPosition({1, 0, 0}, {0, 1.5f, 0}, ForceMode::VelocityChange);
    ExpectNear(body.GetVelocity(), {1, 0, 0}, "velocity");
    ExpectNear(body.GetAngularVelocity(), {0, 0, -5}, "spin");
    const float dt = Engine::Time::FixedDeltaTime();
    _engine.Steps(10, dt);
    ExpectNear(body.GetTransform().GetPosition(), {10 * dt, 1, 0}, "moved by the world's steps");
    const Vector3 up = body.GetTransform().GetRotation() * Vector3::Up();
    // Angle carries no sign: 5 rad/s over 10 steps of 0.02 s is 1 rad, about 57.3 degrees,
    // whichever way the body turns. The check on up.x settles the direction.
    EXPECT_NEAR(Vector3::Angle(Vector3::Up(), up), 5.0f * 10 * dt * Engine::Mathf::Rad2Deg, 0.05f);
    EXPECT_GT(up.x, 0.0f) << "its top tipped the way it was pushed";
}

TEST_F(Bodies, WhatIsNotFiniteIsRefusedAndAKinematicBodyStaysPut) {
    Rigidbody& body = Body();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body.AddForceAtPosition({nan, 0, 0}, {}, ForceMode::VelocityChange);
    body.AddForceAtPosition({1, 0, 0}, {0, std::numeric_limits<float>::infinity(), 0}, ForceMode::VelocityChange);
    body.SetMass(0.0f);
    body.SetVelocity({nan, 0, 0});
    ExpectNear(body.GetVelocity(), {}, "nothing taken");
    EXPECT_EQ(body.GetMass(), 1.0f);
    EXPECT_TRUE(
        _log.Contains(Log::LogType::Error, "Rigidbody.AddForceAtPosition: the force or its point is not finite"));

    body.IsKinematic = true;
    body.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    // With both a push and gravity asked for, a body that was not kinematic would have left the
    // origin.
    body.UseGravity = true;
    _engine.Steps(5);
    ExpectNear(body.GetTransform().GetPosition(), {}, "kinematic");
}

TEST_F(Bodies, GravityPullsOnlyBodiesThatUseItAndOnlyEnabledOnesStep) {
    Rigidbody& falling = Body({0, 10, 0});
    falling.UseGravity = true;
    Rigidbody& floating = Body({5, 10, 0});
    Rigidbody& disabled = Body({9, 10, 0});
    disabled.UseGravity = true;
    disabled.SetEnabled(false);
    EXPECT_EQ(World().BodyCount(), 2);
    _engine.Steps(10, Engine::Time::FixedDeltaTime());
    EXPECT_LT(falling.GetTransform().GetPosition().y, 10.0f);
    // A pull of 9.81 over 10 steps of 0.02 s comes to about -1.96 m/s, so the bound leaves some
    // room.
    EXPECT_LT(falling.GetVelocity().y, -1.5f);
    // Compared exactly, because a body without gravity or a push must not drift even by a rounding
    // error.
    EXPECT_EQ(floating.GetTransform().GetPosition().y, 10.0f);
    EXPECT_EQ(disabled.GetTransform().GetPosition().y, 10.0f);
    Engine::GameObject::DestroyImmediate(falling.GetGameObject());
    EXPECT_EQ(World().BodyCount(), 1);
    _world.reset();
    EXPECT_EQ(floating.GetAttachedWorld(), nullptr) << "the world let go of its bodies";
}

}  // namespace
}  // namespace Platform::Physics::Testing
