/*
 * Checks that obstacle components carve the world's mesh as the engine steps: when they are
 * placed, moved, disabled or destroyed, and when the mesh or the world is replaced. The tests
 * change something, step, and then ask the world whether the floor can be crossed or a point is
 * still on the mesh. The wall is longer than the floor, so a complete path from one side to the
 * other means that it is not carved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Navigation {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Builds a fresh mesh on each call, so a test can swap a carved mesh for one without any carves.
std::unique_ptr<NavMesh> FloorMesh() {
    NavMeshBuildSource floor;
    floor.Append({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    return std::move(NavMesh::Build(floor).Mesh);
}

// A stepped engine with a scene and a navigation world over a 20 x 20 floor.
class Obstacles : public ::testing::Test {
protected:
    Obstacles() {
        _engine.Get().Scenes().RegisterScene("Tests/Navigation.scene", [](Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Tests/Navigation.scene");
        MakeWorld();
    }
    // Apart from the constructor, so that a test can replace the world while the scene and its
    // obstacles live on.
    void MakeWorld() {
        _world = std::make_unique<NavigationWorld>();
        _world->SetNavMesh(FloorMesh());
    }

    // A wall across the whole floor along z, at x.
    NavMeshObstacle& Wall(float x) {
        GameObject& object = _scene->CreateGameObject("wall");
        object.GetTransform().SetPosition({x, 0, 10});
        auto& obstacle = *object.AddComponent<NavMeshObstacle>();
        obstacle.Shape = NavMeshObstacleShape::Box;
        // 24 long around z = 10 reaches from -2 to 22, past both edges of the floor, so there is
        // no way round the ends.
        obstacle.Size = {1, 2, 24};
        obstacle.Carving = true;
        return obstacle;
    }
    // A partial path counts as not crossable. The ends at x = 3 and x = 17 stay clear of the walls
    // the tests place between 6 and 14.
    bool Crossable() {
        return _world->CalculatePath({3, 0, 10}, {17, 0, 10}).status == NavMeshPathStatus::PathComplete;
    }
    // The short search distance keeps the answer local: in the middle of a carve nothing is found,
    // though there is mesh further out.
    bool OnMesh(Vector3 point) { return _world->SamplePosition(point, 0.3f).has_value(); }

    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedEngine _engine;
    Engine::Scene* _scene = nullptr;
    std::unique_ptr<NavigationWorld> _world;
};

TEST_F(Obstacles, PlacedCarvingObstaclesCarveAtTheNextFrameAndOthersDoNot) {
    NavMeshObstacle& wall = Wall(10);
    wall.Carving = false;
    _engine.Step();
    EXPECT_TRUE(Crossable());
    // Switching Carving on for an obstacle already in the scene has to work like placing a new
    // one.
    wall.Carving = true;
    _engine.Step();
    EXPECT_TRUE(wall.IsCarving());
    EXPECT_FALSE(Crossable());
}

TEST_F(Obstacles, ACapsuleStandsOnItsCentreMinusHalfItsHeight) {
    // As a tree's obstacle is made: the centre a unit up, two units tall.
    GameObject& tree = _scene->CreateGameObject("tree");
    tree.GetTransform().SetPosition({10, 0, 10});
    auto& obstacle = *tree.AddComponent<NavMeshObstacle>();
    // The foot is at 0 + 1 - 2 / 2 = 0, level with the floor. Standing on its centre instead, the
    // capsule would start a unit above it.
    obstacle.Center = {0, 1, 0};
    obstacle.Radius = 1;
    obstacle.Height = 2;
    obstacle.Carving = true;
    _engine.Step();
    EXPECT_FALSE(OnMesh({10, 0, 10}));
    // 11.2 is outside the capsule's radius of 1 but too close for the agent's body, and the search
    // up to 11.5 finds no mesh either; 12 is far enough.
    EXPECT_FALSE(OnMesh({11.2f, 0, 10}));
    EXPECT_TRUE(OnMesh({12, 0, 10}));
    EXPECT_TRUE(Crossable()) << "walked round";
}

TEST_F(Obstacles, AMovedObstacleLiftsItsCarveUntilItStandsStill) {
    NavMeshObstacle& wall = Wall(10);
    _engine.Step();
    ASSERT_FALSE(Crossable());

    wall.GetTransform().SetPosition({14, 0, 10});
    // The step that notices the move lifts the old carve and does not yet make a new one, so the
    // floor is open for now.
    _engine.Step();
    EXPECT_TRUE(Crossable()) << "moving: not carving";
    _engine.Steps(20);  // 0.4 s standing still
    EXPECT_TRUE(Crossable());
    // Together 26 steps of 0.02 s, or 0.52 s. The wait for standing still therefore ends between
    // 0.4 s and this point.
    _engine.Steps(6);
    EXPECT_FALSE(Crossable());
    EXPECT_FALSE(OnMesh({14, 0, 10}));
    EXPECT_TRUE(OnMesh({10, 0, 10}));

    // A shift of 0.05 is too small to count as a move, so the carve is neither lifted nor made
    // again.
    wall.GetTransform().SetPosition({14.05f, 0, 10});
    _engine.Steps(3);
    EXPECT_FALSE(Crossable()) << "within the move threshold the carve stays";

    // Without the wait for standing still, the carve moves from 14 to 6 within a single step.
    wall.CarveOnlyStationary = false;
    wall.GetTransform().SetPosition({6, 0, 10});
    _engine.Step();
    EXPECT_FALSE(OnMesh({6, 0, 10})) << "carving while moving follows at once";
    EXPECT_TRUE(OnMesh({14, 0, 10}));
}

TEST_F(Obstacles, DisabledOrDestroyedObstaclesLiftTheirCarves) {
    NavMeshObstacle& wall = Wall(10);
    _engine.Step();
    ASSERT_FALSE(Crossable());
    wall.SetEnabled(false);
    _engine.Step();
    EXPECT_TRUE(Crossable());
    wall.SetEnabled(true);
    _engine.Step();
    EXPECT_FALSE(Crossable());
    GameObject::Destroy(wall.GetGameObject());
    // One step more than disabling gets, which leaves room for the object's destruction as well as
    // for lifting the carve.
    _engine.Steps(2);
    EXPECT_TRUE(Crossable());
    // Both counts matter: the world must forget the component, and the mesh must give up the
    // obstacle it carved for it.
    EXPECT_EQ(_world->ObstacleCount(), 0);
    EXPECT_EQ(_world->GetNavMesh()->ObstacleCount(), 0);
}

TEST_F(Obstacles, ANewMeshOrANewWorldIsCarvedByTheObstaclesAlreadyThere) {
    Wall(10);
    _engine.Step();
    // The wall was carved into the old mesh only; the new one starts whole and gets the carve at
    // the next step.
    _world->SetNavMesh(FloorMesh());
    EXPECT_TRUE(Crossable()) << "not carved yet";
    _engine.Step();
    EXPECT_FALSE(Crossable());

    // Reset first, because the assignment in MakeWorld would construct the new world while the old
    // one still existed.
    _world.reset();
    MakeWorld();
    // Counted before any step: a new world takes in the obstacles already in the scene as soon as
    // it is made.
    EXPECT_EQ(_world->ObstacleCount(), 1);
    _engine.Step();
    EXPECT_FALSE(Crossable());
}

TEST_F(Obstacles, WithoutAMeshQueriesFindNothing) {
    // A null mesh is allowed. Stepping with a carving obstacle must then do no harm, and queries
    // answer with nothing found or an invalid path.
    _world->SetNavMesh(nullptr);
    Wall(10);
    _engine.Step();
    EXPECT_FALSE(OnMesh({5, 0, 5}));
    EXPECT_EQ(_world->CalculatePath({3, 0, 10}, {17, 0, 10}).status, NavMeshPathStatus::PathInvalid);
}

}  // namespace
}  // namespace Platform::Navigation
