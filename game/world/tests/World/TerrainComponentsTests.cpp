/*
 * Exercises the code that equips a terrain: box walls around its edges, a ground collider made
 * from its height samples, and navigation obstacles for its trees. The fixture supplies a scene, a
 * physics world and terrains with data; the tests fill in heights or trees and then attach the
 * component or call the builder. Order matters, because the barriers appear with the next step of
 * the world, while the tree obstacles are already there when AddComponent returns. Results are
 * read back from the scene's root objects, by casting rays, by sampling a navigation mesh and from
 * the recorded log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "game/world/World/TerrainBarriersCreator.h"
#include "game/world/World/TerrainColliderBuilder.h"
#include "game/world/World/TerrainTreesNavigationObstacleCreator.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Terrain;
using Platform::Engine::TerrainData;
using Platform::Engine::Vector3;
using Platform::Log::LogType;
using Platform::Navigation::NavMeshObstacle;
using Platform::Navigation::NavMeshObstacleShape;
using ::testing::ElementsAre;

constexpr float kTolerance = 0.001f;

// Compares axis by axis, so a failure shows which coordinate is off; the label tells apart the
// many calls made from loops.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class TerrainComponents : public ::testing::Test {
protected:
    // A terrain object with its data, not yet carrying the component under test.
    GameObject& MakeTerrain(Vector3 corner, Vector3 size) {
        GameObject& object = World.Create("Terrain");
        object.GetTransform().SetPosition(corner);
        auto data = std::make_shared<TerrainData>();
        data->SetSize(size);
        object.AddComponent<Terrain>()->SetTerrainData(data);
        return object;
    }
    // Gives the data the terrain itself holds, so edits made after MakeTerrain count. The object
    // must carry a Terrain with data, as both pointers are followed unchecked.
    TerrainData& DataOf(GameObject& terrain) { return *terrain.GetComponent<Terrain>()->GetTerrainData(); }

    // A tree template as a prefab would be: inactive, with its collider on its root.
    template <class C>
    C& Template(const std::string& name) {
        GameObject& object = World.Create(name);
        object.SetActive(false);
        return *object.AddComponent<C>();
    }

    // Collects all matches, since the four barriers share one name. The scene's root order is
    // kept, and the barrier test relies on it to pair objects with its expected values.
    std::vector<GameObject*> RootsNamed(const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* root : World.Scene().GetRootGameObjects()) {
            if (root->GetName() == name) found.push_back(root);
        }
        return found;
    }

    Testing::WorldScene World;
    // After the engine, so it goes first.
    Platform::Physics::PhysicsWorld Physics;
};

// The walls are 5 thick and stand outside the terrain, so a centre lies 2.5 beyond its edge. In
// the second case x runs from 10 to 110, which gives 7.5 and 112.5, and the z middle is 20 + 60 /
// 2 = 50. The centre's height is the corner's, so a wall 1000 high reaches as far below the base
// as above it.
TEST_F(TerrainComponents, BarriersWallTheTerrainInJustOutsideEachEdge) {
    struct Case {
        Vector3 corner;
        Vector3 size;
        std::vector<Vector3> centres;  // low x, high x, low z, high z
        std::vector<Vector3> scales;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0},
         {1000, 600, 1000},
         {{-2.5f, 0, 500}, {1002.5f, 0, 500}, {500, 0, -2.5f}, {500, 0, 1002.5f}},
         {{5, 1000, 1000}, {5, 1000, 1000}, {1000, 1000, 5}, {1000, 1000, 5}}},
        {{10, -3, 20},
         {100, 40, 60},
         {{7.5f, -3, 50}, {112.5f, -3, 50}, {60, -3, 17.5f}, {60, -3, 82.5f}},
         {{5, 1000, 60}, {5, 1000, 60}, {100, 1000, 5}, {100, 1000, 5}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.size.x));
        GameObject& terrain = MakeTerrain(test.corner, test.size);
        terrain.AddComponent<TerrainBarriersCreator>();
        EXPECT_TRUE(RootsNamed("Barrier").empty()) << "made when the scene starts";
        // The barriers are made during this step; before it the scene must hold none.
        World.Step();

        const std::vector<GameObject*> barriers = RootsNamed("Barrier");
        ASSERT_EQ(barriers.size(), 4u);
        for (std::size_t i = 0; i < barriers.size(); ++i) {
            ExpectNear(barriers[i]->GetTransform().GetPosition(), test.centres[i], "centre " + std::to_string(i));
            ExpectNear(barriers[i]->GetTransform().GetLocalScale(), test.scales[i], "scale " + std::to_string(i));
            ASSERT_EQ(barriers[i]->Components().size(), 2u) << "a transform and a box, no renderer";
            // The box stays at size 1 and the transform's scale gives the wall its dimensions, so
            // a box sized to the wall as well would be scaled twice.
            ExpectNear(barriers[i]->GetComponent<Platform::Physics::BoxCollider>()->GetSize(), {1, 1, 1}, "unit box");
        }
        // Both cases share one scene. Barriers left over from the first would break the check for
        // an empty start and the count of four in the second.
        for (GameObject* barrier : barriers) GameObject::DestroyImmediate(*barrier);
        GameObject::DestroyImmediate(terrain);
    }
}

TEST_F(TerrainComponents, BarrierFacesLieOnTheTerrainsEdges) {
    GameObject& terrain = MakeTerrain({10, -3, 20}, {100, 40, 60});
    terrain.AddComponent<TerrainBarriersCreator>();
    World.Step();

    const Vector3 inside{50, 0, 50};
    // The terrain covers x 10 to 110 and z 20 to 80. From (50, 50) the faces are therefore 50 - 10
    // = 40, 110 - 50 = 60, 50 - 20 = 30 and 80 - 50 = 30 away. A negative distance marks a ray
    // that must hit nothing.
    struct Ray {
        Vector3 direction;
        float distance;
    };
    for (const Ray& ray :
         {Ray{{-1, 0, 0}, 40}, Ray{{1, 0, 0}, 60}, Ray{{0, 0, -1}, 30}, Ray{{0, 0, 1}, 30}, Ray{{0, 1, 0}, -1}}) {
        const auto hit = Physics.Raycast(inside, ray.direction, 2000.0f);
        if (ray.distance < 0) {
            EXPECT_FALSE(hit.has_value()) << "open to the sky";
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, ray.distance, kTolerance);
    }
    // 500 units above and below the terrain's base, no further.
    EXPECT_TRUE(Physics.Raycast({0, 496, 50}, {1, 0, 0}, 20.0f).has_value());
    // The base is at -3, so the walls end at 497: the ray at 496 meets the low x wall and the one
    // at 498 passes over it.
    EXPECT_FALSE(Physics.Raycast({0, 498, 50}, {1, 0, 0}, 20.0f).has_value());
}

TEST_F(TerrainComponents, BarriersNeedATerrainWithData) {
    // This object has no Terrain at all. The failure must show up as a single logged error and
    // leave no partial set of walls.
    World.Create("Bare").AddComponent<TerrainBarriersCreator>();
    World.Step();
    EXPECT_TRUE(RootsNamed("Barrier").empty());
    EXPECT_EQ(World.Log.Count(LogType::Error), 1u);
}

TEST_F(TerrainComponents, TheColliderIsTheGroundTheDataDescribes) {
    GameObject& terrain = MakeTerrain({-10, 2, 0}, {20, 10, 20});
    // A ridge along the middle column, a full sample high.
    DataOf(terrain).SetHeights(3, 3, {0, 1, 0, 0, 1, 0, 0, 1, 0});
    // The builder puts the collider on the terrain's own object and returns that same component,
    // or null when it cannot build one.
    Platform::Physics::TerrainCollider* collider = TerrainColliderBuilder::AddTo(*terrain.GetComponent<Terrain>());
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(terrain.GetComponent<Platform::Physics::TerrainCollider>(), collider);
    World.Step();

    // Samples are fractions of the terrain's height. The middle of three columns lies at x = -10 +
    // 20 / 2 = 0, and a sample of 1 there gives 2 + 1 * 10 = 12.
    const auto ridge = Physics.Raycast({0, 50, 10}, Vector3::Down());
    ASSERT_TRUE(ridge.has_value());
    EXPECT_EQ(ridge->collider, collider);
    ExpectNear(ridge->point, {0, 12, 10}, "the ridge: the corner's height plus the size's");
    // This ray falls exactly on the boundary at x = -10, which still belongs to the ground.
    const auto edge = Physics.Raycast({-10, 50, 10}, Vector3::Down());
    ASSERT_TRUE(edge.has_value());
    ExpectNear(edge->point, {-10, 2, 10}, "the low edge at the corner's height");
    EXPECT_EQ(World.Log.Count(LogType::Error), 0u);
}

TEST_F(TerrainComponents, TerrainsWithoutUsableHeightsGetNoColliderAndSaySo) {
    struct Case {
        std::string name;
        int samplesX;
        int samplesZ;
        std::vector<float> heights;
    };
    // The second case has a matching count, 1 * 3 = 3, and fails just for having a single sample
    // along x. The third has enough samples per side but needs 2 * 2 = 4 values and gets 3.
    const std::vector<Case> cases = {
        {"never set", 0, 0, {}},
        {"too few samples a side", 1, 3, {0, 0, 0}},
        {"a count that does not match", 2, 2, {0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& terrain = MakeTerrain({0, 0, 0}, {10, 10, 10});
        DataOf(terrain).SetHeights(test.samplesX, test.samplesZ, test.heights);
        // The log keeps growing across the cases, so each one is measured against the count just
        // before it.
        const std::size_t errorsBefore = World.Log.Count(LogType::Error);
        EXPECT_EQ(TerrainColliderBuilder::AddTo(*terrain.GetComponent<Terrain>()), nullptr);
        EXPECT_EQ(terrain.GetComponent<Platform::Physics::TerrainCollider>(), nullptr);
        EXPECT_EQ(World.Log.Count(LogType::Error), errorsBefore + 1);
    }
    // A Terrain without any data object is a different failure from data without heights, and has
    // its own message.
    GameObject& bare = World.Create("Bare");
    EXPECT_EQ(TerrainColliderBuilder::AddTo(*bare.AddComponent<Terrain>()), nullptr);
    EXPECT_EQ(World.Log.Count(LogType::Error, "TerrainColliderBuilder: the terrain has no terrain data"), 1u);
}

TEST_F(TerrainComponents, TreesGetObstaclesOfTheirTemplatesCollidersNumberedOverTheTreesThatGotOne) {
    GameObject& terrain = MakeTerrain({100, 0, 50}, {200, 40, 400});
    auto& capsule = Template<Platform::Physics::CapsuleCollider>("Pine");
    capsule.SetCenter({0, 1, 0});
    capsule.SetRadius(0.4f);
    capsule.SetHeight(3);
    auto& sphere = Template<Platform::Physics::SphereCollider>("Bush");
    auto& box = Template<Platform::Physics::BoxCollider>("Stump");
    box.SetCenter({0, 2, 0});
    box.SetSize({1, 4, 2});
    TerrainData& data = DataOf(terrain);
    data.TreePrototypes() = {{&capsule.GetGameObject()}, {&sphere.GetGameObject()}, {&box.GetGameObject()}};
    // Positions are fractions of the terrain's size, added to its corner. The first tree stands at
    // x = 100 + 0.5 * 200 = 200 and z = 50 + 0.25 * 400 = 150, the third at (120, 20, 450). The
    // rotation is in radians, so pi / 2 is read back as 90 degrees. The last number is the index
    // of the tree's prototype.
    data.TreeInstances() = {
        {{0.5f, 0, 0.25f}, 2.0f, 2.0f, std::numbers::pi_v<float> / 2, 0},
        {{0.2f, 0, 0.2f}, 1.0f, 1.0f, 0.0f, 1},
        {{0.1f, 0.5f, 1.0f}, 3.0f, 5.0f, 0.0f, 2},
    };

    // Prototypes and instances have to be in place by now: the obstacles are checked right after
    // this call, with no step in between.
    terrain.AddComponent<TerrainTreesNavigationObstacleCreator>();

    const std::vector<GameObject*> parents = RootsNamed("Tree_Obstacles");
    ASSERT_EQ(parents.size(), 1u);
    Platform::Engine::Transform& parent = parents[0]->GetTransform();
    ExpectNear(parent.GetPosition(), {100, 0, 50}, "the parent stands on the terrain");
    ASSERT_EQ(parent.ChildCount(), 2);
    EXPECT_THAT(
        World.Log.Messages(),
        ElementsAre("ERROR  There is no CapsuleCollider or BoxCollider attached to Bush please add one of them."));
    // The single message above is logged as a warning, even though its text begins with "ERROR".
    EXPECT_EQ(World.Log.Count(LogType::Warning), 1u);

    GameObject& first = parent.GetChild(0)->GetGameObject();
    EXPECT_EQ(first.GetName(), "Obstacle 0");
    ExpectNear(first.GetTransform().GetPosition(), {200, 0, 150}, "first position");
    EXPECT_NEAR(first.GetTransform().GetEulerAngles().y, 90.0f, 0.01f);
    const auto& pine = *first.GetComponent<NavMeshObstacle>();
    EXPECT_EQ(pine.Shape, NavMeshObstacleShape::Capsule);
    ExpectNear(pine.Center, {0, 1, 0}, "capsule centre");
    EXPECT_FLOAT_EQ(pine.Radius, 0.4f);
    EXPECT_FLOAT_EQ(pine.Height, 3.0f);
    EXPECT_TRUE(pine.Carving);
    EXPECT_TRUE(pine.CarveOnlyStationary);
    ExpectNear(first.GetTransform().GetLocalScale(), {1, 1, 1}, "the tree's scales are not applied");

    // The Bush tree between these two has a sphere, which yields no obstacle. It uses up no number
    // either, so the third tree becomes "Obstacle 1".
    GameObject& second = parent.GetChild(1)->GetGameObject();
    EXPECT_EQ(second.GetName(), "Obstacle 1");
    ExpectNear(second.GetTransform().GetPosition(), {120, 20, 450}, "second position");
    const auto& stump = *second.GetComponent<NavMeshObstacle>();
    EXPECT_EQ(stump.Shape, NavMeshObstacleShape::Box);
    ExpectNear(stump.Center, {0, 2, 0}, "box centre");
    ExpectNear(stump.Size, {1, 4, 2}, "box size");
    EXPECT_TRUE(stump.Carving);
}

TEST_F(TerrainComponents, UnusableTreesAndTerrainsAreReported) {
    GameObject& terrain = MakeTerrain({0, 0, 0}, {10, 10, 10});
    GameObject& bare = World.Create("Rock");
    bare.SetActive(false);
    auto& box = Template<Platform::Physics::BoxCollider>("Stump");
    DataOf(terrain).TreePrototypes() = {{nullptr}, {&bare}, {&box.GetGameObject()}};
    // The last number picks the prototype. In order the trees use a null prefab, a prefab without
    // a collider, index 7 where just three prototypes exist, and the usable Stump. The index out
    // of range gives the same message as the null prefab, and a bad tree does not stop the ones
    // after it.
    DataOf(terrain).TreeInstances() = {{{}, 1, 1, 0, 0}, {{}, 1, 1, 0, 1}, {{}, 1, 1, 0, 7}, {{}, 1, 1, 0, 2}};
    terrain.AddComponent<TerrainTreesNavigationObstacleCreator>();
    EXPECT_THAT(World.Log.Messages(), ElementsAre("ERROR  There is no prefab attached to the tree prototype.",
                                                  "Tree prototype Rock does not have a collider attached.",
                                                  "ERROR  There is no prefab attached to the tree prototype."));
    const Platform::Engine::Transform& parent = RootsNamed("Tree_Obstacles").at(0)->GetTransform();
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.GetChild(0)->GetName(), "Obstacle 0");
    // Empties the log so that the list below holds nothing but the messages of the next two
    // objects.
    World.Log.Clear();

    World.Create("No terrain").AddComponent<TerrainTreesNavigationObstacleCreator>();
    GameObject& empty = World.Create("No data");
    empty.AddComponent<Terrain>();
    empty.AddComponent<TerrainTreesNavigationObstacleCreator>();
    EXPECT_EQ(World.Log.Lines(LogType::Error).size(), 2u);
    EXPECT_THAT(World.Log.Messages(),
                ElementsAre("ERROR  There is no terrain attached to the TerrainTreesNavigationObstacleCreator script.",
                            "ERROR  There is no terrain data attached to the terrain."));
    // The one parent left is that of the first terrain; the two failed creators added none.
    EXPECT_EQ(RootsNamed("Tree_Obstacles").size(), 1u);
}

TEST_F(TerrainComponents, TreeObstaclesCarveTheNavigationMesh) {
    Platform::Navigation::NavigationWorld navigation;
    Platform::Navigation::NavMeshBuildSource floor;
    // A flat square of 20 by 20 at height 0, split into two triangles that share the diagonal from
    // corner 0 to corner 2.
    floor.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    navigation.SetNavMesh(std::move(Platform::Navigation::NavMesh::Build(floor).Mesh));
    World.Step();
    // Proves the spot is walkable before the tree exists. Without this check, the miss at the end
    // could come from a mesh that was never there.
    ASSERT_TRUE(navigation.SamplePosition({10, 0, 10}, 0.3f).has_value());

    GameObject& terrain = MakeTerrain({0, 0, 0}, {20, 10, 20});
    auto& trunk = Template<Platform::Physics::CapsuleCollider>("Oak");
    trunk.SetCenter({0, 1, 0});
    trunk.SetRadius(1);
    DataOf(terrain).TreePrototypes() = {{&trunk.GetGameObject()}};
    // Half of 20 on both axes puts the trunk at (10, 0, 10), the point sampled above.
    DataOf(terrain).TreeInstances() = {{{0.5f, 0, 0.5f}, 1, 1, 0, 0}};
    terrain.AddComponent<TerrainTreesNavigationObstacleCreator>();
    World.Step();

    EXPECT_FALSE(navigation.SamplePosition({10, 0, 10}, 0.3f).has_value());
    // The trunk has a radius of 1, so a point 4 units from its centre must remain on the mesh: the
    // carving is local.
    EXPECT_TRUE(navigation.SamplePosition({14, 0, 10}, 0.3f).has_value());
}

}  // namespace
}  // namespace Game::World
