#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/math/ColorExtensions.h"
#include "base/math/ImageUtils.h"
#include "base/math/VectorExtensions.h"

namespace Base::Math {
namespace {

using Platform::Engine::Camera;
using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

TEST(VectorExtensions, EditsAndComparisons) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::SetX(v, 9).x, 9.0f);
    EXPECT_EQ(VectorExtensions::SetY(v, 9).y, 9.0f);
    EXPECT_EQ(VectorExtensions::SetZ(v, 9).z, 9.0f);
    EXPECT_EQ(VectorExtensions::SetZ(v, 9).x, 1.0f);
    EXPECT_EQ(VectorExtensions::SetX(Vector2{1, 2}, 5).y, 2.0f);
    EXPECT_EQ(VectorExtensions::SetY(Vector2{1, 2}, 5).y, 5.0f);
    const Vector2 ground = VectorExtensions::ToVector2XZ(v);
    EXPECT_EQ(ground.x, 1.0f);
    EXPECT_EQ(ground.y, 3.0f);

    EXPECT_TRUE(VectorExtensions::IsVector3EqualApproximately({1000, 0, 0}, {1000.0005f, 0, 0}));
    EXPECT_FALSE(VectorExtensions::IsVector3EqualApproximately({1, 0, 0}, {1.00001f, 0, 0}));
    EXPECT_TRUE(VectorExtensions::IsLooselyEqual({1, 1, 1}, {1.5f, 0.5f, 1}, 0.5f));
    EXPECT_FALSE(VectorExtensions::IsLooselyEqual({1, 1, 1}, {1.5f, 0.5f, 1.6f}, 0.5f));
}

// An 800 x 600 screen seen by a perspective world camera at the origin (90 degrees high,
// looking along +z over the whole screen) and an orthographic interface camera at
// (100, 0, 0) that draws the right half of the screen, 5 units half high.
class CameraSpaces : public ::testing::Test {
protected:
    CameraSpaces() {
        engine.Get().Scenes().RegisterScene("Tests/Cameras.scene", [](Platform::Engine::Scene&) {});
        Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("Tests/Cameras.scene");
        Platform::Engine::Screen::SetResolution(800, 600);
        worldCamera = scene.CreateGameObject("World").AddComponent<Camera>();
        worldCamera->SetFieldOfView(90);
        screenCamera = scene.CreateGameObject("Interface").AddComponent<Camera>();
        screenCamera->GetTransform().SetPosition({100, 0, 0});
        screenCamera->SetOrthographic(true);
        screenCamera->SetOrthographicSize(5);
        screenCamera->SetRect({0.5f, 0, 0.5f, 1});
    }

    Platform::Testing::SteppedEngine engine;
    Camera* worldCamera = nullptr;
    Camera* screenCamera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(CameraSpaces, WorldPointsReachTheScreenCameraThroughTheWorldCamerasViewport) {
    struct Case {
        const char* name;
        Vector3 world;
        Vector3 ownScreen;     // the world camera alone: its pixels of the whole screen
        Vector3 sharedScreen;  // the world camera's view put in the interface camera's half
        Vector3 cover;         // where an interface element covers the point
    };
    // (5, 0, 10) is 5 / 10 / (4 / 3) = 0.375 of the half width right of the centre: viewport
    // x 0.6875; the interface camera's half is 400 pixels and 5 x 2 / 3 units half wide.
    const Case cases[] = {
        {"centre", {0, 0, 10}, {400, 300, 10}, {600, 300, 10}, {100, 0, 10}},
        {"right of the centre", {5, 0, 10}, {550, 300, 10}, {675, 300, 10}, {101.25f, 0, 10}},
        {"up and further", {0, 10, 20}, {400, 450, 20}, {600, 450, 20}, {100, 2.5f, 20}},
    };
    for (const Case& c : cases) {
        ExpectNear(VectorExtensions::WorldToScreenPoint(c.world, *worldCamera, *worldCamera), c.ownScreen, c.name);
        ExpectNear(VectorExtensions::WorldToScreenPoint(c.world, *worldCamera, *screenCamera), c.sharedScreen, c.name);
        ExpectNear(VectorExtensions::WorldToScreenSpaceCameraPoint(c.world, *worldCamera, *screenCamera), c.cover,
                   c.name);
    }
    // One camera for both: its own screen point, and the world point back again.
    ExpectNear(VectorExtensions::WorldToScreenSpaceCameraPoint({5, 0, 10}, *worldCamera, *worldCamera), {5, 0, 10},
               "one camera");
}

void ExpectColor(const Color& actual, float r, float g, float b, float a) {
    EXPECT_NEAR(actual.r, r, 1e-5f);
    EXPECT_NEAR(actual.g, g, 1e-5f);
    EXPECT_NEAR(actual.b, b, 1e-5f);
    EXPECT_NEAR(actual.a, a, 1e-5f);
}

TEST(ColorExtensions, RandomColorsKeepSaturationAndValueAndDrawHueThenAlpha) {
    RandomColor fixed;
    fixed.BaseColor = Color(1, 0, 0, 1);
    fixed.MinAlpha = 0.25f;
    fixed.MaxAlpha = 0.25f;
    Random random(1);
    ExpectColor(ColorExtensions::GetRandomColor(fixed, random), 1, 0, 0, 0.25f);

    // The same draws by hand: hue shift first, alpha second.
    RandomColor varied;
    varied.BaseColor = Color(0.8f, 0.2f, 0.2f, 1);
    varied.HueVariation = 0.2f;
    varied.MinAlpha = 0.5f;
    varied.MaxAlpha = 1.0f;
    Random expected(77);
    const float shift = expected.Range(-0.2f, 0.2f);
    const float alpha = expected.Range(0.5f, 1.0f);
    float h, s, v;
    Color::RGBToHSV(varied.BaseColor, h, s, v);
    float hue = h + shift;
    if (hue < 0) hue += 1;
    const Color manual = Color::HSVToRGB(std::fmod(hue, 1.0f), s, v);
    Random actual(77);
    ExpectColor(ColorExtensions::GetRandomColor(varied, actual), manual.r, manual.g, manual.b, alpha);

    for (int i = 0; i < 200; ++i) {
        const Color color = ColorExtensions::GetRandomColor(varied, actual);
        float ch, cs, cv;
        Color::RGBToHSV(color, ch, cs, cv);
        ASSERT_NEAR(cs, s, 1e-4f);
        ASSERT_NEAR(cv, v, 1e-4f);
        ASSERT_GE(color.a, 0.5f);
        ASSERT_LE(color.a, 1.0f);
    }
    ExpectColor(ColorExtensions::WithAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.4f), 0.1f, 0.2f, 0.3f, 0.4f);
}

TEST(ImageUtils, ScaleToFitShrinksAndEnlarges) {
    const Vector2 shrunk = ImageUtils::ScaleToFit({400, 200}, {100, 100});
    EXPECT_EQ(shrunk.x, 100.0f);
    EXPECT_EQ(shrunk.y, 50.0f);
    const Vector2 grown = ImageUtils::ScaleToFit({10, 20}, {100, 100});
    EXPECT_EQ(grown.x, 50.0f);
    EXPECT_EQ(grown.y, 100.0f);
}

}  // namespace
}  // namespace Base::Math
