/*
 * Checks the static ground helpers against a small scene with known heights. The fixture loads a
 * scene, creates a physics world and places colliders on one layer; the tests then hand positions
 * and layer masks to the helpers and compare the result. The helpers get no world as an argument
 * and use the current one, so the fixture keeps it alive, and one test drops it to reach the
 * failure path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/utils/PhysicsUtils.h"

namespace {

using Base::Utils::PhysicsUtils;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Physics::BoxCollider;
using Platform::Physics::HeightField;
using Platform::Physics::Layers;
using Platform::Physics::PhysicsWorld;
using Platform::Physics::TerrainCollider;

constexpr int kGround = 8;
// One bit per layer: layer 8 gives 1 << 8 = 256.
constexpr int kGroundMask = 1 << kGround;

// Ground on layer 8: a floor whose top is at 0 everywhere; a plateau box from 0 up to 300
// over x 100..300; and a terrain over x -300..-100 rising to a ridge 300 high.
class Grounding : public ::testing::Test {
protected:
    Grounding() {
        _engine.Get().Scenes().RegisterScene("Tests/Ground.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Get().Scenes().LoadScene("Tests/Ground.scene");
        _world = std::make_unique<PhysicsWorld>();
        // A box is placed by its centre, so a height of 10 around y = -5 puts the top at 0 and the
        // underside at -10; x and z reach 1000 either way.
        Box("floor", {0, -5, 0}, {2000, 10, 2000});
        Box("plateau", {200, 150, 0}, {200, 300, 200});
        auto field = std::make_shared<HeightField>(HeightField::Flat(3, 3, {200, 300, 200}));
        // The three columns stand 100 apart from x = -300, so index 1 is x = -200, and a height of
        // 1 scales to the full 300.
        for (int z = 0; z < 3; ++z) field->SetHeight(1, z, 1.0f);  // the ridge along x = -200
        GameObject& terrain = _scene->CreateGameObject("terrain");
        terrain.SetLayer(kGround);
        terrain.GetTransform().SetPosition({-300, 0, -100});
        terrain.AddComponent<TerrainCollider>()->SetHeightField(field);
    }

    void Box(const std::string& name, Vector3 center, Vector3 size) {
        GameObject& object = _scene->CreateGameObject(name);
        object.SetLayer(kGround);
        object.GetTransform().SetPosition(center);
        object.AddComponent<BoxCollider>()->SetSize(size);
    }

    // Members are destroyed in reverse order: the world goes before the engine, and the log,
    // declared first, outlives both.
    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedEngine _engine;
    Platform::Engine::Scene* _scene = nullptr;
    std::unique_ptr<PhysicsWorld> _world;
};

TEST_F(Grounding, PositionsLandOnTheHighestGroundUnderThem) {
    struct Case {
        std::string name;
        Vector3 position;
        float ground;
    };
    // In the slope case x = -250 is halfway between height 0 at -300 and 300 at -200, so the
    // ground is 150 and a position at 100 is lifted.
    const std::vector<Case> cases = {
        {"above the floor, below the fixed height", {0, 10, 0}, 0},
        {"above the fixed height: the ray from 200 still reaches the floor", {0, 250, 0}, 0},
        {"under the floor", {0, -40, 0}, 0},
        // A ray from the fixed height alone starts inside the plateau, passes out of it and
        // lands on the floor inside the plateau; one from the terrain's underside sees nothing.
        {"above the plateau's top, which is above the fixed height", {200, 310, 0}, 300},
        {"inside the plateau, above the fixed height", {200, 250, 0}, 300},
        {"above the terrain's ridge", {-200, 320, 0}, 300},
        {"below the terrain's ridge, above the fixed height", {-200, 260, 0}, 300},
        {"on the terrain's slope", {-250, 100, 0}, 150},
    };
    for (const auto& grounding : cases) {
        Vector3 grounded;
        ASSERT_TRUE(PhysicsUtils::TryGroundizePosition(grounding.position, kGroundMask, 0.5f, grounded))
            << grounding.name;
        EXPECT_FLOAT_EQ(grounded.x, grounding.position.x) << grounding.name;
        EXPECT_NEAR(grounded.y, grounding.ground + 0.5f, 0.001f) << grounding.name;
        EXPECT_FLOAT_EQ(grounded.z, grounding.position.z) << grounding.name;
    }
}

TEST_F(Grounding, WithoutGroundOfTheLayerThePositionStaysAndTheResultIsFalse) {
    const Vector3 position{5000, 10, 0};  // beyond the floor
    // Starts with a value unlike the input, so the check below proves that a failed call still
    // writes the input position to the result.
    Vector3 grounded{1, 2, 3};
    EXPECT_FALSE(PhysicsUtils::TryGroundizePosition(position, kGroundMask, 0.5f, grounded));
    EXPECT_EQ(grounded, position);
    EXPECT_FALSE(PhysicsUtils::TryGroundizePosition({0, 10, 0}, Layers::Mask(3), 0.5f, grounded));
    EXPECT_EQ(grounded, (Vector3{0, 10, 0}));
    // A ray of 150 units from height 200 ends at 50, short of the floor at 0.
    EXPECT_FALSE(PhysicsUtils::TryGroundizePosition({0, 10, 0}, kGroundMask, 0.5f, grounded, 200, 150))
        << "the floor lies beyond 150 units below the start";
}

TEST_F(Grounding, IsOnLayerCastsFromTheOffsetOverTheDistance) {
    // Starting 1 above the position and going 2 down, the ray runs from 1.2 to -0.8 and crosses
    // the floor; from y = 5 it runs from 6 to 4 and misses.
    EXPECT_TRUE(PhysicsUtils::IsOnLayer({0, 0.2f, 0}, kGroundMask, 1, 2));
    EXPECT_FALSE(PhysicsUtils::IsOnLayer({0, 5, 0}, kGroundMask, 1, 2));
    EXPECT_FALSE(PhysicsUtils::IsOnLayer({0, 0.2f, 0}, Layers::Mask(3), 1, 2));
}

TEST_F(Grounding, WithoutAPhysicsWorldNothingIsGroundedAndThatIsLogged) {
    _world.reset();
    Vector3 grounded;
    EXPECT_FALSE(PhysicsUtils::TryGroundizePosition({0, 10, 0}, kGroundMask, 0.5f, grounded));
    EXPECT_FALSE(PhysicsUtils::IsOnLayer({0, 0.2f, 0}, kGroundMask, 1, 2));
    // Compares the whole log: one message for each call, in call order, and nothing from the
    // set-up.
    EXPECT_EQ(_log.Messages(),
              (std::vector<std::string>{"PhysicsUtils.TryGroundizePosition: no physics world is current",
                                        "PhysicsUtils.IsOnLayer: no physics world is current"}));
}

}  // namespace
