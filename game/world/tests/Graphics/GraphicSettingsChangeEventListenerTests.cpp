/*
 * Checks that a graphics setting changed through the hub reaches the engine's cameras,
 * RenderSettings or QualitySettings by way of the listener. Each row of the table pairs a change
 * with a test of the engine, and runs in two fresh programs, one with the listener and one
 * without. The second run shows that it is the listener, and not the hub, that applies the value.
 * The last test covers settings that have no effect on the graphics.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/RenderSettings.h"
#include "game/world/tests/Graphics/GraphicsProgram.h"

namespace Game::World {
namespace {

using Game::Startup::IGameSettings;
using Platform::Async::Task;
using Platform::Engine::Color;
using Platform::Engine::FogMode;
using Platform::Engine::QualitySettings;
using Platform::Engine::RenderSettings;
using Testing::GraphicsProgram;

// The change goes in through the hub, while applied looks at the engine's side, so a value that
// stops at the hub does not count.
struct ApplyCase {
    const char* name;
    std::function<Task<void>(IGameSettings&)> change;
    // True once the engine shows the change.
    std::function<bool(const GraphicsProgram&)> applied;
};

TEST(GraphicSettingsChangeEventListener, EachAnnouncedGraphicsSettingReachesTheEngine) {
    const ApplyCase cases[] = {
        {"camera distance", [](IGameSettings& s) { return s.SetCameraDistanceAsync(750.0f); },
         [](const GraphicsProgram& p) {
             // Both cameras must follow. The listener's two target lists also hold a null entry
             // each, so this row shows that empty entries are passed over.
             return p.camera->GetFarClipPlane() == 750.0f && p.virtualCamera->GetLens().FarClipPlane == 750.0f;
         }},
        {"fog on", [](IGameSettings& s) { return s.SetEnableFogAsync(false); },
         [](const GraphicsProgram&) { return !RenderSettings::GetFog(); }},
        {"fog colour", [](IGameSettings& s) { return s.SetFogColorAsync(Color(0.1f, 0.2f, 0.3f, 1.0f)); },
         [](const GraphicsProgram&) { return RenderSettings::GetFogColor() == Color(0.1f, 0.2f, 0.3f, 1.0f); }},
        {"fog density", [](IGameSettings& s) { return s.SetFogDensityAsync(0.25f); },
         [](const GraphicsProgram&) { return RenderSettings::GetFogDensity() == 0.25f; }},
        {"fog start", [](IGameSettings& s) { return s.SetFogStartDistanceAsync(12.0f); },
         [](const GraphicsProgram&) { return RenderSettings::GetFogStartDistance() == 12.0f; }},
        {"fog end", [](IGameSettings& s) { return s.SetFogEndDistanceAsync(34.0f); },
         [](const GraphicsProgram&) { return RenderSettings::GetFogEndDistance() == 34.0f; }},
        {"fog mode", [](IGameSettings& s) { return s.SetFogModeAsync(FogMode::Linear); },
         [](const GraphicsProgram&) { return RenderSettings::GetFogMode() == FogMode::Linear; }},
        {"vertical sync", [](IGameSettings& s) { return s.SetVSyncCountAsync(2); },
         [](const GraphicsProgram&) { return QualitySettings::VSyncCount() == 2; }},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The edge fog is left out because it writes the same start and end distances.
            GraphicsProgram program({.WithEdgeFog = false, .WithListener = true});
            // The "fog on" row switches the fog off, so it has to be on first or that row would
            // look applied before its change.
            RenderSettings::SetFog(true);  // as the scene was built
            EXPECT_FALSE(c.applied(program)) << "nothing is applied at creation";
            Task<void> change = c.change(program.settings.Hub());
            // No step is taken, so the listener has to finish its work within the call that makes
            // the change.
            EXPECT_TRUE(change.IsCompletedSuccessfully());
            EXPECT_TRUE(c.applied(program));
        }
        {
            // The first program ended with its block. The engine settings are read through static
            // calls, so the two programs must not overlap.
            GraphicsProgram program({.WithEdgeFog = false, .WithListener = false});
            RenderSettings::SetFog(true);
            Task<void> change = c.change(program.settings.Hub());
            EXPECT_FALSE(c.applied(program)) << "without the listener in a loaded scene";
        }
    }
}

TEST(GraphicSettingsChangeEventListener, OtherSettingsLeaveTheEngineAsTheSceneBuiltIt) {
    GraphicsProgram program({.WithEdgeFog = false, .WithListener = true});
    // Written straight to the engine, so the hub still holds 300 as the fog end. A listener that
    // reapplied everything on any announcement would overwrite the 123.
    RenderSettings::SetFogEndDistance(123.0f);
    program.camera->SetFarClipPlane(456.0f);
    Task<void> testing = program.settings.Hub().SetTestingModeAsync(true);
    Task<void> energy = program.settings.Hub().SetDisableEnergyConsumptionAsync(true);
    // Proves that both changes were announced, so the untouched values below are not down to
    // silence from the hub.
    EXPECT_EQ(program.settings.Announcements.size(), 2u);
    EXPECT_FLOAT_EQ(RenderSettings::GetFogEndDistance(), 123.0f);
    EXPECT_FLOAT_EQ(program.camera->GetFarClipPlane(), 456.0f);
}

}  // namespace
}  // namespace Game::World
