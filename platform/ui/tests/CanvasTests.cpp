/*
 * Checks how canvases turn a screen size into a scale factor and a rectangle, how canvas groups
 * combine down the tree, and how nested canvases sort. The screen size lives in
 * UIRuntime::Current(), so the tests set it there and then measure the canvas. Scale factors,
 * group states and sorting are read right after a change, while the placement test steps the
 * engine first, because the frame's pass is what puts a canvas back.
 */
#include <cmath>
#include <functional>

#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;
using Mode = CanvasScaler::ScreenMatchMode;

class Canvases : public UiTest {};

// One screen and matching rule with the scale factor they should give against the 1920 x 1080
// reference. The match value runs from 0 for width to 1 for height.
struct ScalerCase {
    const char* what;
    Vector2 screen;
    Mode mode;
    float match;
    float factor;
};

TEST_F(Canvases, AScalerFitsTheReferenceResolutionToTheScreen) {
    // The 3840 x 540 screen has a width ratio of 2 and a height ratio of 0.5. Halfway between them
    // in log space is 2 to the power 0, so 1; Expand takes the smaller ratio and Shrink the
    // larger.
    const ScalerCase cases[] = {
        {"same size", {1920, 1080}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"half the width, matching width", {960, 1080}, Mode::MatchWidthOrHeight, 0.0f, 0.5f},
        {"half the width, matching height", {960, 1080}, Mode::MatchWidthOrHeight, 1.0f, 1.0f},
        {"twice as wide and half as tall, halfway in log space", {3840, 540}, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"expand fits the reference inside", {3840, 540}, Mode::Expand, 0.0f, 0.5f},
        {"shrink covers the screen with it", {3840, 540}, Mode::Shrink, 0.0f, 2.0f},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    for (const auto& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // No frame is stepped after this, so the scale factor and the rectangle have to be up to
        // date as soon as they are read.
        UIRuntime::Current().SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.GetScaleFactor(), c.factor, 1e-5) << c.what;
        // The canvas's rectangle is the screen in canvas units, and covers the screen.
        EXPECT_NEAR(canvas.GetCanvasRect().GetSize().x, c.screen.x / c.factor, 1e-2) << c.what;
        std::array<Engine::Vector3, 4> corners;
        canvas.GetCanvasRect().GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2) << c.what;
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2) << c.what;
    }
}

// A root canvas moved, turned, scaled or resized by hand, or something below it moved,
// is placed on the screen again by the next frame's pass, as is one on a new screen.
TEST_F(Canvases, TheFramesPassPlacesARootCanvasOnTheScreenAgain) {
    // One way to upset a settled canvas, and the screen it should fill after the next frame. The
    // function gets both the canvas and a child, so a case can change either.
    struct Disturbance {
        const char* what;
        std::function<void(Canvas& canvas, RectTransform& child)> apply;
        Vector2 screen;
    };
    const Disturbance cases[] = {
        {"nothing", [](Canvas&, RectTransform&) {}, {800, 600}},
        {"moved",
         [](Canvas& c, RectTransform&) {
             c.GetCanvasRect().SetAnchoredPosition({5, 7});
         },
         {800, 600}},
        {"scaled",
         [](Canvas& c, RectTransform&) {
             c.GetTransform().SetLocalScale({2, 2, 2});
         },
         {800, 600}},
        {"turned",
         [](Canvas& c, RectTransform&) {
             c.GetTransform().SetLocalEulerAngles({0, 0, 30});
         },
         {800, 600}},
        {"resized",
         [](Canvas& c, RectTransform&) {
             c.GetCanvasRect().SetSizeDelta({10, 10});
         },
         {800, 600}},
        {"anchored elsewhere",
         [](Canvas& c, RectTransform&) {
             c.GetCanvasRect().SetAnchorMin({0.5f, 0.5f});
         },
         {800, 600}},
        {"pivot moved",
         [](Canvas& c, RectTransform&) {
             c.GetCanvasRect().SetPivot({0, 0});
         },
         {800, 600}},
        {"a child moved",
         [](Canvas&, RectTransform& child) {
             child.SetAnchoredPosition({30, 30});
         },
         {800, 600}},
        {"a new screen",
         [](Canvas&, RectTransform&) {
             // Changes the screen instead of the canvas, so this is the one case that expects a
             // size other than 800 x 600.
             UIRuntime::Current().Configure({{1024, 768}, 96.0f});
         },
         {1024, 768}},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& child = MakeRect("Child", canvas.GetCanvasRect(), {10, 10}, {20, 20});
    for (const auto& c : cases) {
        // The cases share one canvas, so each starts by restoring the screen and stepping a frame.
        // That settles whatever the case before left behind, such as the 1024 x 768 screen.
        UIRuntime::Current().SetScreenSize({800, 600});
        engine.Step();
        c.apply(canvas, child);
        // The pass in this frame has to notice the disturbance by itself; nothing here asks for a
        // new placement.
        engine.Step();
        RectTransform& rect = canvas.GetCanvasRect();
        // Anchor and pivot are checked as well as size, since the cases that change them could
        // otherwise pass with a rectangle that merely looks right.
        EXPECT_EQ(rect.GetAnchorMin(), Vector2::Zero()) << c.what;
        EXPECT_EQ(rect.GetPivot(), Vector2(0.5f, 0.5f)) << c.what;
        EXPECT_NEAR(rect.GetSize().x, c.screen.x, 1e-3) << c.what;
        EXPECT_NEAR(rect.GetSize().y, c.screen.y, 1e-3) << c.what;
        std::array<Engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        // Corner 0 is the bottom left and has to sit at the origin; together with corner 2 this
        // rules out a leftover offset, rotation or scale.
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-3) << c.what;
        EXPECT_NEAR(corners[0].y, 0.0f, 1e-3) << c.what;
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-3) << c.what;
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-3) << c.what;
    }
}

TEST_F(Canvases, GroupsCombineDownTheTreeUpToOneThatIgnoresItsParents) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& outer = MakeRect("Outer", canvas.GetCanvasRect(), {0, 0}, {100, 100});
    RectTransform& inner = MakeRect("Inner", outer, {0, 0}, {100, 100});
    RectTransform& leaf = MakeRect("Leaf", inner, {0, 0}, {10, 10});
    auto* outerGroup = outer.GetGameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner.GetGameObject().AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    outerGroup->SetInteractable(false);
    innerGroup->SetAlpha(0.5f);

    CanvasGroupState state = CanvasGroup::Combined(leaf.GetGameObject());
    // Alphas multiply, 0.5 * 0.5 = 0.25, while a single group that is not interactable is enough
    // to switch the leaf off. Neither group touched raycasts, so they stay blocked.
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);

    // Cuts the walk at the inner group: its own 0.5 still counts, but the outer alpha and the
    // outer interactable flag no longer reach the leaf.
    innerGroup->SetIgnoreParentGroups(true);
    state = CanvasGroup::Combined(leaf.GetGameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.interactable);

    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::Combined(leaf.GetGameObject()).alpha, 0.5f) << "a disabled group counts for nothing";
    // Alpha is limited to 1, so setting 7 reads back as 1.
    outerGroup->SetAlpha(7.0f);
    EXPECT_FLOAT_EQ(outerGroup->GetAlpha(), 1.0f);
}

TEST_F(Canvases, NestedCanvasesTakeTheRootsSortingUnlessTheyOverrideIt) {
    Canvas& root = MakeCanvas("Root", 5);
    root.SetSortingLayerID(2);
    // The nested canvas asks for order 40, but until it overrides sorting it reports the root's
    // order 5 and layer 2.
    Canvas& nested = MakeCanvas("Nested", 40, &root.GetTransform());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.GetRootCanvas(), &root);
    EXPECT_EQ(nested.GetEffectiveSortingOrder(), 5);
    EXPECT_EQ(nested.GetEffectiveSortingLayerID(), 2);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.GetEffectiveSortingOrder(), 40);
    // Overriding switches the layer as well as the order: the nested canvas never had a layer set,
    // so it falls to 0 and not to the root's 2.
    EXPECT_EQ(nested.GetEffectiveSortingLayerID(), 0);
    // Overriding the sorting does not detach the canvas from its root's scale.
    EXPECT_FLOAT_EQ(nested.GetScaleFactor(), root.GetScaleFactor());
}

}  // namespace
}  // namespace Platform::Ui::Testing
