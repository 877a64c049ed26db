#include <gmock/gmock.h>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Engine/Transform.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

// The procedural figure is drawn like any mesh: its body and its head show in their
// colours where the camera sees them, over the camera's blue background.
TEST_F(RenderScene, TheCharacterFigureShowsItsBodyAndHeadWhereTheCameraSeesThem) {
    KORVO_REQUIRE_WINDOW();
    Engine::GameObject& character = scene->CreateGameObject("Student");
    character.GetTransform().SetPosition({0.0f, -1.2f, 4.0f});
    auto& figure = Character::CharacterFigure::Build(character, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    const auto at = [this](Engine::Vector3 world) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    Engine::Animator& animator = *figure.GetAnimator();
    const Engine::Vector3 chest = animator.GetBoneTransform(Engine::HumanBodyBones::Chest)->GetPosition();
    const Engine::Vector3 head = animator.GetBoneTransform(Engine::HumanBodyBones::Head)->GetPosition();
    const auto body = at(chest);
    EXPECT_GT(body[0], 40) << "the red torso";
    EXPECT_LT(body[2], 100) << "not the background";
    const auto face = at(head + Engine::Vector3{0.0f, 0.14f, 0.0f});
    EXPECT_GT(face[1], 40) << "the green head";
    EXPECT_LT(face[2], 100);
    EXPECT_THAT(at(head + Engine::Vector3{0.6f, 0.4f, 0.0f}), ::testing::ElementsAre(0, 0, 255)) << "beside it";
}

}  // namespace
}  // namespace Platform::Render::Testing
