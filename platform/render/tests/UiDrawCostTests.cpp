/*
 * Measures what the UI costs to draw: how many graphics a frame holds and how many canvases had to
 * be rebuilt for it. The counters come from the renderer's figures for the last frame, so each
 * check follows a Draw. Most tests draw twice first, letting the canvas build its geometry and
 * then settle, so that a later rebuild can be put down to the one change made in between. Pixel
 * checks go with the counters, because kept geometry is of use only if the picture is still right.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Masks.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

// Allows 3 steps of 255 per channel for rounding in blended colours.
MATCHER_P3(Near, r, g, b, "") {
    return std::abs(arg[0] - r) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - b) <= 3;
}

// A graphic nobody would see adds no geometry: each case builds one image beside nothing
// else and says whether it is drawn.
struct SeenCase {
    std::string name;
    // Applied after the panel and its image exist and before the only Draw of the case.
    std::function<void(RenderScene&, Ui::RectTransform& root, Ui::Image& image)> hide;
    int drawn;
};

class UiDrawCost : public RenderScene {
protected:
    // Graphics drawn from kept geometry count too: a frame that rebuilds nothing still reports
    // them.
    int Graphics() const { return loop->GetRenderer().LastFrame().uiGraphics; }
    // Says how many canvases were built anew in the last frame; 0 means that all geometry was
    // reused.
    int Rebuilt() const { return loop->GetRenderer().LastFrame().uiRebuiltCanvases; }
};

TEST_F(UiDrawCost, WhatCannotBeSeenAddsNoGeometry) {
    KORVO_REQUIRE_WINDOW();
    const std::vector<SeenCase> cases = {
        {"seen", [](RenderScene&, Ui::RectTransform&, Ui::Image&) {}, 1},
        {"colour alpha 0",
         [](RenderScene&, Ui::RectTransform&, Ui::Image& image) {
             image.SetColor({1, 1, 1, 0});
         },
         0},
        {"faded to alpha 0",
         [](RenderScene&, Ui::RectTransform&, Ui::Image& image) { image.CrossFadeAlpha(0.0f, 0.0f, true); }, 0},
        {"group alpha 0 above",
         [](RenderScene&, Ui::RectTransform& root, Ui::Image&) {
             // The group sits on the parent panel, so the image has to take on an alpha that is
             // not its own.
             root.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.0f);
         },
         0},
        {"group alpha 0 above, ignored below",
         [](RenderScene&, Ui::RectTransform& root, Ui::Image& image) {
             root.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.5f);
             auto* own = image.GetGameObject().AddComponent<Ui::CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         1},
        {"inactive parent",
         [](RenderScene&, Ui::RectTransform& root, Ui::Image&) { root.GetGameObject().SetActive(false); }, 0},
        {"left of the screen",
         [](RenderScene&, Ui::RectTransform&, Ui::Image& image) {
             // The image is 40 wide, so from x = -100 it ends at -60, wholly off the screen.
             image.GetRectTransform()->SetAnchoredPosition({-100, 10});
         },
         0},
        {"above the screen",
         [](RenderScene&, Ui::RectTransform&, Ui::Image& image) {
             // Starts at y = 245 in a window 240 high.
             image.GetRectTransform()->SetAnchoredPosition({10, static_cast<float>(Height) + 5.0f});
         },
         0},
        {"half on screen",
         [](RenderScene&, Ui::RectTransform&, Ui::Image& image) {
             // Covers x -20..20: a part still on the screen is enough for the image to be drawn.
             image.GetRectTransform()->SetAnchoredPosition({-20, 10});
         },
         1},
        {"outside its mask",
         [](RenderScene&, Ui::RectTransform& root, Ui::Image& image) {
             root.GetGameObject().AddComponent<Ui::RectMask2D>();
             // x = 200 is well inside the 320-pixel window but outside the 100-pixel panel, so
             // only the mask can hide the image.
             image.GetRectTransform()->SetAnchoredPosition({200, 10});
         },
         0},
    };
    for (const SeenCase& each : cases) {
        SCOPED_TRACE(each.name);
        // The panel carries no graphic itself, so the count is 1 or 0 for the image alone.
        Ui::RectTransform& root = AddRect("Panel " + each.name, canvas->GetCanvasRect(), {0, 0}, {100, 100});
        Ui::Image& image = AddImage("Image", root, {10, 10}, {40, 40}, Engine::Color::White());
        each.hide(*this, root, image);
        Draw();
        EXPECT_EQ(Graphics(), each.drawn);
        // Removes the panel with its image and whatever the case added, so the next count starts
        // from nothing.
        Engine::GameObject::DestroyImmediate(root.GetGameObject());
    }
}

// A still frame draws what the canvas kept; whatever changes what is seen builds it again,
// and the picture follows.
TEST_F(UiDrawCost, AStillCanvasKeepsItsGeometryAndAnyChangeBuildsItAgain) {
    KORVO_REQUIRE_WINDOW();
    camera->SetBackgroundColor(Engine::Color::Black());
    Ui::RectTransform& panel = AddRect("Panel", canvas->GetCanvasRect(), {0, 0}, {200, 200});
    Ui::Image& image = AddImage("Image", panel, {10, 10}, {40, 40}, {1, 0, 0, 1});
    Ui::Image& other = AddImage("Other", panel, {10, 10}, {40, 40}, {0, 1, 0, 1});
    Draw();
    // The first Draw builds the canvas; the second has nothing new and must reuse it.
    Draw();
    EXPECT_EQ(Rebuilt(), 0);
    EXPECT_EQ(Graphics(), 2);
    EXPECT_THAT(Pixel(20, 20), Near(0, 255, 0));

    struct Change {
        std::string name;
        std::function<void()> make;
        int x, y;
        std::array<int, 3> colour;
    };
    // The changes add up, so their order matters: each expected pixel depends on those before it.
    // Both images start on x and y 10..50, with "Other" on top.
    const std::vector<Change> changes = {
        {"colour",
         [&] {
             other.SetColor({0, 0, 1, 1});
         },
         20,
         20,
         {0, 0, 255}},
        {"sibling order", [&] { image.GetTransform().SetAsLastSibling(); }, 20, 20, {255, 0, 0}},
        {"a move of the parent",
         [&] {
             // Moves both images to x 110..150, so from here on the samples are taken 100 pixels
             // further right.
             panel.GetTransform().SetLocalPosition(panel.GetTransform().GetLocalPosition() +
                                                   Engine::Vector3{100, 0, 0});
         },
         120,
         20,
         {255, 0, 0}},
        {"a scale",
         [&] {
             // Halved about its lower-left pivot, "Image" keeps only x 110..130 and y 10..30, so
             // (140, 40) uncovers the blue "Other".
             image.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
         },
         140,
         40,
         {0, 0, 255}},
        {"deactivated", [&] { image.GetGameObject().SetActive(false); }, 120, 20, {0, 0, 255}},
        {"group alpha",
         [&] { panel.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.0f); },
         120,
         20,
         {0, 0, 0}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        Draw();
        // Exactly one rebuild for the change, then none in the still frame that follows.
        EXPECT_EQ(Rebuilt(), 1);
        EXPECT_THAT(Pixel(change.x, change.y), Near(change.colour[0], change.colour[1], change.colour[2]));
        Draw();
        EXPECT_EQ(Rebuilt(), 0);
    }
}

// A fade changes the colour with time alone: each of its frames is built and drawn at
// the colour reached, and the canvas is kept again once it ends.
TEST_F(UiDrawCost, AFadingGraphicIsBuiltEachFrameUntilTheFadeEnds) {
    KORVO_REQUIRE_WINDOW();
    camera->SetBackgroundColor(Engine::Color::Black());
    Ui::Image& image = AddImage("Image", canvas->GetCanvasRect(), {10, 10}, {40, 40}, Engine::Color::White());
    Draw();
    Draw();
    // Fades to black over one second. Black has alpha 1 here, so only the colour channels move.
    image.CrossFadeColor({0, 0, 0, 1}, 1.0f, true, false);
    // 25 steps of 0.02 s come to half a second without drawing anything, so the next Draw meets
    // the fade about midway.
    Stepped().Steps(25, 0.02);
    Draw();
    EXPECT_EQ(Rebuilt(), 1);
    const int halfway = Pixel(20, 20)[0];
    // Wide bounds: they show that the fade is under way without pinning its exact pace.
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 215);
    // Another 0.6 s takes the total past one second, so the fade is over.
    Stepped().Steps(30, 0.02);
    Draw();
    EXPECT_THAT(Pixel(20, 20), Near(0, 0, 0));
    // Checked one frame after the fade's final colour was drawn, since that frame may itself still
    // need a rebuild.
    Draw();
    EXPECT_EQ(Rebuilt(), 0);
    EXPECT_THAT(Pixel(20, 20), Near(0, 0, 0));
}

// Another root canvas that changes builds only itself.
TEST_F(UiDrawCost, OnlyTheCanvasThatChangedIsBuiltAgain) {
    KORVO_REQUIRE_WINDOW();
    camera->SetBackgroundColor(Engine::Color::Black());
    Ui::RectTransform& overRect = Ui::UIObjects::Create(*scene, "Over");
    overRect.GetGameObject().AddComponent<Ui::Canvas>()->SetSortingOrder(5);
    Ui::Image& top = AddImage("Top", overRect, {0, 0}, {50, 50}, {1, 0, 0, 1});
    AddImage("Under", canvas->GetCanvasRect(), {100, 0}, {50, 50}, {0, 1, 0, 1});
    Draw();
    Draw();
    EXPECT_EQ(Rebuilt(), 0);
    top.SetColor({1, 1, 0, 1});
    Draw();
    EXPECT_EQ(Rebuilt(), 1);
    // Both canvases are still drawn, though just one was rebuilt: "Under" comes from the geometry
    // its canvas kept.
    EXPECT_EQ(Graphics(), 2);
    EXPECT_THAT(Pixel(25, 25), Near(255, 255, 0));
    EXPECT_THAT(Pixel(125, 25), Near(0, 255, 0));
}

}  // namespace
}  // namespace Platform::Render::Testing
