/*
 * Checks that a raycast sees a box collider at its new place after its transform, or one above it,
 * has changed. Each MoveCase supplies a change and the distance expected afterwards; the one
 * parameterized test builds parent, other and box, measures once, applies the change, steps a
 * frame and measures again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "PhysicsFixture.h"
#include "Platform/Physics/Colliders.h"

namespace Platform::Physics {
namespace {

using Engine::Transform;
using Engine::Vector3;

constexpr float kTolerance = 0.01f;

struct MoveCase {
    const char* name;
    std::function<void(Transform& box, Transform& parent, Transform& other)> move;
    float distance;  // along +x from the origin to the unit box afterwards
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const MoveCase& moveCase, std::ostream* out) { *out << moveCase.name; }

// Expected distances are the box's world x less its half width: the parent at 2 carries the box at
// local 5 to 7, so the ray travels 6.5. Reparenting with false keeps the local 5 under other at 3,
// giving 8 - 0.5 = 7.5.
const MoveCase MoveCases[] = {
    {"MovedTwiceInOneFrame",
     [](auto& box, auto&, auto&) {
         box.SetLocalPosition({7, 0, 0});
         box.SetLocalPosition({9, 0, 0});
     },
     8.5f},
    {"MovedAgainAfterAnotherReaderReadItsPose",
     [](auto& box, auto&, auto&) {
         box.SetLocalPosition({7, 0, 0});
         (void)box.GetPosition();
         box.SetLocalPosition({9, 0, 0});
     },
     8.5f},
    {"ParentMovedAgainAfterTheBoxWasRead",
     [](auto& box, auto& parent, auto&) {
         parent.SetPosition({1, 0, 0});
         (void)box.GetLocalToWorldMatrix();
         parent.SetPosition({2, 0, 0});
     },
     6.5f},
    {"ReparentedUnderAnotherObject", [](auto& box, auto&, auto& other) { box.SetParent(&other, false); }, 7.5f},
    {"ScaledUp",
     [](auto& box, auto&, auto&) {
         // The half width grows to 1.5 while the centre stays at 5, so the near face comes to 3.5.
         box.SetLocalScale({3, 1, 1});
     },
     3.5f},
    {"AnotherObjectMoved",
     [](auto&, auto&, auto& other) {
         other.SetPosition({30, 0, 0});
     },
     4.5f},
};

class MovedColliders : public Testing::PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {};

// A collider follows every move of its transform by the next frame's query, however the
// move came and whoever read the transform in between; colliders that did not move stay.
TEST_P(MovedColliders, AreFoundWhereTheyNowStand) {
    Engine::GameObject& parent = Make("parent");
    Engine::GameObject& other = Make("other", {3, 0, 0});
    Engine::GameObject& box = Scene().CreateGameObject("box", &parent.GetTransform());
    box.GetTransform().SetLocalPosition({5, 0, 0});
    box.AddComponent<BoxCollider>();
    const auto distance = [this] { return World().Raycast({0, 0, 0}, Vector3::Right(), 100)->distance; };
    NextFrame();
    // Measuring before the move makes the world take in the starting pose, so the second
    // measurement shows that a pose already read is replaced.
    ASSERT_NEAR(distance(), 4.5f, kTolerance);

    GetParam().move(box.GetTransform(), parent.GetTransform(), other.GetTransform());
    NextFrame();
    EXPECT_NEAR(distance(), GetParam().distance, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(EachMove, MovedColliders, ::testing::ValuesIn(MoveCases),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace Platform::Physics
