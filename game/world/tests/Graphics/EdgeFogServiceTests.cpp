/*
 * Tests how the fog is drawn in so that it ends at the terrain's edge. The first tests call the
 * distance calculation and the fog adjustment directly. The later ones move the camera, step the
 * engine and read the outcome from the settings hub or from the engine's RenderSettings, which the
 * graphics listener fills from the hub. The service works during a step, so a change to the camera
 * or terrain shows after the next Step().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/tests/Graphics/GraphicsProgram.h"

namespace Game::World {
namespace {

using Platform::Engine::Quaternion;
using Platform::Engine::RenderSettings;
using Platform::Engine::Vector3;
using Testing::GraphicsProgram;
using ::testing::IsEmpty;

// The expected distance runs along forward, not straight to the edge: the gap divided by the part
// of forward that points at the edge. With a gap of 40 and a part of about 0.7071 that is about
// 56.57. A view along or away from the nearest edge gives the configured end, 300.
struct DistanceCase {
    const char* name;
    Vector3 position;
    Vector3 forward;
    float distance;
};

// The terrain spans x -100..400 and z -200..200; the configured fog ends at 300.
TEST(EdgeFogService, TheViewDistanceToTheNearestEdge) {
    GraphicsProgram program;
    program.Step();  // started
    const float diagonal = std::sqrt(0.5f);
    const DistanceCase cases[] = {
        {"40 from the +z edge, looking at it", {150.0f, 10.0f, 160.0f}, {0.0f, 0.0f, 1.0f}, 40.0f},
        {"heights play no part", {150.0f, 1000.0f, 160.0f}, {0.0f, 0.0f, 1.0f}, 40.0f},
        {"looking away from the nearest edge", {150.0f, 10.0f, 160.0f}, {0.0f, 0.0f, -1.0f}, 300.0f},
        {"looking along the nearest edge", {150.0f, 10.0f, 160.0f}, {1.0f, 0.0f, 0.0f}, 300.0f},
        {"at 45 degrees to it", {150.0f, 10.0f, 160.0f}, {diagonal, 0.0f, diagonal}, 40.0f / diagonal},
        {"looking up towards it", {150.0f, 10.0f, 160.0f}, {0.0f, diagonal, diagonal}, 40.0f / diagonal},
        {"30 from the -z edge", {0.0f, 0.0f, -170.0f}, {0.0f, 0.0f, -1.0f}, 30.0f},
        {"10 from the +x edge", {390.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f},
        {"20 from the -x edge", {-80.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 20.0f},
        // 10 from both +z and +x: +z is tested first and wins, and the camera looks along it.
        {"a corner: +z before +x", {390.0f, 0.0f, 190.0f}, {1.0f, 0.0f, 0.0f}, 300.0f},
        {"beyond the +z edge, facing out", {150.0f, 0.0f, 250.0f}, {0.0f, 0.0f, 1.0f}, 50.0f},
        {"beyond the +z edge, facing in", {150.0f, 0.0f, 250.0f}, {0.0f, 0.0f, -1.0f}, 300.0f},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance absorbs float rounding, as in the diagonal rows, which divide by a rounded
        // square root.
        EXPECT_NEAR(program.EdgeFog().CalculateMinViewDistanceToEdge(c.position, c.forward), c.distance, 1e-3f);
    }
}

TEST(EdgeFogService, TheFogIsPulledInTowardsTheEdgeAndGoesBackToTheConfiguredDistances) {
    struct Case {
        const char* name;
        float distanceToEdge;
        float start;
        float end;
    };
    // Configured start 100 and end 300: a transition of 200.
    const Case cases[] = {
        {"40 from the edge", 40.0f, -160.0f, 40.0f},
        {"250 from the edge", 250.0f, 50.0f, 250.0f},
        {"beyond the configured end", 1000.0f, 100.0f, 300.0f},
    };
    // Without the listener the values stay in the hub, which is where the checks below read them.
    GraphicsProgram program({.WithEdgeFog = true, .WithListener = false});
    program.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end is the smaller of the edge distance and 300, and the start stays 200 before it:
        // 40 - 200 = -160, so a negative start is allowed. One program serves all rows, so the
        // last one also shows the fog returning from 50..250 to 100..300.
        program.EdgeFog().AdjustFog(c.distanceToEdge, Platform::Async::CancellationToken());
        EXPECT_FLOAT_EQ(program.settings.Hub().FogStartDistance(), c.start);
        EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), c.end);
    }
}

TEST(EdgeFogService, EveryFrameMovesTheEnginesFogWithTheCameraAndOverwritesAHandSetDistance) {
    GraphicsProgram program;
    program.View().SetPositionAndRotation({150.0f, 10.0f, 160.0f}, Quaternion::Identity());
    program.Step();
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 40.0f);
    EXPECT_FLOAT_EQ(RenderSettings::GetFogStartDistance(), -160.0f);

    // Drops what the first frame announced, so that the check below sees the second frame alone.
    program.settings.Announcements.clear();
    program.Step();
    EXPECT_THAT(program.settings.Announcements, IsEmpty()) << "a still camera publishes nothing";

    // The listener carries the value to the engine within this call, before any step.
    auto byHand = program.settings.Hub().SetFogEndDistanceAsync(77.0f);
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 77.0f);
    // The camera has not moved, yet 40 comes back: a frame may skip publishing because the fog
    // already fits, but not because the camera stood still.
    program.Step();
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 40.0f);

    program.View().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // away from the edge
    program.Step();
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 300.0f);
    EXPECT_FLOAT_EQ(RenderSettings::GetFogStartDistance(), 100.0f);
}

// The server shows no fog: a camera looking at the edge from close by changes no setting
// there, frame after frame.
TEST(EdgeFogService, OnTheServerTheCameraMovesNoFog) {
    GraphicsProgram program({.Server = true});
    // Drops anything announced while the program was built, leaving just what the two steps might
    // add.
    program.settings.Announcements.clear();
    program.View().SetPositionAndRotation({150.0f, 10.0f, 160.0f}, Quaternion::Identity());
    program.Step();
    // Now 10 from the edge instead of 40, so a second, different distance also has to leave the
    // fog alone.
    program.View().SetPosition({150.0f, 10.0f, 190.0f});
    program.Step();
    EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), 300.0f);
    EXPECT_FLOAT_EQ(program.settings.Hub().FogStartDistance(), 100.0f);
    EXPECT_THAT(program.settings.Announcements, IsEmpty());
}

TEST(EdgeFogService, AReplacedWorldCameraIsFollowedAndDisposalCancelsTheChangesItStarted) {
    GraphicsProgram program;
    program.View().SetPositionAndRotation({150.0f, 10.0f, 160.0f}, Quaternion::Identity());
    program.Step();

    // The world scene's camera goes and another takes its place.
    Platform::Engine::GameObject::DestroyImmediate(program.camera->GetGameObject());
    program.worldCamera->camera = nullptr;  // as the provider answers once its camera is gone
    program.Step();                         // no camera this frame: nothing happens
    // From here on View() must not be used: it goes through program.camera, which still points at
    // the destroyed camera.
    auto& replacement = program.settings.Engine().Scenes().GetActiveScene()->CreateGameObject("New Camera");
    // A yaw of -90 degrees turns the view from +z to -x, and x = -80 lies 20 from the edge at
    // -100.
    replacement.GetTransform().SetPositionAndRotation({-80.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, -90.0f, 0.0f));
    program.worldCamera->camera = replacement.AddComponent<Platform::Engine::Camera>();
    program.settings.ListenerWaitSeconds = 10;  // listeners still busy when the service goes
    // Leaves only the changes of the next step, the ones still waiting on their listeners when the
    // service is disposed.
    program.settings.Announcements.clear();
    program.Step();
    EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), 20.0f);

    // Stops the test here if nothing was announced, since the loop below would pass on an empty
    // list.
    ASSERT_FALSE(program.settings.Announcements.empty());
    program.EdgeFog().Dispose();
    program.EdgeFog().Dispose();  // once
    for (const auto& announcement : program.settings.Announcements) {
        EXPECT_TRUE(announcement.Token.IsCancellationRequested());
    }
}

TEST(EdgeFogService, ATerrainThatArrivesAfterTheStartIsReadThenAndNothingIsLoggedBefore) {
    Platform::Testing::ScopedRecordingLogHandler log;
    GraphicsProgram program(Testing::GraphicsSetup{.TerrainLater = true});
    program.View().SetPositionAndRotation({150.0f, 10.0f, 160.0f}, Quaternion::Identity());
    program.Step();
    // The camera is already 40 from the edge, but without a terrain from the provider the
    // configured end stays.
    EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), 300.0f);
    EXPECT_FALSE(log.Contains(Platform::Log::LogType::Error, "EdgeFogService"));

    // The scene has held this terrain since it was loaded; only the provider kept it back.
    program.mainTerrain->terrain = program.terrain;
    program.Step();
    EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), 40.0f)
        << "40 from the far edge, read on the first frame it is there";
}

TEST(EdgeFogService, ATerrainWithoutDataIsLoggedAndLeavesTheFogAlone) {
    Platform::Testing::ScopedRecordingLogHandler log;
    GraphicsProgram program;
    // Has to come before the first step, while the service has not yet read the terrain.
    program.terrain->SetTerrainData(nullptr);
    program.Step();
    program.Step();
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error,
                        "EdgeFogService: the main terrain has no terrain data; the edge fog stays off"),
              1u)
        << "said once, not every frame";
    EXPECT_FLOAT_EQ(program.settings.Hub().FogEndDistance(), 300.0f);
    EXPECT_THAT(program.settings.Announcements, IsEmpty());
}

}  // namespace
}  // namespace Game::World
