/*
 * Checks the cache of item previews: what is drawn, who keeps a picture and when its texture is
 * destroyed. The service draws through a recorder that notes each request and then passes it to
 * the headless renderer, or throws when a test wants a failure. Owners asking for the same item
 * share one picture, and its texture is destroyed when the last of them is cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/ILogHandler.h"
#include "game/world/LocalPlayer/GameItemPreviewService.h"
#include "game/world/LocalPlayer/HeadlessModelPreviewRenderer.h"
#include "game/world/api/IModelPreviewRenderer.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::World::ModelPreviewSettings;
using Game::World::PreviewPicture;
using Game::World::PreviewTexture;
using Platform::Engine::GameObject;

// The headless renderer behind a recorder of what it was asked to draw.
class RecordingRenderer final : public Game::World::IModelPreviewRenderer {
public:
    struct Render {
        GameObject* model;
        // Copied, because the settings arrive by reference and tests read them after the call has
        // returned.
        ModelPreviewSettings settings;
    };
    std::vector<Render> Renders;
    bool Fail = false;

    std::shared_ptr<PreviewTexture> RenderPreview(GameObject& model, const ModelPreviewSettings& settings) override {
        // Noted before the failure check, so a drawing that throws is counted as well.
        Renders.push_back({&model, settings});
        if (Fail) throw std::runtime_error("no device");
        return _headless.RenderPreview(model, settings);
    }

private:
    HeadlessModelPreviewRenderer _headless;
};

class ItemPreviews : public ::testing::Test {
protected:
    ItemPreviews()
        : Renderer(std::make_shared<RecordingRenderer>()),
          Service(Renderer),
          Sword(World.Create("Sword")),
          ShopScreen(World.Create("Shop screen")),
          Inventory(World.Create("Inventory")) {}

    // The order of these members matters: the service is built from Renderer and the three objects
    // from World, so both must be initialised ahead of them.
    Game::World::Testing::WorldScene World;
    std::shared_ptr<RecordingRenderer> Renderer;
    GameItemPreviewService Service;
    GameObject& Sword;
    GameObject& ShopScreen;
    GameObject& Inventory;
};

TEST_F(ItemPreviews, APreviewIsDrawnOnceAndKeptWhileOneOwnerRemains) {
    const std::shared_ptr<PreviewPicture> shop = Service.GetPreviewImage(&ShopScreen, &Sword);
    // A second owner of the same item gets the existing picture and adds its own hold on it,
    // without a new drawing.
    const std::shared_ptr<PreviewPicture> inventory = Service.GetPreviewImage(&Inventory, &Sword);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(inventory, shop);
    EXPECT_EQ(Renderer->Renders.size(), 1u);

    Service.ClearPreviews(&ShopScreen);
    EXPECT_FALSE(shop->GetTexture()->IsDestroyed()) << "the inventory still shows it";
    EXPECT_EQ(Service.CachedCount(), 1);
    // This owner has already let go. Clearing it again must not use up the hold of the inventory.
    Service.ClearPreviews(&ShopScreen);
    EXPECT_FALSE(shop->GetTexture()->IsDestroyed());

    Service.ClearPreviews(&Inventory);
    // The test's pointer keeps the picture object alive, so it can still be asked about its
    // texture after the cache has dropped it.
    EXPECT_TRUE(shop->GetTexture()->IsDestroyed());
    EXPECT_EQ(Service.CachedCount(), 0);

    const std::shared_ptr<PreviewPicture> again = Service.GetPreviewImage(&Inventory, &Sword);
    // The old picture is still held here, so its address cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(again, shop);
    EXPECT_EQ(Renderer->Renders.size(), 2u);
}

TEST_F(ItemPreviews, ClearingAnOwnerLeavesOtherItemsOfOtherOwners) {
    GameObject& shield = World.Create("Shield");
    const auto sword = Service.GetPreviewImage(&ShopScreen, &Sword);
    const auto shield1 = Service.GetPreviewImage(&Inventory, &shield);
    // The shield now has two owners and the sword one. Clearing the shop screen therefore removes
    // the sword and leaves the shield, taking the cache from two entries to one.
    Service.GetPreviewImage(&ShopScreen, &shield);
    Service.ClearPreviews(&ShopScreen);
    EXPECT_TRUE(sword->GetTexture()->IsDestroyed());
    EXPECT_FALSE(shield1->GetTexture()->IsDestroyed());
    EXPECT_EQ(Service.CachedCount(), 1);
}

TEST_F(ItemPreviews, TheRendererDrawsTheTemplateInPlaceOrthographicOnTransparency) {
    Service.GetPreviewImage(&ShopScreen, &Sword);
    ASSERT_EQ(Renderer->Renders.size(), 1u);
    const RecordingRenderer::Render& render = Renderer->Renders[0];
    // The item itself is drawn, in line with CloneModel being false below.
    EXPECT_EQ(render.model, &Sword);
    EXPECT_EQ(render.settings.Width, 256);
    EXPECT_EQ(render.settings.Height, 256);
    EXPECT_TRUE(render.settings.Orthographic);
    EXPECT_EQ(render.settings.BackgroundColor, Platform::Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(render.settings.Padding, 0.0f);
    EXPECT_EQ(render.settings.PreviewDirection, Platform::Engine::Vector3(0.5f, -0.5f, -1.0f));
    EXPECT_TRUE(render.settings.IgnoreParticleSystems);
    EXPECT_FALSE(render.settings.CloneModel);
}

TEST_F(ItemPreviews, APreviewIsReadableExactlyWhenAskedForAsReadable) {
    for (bool unreadable : {true, false}) {
        SCOPED_TRACE(unreadable);
        const auto picture = Service.GetPreviewImage(&ShopScreen, &Sword, unreadable);
        EXPECT_EQ(Renderer->Renders.back().settings.MarkTextureNonReadable, unreadable);
        const std::shared_ptr<PreviewTexture>& texture = picture->GetTexture();
        EXPECT_EQ(texture->IsReadable(), !unreadable);
        if (unreadable) {
            // Pixels of a texture marked as not readable cannot be fetched, and asking for them is
            // an error rather than an empty result.
            EXPECT_THROW(texture->GetPixels(), std::logic_error);
        } else {
            // Four bytes for each pixel: 256 * 256 * 4 = 262144.
            EXPECT_EQ(texture->GetPixels().size(), 256u * 256u * 4u);
        }
        // A cached picture is handed out as it was drawn, whatever this call asks.
        EXPECT_EQ(Service.GetPreviewImage(&Inventory, &Sword, !unreadable), picture);
        // Both owners have to go, since the inventory gained a hold just above. Otherwise the
        // second round would get the cached picture of the first and nothing would be drawn with
        // the other flag.
        Service.ClearPreviews(&ShopScreen);
        Service.ClearPreviews(&Inventory);
    }
}

TEST_F(ItemPreviews, AHeadlessPreviewIsAPlainPictureOfTheWholeTexture) {
    // Asked for as readable because the pixels are inspected below.
    const auto picture = Service.GetPreviewImage(&ShopScreen, &Sword, false);
    const PreviewTexture& texture = *picture->GetTexture();
    EXPECT_EQ(texture.GetWidth(), 256);
    EXPECT_EQ(texture.GetHeight(), 256);
    EXPECT_EQ(texture.GetPixel(0, 0), Platform::Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(texture.GetPixel(255, 255), Platform::Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(picture->GetRect(), Platform::Engine::Rect(0, 0, 256, 256));
    EXPECT_EQ(picture->GetPivot(), Platform::Engine::Vector2(0.5f, 0.5f));

    ModelPreviewSettings settings;
    // Two by three pixels give 2 * 3 * 4 = 24 bytes, and the colour (1, 0, 0, 1) becomes 255, 0,
    // 0, 255 six times.
    settings.Width = 2;
    settings.Height = 3;
    settings.BackgroundColor = Platform::Engine::Color(1, 0, 0, 1);
    HeadlessModelPreviewRenderer headless;
    const auto red = headless.RenderPreview(Sword, settings);
    EXPECT_EQ(red->GetPixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,
                                                           255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}));
    // An empty size is refused with an exception. The height is still 3, so a single zero side is
    // enough.
    settings.Width = 0;
    EXPECT_THROW(headless.RenderPreview(Sword, settings), std::invalid_argument);
}

TEST_F(ItemPreviews, NoItemOrAFailedDrawingGivesNoPicture) {
    // Without an item the service answers before it reaches the renderer.
    EXPECT_EQ(Service.GetPreviewImage(&ShopScreen, nullptr), nullptr);
    EXPECT_TRUE(Renderer->Renders.empty());

    Renderer->Fail = true;
    // The renderer's exception stops at the service: the caller gets null and the error goes to
    // the log.
    EXPECT_EQ(Service.GetPreviewImage(&ShopScreen, &Sword), nullptr);
    EXPECT_EQ(World.Log.ExceptionMessages(), std::vector<std::string>{"no device"});
    // A failed drawing leaves no entry behind that a later request could be given.
    EXPECT_EQ(Service.CachedCount(), 0);
}

}  // namespace
}  // namespace Game::World
