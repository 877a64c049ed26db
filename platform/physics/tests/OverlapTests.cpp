/*
 * Asks the world which colliders a sphere or an oriented box overlaps and compares their names
 * with an expected list. The fixture spreads five shapes apart, among them a triangle mesh and a
 * height field, so that a query can touch a chosen few. NamesOf turns the result into a sorted
 * list for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Physics/Colliders.h"

namespace Platform::Physics {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

using Names = std::vector<std::string>;

// Sorting makes the comparison independent of the order of the results. Duplicates are kept, so a
// collider reported twice fails the test.
Names NamesOf(const std::vector<Collider*>& colliders) {
    Names names;
    for (const Collider* collider : colliders) names.push_back(collider->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

class Overlaps : public Testing::PhysicsFixture {
protected:
    Overlaps() {
        Add<BoxCollider>("box", {0, 0, 0});
        Add<SphereCollider>("ball", {3, 0, 0});
        Add<CapsuleCollider>("capsule", {0, 0, 3});
        // A floor of many triangles, 20 x 20 units at y = -2.
        auto floor = std::make_shared<TriangleMesh>();
        for (int z = 0; z <= 10; ++z) {
            for (int x = 0; x <= 10; ++x)
                floor->Vertices.push_back({static_cast<float>(x) * 2 - 10, 0, static_cast<float>(z) * 2 - 10});
        }
        for (int z = 0; z < 10; ++z) {
            for (int x = 0; x < 10; ++x) {
                // Vertices lie in rows of 11, so corner + 11 is the same x one row further in z:
                // cell x = 2, z = 1 has corner 13 and uses 24, 25 and 14 as well. This winding
                // turns the front faces up.
                const int corner = z * 11 + x;
                floor->Triangles.insert(floor->Triangles.end(),
                                        {corner, corner + 11, corner + 12, corner, corner + 12, corner + 1});
            }
        }
        Add<MeshCollider>("floor", {0, -2, 0}).SetSharedMesh(floor);
        auto field = std::make_shared<HeightField>(HeightField::Flat(3, 3, {10, 10, 10}));
        Add<TerrainCollider>("terrain", {50, 0, 50}).SetHeightField(field);
    }
};

TEST_F(Overlaps, ASphereFindsEachColliderItTouchesOrLiesInOnce) {
    struct Case {
        Vector3 center;
        float radius;
        Names expected;
    };
    // The box's face at x = 0.5 and the ball's side at 2.5 are both 1 unit from x = 1.5, so radius
    // 1.05 reaches both and 0.95 neither. A negative radius finds nothing even at the box's
    // centre.
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0.1f, {"box"}},              // wholly inside the box
        {{1.5f, 0, 0}, 1.05f, {"ball", "box"}},  // reaches both
        {{1.5f, 0, 0}, 0.95f, {}},               // between them
        {{0, 0, 1.5f}, 1.05f, {"box", "capsule"}},
        {{4, -2, 4}, 0.5f, {"floor"}},  // on a corner shared by six triangles
        {{4, -1, 4}, 0.5f, {}},         // above the floor
        {{55, 0.3f, 55}, 0.5f, {"terrain"}},
        {{55, 1, 55}, 0.5f, {}},
        {{0, 0, 0}, -1.0f, {}},
    };
    for (const auto& sphere : cases) {
        EXPECT_EQ(NamesOf(World().OverlapSphere(sphere.center, sphere.radius)), sphere.expected)
            << sphere.center.x << " " << sphere.center.y << " " << sphere.center.z << " r " << sphere.radius;
    }
}

TEST_F(Overlaps, ABoxTurnsWithItsOrientation) {
    // A long thin box along x misses the ball in front of the origin until it is turned.
    const Vector3 half{0.2f, 0.2f, 3.0f};
    // Unturned, the half extent of 3 lies along z and passes the capsule's near side at z = 2.5.
    EXPECT_EQ(NamesOf(World().OverlapBox({0, 0, 0}, half)), (Names{"box", "capsule"}));
    EXPECT_EQ(NamesOf(World().OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, 90, 0))), (Names{"ball", "box"}));
    // At 45 degrees the corners reach about 2.26 along x and z, short of the ball and the capsule,
    // which both begin at 2.5.
    EXPECT_EQ(NamesOf(World().OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, 45, 0))), Names{"box"});
}

TEST_F(Overlaps, LayersAndTriggersFilterAsForRays) {
    GameObject& zone = Make("zone", {0, 5, 0});
    zone.SetLayer(9);
    zone.AddComponent<SphereCollider>()->SetIsTrigger(true);
    Add<SphereCollider>("rock", {0, 6, 0});

    // The zone ends and the rock begins at y = 5.5, so a query centred there overlaps both, and
    // the filters alone decide the later results.
    EXPECT_EQ(NamesOf(World().OverlapSphere({0, 5.5f, 0}, 0.5f)), (Names{"rock", "zone"}));
    EXPECT_EQ(NamesOf(World().OverlapSphere({0, 5.5f, 0}, 0.5f, Layers::Mask(9))), Names{"zone"});
    EXPECT_EQ(NamesOf(World().OverlapSphere({0, 5.5f, 0}, 0.5f, Layers::AllLayers, QueryTriggerInteraction::Ignore)),
              Names{"rock"});
    EXPECT_EQ(NamesOf(World().OverlapBox({0, 5.5f, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity(), ~Layers::Mask(9))),
              Names{"rock"});
}

}  // namespace
}  // namespace Platform::Physics
