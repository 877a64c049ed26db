/*
 * Checks the text that the blend debugger service logs for camera rig notifications, and the span
 * during which it listens. The tests raise events on a fake rig and compare the messages captured
 * by the scene's log. Messages are compared whole, so spacing, line breaks and number formats all
 * count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/world/Cameras/CameraBlendDebuggerService.h"
#include "game/world/api/testing/FakeCameraRigEvents.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Platform::Engine::VirtualCamera;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Members are built in order and destroyed in reverse: the service needs the rig at construction,
// and both go before the scene world.
class CameraBlendDebugger : public ::testing::Test {
protected:
    // The object's name matters, as it is what the log lines show for the camera.
    VirtualCamera* Camera(const std::string& name) { return world.Create(name).AddComponent<VirtualCamera>(); }

    Game::World::Testing::WorldScene world;
    std::shared_ptr<Game::World::Testing::FakeCameraRigEvents> rig =
        std::make_shared<Game::World::Testing::FakeCameraRigEvents>();
    CameraBlendDebuggerService service{rig};
};

// Each notification gives one line; a notification without its camera (or blend) logs
// its prefix alone.
TEST_F(CameraBlendDebugger, EachNotificationLogsItsLine) {
    VirtualCamera* tower = Camera("Tower Camera");
    VirtualCamera* follow = Camera("Follow Camera");
    service.Initialize();

    struct Case {
        std::function<void()> Raise;
        std::string Line;
    };
    const std::vector<Case> cases = {
        {[&] {
             // The incoming camera comes first in the arguments, while the line names the outgoing
             // one first.
             rig->RaiseCameraActivated({follow, tower, false, {0, 1, 0}, 0.02f});
         },
         "Camera Activated: Outgoing camera: Tower Camera, Incoming camera: Follow CameraIs Cut: False\n"
         "World up: (0.00, 1.00, 0.00)\nDelatTime: 0.02\n"},
        {[&] {
             // Without an outgoing camera its part of the line is left out. The up vector is
             // printed with two decimals, 0.5 as 0.50, but the time keeps its own digits, 0.0166.
             rig->RaiseCameraActivated({tower, nullptr, true, {0, -1, 0.5f}, 0.0166f});
         },
         "Camera Activated: Incoming camera: Tower CameraIs Cut: True\nWorld up: (0.00, -1.00, 0.50)\n"
         "DelatTime: 0.0166\n"},
        {[&] {
             rig->RaiseCameraActivated({nullptr, tower, false, {0, 1, 0}, 0});
         },
         "Camera Activated: Outgoing camera: Tower CameraIs Cut: False\nWorld up: (0.00, 1.00, 0.00)\n"
         "DelatTime: 0\n"},
        {[&] { rig->RaiseCameraDeactivated(tower); }, "Camera Deactivated: Camera: Tower Camera"},
        {[&] { rig->RaiseCameraDeactivated(nullptr); }, "Camera Deactivated: "},
        {[&] { rig->RaiseBlendCreated(std::string("Follow Camera 40% from Tower Camera")); },
         "Blend Created: Blend: Follow Camera 40% from Tower Camera"},
        {[&] { rig->RaiseBlendCreated(std::nullopt); }, "Blend Created: "},
        {[&] { rig->RaiseBlendFinished(follow); }, "Blend Finished: Camera: Follow Camera"},
        {[&] { rig->RaiseBlendFinished(nullptr); }, "Blend Finished: "},
    };
    for (const Case& notification : cases) {
        // Emptied before each case, so that the match below proves exactly one message per
        // notification.
        world.Log.Clear();
        notification.Raise();
        EXPECT_THAT(world.Log.Messages(), ElementsAre(notification.Line));
    }
}

TEST_F(CameraBlendDebugger, ListensOnlyBetweenInitialiseAndDisposeAndNeverTwice) {
    VirtualCamera* tower = Camera("Tower Camera");
    rig->RaiseCameraDeactivated(tower);
    EXPECT_THAT(world.Log.Messages(), IsEmpty()) << "not initialised yet";

    service.Initialize();
    // The second call must not connect again, or the single raise below would log two lines.
    service.Initialize();
    rig->RaiseCameraDeactivated(tower);
    EXPECT_THAT(world.Log.Messages(), ElementsAre("Camera Deactivated: Camera: Tower Camera"));

    service.Dispose();
    // Counts the handlers of all four notifications, so one left connected would fail here.
    EXPECT_EQ(rig->ConnectedCount(), 0u);
    rig->RaiseBlendFinished(tower);
    // The log was not cleared, so the one earlier line shows that the raise after Dispose added
    // nothing.
    EXPECT_THAT(world.Log.Messages(), ElementsAre("Camera Deactivated: Camera: Tower Camera"));
}

}  // namespace
}  // namespace Game::World
