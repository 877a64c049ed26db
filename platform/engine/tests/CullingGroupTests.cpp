#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/CullingGroup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// A camera at the origin looking along +z, 90 degrees wide and high (its sides are the
// planes |x| = z and |y| = z), from 0.3 to 100, and a group that records its events.
class CullingGroupTest : public ::testing::Test {
protected:
    CullingGroupTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Main.scene");
        camera = scene->CreateGameObject("Camera").AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
        camera->SetAspect(1.0f);
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(100.0f);
        group.SetTargetCamera(camera);
        group.SetOnStateChanged([this](const CullingGroupEvent& event) { events.push_back(event); });
    }

    std::vector<int> Visible() const {
        std::vector<int> visible;
        for (int i = 0; i < group.GetBoundingSphereCount(); ++i) {
            if (group.IsVisible(i)) visible.push_back(i);
        }
        return visible;
    }

    SteppedEngine engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    CullingGroup group;
    std::vector<CullingGroupEvent> events;
};

struct SphereCase {
    const char* name;
    BoundingSphere sphere;
    bool visible;
};

void PrintTo(const SphereCase& sphereCase, std::ostream* out) { *out << sphereCase.name; }

const SphereCase SphereCases[] = {
    {"InFront", {{0.0f, 0.0f, 10.0f}, 1.0f}, true},
    {"Behind", {{0.0f, 0.0f, -10.0f}, 1.0f}, false},
    {"BeyondTheFarPlane", {{0.0f, 0.0f, 150.0f}, 1.0f}, false},
    {"AcrossTheFarPlane", {{0.0f, 0.0f, 100.5f}, 1.0f}, true},
    {"BeforeTheNearPlane", {{0.0f, 0.0f, 0.1f}, 0.1f}, false},
    {"AroundTheCamera", {{0.0f, 0.0f, 0.0f}, 5.0f}, true},
    {"LeftOfTheView", {{-20.0f, 0.0f, 10.0f}, 1.0f}, false},
    {"AcrossTheLeftSide", {{-10.5f, 0.0f, 10.0f}, 1.0f}, true},
    {"AboveTheView", {{0.0f, 15.0f, 10.0f}, 1.0f}, false},
    {"AcrossTheBottomSide", {{0.0f, -10.5f, 10.0f}, 1.0f}, true},
};

class CullingGroupSpheres : public CullingGroupTest, public ::testing::WithParamInterface<SphereCase> {};

// A sphere is visible when it touches the view volume; a visible one is told of as
// having become visible at the first evaluation, an invisible one not at all.
TEST_P(CullingGroupSpheres, AreVisibleWhenTheyTouchTheViewVolume) {
    group.SetBoundingSpheres({GetParam().sphere});
    engine.Step();
    EXPECT_EQ(group.IsVisible(0), GetParam().visible);
    if (GetParam().visible) {
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].HasBecomeVisible());
    } else {
        EXPECT_TRUE(events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EachSphere, CullingGroupSpheres, ::testing::ValuesIn(SphereCases),
                         [](const auto& each) { return std::string(each.param.name); });

// Nothing moved: nothing is tested and nothing told. One sphere set: it alone is tested.
// The camera turned: every sphere is tested and each change told, in index order.
TEST_F(CullingGroupTest, TestsOnlyWhatMayHaveChanged) {
    group.SetBoundingSpheres({{{0.0f, 0.0f, 10.0f}, 1.0f}, {{0.0f, 0.0f, -10.0f}, 1.0f}, {{5.0f, 0.0f, 20.0f}, 1.0f}});
    engine.Step();
    EXPECT_THAT(Visible(), ::testing::ElementsAre(0, 2));
    events.clear();

    engine.Step();
    EXPECT_EQ(group.LastSpheresTested(), 0);
    EXPECT_TRUE(events.empty());

    group.SetBoundingSphere(2, {{50.0f, 0.0f, 20.0f}, 1.0f});
    engine.Step();
    EXPECT_EQ(group.LastSpheresTested(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 2);
    EXPECT_TRUE(events[0].HasBecomeInvisible());
    events.clear();

    camera->GetTransform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(group.LastSpheresTested(), 3);
    EXPECT_THAT(Visible(), ::testing::ElementsAre(1));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].HasBecomeInvisible());
    EXPECT_EQ(events[1].index, 1);
    EXPECT_TRUE(events[1].HasBecomeVisible());
}

// Bands from the reference point to each sphere's surface: below 10, below 20, beyond.
// A reference transform that moves changes the bands, told with the band before.
TEST_F(CullingGroupTest, DistanceBandsFollowTheReferencePoint) {
    Transform& reference = scene->CreateGameObject("Reference").GetTransform();
    group.SetBoundingDistances({20.0f, 10.0f});
    group.SetDistanceReferencePoint(&reference);
    group.SetBoundingSpheres({{{0.0f, 0.0f, 5.0f}, 1.0f},
                              {{0.0f, 0.0f, 10.5f}, 1.0f},
                              {{0.0f, 0.0f, 15.0f}, 1.0f},
                              {{0.0f, 0.0f, 25.0f}, 1.0f}});
    engine.Step();
    EXPECT_EQ(group.GetDistance(0), 0);
    EXPECT_EQ(group.GetDistance(1), 0);
    EXPECT_EQ(group.GetDistance(2), 1);
    EXPECT_EQ(group.GetDistance(3), 2);
    events.clear();

    reference.SetPosition({0.0f, 0.0f, 25.0f});
    engine.Step();
    EXPECT_EQ(group.GetDistance(0), 1);
    EXPECT_EQ(group.GetDistance(1), 1);
    EXPECT_EQ(group.GetDistance(2), 0);
    EXPECT_EQ(group.GetDistance(3), 0);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_EQ(events[0].previousDistance, 0);
    EXPECT_EQ(events[0].currentDistance, 1);
    EXPECT_TRUE(events[0].isVisible && events[0].wasVisible);
    EXPECT_EQ(events[3].index, 3);
    EXPECT_EQ(events[3].previousDistance, 2);
    EXPECT_EQ(events[3].currentDistance, 0);
}

// Without a camera to see through nothing is visible: a disabled camera, a destroyed
// one; spheres no longer counted leave the view too. A disposed group tells nothing.
TEST_F(CullingGroupTest, NothingIsVisibleWithoutACameraOrPastTheCount) {
    group.SetBoundingSpheres({{{0.0f, 0.0f, 10.0f}, 1.0f}, {{1.0f, 0.0f, 10.0f}, 1.0f}});
    engine.Step();
    EXPECT_THAT(Visible(), ::testing::ElementsAre(0, 1));

    group.SetBoundingSphereCount(1);
    engine.Step();
    EXPECT_FALSE(group.IsVisible(1));

    camera->SetEnabled(false);
    engine.Step();
    EXPECT_FALSE(group.IsVisible(0));

    camera->SetEnabled(true);
    engine.Step();
    EXPECT_TRUE(group.IsVisible(0));
    GameObject::Destroy(camera->GetGameObject());
    engine.Step();
    engine.Step();
    EXPECT_FALSE(group.IsVisible(0));

    events.clear();
    group.Dispose();
    group.SetTargetCamera(scene->CreateGameObject("Another").AddComponent<Camera>());
    engine.Step();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Platform::Engine
