#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <memory>

#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Shader.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

MATCHER_P3(Near, r, g, b, "") {
    return std::abs(arg[0] - r) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - b) <= 3;
}

// The wind the game sets as global shader properties reaches the world program: a box
// whose material answers the wind leans along it by its height (its middle moves by
// strength x response x 0.5), and a rigid one beside it stays put. 69 pixels are one
// unit at the box's distance.
TEST_F(RenderScene, TheWindsGlobalPropertiesBendSurfacesThatAnswerIt) {
    KORVO_REQUIRE_WINDOW();
    Engine::MeshRenderer& bending = AddBox({0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    auto answering = std::make_shared<Engine::Material>(*bending.GetSharedMaterial());
    answering->windResponse = 1.0f;
    bending.SetSharedMaterial(answering);
    AddBox({0.0f, 1.2f, 3.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    ASSERT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));

    Engine::Shader::SetGlobalVector("TD_WindDirection", {1.0f, 0.0f, 0.0f, 0.0f});
    Engine::Shader::SetGlobalFloat("TD_WindStrength", 2.0f);
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(0, 0, 255));
    EXPECT_THAT(Pixel(Width / 2 + 69, Height / 2), Near(255, 0, 0));
    EXPECT_THAT(Pixel(Width / 2, Height / 2 + 83), Near(0, 255, 0));

    Engine::Shader::SetGlobalFloat("TD_WindStrength", 0.0f);
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));
}

}  // namespace
}  // namespace Platform::Render::Testing
