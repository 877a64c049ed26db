/*
 * Checks a camera's conversions between world, screen and viewport points, its rays, its matrices
 * and its aspect. The fixture loads a scene with one camera, and each test sets the global screen
 * resolution along with the camera's own settings, since both decide where a point lands. One test
 * runs poses and lenses through every conversion and back, so errors in one direction show against
 * the other. The next compares with positions worked out by hand, which catches errors that a
 * round trip would cancel out. The last two cover ray origins and directions, and how aspect and
 * viewport react to changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// The tolerance grows with the expected vector's length, because float error does too: a point 9
// units from the origin may be off by 0.002, one 999 units away by 0.2.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    const float tolerance = 2e-4f * (1.0f + expected.Magnitude());
    EXPECT_LE(Vector3::Distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// One camera in a loaded scene of a stepped engine.
class CameraProjection : public ::testing::Test {
protected:
    CameraProjection() {
        _engine.Get().Scenes().RegisterScene("Scenes/View.scene", [](Scene&) {});
        Scene& scene = _engine.Get().Scenes().LoadScene("Scenes/View.scene");
        object = &scene.CreateGameObject("Camera");
        camera = object->AddComponent<Camera>();
    }

    // Sets the world pose in one go; the angles are degrees around x, y and z.
    void Place(Vector3 position, Vector3 eulerDegrees) {
        object->GetTransform().SetPositionAndRotation(position, Quaternion::Euler(eulerDegrees));
    }

    // Not owned: the loaded scene keeps the object and its camera, and both go with the engine.
    GameObject* object = nullptr;
    Camera* camera = nullptr;

private:
    SteppedEngine _engine;
};

struct ProjectionCase {
    const char* name;
    bool orthographic;
    // Read as the vertical field of view in degrees for a perspective case, and as half the view's
    // height in world units for an orthographic one.
    float fieldOfViewOrSize;
    Vector3 position;
    Vector3 eulerDegrees;
    int screenWidth;
    int screenHeight;
    // In fractions of the screen, from the lower left corner: {0.5, 0, 0.5, 1} is the right half.
    Rect viewport;
    // Where the point lies in the camera's own axes (x right, y up, z forward).
    Vector3 pointInView;
};

TEST_F(CameraProjection, WorldScreenAndViewportRoundTripAndTheRayThroughTheScreenPointMeetsThePoint) {
    const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    const ProjectionCase cases[] = {
        {"perspective, default pose", false, 60.0f, {}, {}, 1920, 1080, whole, {3.0f, -2.0f, 20.0f}},
        {"perspective, turned and moved",
         false,
         60.0f,
         {5.0f, 10.0f, -20.0f},
         {30.0f, 45.0f, 10.0f},
         1920,
         1080,
         whole,
         {2.0f, 1.0f, 15.0f}},
        {"perspective, narrow, right half",
         false,
         20.0f,
         {-3.0f, 2.0f, 1.0f},
         {0.0f, -90.0f, 0.0f},
         1280,
         720,
         {0.5f, 0.0f, 0.5f, 1.0f},
         {-1.0f, 0.5f, 30.0f}},
        {"perspective, off screen",
         false,
         60.0f,
         {1.0f, 1.0f, 1.0f},
         {-20.0f, 170.0f, 0.0f},
         800,
         600,
         whole,
         {40.0f, -30.0f, 10.0f}},
        {"perspective, far",
         false,
         75.0f,
         {100.0f, 50.0f, 100.0f},
         {10.0f, 200.0f, 5.0f},
         1024,
         768,
         whole,
         {-50.0f, 20.0f, 900.0f}},
        {"orthographic, looking down",
         true,
         5.0f,
         {0.0f, 10.0f, 0.0f},
         {90.0f, 0.0f, 0.0f},
         1920,
         1080,
         whole,
         {3.0f, -2.0f, 7.0f}},
        {"orthographic, turned, inset viewport",
         true,
         50.0f,
         {20.0f, 0.0f, -5.0f},
         {0.0f, -120.0f, 0.0f},
         800,
         600,
         {0.1f, 0.2f, 0.5f, 0.5f},
         {-30.0f, 12.0f, 40.0f}},
        {"orthographic, tall screen",
         true,
         2.5f,
         {0.0f, 1.0f, -8.0f},
         {15.0f, 0.0f, 30.0f},
         720,
         1280,
         whole,
         {0.5f, -1.5f, 2.0f}},
    };
    // The same camera serves every case, so each one sets the resolution, projection, lens,
    // rectangle and pose anew. A setting left out would carry over from the case before.
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.screenWidth, c.screenHeight);
        camera->SetOrthographic(c.orthographic);
        if (c.orthographic) {
            camera->SetOrthographicSize(c.fieldOfViewOrSize);
        } else {
            camera->SetFieldOfView(c.fieldOfViewOrSize);
        }
        camera->SetRect(c.viewport);
        Place(c.position, c.eulerDegrees);
        // Places the point with the case's own pose and not with a camera method, so the expected
        // position does not depend on the code being tested.
        const Vector3 world = c.position + Quaternion::Euler(c.eulerDegrees) * c.pointInView;

        // In the first case the view at distance 20 is 20 x tan 30 = 11.55 units high to each side
        // of the axis and 20.53 wide. The point (3, -2, 20) therefore lands at about (1100.3,
        // 446.5, 20) on the 1920 x 1080 screen.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, c.pointInView.z, 1e-3f) << "z is the distance in front of the camera";
        // Works only because the screen point keeps its depth in z; x and y alone would fit every
        // point along the ray.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, "screen round trip");
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, "viewport round trip");
        ExpectNear(camera->ScreenToViewportPoint(screen), camera->WorldToViewportPoint(world), "screen to viewport");

        // The screen point still carries the depth in z, yet the ray is expected to start on the
        // near plane whatever that depth is.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = world - ray.origin;
        EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0.0f) << "the point lies ahead on the ray";
        // For a direction of length 1, the cross product's length is the point's distance from the
        // ray's line. It cannot tell ahead from behind, which is why the dot product is checked
        // first.
        EXPECT_LE(Vector3::Cross(toPoint, ray.direction).Magnitude(), 2e-4f * (1.0f + toPoint.Magnitude()))
            << "the ray passes through the point";
        // Measures along the camera's forward axis, because an off-centre perspective ray starts
        // further from the camera than the near distance itself.
        EXPECT_NEAR(Vector3::Dot(ray.origin - c.position, camera->GetTransform().GetForward()),
                    camera->GetNearClipPlane(), 1e-4f)
            << "the ray starts on the near plane";

        // What a renderer draws with agrees with the conversions.
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        // The view matrix flips the forward axis, so a point 20 units ahead has z = -20 here while
        // the viewport point has z = 20.
        const Vector3 inCamera = camera->GetWorldToCameraMatrix().MultiplyPoint3x4(world);
        EXPECT_NEAR(inCamera.z, -viewport.z, 1e-3f) << "camera space looks down -z";
        // Viewport coordinates run from 0 to 1 and normalized device coordinates from -1 to 1, so
        // viewport 0.5 corresponds to 0 and viewport 1 to 1. MultiplyPoint is used because a
        // perspective matrix needs the division by w.
        const Vector3 ndc = camera->GetProjectionMatrix().MultiplyPoint(inCamera);
        EXPECT_NEAR(ndc.x, viewport.x * 2.0f - 1.0f, 1e-4f * (1.0f + std::abs(ndc.x)));
        EXPECT_NEAR(ndc.y, viewport.y * 2.0f - 1.0f, 1e-4f * (1.0f + std::abs(ndc.y)));
        ExpectNear(camera->GetCameraToWorldMatrix().MultiplyPoint3x4(inCamera), world, "camera to world");
    }
}

TEST_F(CameraProjection, KnownScreenPointsOfPerspectiveAndOrthographicViews) {
    struct Known {
        const char* name;
        bool orthographic;
        int screenWidth;
        int screenHeight;
        Rect viewport;
        Vector3 world;
        Vector3 screen;
    };
    // The camera stays at the origin facing +z in this test, so world coordinates are also its
    // view coordinates. The right half of a 1920 x 1080 screen is 960 x 1080 pixels, which makes
    // the view at distance 3 reach 3 x 960 / 1080 = 2.67 units to the left; that point lands on
    // the half's left edge, x = 960.
    const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    const Rect rightHalf{0.5f, 0.0f, 0.5f, 1.0f};
    // A 90 degree view widens by one unit per unit of distance; the orthographic one
    // (size 5) is 10 units high and 10 x aspect wide at any distance.
    const Known known[] = {
        {"perspective centre", false, 800, 800, whole, {0.0f, 0.0f, 5.0f}, {400.0f, 400.0f, 5.0f}},
        {"perspective right edge", false, 800, 800, whole, {1.0f, 0.0f, 1.0f}, {800.0f, 400.0f, 1.0f}},
        {"perspective upper left", false, 800, 800, whole, {-2.0f, 2.0f, 2.0f}, {0.0f, 800.0f, 2.0f}},
        {"perspective right half's centre", false, 1920, 1080, rightHalf, {0.0f, 0.0f, 3.0f}, {1440.0f, 540.0f, 3.0f}},
        {"perspective right half's left edge",
         false,
         1920,
         1080,
         rightHalf,
         {-3.0f * 960.0f / 1080.0f, 0.0f, 3.0f},
         {960.0f, 540.0f, 3.0f}},
        {"orthographic centre", true, 1600, 900, whole, {0.0f, 0.0f, 10.0f}, {800.0f, 450.0f, 10.0f}},
        {"orthographic lower left", true, 1600, 900, whole, {-80.0f / 9.0f, -5.0f, 3.0f}, {0.0f, 0.0f, 3.0f}},
        {"orthographic behind", true, 1600, 900, whole, {0.0f, 5.0f, -2.0f}, {800.0f, 900.0f, -2.0f}},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.name);
        Screen::SetResolution(k.screenWidth, k.screenHeight);
        camera->SetOrthographic(k.orthographic);
        // Field of view and size are both set in every case; the projection mode decides which of
        // them counts.
        camera->SetFieldOfView(90.0f);
        camera->SetOrthographicSize(5.0f);
        camera->SetRect(k.viewport);
        ExpectNear(camera->WorldToScreenPoint(k.world), k.screen, "screen point");
    }
}

TEST_F(CameraProjection, RaysLeaveThePerspectiveCameraOutwardAndTheOrthographicOneAlongItsAxis) {
    Screen::SetResolution(1000, 500);
    // Turned by 90 degrees around y, the camera's right is -z. The expected origins at x = 2.3 are
    // the position's 2 plus a near distance of 0.3.
    Place({2.0f, 3.0f, 4.0f}, {0.0f, 90.0f, 0.0f});  // looking along +x
    const Vector3 corner{0.0f, 0.0f, 0.0f};

    const Ray centre = camera->ScreenPointToRay({500.0f, 250.0f, 0.0f});
    ExpectNear(centre.direction, Vector3::Right(), "centre ray");
    ExpectNear(centre.origin, Vector3{2.3f, 3.0f, 4.0f}, "centre origin on the near plane");
    const Ray wide = camera->ScreenPointToRay(corner);
    EXPECT_LT(Vector3::Dot(wide.direction, Vector3::Right()), 0.99f) << "a corner ray spreads out";

    // Switching the mode is enough: the same corner pixel now gives a ray that differs from the
    // centre one in origin and not in direction.
    camera->SetOrthographic(true);
    const Ray parallel = camera->ScreenPointToRay(corner);
    ExpectNear(parallel.direction, Vector3::Right(), "orthographic ray");
    // Size 5, aspect 2: the lower left corner is 10 units left (+z when facing +x) and 5 down.
    ExpectNear(parallel.origin, Vector3{2.3f, -2.0f, 14.0f}, "orthographic corner origin");
}

TEST_F(CameraProjection, TheAspectFollowsTheScreenAndTheViewportUntilSetAndTheObjectsScaleIsIgnored) {
    Screen::SetResolution(1600, 900);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 16.0f / 9.0f);
    // Half of 1600 pixels is 800, and the aspect comes from the viewport's pixels, not from the
    // whole screen's.
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 800.0f / 900.0f);
    EXPECT_EQ(camera->GetPixelWidth(), 800);

    // A rectangle reaching past the screen is clamped to it.
    camera->SetRect({0.75f, -0.5f, 1.0f, 1.0f});
    // The rectangle asks for x from 1200 to 2800 and y from -450 to 450; cut to the screen, 400 x
    // 450 pixels remain.
    EXPECT_EQ(camera->GetPixelRect(), (Rect{1200.0f, 0.0f, 400.0f, 450.0f}));

    // An aspect set by hand outlasts the change of resolution. After the reset it is derived again
    // from the clamped rectangle, which is 25 x 50 pixels on the new 100 x 100 screen.
    camera->SetAspect(2.0f);
    Screen::SetResolution(100, 100);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->GetAspect(), 25.0f / 50.0f);

    {
        // Bad input is logged and ignored: a width of 0 and a negative aspect give one entry each,
        // and the checks after the block find the earlier values unchanged.
        Platform::Testing::ScopedRecordingLogHandler log;
        Screen::SetResolution(0, 600);
        camera->SetAspect(-1.0f);
        EXPECT_EQ(log.Entries().size(), 2u);
    }
    EXPECT_EQ(Screen::Width(), 100);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 25.0f / 50.0f);

    camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    Place({1.0f, 2.0f, 3.0f}, {10.0f, 20.0f, 30.0f});
    const Vector3 world{4.0f, 1.0f, 12.0f};
    const Vector3 unscaled = camera->WorldToScreenPoint(world);
    // The scale differs on each axis, so any part of it reaching the view matrix would move the
    // point on screen.
    object->GetTransform().SetLocalScale({2.0f, 3.0f, 0.5f});
    ExpectNear(camera->WorldToScreenPoint(world), unscaled, "scaled camera");
}

}  // namespace
}  // namespace Platform::Engine
