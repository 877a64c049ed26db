/*
 * Renders small scenes and compares chosen pixels with colours worked out by hand. The tests cover
 * world boxes with blending, instancing, light and fog, then UI visibility, masks, canvas order
 * and scaling, and last the screenshot file. Each builds its scene through the RenderScene
 * helpers, calls Draw and samples points that only the right behaviour would colour as expected.
 * Where a test goes on to change the scene, it draws again before looking.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "Platform/Engine/Light.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Masks.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

using ::testing::ElementsAre;

// Allows 3 steps of 255 per channel, since blended and lit values such as 127.5 may round either
// way.
MATCHER_P3(Near, r, g, b, "") {
    return std::abs(arg[0] - r) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - b) <= 3;
}

TEST_F(RenderScene, ABoxInFrontOfTheCameraAndAUiImageOverItShowTheirColours) {
    KORVO_REQUIRE_WINDOW();
    AddBox({0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    AddImage("Badge", canvas->GetCanvasRect(), {10, 10}, {40, 30}, {0.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));  // the box
    EXPECT_THAT(Pixel(5, Height - 5), Near(0, 0, 255));          // the camera's background
    EXPECT_THAT(Pixel(20, 20), Near(0, 255, 0));                 // the image, y up from the bottom
    EXPECT_THAT(Pixel(60, 20), Near(0, 0, 255));
}

// A colour that is not opaque blends its front face, once, with what stands behind it,
// whichever of the two was listed first; an opaque box in front hides it as ever.
TEST_F(RenderScene, ATranslucentBoxBlendsItsFrontFaceWithWhatIsBehindIt) {
    KORVO_REQUIRE_WINDOW();
    // The translucent box is listed first on purpose. Drawn in that order it would mix with the
    // blue background and give about (128, 0, 128).
    AddBox({0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f, 0.5f});
    AddBox({0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    // Half red over green is (127.5, 127.5, 0). Blending the back face as well would give about
    // (191, 64, 0).
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(128, 128, 0));
    EXPECT_THAT(Pixel(5, Height - 5), Near(0, 0, 255));

    // Small and nearer than both others, this opaque box covers the centre, so nothing of the
    // blend behind it may show through.
    AddBox({0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 1.0f, 1.0f}).GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(255, 255, 255));
}

// Thousands of copies of one mesh and material are one draw whatever their colours.
TEST_F(RenderScene, ManyBoxesOfOneMeshAreOneInstancedDraw) {
    KORVO_REQUIRE_WINDOW();
    for (int i = 0; i < 2000; ++i) {
        // Lays out 40 rows of 50 boxes, with x from -25 to 24 and y from -20 to 19. Red alternates
        // between 0 and 1, so neighbours differ in colour.
        AddBox({static_cast<float>(i % 50) - 25.0f, static_cast<float>(i / 50) - 20.0f, 60.0f},
               {static_cast<float>(i % 2), 0.5f, 0.0f, 1.0f});
    }
    Draw();
    // AddBox made 2000 separate material objects, so a single draw call shows that boxes are not
    // grouped by material object.
    EXPECT_EQ(loop->GetRenderer().LastFrame().worldDrawCalls, 1);
}

TEST_F(RenderScene, LightAmbientAndFogShadeLitSurfaces) {
    KORVO_REQUIRE_WINDOW();
    // The last argument turns `unlit` off; an unlit box would keep its plain white whatever the
    // light.
    AddBox({0.0f, 0.0f, 3.0f}, Engine::Color::White(), false);
    // White under an ambient light of 0.2 gives 0.2 * 255 = 51.
    Engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
    Draw();
    // No light: only the ambient light reaches the face.
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(51, 51, 51));

    // A light shining along +z lights the face that looks back at the camera fully.
    Engine::Light* sun = scene->CreateGameObject("Sun").AddComponent<Engine::Light>();
    // The light adds to the ambient part: (0.2 + 0.5) * 255 = 178.5, hence 179.
    sun->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(179, 179, 179));

    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogColor({1.0f, 0.0f, 0.0f, 1.0f});
    Engine::RenderSettings::SetFogStartDistance(0.0f);
    // The box stands about 3 units away, well past the end distance of 1, so the fog replaces its
    // colour entirely.
    Engine::RenderSettings::SetFogEndDistance(1.0f);
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));
}

TEST_F(RenderScene, TheUiSkipsWhatIsHiddenFadesGroupsAndClipsToMasks) {
    KORVO_REQUIRE_WINDOW();
    // On black, something skipped reads as 0 and white at half alpha reads as 128.
    camera->SetBackgroundColor(Engine::Color::Black());
    Ui::RectTransform& root = canvas->GetCanvasRect();
    AddImage("Hidden", root, {0, 0}, {40, 40}, Engine::Color::White()).GetGameObject().SetActive(false);
    AddImage("Disabled", root, {50, 0}, {40, 40}, Engine::Color::White()).SetEnabled(false);
    Ui::Image& faded = AddImage("Faded", root, {100, 0}, {40, 40}, Engine::Color::White());
    faded.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.5f);
    Ui::RectTransform& mask = AddRect("Mask", root, {150, 0}, {20, 20});
    mask.GetGameObject().AddComponent<Ui::RectMask2D>();
    // The mask covers x 150..170 and y 0..20 while its child reaches 60 pixels each way, so (160,
    // 10) is kept and (160, 30) is cut off.
    AddImage("Clipped", mask, {0, 0}, {60, 60}, Engine::Color::White());
    Ui::Image& fill = AddImage("Fill", root, {200, 0}, {100, 20}, Engine::Color::White());
    fill.SetType(Ui::Image::Type::Filled);
    fill.SetFillMethod(Ui::Image::FillMethod::Horizontal);
    // A quarter of 100 pixels fills x 200..225 from the left: 210 is lit and 260 is not.
    fill.SetFillAmount(0.25f);
    Draw();
    EXPECT_THAT(Pixel(20, 20), Near(0, 0, 0));
    EXPECT_THAT(Pixel(70, 20), Near(0, 0, 0));
    EXPECT_THAT(Pixel(120, 20), Near(128, 128, 128));
    EXPECT_THAT(Pixel(160, 10), Near(255, 255, 255));
    EXPECT_THAT(Pixel(160, 30), Near(0, 0, 0));  // inside the child, outside its mask
    EXPECT_THAT(Pixel(210, 10), Near(255, 255, 255));
    EXPECT_THAT(Pixel(260, 10), Near(0, 0, 0));
}

TEST_F(RenderScene, CanvasesDrawBySortingOrderAndChildrenInSiblingOrder) {
    KORVO_REQUIRE_WINDOW();
    Ui::RectTransform& overRect = Ui::UIObjects::Create(*scene, "Over");
    auto* over = overRect.GetGameObject().AddComponent<Ui::Canvas>();
    over->SetSortingOrder(5);
    AddImage("Top", overRect, {0, 0}, {50, 50}, {1.0f, 0.0f, 0.0f, 1.0f});
    canvas->SetSortingOrder(1);
    // Added after "Top" and on the same spot, so only the sorting orders, 1 against 5, can keep it
    // underneath.
    AddImage("Under", canvas->GetCanvasRect(), {0, 0}, {50, 50}, {0.0f, 1.0f, 0.0f, 1.0f});
    AddImage("First", canvas->GetCanvasRect(), {100, 0}, {50, 50}, {0.0f, 1.0f, 0.0f, 1.0f});
    // Same place and same canvas as "First", so the later sibling must cover the earlier one.
    AddImage("Second", canvas->GetCanvasRect(), {100, 0}, {50, 50}, {1.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    EXPECT_THAT(Pixel(25, 25), Near(255, 0, 0));
    EXPECT_THAT(Pixel(125, 25), Near(255, 255, 0));
}

// A canvas under another that sorts itself (a dropdown's open list) draws over the
// siblings that come after it, and not twice.
TEST_F(RenderScene, ANestedCanvasThatSortsItselfDrawsOverLaterSiblings) {
    KORVO_REQUIRE_WINDOW();
    Ui::RectTransform& root = canvas->GetCanvasRect();
    Ui::Image& list = AddImage("List", root, {0, 0}, {50, 50}, {1.0f, 0.0f, 0.0f, 1.0f});
    auto* listCanvas = list.GetGameObject().AddComponent<Ui::Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(100);
    // Spans x 0..100 and so overlaps the whole list; without the list's own sorting it would cover
    // it, being the later sibling.
    AddImage("LaterField", root, {0, 0}, {100, 50}, {0.0f, 1.0f, 0.0f, 1.0f});
    Ui::Image& faded = AddImage("Faded", root, {200, 0}, {50, 50}, {1.0f, 1.0f, 1.0f, 1.0f});
    // Moved to the front of the sibling order so that this blue is already there when the
    // half-transparent white is blended over it.
    AddImage("UnderTheFaded", root, {200, 0}, {50, 50}, {0.0f, 0.0f, 1.0f, 1.0f})
        .GetGameObject()
        .GetTransform()
        .SetAsFirstSibling();
    faded.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto* fadedCanvas = faded.GetGameObject().AddComponent<Ui::Canvas>();
    fadedCanvas->SetOverrideSorting(true);
    fadedCanvas->SetSortingOrder(100);
    Draw();
    EXPECT_THAT(Pixel(25, 25), Near(255, 0, 0));       // the list over the field after it
    EXPECT_THAT(Pixel(75, 25), Near(0, 255, 0));       // the field beside the list
    // One pass gives 0.5 * 255 + 0.5 * 0 = 128 in red and green; a second pass would raise them to
    // about 191.
    EXPECT_THAT(Pixel(225, 25), Near(128, 128, 255));  // drawn once: a second pass would whiten it
}

TEST_F(RenderScene, AScaleAboutThePivotShrinksTheImageAroundItsCentre) {
    KORVO_REQUIRE_WINDOW();
    camera->SetBackgroundColor(Engine::Color::Black());
    Ui::Image& popup = AddImage("Popup", canvas->GetCanvasRect(), {100, 100}, {100, 100}, Engine::Color::White());
    Ui::RectTransform& rect = *popup.GetRectTransform();
    // Pivot and position change together, which leaves the image on x and y 100..200, now measured
    // from its centre.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({150, 150});
    // Half size about the centre leaves 125..175. Scaling about the lower-left corner would leave
    // 100..150 instead and light up (110, 110).
    rect.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Draw();
    EXPECT_THAT(Pixel(150, 150), Near(255, 255, 255));
    EXPECT_THAT(Pixel(110, 110), Near(0, 0, 0));
    EXPECT_THAT(Pixel(130, 130), Near(255, 255, 255));
}

TEST_F(RenderScene, AScreenshotIsAPngOfTheDrawnFrame) {
    KORVO_REQUIRE_WINDOW();
    AddImage("Badge", canvas->GetCanvasRect(), {0, 0}, {Width, Height}, {0.0f, 1.0f, 0.0f, 1.0f});
    Draw();
    // The process id keeps test processes running at the same time from writing to one file.
    const auto file = std::filesystem::temp_directory_path() / ("korvo-shot-" + std::to_string(getpid()) + ".png");
    // An empty string means success; otherwise the text holds the reason.
    EXPECT_EQ(Renderer::WriteScreenshot(file, Width, Height), "");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 8u);
    std::filesystem::remove(file);
    // Nothing can be created under /proc, so this write fails even if the missing folders would
    // otherwise be made, and for any user.
    EXPECT_NE(Renderer::WriteScreenshot("/proc/no/such/folder/x.png", Width, Height), "");
}

}  // namespace
}  // namespace Platform::Render::Testing
