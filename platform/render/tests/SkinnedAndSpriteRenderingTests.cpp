/*
 * Checks that skinned meshes follow their bones and that sprites stack by sorting order. Tests
 * place objects in world coordinates, call Draw, and use At to find the pixel where a world point
 * lands, so they need no hand-computed screen positions. Each then changes a bone, a material or a
 * sorting order in place and draws again, to show that nothing stale from the earlier frame is
 * kept.
 */
#include <gmock/gmock.h>

#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

class SkinnedAndSprites : public RenderScene {
protected:
    // Screen points and Pixel both measure y up from the bottom, so no flip is needed here; the
    // fraction is cut off. The point must lie in the camera's view, because its pixel is read
    // straight from the last drawn buffer.
    std::array<int, 3> At(Engine::Vector3 world) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

// A box whose every vertex follows the second of two bones is drawn where that bone
// takes it, and drawn again where it goes when the bone moves; the first bone's place
// shows the background.
TEST_F(SkinnedAndSprites, ASkinnedMeshIsDrawnWhereItsBonesTakeIt) {
    KORVO_REQUIRE_WINDOW();
    // The primitive is shared and const, so the test copies it before giving it bones and weights.
    auto mesh = std::make_shared<Engine::Mesh>(*Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube));
    // Identity bind poses take the vertices as already being in bone space, so the box is centred
    // on whichever bone moves it.
    mesh->bindposes = {Engine::Matrix4x4::Identity(), Engine::Matrix4x4::Identity()};
    Engine::BoneWeight onSecond;
    // Index 1 is `moving` in the bone array below. Only the indices are set here; the weights keep
    // their defaults.
    onSecond.boneIndices = {1, 0, 0, 0};
    // One entry per vertex is passed, and an empty string means the weights were accepted.
    ASSERT_EQ(mesh->SetBoneWeights(std::vector<Engine::BoneWeight>(mesh->vertices.size(), onSecond)), "");

    Engine::GameObject& body = scene->CreateGameObject("Body");
    Engine::Transform& still = scene->CreateGameObject("Still").GetTransform();
    Engine::Transform& moving = scene->CreateGameObject("Moving").GetTransform();
    still.SetPosition({-1.2f, 0, 5});
    moving.SetPosition({1.2f, 0, 5});
    auto* skin = body.AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    Engine::Transform* bones[] = {&still, &moving};
    skin->SetBones(bones);
    auto material = std::make_shared<Engine::Material>();
    material->color = Engine::Color::Red();
    material->unlit = true;
    skin->SetSharedMaterial(material);

    Draw();
    // Full and zero channels come back exactly, so these checks need no tolerance.
    EXPECT_THAT(At({1.2f, 0, 5}), ::testing::ElementsAre(255, 0, 0)) << "at the second bone";
    EXPECT_THAT(At({-1.2f, 0, 5}), ::testing::ElementsAre(0, 0, 255)) << "nothing at the first";

    moving.SetPosition({0, 1, 5});
    Draw();
    EXPECT_THAT(At({0, 1, 5}), ::testing::ElementsAre(255, 0, 0)) << "skinned again after the bone moved";
    // The bone's former place must show the background again, so the box was moved and not drawn a
    // second time.
    EXPECT_THAT(At({1.2f, 0, 5}), ::testing::ElementsAre(0, 0, 255));

    // Changes the material that the renderer returns without setting it again, so the next frame
    // has to pick up the new colour by itself.
    skin->GetMaterial()->color = Engine::Color::Green();
    Draw();
    EXPECT_THAT(At({0, 1, 5}), ::testing::ElementsAre(0, 255, 0)) << "its own material, changed in place";
}

// Two plain sprites on one spot in front of a box: the higher sorting order lies on top
// whichever is nearer, and a changed order shows in the next frame.
TEST_F(SkinnedAndSprites, OverlappingSpritesAreDrawnInSortingOrderOverTheWorld) {
    KORVO_REQUIRE_WINDOW();
    AddBox({-2, 0, 8}, Engine::Color::White());
    const auto sprite = [this](const char* name, Engine::Color color, float z, int order) -> Engine::SpriteRenderer& {
        Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition({0, 0, z});
        auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprite::CreatePlain(Engine::Color::White(), {1, 1}));
        renderer->color = color;
        renderer->sortingOrder = order;
        return *renderer;
    };
    Engine::SpriteRenderer& red = sprite("Red", Engine::Color::Red(), 5.0f, 1);
    // Nearer than "Red" (z 4 against 5) but lower in order, so a plain depth test would put green
    // on top.
    Engine::SpriteRenderer& green = sprite("Green", Engine::Color::Green(), 4.0f, 0);
    // Starts on the same spot as the others and is moved aside before the first draw, where only
    // the background lies behind it.
    sprite("Tinted", {1, 1, 1, 0.5f}, 5.0f, 0).GetTransform().SetPosition({1.5f, 0, 5});
    Draw();
    EXPECT_THAT(At({0, 0, 5}), ::testing::ElementsAre(255, 0, 0)) << "the higher order over the nearer one";
    EXPECT_THAT(At({-2, 0, 8}), ::testing::ElementsAre(255, 255, 255)) << "the box beside the sprites";
    const auto tinted = At({1.5f, 0, 5});
    // White at alpha 0.5 over blue gives 127.5 in red, while blue stays at 255.
    EXPECT_NEAR(tinted[0], 128, 3) << "half white over the blue background";
    EXPECT_NEAR(tinted[2], 255, 3);

    // Both orders are swapped around with the positions untouched, and a negative order is valid;
    // green now wins.
    red.sortingOrder = -1;
    green.sortingOrder = 2;
    Draw();
    EXPECT_THAT(At({0, 0, 5}), ::testing::ElementsAre(0, 255, 0));
}

}  // namespace
}  // namespace Platform::Render::Testing
