/*
 * Sweeps a capsule through a scene of one wall and one floor and checks what stops it, how far it
 * gets and which way the struck surface faces. The fixture builds the scene, Upright turns a foot
 * position into the capsule's segment ends, and Cast hands them to the world's CapsuleCast with
 * the radius fixed at 0.5. A table drives the plain moves; separate tests cover filtering and
 * unusable input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Physics/Colliders.h"

namespace Platform::Physics {
namespace {

using Engine::Vector3;

// An upright capsule of radius 0.5 whose lowest point is at feet.
struct Upright {
    Vector3 feet;
    // The cast takes the centres of the end spheres, not the tips: with feet at y = 0.1 they are
    // at 0.6 and 1.6, and the capsule reaches up to 2.1.
    Vector3 Bottom() const { return feet + Vector3{0, 0.5f, 0}; }
    Vector3 Top() const { return feet + Vector3{0, 1.5f, 0}; }
};

class CapsuleCasts : public Testing::PhysicsFixture {
protected:
    CapsuleCasts() {
        // A wall whose near face is at z = 5, and a floor whose top is y = 0.
        _wall = &Add<BoxCollider>("Wall", {0, 1, 5.5f});
        _wall->SetSize({10, 2, 1});
        _floor = &Add<BoxCollider>("Floor", {0, -0.5f, 0});
        _floor->SetSize({20, 1, 20});
    }
    std::optional<RaycastHit> Cast(Upright capsule, Vector3 direction, float distance, const Collider* ignore = nullptr,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return World().CapsuleCast(capsule.Bottom(), capsule.Top(), 0.5f, direction, distance,
                                   Layers::DefaultRaycastLayers, triggers, ignore);
    }

    BoxCollider* _wall = nullptr;
    BoxCollider* _floor = nullptr;
};

TEST_F(CapsuleCasts, StopAtWhatTheyMoveInto) {
    struct Case {
        std::string name;
        Upright from;
        Vector3 direction;
        float distance;
        std::optional<float> hitAt;  // none: nothing stops the move
        Vector3 normal;
    };
    // From z = 2 the capsule's front is at 2.5, so the wall stops it after 2.5 units and a move of
    // 2 ends short. Touching a surface at the start is no hit when the move leads along it or
    // away.
    const std::vector<Case> cases = {
        {"towards the wall", {{0, 0.1f, 2}}, {0, 0, 1}, 5, 2.5f, {0, 0, -1}},
        {"short of the wall", {{0, 0.1f, 2}}, {0, 0, 1}, 2, std::nullopt, {}},
        {"down onto the floor", {{0, 3, 0}}, {0, -1, 0}, 5, 3.0f, {0, 1, 0}},
        {"along the floor it rests on", {{0, 0, 0}}, {1, 0, 0}, 3, std::nullopt, {}},
        {"away from the wall it touches", {{0, 0.1f, 4.5f}}, {0, 0, -1}, 3, std::nullopt, {}},
        {"up, away from the floor it rests on", {{0, 0, 0}}, {0, 1, 0}, 1, std::nullopt, {}},
    };
    for (const Case& test : cases) {
        const auto hit = Cast(test.from, test.direction, test.distance);
        ASSERT_EQ(hit.has_value(), test.hitAt.has_value()) << test.name;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *test.hitAt, 0.01f) << test.name;
        EXPECT_NEAR(Vector3::Dot(hit->normal, test.normal), 1, 0.01f) << test.name;
    }
}

TEST_F(CapsuleCasts, LeaveOutTheIgnoredColliderAndTriggersWhenAsked) {
    Collider& own = Add<CapsuleCollider>("Own", {0, 1.1f, 2});
    EXPECT_FALSE(Cast({{0, 0.1f, 2}}, {0, 0, 1}, 2, &own).has_value()) << "its own body is left out";

    // The sensor's near face is at z = 3, in front of the wall, so the trigger setting decides
    // which of the two the same cast reports.
    auto& sensor = Add<BoxCollider>("Sensor", {0, 1, 3.5f});
    sensor.SetIsTrigger(true);
    NextFrame();
    const auto through = Cast({{0, 0.1f, 2}}, {0, 0, 1}, 5, &own, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(through.has_value());
    EXPECT_EQ(through->collider, _wall);
    const auto atSensor = Cast({{0, 0.1f, 2}}, {0, 0, 1}, 5, &own, QueryTriggerInteraction::Collide);
    ASSERT_TRUE(atSensor.has_value());
    EXPECT_EQ(atSensor->collider, &sensor);
}

TEST_F(CapsuleCasts, FindNothingForAMeaninglessCast) {
    EXPECT_FALSE(Cast({{0, 0.1f, 2}}, {0, 0, 0}, 5).has_value());
    EXPECT_FALSE(Cast({{0, 0.1f, 2}}, {0, 0, 1}, -1).has_value());
    // The move is long enough to reach the wall, so it is the zero radius that makes this cast
    // find nothing.
    EXPECT_FALSE(World().CapsuleCast({0, 1, 2}, {0, 2, 2}, 0, {0, 0, 1}, 5).has_value());
}

}  // namespace
}  // namespace Platform::Physics
