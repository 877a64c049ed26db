/*
 * Checks which sprites are listed for drawing, in what order they are drawn, and where a sprite's
 * corners fall in the world. The fixture loads an empty scene and its helpers add sprite objects
 * and turn lists of renderers into names, so that an expected order reads as plain text. Since
 * equal sprites keep the order in which they were enabled, the order in which a test creates them
 * matters. The last test covers the arguments that creating a sprite refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

class SpriteRendering : public ::testing::Test {
protected:
    SpriteRendering() {
        engine.Get().Scenes().RegisterScene("Scenes/Sprites.scene", [](Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Scenes/Sprites.scene");
    }

    // The component is enabled as it is added, so the order of calls to this helper is also the
    // tie-break between equal sprites. The plain sprite is needed because a renderer without one
    // is left out of drawing.
    SpriteRenderer& Icon(const std::string& name, int order, Vector3 position) {
        GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::CreatePlain(Color::White()));
        renderer->sortingOrder = order;
        return *renderer;
    }

    static std::vector<std::string> Names(const std::vector<SpriteRenderer*>& renderers) {
        std::vector<std::string> names;
        for (const SpriteRenderer* renderer : renderers) names.push_back(renderer->GetGameObject().GetName());
        return names;
    }

    Testing::SteppedEngine engine;
    Scene* scene = nullptr;
};

// A camera above looking down, as a map's does: lower orders first, then the farther of
// equal orders, then the order they were enabled in; one without a sprite is not drawn.
TEST_F(SpriteRendering, SpritesAreDrawnBySortingOrderThenFarthestFirst) {
    struct Case {
        const char* name;
        int order;
        float height;  // below the camera at 10
    };
    // Distances from the camera are 10 minus the height: ring 11, pet 10, marker 9, so those three
    // of order 1 are drawn in that sequence. Player and friend tie on both order and distance and
    // stay as created.
    const Case cases[] = {
        {"player", 2, 0}, {"pet", 1, 0}, {"friend", 2, 0}, {"ground", -5, 0}, {"marker", 1, 1}, {"ring", 1, -1},
    };
    for (const Case& c : cases) Icon(c.name, c.order, {0, c.height, 0});
    // Order 0 would place it between ground and ring if it were not dropped for having no sprite.
    Icon("blank", 0, {}).SetSprite(nullptr);

    const auto ordered = SpriteRenderer::InDrawingOrder(SpriteRenderer::AllEnabled(), {0, 10, 0}, Vector3::Down());
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"ground", "ring", "pet", "marker", "player", "friend"}));
}

TEST_F(SpriteRendering, OnlyActiveEnabledRenderersAreListedInTheOrderEnabled) {
    SpriteRenderer& a = Icon("a", 0, {});
    SpriteRenderer& b = Icon("b", 0, {});
    // Enabling again puts a renderer at the end of the list rather than back in its old place, so
    // b comes before a.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Names(SpriteRenderer::AllEnabled()), (std::vector<std::string>{"b", "a"}));
    b.GetGameObject().SetActive(false);
    EXPECT_EQ(Names(SpriteRenderer::AllEnabled()), (std::vector<std::string>{"a"}));
    GameObject::DestroyImmediate(a.GetGameObject());
    EXPECT_TRUE(SpriteRenderer::AllEnabled().empty());
}

TEST_F(SpriteRendering, ASpriteLiesInItsObjectsPlaneSizedByItsPixelsAndPlacedByItsPivot) {
    auto texture = std::make_shared<Texture>("Icons", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
    // The region of 32 by 16 pixels at 16 pixels per unit is 2 by 1 units. In texture terms it
    // starts at 32 / 64 = 0.5, with a width of 32 / 64 and a height of 16 / 32.
    const auto sprite = Sprite::Create(texture, {32, 0, 32, 16}, {0.5f, 0.0f}, 16.0f);
    EXPECT_EQ(sprite->GetSize(), (Vector2{2, 1}));
    const Rect uv = sprite->GetTextureRect();
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);

    SpriteRenderer& icon = Icon("icon", 0, {10, 0, 0});
    icon.SetSprite(sprite);
    // Laid flat for a camera above: its up (y) turns to +z.
    icon.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    std::array<Vector3, 4> corners{};
    // Fatal, because the corners mean nothing if the call reports failure.
    ASSERT_TRUE(icon.GetWorldCorners(corners));
    // The pivot is the middle of the bottom edge, so the sprite reaches 1 to either side of x = 10
    // and 1 away from the object along its up. The corners run bottom left, bottom right, top
    // right, top left.
    const Vector3 expected[] = {{9, 0, 0}, {11, 0, 0}, {11, 0, 1}, {9, 0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(std::abs(corners[i].y), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(std::abs(corners[i].z), expected[i].z, 1e-5f) << i;
    }
    icon.SetSprite(nullptr);
    EXPECT_FALSE(icon.GetWorldCorners(corners));
}

TEST(Sprites, ARegionOutsideItsTextureOrOfNoSizeIsRefused) {
    auto texture = std::make_shared<Texture>("Icons", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    // In turn: a right edge at 4 + 5 = 9 in a texture 8 wide, a negative start, no width, and a
    // negative height.
    const Rect rects[] = {{4, 4, 5, 4}, {-1, 0, 4, 4}, {0, 0, 0, 4}, {0, 0, 4, -1}};
    for (const Rect& rect : rects) EXPECT_THROW(Sprite::Create(texture, rect), std::invalid_argument);
    // Pixels are divided by this number to get the size in units, so zero cannot be allowed.
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Sprite::CreatePlain(Color::Red(), {0, 1}), std::invalid_argument);
    // A region may touch the texture's far edges: 0 + 8 is still within 8.
    EXPECT_NO_THROW(Sprite::Create(texture, {0, 0, 8, 8}));
}

}  // namespace
}  // namespace Platform::Engine
