#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LODGroup.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// The main camera at the origin looking along +z, 60 degrees high: an object of size 1
// at distance d spans 0.866 / d of the screen's height. The group's levels: 0 down to a
// half of the screen (or within 5 units), 1 down to a tenth (or within 20), else culled.
class LODGroupTest : public ::testing::Test {
protected:
    LODGroupTest() {
        engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Main.scene");
        GameObject& eye = scene->CreateGameObject("Camera");
        eye.SetTag(Camera::MainCameraTag);
        camera = eye.AddComponent<Camera>();
        camera->SetFieldOfView(60.0f);
        object = &scene->CreateGameObject("Block");
        group = object->AddComponent<LODGroup>();
        group->SetLODs({{0.5f, 5.0f}, {0.1f, 20.0f}});
        group->SetOnLODLevelChanged([this](int level) { levels.push_back(level); });
    }

    SteppedEngine engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    GameObject* object = nullptr;
    LODGroup* group = nullptr;
    std::vector<int> levels;
};

struct LevelCase {
    const char* name;
    LODGroup::Measure measure;
    Vector3 position;
    float scale;
    int level;
};

void PrintTo(const LevelCase& levelCase, std::ostream* out) { *out << levelCase.name; }

const LevelCase LevelCases[] = {
    {"NearOnScreen", LODGroup::Measure::ScreenRelativeHeight, {0.0f, 0.0f, 1.0f}, 1.0f, 0},
    {"MiddleOnScreen", LODGroup::Measure::ScreenRelativeHeight, {0.0f, 0.0f, 4.0f}, 1.0f, 1},
    {"SmallOnScreen", LODGroup::Measure::ScreenRelativeHeight, {0.0f, 0.0f, 10.0f}, 1.0f, 2},
    {"FarButScaledUp", LODGroup::Measure::ScreenRelativeHeight, {0.0f, 0.0f, 10.0f}, 10.0f, 0},
    {"BehindTheCamera", LODGroup::Measure::ScreenRelativeHeight, {0.0f, 0.0f, -1.0f}, 1.0f, 2},
    {"Near", LODGroup::Measure::Distance, {0.0f, 3.0f, 0.0f}, 1.0f, 0},
    {"Middle", LODGroup::Measure::Distance, {0.0f, 0.0f, -10.0f}, 1.0f, 1},
    {"Far", LODGroup::Measure::Distance, {30.0f, 0.0f, 0.0f}, 1.0f, 2},
};

class LODGroupLevels : public LODGroupTest, public ::testing::WithParamInterface<LevelCase> {};

// The level is the first threshold met; none met is the level count, culled; the first
// measurement tells its level.
TEST_P(LODGroupLevels, AreTheFirstThresholdTheObjectMeets) {
    group->SetMeasure(GetParam().measure);
    object->GetTransform().SetPosition(GetParam().position);
    object->GetTransform().SetLocalScale(Vector3::One() * GetParam().scale);
    engine.Step();
    EXPECT_EQ(group->GetCurrentLOD(), GetParam().level);
    EXPECT_THAT(levels, ::testing::ElementsAre(GetParam().level));
}

INSTANTIATE_TEST_SUITE_P(EachPlace, LODGroupLevels, ::testing::ValuesIn(LevelCases),
                         [](const auto& each) { return std::string(each.param.name); });

// Each change of level is told once; still frames tell nothing; the camera moving closer
// counts as the object coming closer; a disabled group keeps its level.
TEST_F(LODGroupTest, TellsEachChangeOfLevelOnce) {
    object->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    engine.Step();
    object->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    engine.Step();
    engine.Step();
    object->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    engine.Step();
    EXPECT_THAT(levels, ::testing::ElementsAre(0, 1, 2));

    camera->GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
    engine.Step();
    EXPECT_THAT(levels, ::testing::ElementsAre(0, 1, 2, 0));

    group->SetEnabled(false);
    camera->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_EQ(group->GetCurrentLOD(), 0);
    group->SetEnabled(true);
    engine.Step();
    EXPECT_THAT(levels, ::testing::ElementsAre(0, 1, 2, 0, 2));
}

// A call-back may disable or destroy groups, its own among them, while the frame's
// measurement runs: those not yet measured are skipped, the others are measured.
TEST_F(LODGroupTest, ACallBackMayDisableOrDestroyGroupsDuringTheMeasurement) {
    std::vector<LODGroup*> others;
    for (int i = 0; i < 3; ++i) {
        GameObject& other = scene->CreateGameObject("Other");
        other.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        others.push_back(other.AddComponent<LODGroup>());
        others.back()->SetLODs({{0.5f, 0.0f}});
    }
    object->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    group->SetOnLODLevelChanged([&](int level) {
        levels.push_back(level);
        others[0]->SetEnabled(false);
        GameObject::DestroyImmediate(others[1]->GetGameObject());
        GameObject::DestroyImmediate(*object);
    });
    engine.Step();
    EXPECT_THAT(levels, ::testing::ElementsAre(0));
    EXPECT_EQ(others[2]->GetCurrentLOD(), 0);
    others[2]->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    engine.Step();
    EXPECT_EQ(others[2]->GetCurrentLOD(), 1);
}

// A group's own camera measures it; once that camera is gone the main camera does.
TEST_F(LODGroupTest, AGroupsOwnCameraMeasuresItUntilItIsGone) {
    object->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    GameObject& near = scene->CreateGameObject("Near camera");
    near.GetTransform().SetPosition({0.0f, 0.0f, 9.0f});
    group->SetCamera(near.AddComponent<Camera>());
    engine.Step();
    EXPECT_EQ(group->GetCurrentLOD(), 0);
    GameObject::Destroy(near);
    engine.Step();
    engine.Step();
    EXPECT_THAT(levels, ::testing::ElementsAre(0, 2));
}

// No levels, or no camera: culled at level count.
TEST_F(LODGroupTest, WithoutLevelsOrACameraTheObjectIsCulled) {
    object->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    engine.Step();
    ASSERT_EQ(group->GetCurrentLOD(), 0);
    camera->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(group->GetCurrentLOD(), 2);
    group->SetLODs({});
    engine.Step();
    EXPECT_EQ(group->GetCurrentLOD(), 0);
    EXPECT_THAT(levels, ::testing::ElementsAre(0, 2, 0));
}

}  // namespace
}  // namespace Platform::Engine
