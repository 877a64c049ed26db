/*
 * Fires rays at colliders and checks which are hit, where, at what distance and with what normal.
 * The tests build objects through the fixture and query its world directly, stepping a frame where
 * a moved transform or a deferred destruction has to take effect. They cover shape geometry,
 * ordering, layer and trigger filters, colliders joining and leaving, and when changes become
 * visible. A second fixture places a height field away from the origin and measures its ground
 * with downward rays. Two tests also read the recorded log to check the message for invalid
 * geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Physics/Colliders.h"

namespace Platform::Physics {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

constexpr float kTolerance = 0.001f;

// Compares by component, so a failure shows which axis is off; what names the case in the output.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// A square of side 2 in the xz plane around the origin, its front facing up.
std::shared_ptr<TriangleMesh> Floor() {
    auto mesh = std::make_shared<TriangleMesh>();
    // The corners run so that the cross product of a triangle's first two edges points along +y,
    // which makes the upper side the front. Reversing the order would turn the floor over for the
    // tests that look at it from above.
    mesh->Vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->Triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class Raycasts : public Testing::PhysicsFixture {};

// build receives a fresh object at the origin and may move or scale it as well as add the
// collider. direction may have any length, while distance is in world units.
struct ShapeCase {
    std::string name;
    std::function<void(GameObject&)> build;
    Vector3 origin;
    Vector3 direction;
    float distance;
    Vector3 normal;
};

TEST_F(Raycasts, NearestHitOfEachShapeHasItsPointNormalAndDistance) {
    const std::vector<ShapeCase> cases = {
        {"unit box",
         [](GameObject& o) { o.AddComponent<BoxCollider>(); },
         {-5, 0.2f, 0.1f},
         {1, 0, 0},
         4.5f,
         {-1, 0, 0}},
        {"box offset by its centre, scaled by its object",
         [](GameObject& o) {
             // The scale applies to the centre as well as the size: the centre lands at x = 2 with
             // a half width of 1, so the near face is at 1, 6 units from -5. The ray's direction
             // has length 2, yet the distance stays 6 and not 3.
             o.GetTransform().SetLocalScale({2, 1, 1});
             o.AddComponent<BoxCollider>()->SetCenter({1, 0, 0});
         },
         {-5, 0, 0},
         {2, 0, 0},
         6.0f,
         {-1, 0, 0}},
        {"sphere with centre and the largest scale",
         [](GameObject& o) {
             // The centre rises to y = 3 by the y scale, and the radius of 0.5 takes the largest
             // scale, giving 1.5. The top is then at 4.5, which is 5.5 below the ray's start.
             o.GetTransform().SetLocalScale({1, 3, 1});
             auto& sphere = *o.AddComponent<SphereCollider>();
             sphere.SetCenter({0, 1, 0});
         },
         {0, 10, 0},
         {0, -1, 0},
         5.5f,
         {0, 1, 0}},
        {"upright capsule from above",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetHeight(3); },
         {0, 10, 0},
         {0, -1, 0},
         8.5f,
         {0, 1, 0}},
        {"upright capsule from the side",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetHeight(3); },
         {-5, 1, 0},
         {1, 0, 0},
         4.5f,
         {-1, 0, 0}},
        {"capsule along x",
         [](GameObject& o) {
             auto& capsule = *o.AddComponent<CapsuleCollider>();
             capsule.SetHeight(3);
             // Lying along x, the capsule reaches 1.5 from its centre, so the ray travels 3.5;
             // left upright it would travel 4.5 to the side.
             capsule.SetDirection(CapsuleDirection::X);
         },
         {-5, 0, 0},
         {1, 0, 0},
         3.5f,
         {-1, 0, 0}},
        {"mesh, scaled, from its front",
         [](GameObject& o) {
             o.GetTransform().SetPosition({0, 2, 0});
             // The scale widens the square to 2 units on either side, so the ray at 1.5 hits;
             // unscaled, the square would end at 1.
             o.GetTransform().SetLocalScale({2, 1, 2});
             o.AddComponent<MeshCollider>()->SetSharedMesh(Floor());
         },
         {1.5f, 10, 1.5f},
         {0, -1, 0},
         8.0f,
         {0, 1, 0}},
    };
    for (const auto& shape : cases) {
        GameObject& object = Make(shape.name);
        shape.build(object);
        const auto hit = World().Raycast(shape.origin, shape.direction);
        ASSERT_TRUE(hit.has_value()) << shape.name;
        EXPECT_EQ(hit->collider, object.GetComponent<Collider>()) << shape.name;
        EXPECT_NEAR(hit->distance, shape.distance, kTolerance) << shape.name;
        ExpectNear(hit->normal, shape.normal, shape.name);
        ExpectNear(hit->point, shape.origin + shape.direction.Normalized() * shape.distance, shape.name);
        // The cases share the origin, so an object left behind could stand in the way of the next
        // case's ray.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(Raycasts, RotationTurnsTheShapeTheWayTheEngineTurnsPoints) {
    // A long thin bar turned 30 degrees about y: a ray onto the bar's far end, where the
    // engine's rotation puts it, hits; the mirror image of that point does not.
    GameObject& bar = Make("bar", {10, 0, 0});
    bar.GetTransform().SetRotation(Quaternion::Euler(0, 30, 0));
    // The bar reaches 2 units from its centre along its own x, so the point at 1.8 lies just
    // inside its end.
    bar.AddComponent<BoxCollider>()->SetSize({4, 1, 0.2f});
    const Vector3 nearEnd = bar.GetTransform().TransformPoint({1.8f, 0, 0});
    // The bar's centre has z = 0, so changing the sign of z gives the place where a turn in the
    // opposite sense would put the end.
    const Vector3 mirrored{nearEnd.x, nearEnd.y, -nearEnd.z};

    const auto hit = World().Raycast(nearEnd + Vector3{0, 5, 0}, Vector3::Down());
    ASSERT_TRUE(hit.has_value());
    // The ray starts 5 above the bar's middle plane and meets its top at 0.5.
    EXPECT_NEAR(hit->distance, 4.5f, kTolerance);
    EXPECT_FALSE(World().Raycast(mirrored + Vector3{0, 5, 0}, Vector3::Down()).has_value());
}

TEST_F(Raycasts, GrazingRaysFromAfarArePlacedExactly) {
    // An iterative convex cast misplaces such hits by about a thousandth of a unit.
    Add<SphereCollider>("sphere", {0, 0, 0}).SetRadius(1);
    auto& capsule = Add<CapsuleCollider>("capsule", {0, 0, 10});
    capsule.SetRadius(1);
    capsule.SetHeight(4);
    // At height 0.99 the ray enters a unit sphere sqrt(1 - 0.9801), about 0.141, before its
    // centre, so the hit is near 129.859. The shallow angle makes a small error in height a larger
    // one in distance.
    const float sphere = World().Raycast({-130, 0.99f, 0}, Vector3::Right())->distance;
    EXPECT_NEAR(sphere, 130.0f - std::sqrt(1.0f - 0.99f * 0.99f), 0.0001f);
    // With height 4 and radius 1 the upper cap's centre is at y = 1, so a ray at 1.99 grazes the
    // cap just as the first ray grazed the sphere.
    const float cap = World().Raycast({-130, 1.0f + 0.99f, 10}, Vector3::Right())->distance;
    EXPECT_NEAR(cap, 130.0f - std::sqrt(1.0f - 0.99f * 0.99f), 0.0001f) << "on the upper cap";
}

TEST_F(Raycasts, RaysStartingInsideAShapeOrBehindATriangleDoNotHitIt) {
    Add<BoxCollider>("box", {0, 0, 0});
    Add<SphereCollider>("sphere", {10, 0, 0});
    Add<MeshCollider>("floor", {20, 0, 0}).SetSharedMesh(Floor());

    EXPECT_FALSE(World().Raycast({0, 0, 0}, Vector3::Up(), 5).has_value());
    EXPECT_FALSE(World().Raycast({10, 0, 0}, Vector3::Up(), 5).has_value());
    // The ray is long enough to pass through the floor 3 units above, so the direction it comes
    // from is what rules out a hit.
    EXPECT_FALSE(World().Raycast({20, -3, 0}, Vector3::Up(), 5).has_value()) << "a triangle's back is not seen";
    EXPECT_TRUE(World().Raycast({20, 3, 0}, Vector3::Down(), 5).has_value());
}

TEST_F(Raycasts, AllHitsGiveEachColliderOnceNearestFirst) {
    // Two walls facing the ray in one mesh: the mesh counts once, at its nearer wall.
    auto walls = std::make_shared<TriangleMesh>();
    // The walls stand at x = 0 and x = 1 of the mesh, which its object carries to 10 and 11. Both
    // have their fronts towards -x, against the ray, so each could be hit by itself.
    walls->Vertices = {{0, -1, -1}, {0, -1, 1}, {0, 1, 1}, {0, 1, -1}, {1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}};
    walls->Triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    Collider& meshWalls = Add<MeshCollider>("walls", {10, 0, 0});
    static_cast<MeshCollider&>(meshWalls).SetSharedMesh(walls);
    // Added out of distance order, so a list in order of creation would not match the expected
    // one.
    Collider& far = Add<BoxCollider>("far", {8, 0, 0});
    Collider& near = Add<BoxCollider>("near", {2, 0, 0});
    Collider& middle = Add<SphereCollider>("middle", {5, 0, 0});

    const auto hits = World().RaycastAll({0, 0.1f, 0.1f}, Vector3::Right(), 100);
    ASSERT_EQ(hits.size(), 4u);
    const std::vector<Collider*> order = {hits[0].collider, hits[1].collider, hits[2].collider, hits[3].collider};
    EXPECT_EQ(order, (std::vector<Collider*>{&near, &middle, &far, &meshWalls}));
    EXPECT_NEAR(hits[0].distance, 1.5f, kTolerance);
    EXPECT_NEAR(hits[3].distance, 10.0f, kTolerance);
    ExpectNear(hits[3].normal, {-1, 0, 0}, "the wall faces the ray");

    // The near box is met at 1.5 and the sphere at about 4.5, while the far box begins at 7.5,
    // beyond the limit of 7.
    EXPECT_EQ(World().RaycastAll({0, 0.1f, 0.1f}, Vector3::Right(), 7).size(), 2u) << "the distance cuts the list";
}

TEST_F(Raycasts, LayerMasksAndDistanceChooseWhatIsHit) {
    GameObject& plain = Make("plain", {2, 0, 0});
    Collider& plainBox = *plain.AddComponent<BoxCollider>();
    GameObject& enemy = Make("enemy", {4, 0, 0});
    enemy.SetLayer(8);
    Collider& enemyBox = *enemy.AddComponent<BoxCollider>();
    GameObject& ignored = Make("ignored", {6, 0, 0});
    ignored.SetLayer(Layers::IgnoreRaycast);
    Collider& ignoredBox = *ignored.AddComponent<BoxCollider>();
    GameObject& last = Make("last", {8, 0, 0});
    last.SetLayer(31);
    Collider& lastBox = *last.AddComponent<BoxCollider>();
    // Returns the colliders in the order of the hits, so the comparisons below check the order
    // along the ray as well as the filter.
    const auto along = [this](int mask) {
        std::vector<Collider*> found;
        for (const auto& hit : World().RaycastAll({0, 0, 0}, Vector3::Right(), 100, mask))
            found.push_back(hit.collider);
        return found;
    };

    EXPECT_EQ(along(Layers::DefaultRaycastLayers), (std::vector<Collider*>{&plainBox, &enemyBox}));
    EXPECT_EQ(along(Layers::AllLayers), (std::vector<Collider*>{&plainBox, &enemyBox, &ignoredBox}))
        << "no mask of ours has layer 31";
    EXPECT_EQ(along(Layers::Mask(8)), std::vector<Collider*>{&enemyBox});
    EXPECT_EQ(along(Layers::Mask(31)), std::vector<Collider*>{&lastBox}) << "the physics itself tests bit 31 plainly";
    EXPECT_EQ(World().Raycast({0, 0, 0}, Vector3::Right(), 100, Layers::Mask(8))->collider, &enemyBox);

    // The first box's near face is at 1.5, so these two lengths end just before and just behind
    // it.
    EXPECT_FALSE(World().Raycast({0, 0, 0}, Vector3::Right(), 1.49f).has_value());
    EXPECT_EQ(World().Raycast({0, 0, 0}, Vector3::Right(), 1.51f)->collider, &plainBox);

    // No frame passes between the layer change and the query, so a layer remembered from the
    // earlier queries would still give a hit here.
    plain.SetLayer(8);
    EXPECT_EQ(World().Raycast({0, 0, 0}, Vector3::Right(), 100, Layers::Mask(0)), std::nullopt)
        << "the layer is read at each query";
}

TEST_F(Raycasts, DegenerateRaysFindNothing) {
    Add<BoxCollider>("box", {2, 0, 0});
    EXPECT_FALSE(World().Raycast({0, 0, 0}, Vector3::Zero()).has_value());
    EXPECT_FALSE(World().Raycast({0, 0, 0}, Vector3::Right(), -1).has_value());
    // Infinity times zero is NaN, for which every ordered comparison is false; a test for a
    // negative distance alone would let it through.
    EXPECT_FALSE(World().Raycast({0, 0, 0}, Vector3::Right(), Engine::Mathf::Infinity * 0.0f).has_value()) << "NaN";
    EXPECT_TRUE(World().RaycastAll({0, 0, 0}, Vector3::Zero()).empty());
    EXPECT_TRUE(World().Raycast({0, 0, 0}, {7, 0, 0}).has_value()) << "any length of direction";
}

TEST_F(Raycasts, TriggersAreSeenAsTheQueryAsks) {
    Collider& trigger = Add<BoxCollider>("trigger", {2, 0, 0});
    trigger.SetIsTrigger(true);
    Collider& solid = Add<BoxCollider>("solid", {4, 0, 0});
    // Dereferences the result without a check, which holds because at least the solid box is on
    // the ray under each setting used here.
    const auto first = [this](QueryTriggerInteraction interaction) {
        return World().Raycast({0, 0, 0}, Vector3::Right(), 100, Layers::DefaultRaycastLayers, interaction)->collider;
    };
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &trigger);
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), &solid);

    // The old world is destroyed before the new one is built; assigning directly would have both
    // alive for a moment.
    _world.reset();
    PhysicsWorldOptions options;
    options.QueriesHitTriggers = false;
    _world = std::make_unique<PhysicsWorld>(options);
    EXPECT_EQ(World().ColliderCount(), 2) << "a new world takes in the colliders already there";
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), &solid);
    // An interaction named in the query overrides the world's option, which applies under
    // UseGlobal.
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), &trigger);
}

TEST_F(Raycasts, CollidersJoinAndLeaveWithTheirObjectAndComponentState) {
    GameObject& object = Make("box", {2, 0, 0});
    auto& box = *object.AddComponent<BoxCollider>();
    const auto hits = [this] { return World().Raycast({0, 0, 0}, Vector3::Right(), 100).has_value(); };
    EXPECT_TRUE(hits());
    EXPECT_EQ(box.GetAttachedWorld(), &World());

    // Disabling and enabling take effect without a frame step: the very next query sees them, and
    // so does the collider's link to its world.
    box.SetEnabled(false);
    EXPECT_FALSE(hits());
    EXPECT_EQ(box.GetAttachedWorld(), nullptr);
    box.SetEnabled(true);
    EXPECT_TRUE(hits());
    object.SetActive(false);
    EXPECT_FALSE(hits());
    object.SetActive(true);
    EXPECT_TRUE(hits());

    GameObject::Destroy(object);
    EXPECT_TRUE(hits()) << "a destroyed object goes at the end of the frame";
    NextFrame();
    EXPECT_FALSE(hits());
    EXPECT_EQ(World().ColliderCount(), 0);

    GameObject& other = Make("other", {2, 0, 0});
    other.AddComponent<SphereCollider>();
    // Unlike Destroy above, this removes the collider within the call, so the count is checked
    // without stepping a frame.
    GameObject::DestroyImmediate(other);
    EXPECT_EQ(World().ColliderCount(), 0);
}

TEST_F(Raycasts, MovedCollidersAreReadOncePerFrameOrWhenSynced) {
    GameObject& parent = Make("parent", {0, 0, 0});
    GameObject& child = Scene().CreateGameObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({2, 0, 0});
    child.AddComponent<BoxCollider>();
    const auto distance = [this] { return World().Raycast({0, 0, 0}, Vector3::Right(), 100)->distance; };
    // This first query also reads the transforms for the current frame, which is why the move
    // below goes unseen until the explicit sync.
    EXPECT_NEAR(distance(), 1.5f, kTolerance);

    parent.GetTransform().SetPosition({3, 0, 0});
    EXPECT_NEAR(distance(), 1.5f, kTolerance) << "this frame's transforms were read already";
    World().SyncTransforms();
    EXPECT_NEAR(distance(), 4.5f, kTolerance) << "the parent carries the child";

    parent.GetTransform().SetPosition({6, 0, 0});
    NextFrame();
    EXPECT_NEAR(distance(), 7.5f, kTolerance) << "a new frame reads them again";

    _world.reset();
    PhysicsWorldOptions options;
    options.AutoSyncTransforms = true;
    _world = std::make_unique<PhysicsWorld>(options);
    EXPECT_NEAR(distance(), 7.5f, kTolerance);
    // The child is now at 1 + 2 = 3, and its new distance is seen with neither a frame step nor a
    // sync.
    parent.GetTransform().SetPosition({1, 0, 0});
    EXPECT_NEAR(distance(), 2.5f, kTolerance) << "every query reads them";
}

TEST_F(Raycasts, ShapeChangesApplyAtOnce) {
    auto& box = Add<BoxCollider>("box", {5, 0, 0});
    EXPECT_NEAR(World().Raycast({0, 0, 0}, Vector3::Right())->distance, 4.5f, kTolerance);
    // No frame step or sync follows the change, although the transforms were already read this
    // frame. The half width becomes 2, so the face moves to 3; shifting the centre by -1 then
    // brings it to 2.
    box.SetSize({4, 4, 4});
    EXPECT_NEAR(World().Raycast({0, 0, 0}, Vector3::Right())->distance, 3.0f, kTolerance);
    box.SetCenter({-1, 0, 0});
    EXPECT_NEAR(World().Raycast({0, 0, 0}, Vector3::Right())->distance, 2.0f, kTolerance);
}

TEST_F(Raycasts, AnInvalidMeshIsLoggedAndHasNoGeometryUntilAValidOneIsSet) {
    auto broken = std::make_shared<TriangleMesh>();
    broken->Vertices = {{0, 0, 0}, {1, 0, 0}};
    broken->Triangles = {0, 1, 2};
    auto& mesh = Add<MeshCollider>("broken");
    mesh.SetSharedMesh(broken);
    // The whole log is compared, so a repeated or additional message would fail as well.
    EXPECT_EQ(_log.Messages(),
              std::vector<std::string>{
                  "broken: the collider has no geometry: triangle index 2 is 2, outside the 2 vertices"});
    EXPECT_FALSE(World().Raycast({0, 5, 0}, Vector3::Down()).has_value());
    // A collider without geometry still belongs to the world and is counted, which lets a valid
    // mesh bring it back without adding it again.
    EXPECT_EQ(World().ColliderCount(), 1);

    mesh.SetSharedMesh(Floor());
    EXPECT_TRUE(World().Raycast({0, 5, 0}, Vector3::Down()).has_value());
}

class TerrainRaycasts : public Testing::PhysicsFixture {
protected:
    // 5 x 5 samples, 10 units apart, at (100, 3, 200); a sample of 1 is 10 units high.
    TerrainCollider& MakeTerrain(const std::function<float(int, int)>& height) {
        // Five samples span four gaps, so a size of 40 puts them 10 units apart.
        auto field = std::make_shared<HeightField>(HeightField::Flat(5, 5, {40, 10, 40}));
        for (int z = 0; z < 5; ++z) {
            for (int x = 0; x < 5; ++x) field->SetHeight(x, z, height(x, z));
        }
        auto& terrain = Add<TerrainCollider>("terrain", {100, 3, 200});
        terrain.SetHeightField(field);
        return terrain;
    }
    // NaN where there is no ground.
    float GroundAt(float x, float z) {
        const auto hit = World().Raycast({x, 100, z}, Vector3::Down(), 200);
        // EXPECT_NEAR fails on NaN, so missing ground cannot pass for a height.
        return hit ? hit->point.y : std::nanf("");
    }
};

TEST_F(TerrainRaycasts, HeightsFollowTheSamplesFromTheTerrainsCorner) {
    // A plane: every triangulation of the cells gives the same heights between samples.
    MakeTerrain([](int x, int z) { return 0.1f * static_cast<float>(x) + 0.05f * static_cast<float>(z); });
    EXPECT_NEAR(GroundAt(100, 200), 3.0f, kTolerance);
    EXPECT_NEAR(GroundAt(139.99f, 239.99f), 3.0f + 10.0f * 0.15f * 3.999f, kTolerance)
        << "the far corner (its exact edges belong to no cell)";
    // The point is 1.7 cells along x and 3.3 along z, so the samples blend to 0.17 + 0.165 =
    // 0.335, which is 3.35 units above the base of 3.
    EXPECT_NEAR(GroundAt(117, 233), 3.0f + 10.0f * (0.17f + 0.165f), kTolerance);
    const auto hit = World().Raycast({117, 100, 233}, Vector3::Down(), 200);
    // One cell along x raises the ground by 0.1 x 10 = 1 unit over 10, a slope of 0.1, and z gives
    // 0.05; the normal leans against both slopes.
    ExpectNear(hit->normal, Vector3{-0.1f, 1.0f, -0.05f}.Normalized(), "the slope's normal");
    EXPECT_TRUE(std::isnan(GroundAt(99, 200))) << "outside the grid";
    EXPECT_TRUE(std::isnan(GroundAt(141, 200)));
}

TEST_F(TerrainRaycasts, ASingleRaisedSampleIsHitFromAboveOnly) {
    MakeTerrain([](int x, int z) { return x == 2 && z == 3 ? 1.0f : 0.0f; });
    // Sample (2, 3) stands at x = 100 + 20 and z = 200 + 30, and its full height of 10 adds to the
    // base of 3.
    EXPECT_NEAR(GroundAt(120, 230), 13.0f, kTolerance);
    EXPECT_NEAR(GroundAt(110, 210), 3.0f, kTolerance);
    EXPECT_FALSE(World().Raycast({120, -50, 230}, Vector3::Up(), 200).has_value()) << "the underside is not seen";
}

TEST_F(TerrainRaycasts, AnInvalidFieldIsLoggedAndLeavesNoGround) {
    auto field = std::make_shared<HeightField>(HeightField::Flat(5, 5, {40, 10, 40}));
    // The field still declares 5 x 5 samples but now holds 24 heights, the mismatch named in the
    // expected message.
    field->Heights.pop_back();
    Add<TerrainCollider>("terrain", {100, 3, 200}).SetHeightField(field);
    EXPECT_EQ(_log.Messages(),
              std::vector<std::string>{
                  "terrain: the collider has no geometry: the height field has 24 heights for 25 samples"});
    // This point is at the middle of the grid, where a valid field would have ground.
    EXPECT_TRUE(std::isnan(GroundAt(120, 220)));
}

}  // namespace
}  // namespace Platform::Physics
