/*
 * Draws two cameras and records, at the moment each one draws, whether the engine's fog is on. The
 * fixture puts the disabler on the minimap's object, and Render turns one drawing into a list of
 * strings that the tests compare in order. The fog flag is shared engine state, so each test also
 * reads it after a drawing to see that it was put back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/world/Graphics/CameraFogDisabler.h"

namespace Game::World {
namespace {

using Platform::Engine::Camera;
using Platform::Engine::GameObject;
using Platform::Engine::RenderSettings;
using ::testing::ElementsAre;

// A world camera, then a minimap camera that draws without fog.
class FogDisabler : public ::testing::Test {
protected:
    FogDisabler() {
        _engine.Get().Scenes().RegisterScene("Scenes/World.scene", [](Platform::Engine::Scene&) {});
        auto& scene = _engine.Get().Scenes().LoadScene("Scenes/World.scene");
        world = scene.CreateGameObject("World").AddComponent<Camera>();
        auto& minimapObject = scene.CreateGameObject("Minimap");
        minimap = minimapObject.AddComponent<Camera>();
        // The world camera keeps its default depth, so the minimap draws after it, which is the
        // order the expected lists rely on.
        minimap->SetDepth(1.0f);
        disabler = minimapObject.AddComponent<CameraFogDisabler>();
        _engine.Step();  // the disabler starts
    }

    // "<camera>:<fog on while it draws>" for each camera of one drawing.
    std::vector<std::string> Render(GameObject* disableDuring = nullptr) {
        std::vector<std::string> seen;
        Camera::RenderCameras([&](Camera& camera) {
            seen.push_back(camera.GetName() + ":" + (RenderSettings::GetFog() ? "fog" : "clear"));
            // Runs after the camera's entry is recorded, so the list still shows the fog state
            // from before the disabler was switched off.
            if (disableDuring == &camera.GetGameObject()) disabler->SetEnabled(false);
        });
        return seen;
    }

    Camera* world = nullptr;
    Camera* minimap = nullptr;
    CameraFogDisabler* disabler = nullptr;

private:
    Platform::Testing::SteppedEngine _engine;
};

TEST_F(FogDisabler, OnlyItsOwnCameraDrawsWithoutFogAndTheFogComesBackAfter) {
    RenderSettings::SetFog(true);
    EXPECT_THAT(Render(), ElementsAre("World:fog", "Minimap:clear"));
    EXPECT_TRUE(RenderSettings::GetFog());

    // Starting without fog tells restoring apart from merely switching on: a disabler that set the
    // fog to true after its camera would fail the last check.
    RenderSettings::SetFog(false);
    EXPECT_THAT(Render(), ElementsAre("World:clear", "Minimap:clear"));
    EXPECT_FALSE(RenderSettings::GetFog()) << "restored to what it was before this drawing";
}

TEST_F(FogDisabler, DisabledItLeavesTheFogAloneAndADrawingCutShortStillGetsItsFogBack) {
    RenderSettings::SetFog(true);
    EXPECT_THAT(Render(&minimap->GetGameObject()), ElementsAre("World:fog", "Minimap:clear"));
    EXPECT_TRUE(RenderSettings::GetFog());

    // The disabler is still off from the drawing before, so the minimap now draws with fog until
    // it is enabled again.
    EXPECT_THAT(Render(), ElementsAre("World:fog", "Minimap:fog"));
    disabler->SetEnabled(true);
    EXPECT_THAT(Render(), ElementsAre("World:fog", "Minimap:clear"));
}

}  // namespace
}  // namespace Game::World
