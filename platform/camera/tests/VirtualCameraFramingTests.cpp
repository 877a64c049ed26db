/*
 * Checks where a virtual camera frames from: a pivot taken from its own place or from its follow
 * target plus an offset, then a pull back by the camera distance along the look direction. The
 * first test asks the virtual camera for its state directly, with no frame run; the second steps
 * the engine and reads what the brain wrote to the main camera. Positions and directions are
 * compared by component within 1e-4.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CameraRigFixture.h"
#include "Platform/Engine/Quaternion.h"

namespace Platform::Camera {
namespace {

using Engine::FollowOffsetSpace;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::VirtualCamera;
using Engine::VirtualCameraAim;

class VirtualCameraFramingTest : public Testing::CameraRigFixture {
protected:
    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
};

TEST_F(VirtualCameraFramingTest, TheCameraStandsItsDistanceBehindThePivotAlongItsLookDirection) {
    struct Case {
        const char* name;
        std::function<void(VirtualCamera&, Engine::Transform& target, Engine::Transform& focus)> configure;
        Vector3 position;
        Vector3 forward;
    };
    // The target stands at (0, 0, 10) facing +x (yaw 90); the camera object at (1, 1, 1)
    // facing -z (yaw 180); the focus point at (0, 0, 30).
    const Case cases[] = {
        {"alone: its own place and rotation", [](VirtualCamera&, auto&, auto&) {}, {1, 1, 1}, {0, 0, -1}},
        {"alone with a distance: pulled back along its own forward",
         [](VirtualCamera& v, auto&, auto&) { v.SetCameraDistance(4.0f); },
         {1, 1, 5},
         {0, 0, -1}},
        {"following: the offset turns with the target",
         [](VirtualCamera& v, auto& target, auto&) {
             v.SetFollow(&target);
             // At yaw 90 the target's forward is +x, so the offset's depth of -3 becomes -3 on x:
             // (0, 0, 10) gives (-3, 2, 10).
             v.SetFollowOffset({0, 2, -3});
         },
         {-3, 2, 10},
         {0, 0, -1}},
        {"following with a world offset",
         [](VirtualCamera& v, auto& target, auto&) {
             v.SetFollow(&target);
             v.SetFollowOffset({0, 2, -3});
             v.SetFollowOffsetSpace(FollowOffsetSpace::World);
         },
         {0, 2, 7},
         {0, 0, -1}},
        {"third person: behind the target along the target's look direction",
         [](VirtualCamera& v, auto& target, auto&) {
             v.SetFollow(&target);
             v.SetAim(VirtualCameraAim::FollowTargetRotation);
             v.SetCameraDistance(5.0f);
         },
         {-5, 0, 10},
         {1, 0, 0}},
        {"orbit: behind the target along the camera's own look direction",
         [](VirtualCamera& v, auto& target, auto&) {
             v.SetFollow(&target);
             // The camera keeps its own yaw of 180, forward -z, so five units back means +z: 10 +
             // 5 = 15.
             v.SetCameraDistance(5.0f);
         },
         {0, 0, 15},
         {0, 0, -1}},
        {"looking at a focus point from the framed place",
         [](VirtualCamera& v, auto& target, auto& focus) {
             v.SetFollow(&target);
             v.SetAim(VirtualCameraAim::FollowTargetRotation);
             v.SetCameraDistance(5.0f);
             // The look-at point changes the rotation alone: the camera still stands five units
             // behind the target at (-5, 0, 10), and from there the focus at (0, 0, 30) lies along
             // (5, 0, 20).
             v.SetLookAt(&focus);
         },
         {-5, 0, 10},
         Vector3(5, 0, 20).Normalized()},
    };
    Engine::Transform& target = Create("Target", Vector3(0.0f, 0.0f, 10.0f));
    target.SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    Engine::Transform& focus = Create("Focus", Vector3(0.0f, 0.0f, 30.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh camera, so no setting of one carries over to the next.
        VirtualCamera* v = Virtual(c.name, Vector3(1.0f, 1.0f, 1.0f), 10);
        v->GetTransform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        c.configure(*v, target, focus);
        const Engine::CameraState state = v->GetState();
        ExpectNear(state.Position, c.position, "position");
        ExpectNear(state.Rotation * Vector3::Forward(), c.forward, "forward");
        Engine::GameObject::DestroyImmediate(v->GetGameObject());
    }
}

TEST_F(VirtualCameraFramingTest, TheBrainWritesTheFramedStateToTheMainCamera) {
    Engine::Transform& target = Create("Target", Vector3(2.0f, 0.0f, 0.0f));
    VirtualCamera* v = Virtual("Tower", Vector3(), 10, 55.0f);
    v->SetFollow(&target);
    v->SetAim(VirtualCameraAim::FollowTargetRotation);
    v->SetFollowOffset(Vector3(0.0f, 3.0f, 0.0f));
    // The pivot is the target plus the offset, (2, 3, 0); the unturned target looks along +z, so
    // eight units back give z = -8.
    v->SetCameraDistance(8.0f);
    engine.Step();
    ExpectNear(CameraPosition(), Vector3(2.0f, 3.0f, -8.0f), "position");
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 55.0f);

    // A zoom: the offset's depth brings the camera nearer.
    v->SetFollowOffset(Vector3(0.0f, 3.0f, 2.5f));
    // At yaw -90 the target faces -x: the depth of 2.5 puts the pivot at x = -0.5, and the pull
    // back of 8 along +x puts the camera at 7.5. That is 5.5 units from the target on x instead of
    // 8.
    target.SetEulerAngles(Vector3(0.0f, -90.0f, 0.0f));
    engine.Step();
    ExpectNear(CameraPosition(), Vector3(2.0f - 2.5f + 8.0f, 3.0f, 0.0f), "position after the turn");
    ExpectNear(camera->GetTransform().GetForward(), Vector3(-1.0f, 0.0f, 0.0f), "forward after the turn");
    EXPECT_EQ(Engine::Camera::Main(), camera);
}

}  // namespace
}  // namespace Platform::Camera
