/*
 * Lays out small canvases, casts at a screen point and compares the names of the graphics hit,
 * topmost first, so each expected list fixes both membership and order. Rectangles are given by
 * their lower-left corner inside the parent and their size, in pixels of an 800 x 600 screen for
 * the overlay canvases. The tests change one property between casts on the same objects, so the
 * statements build on each other and can't be reordered freely. World canvases need a camera to
 * turn the screen point into a ray: FlatCamera does that with plain arithmetic, and the last test
 * uses the engine's camera through EngineCanvasCamera.
 */
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EngineCanvasCamera.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/ScrollRect.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Names = std::vector<std::string>;

// Adds nothing to UiTest; it only gives these tests their own suite name. GoogleTest builds a new
// fixture object for each test.
class Raycaster : public UiTest {};

TEST_F(Raycaster, OverlappingCanvasesRankBySortingThenDrawingOrderWithinACanvas) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 10);
    Canvas& later = MakeCanvas("Later", 0);  // same order as Low, enabled after it: drawn over it
    MakeImage("LowBack", low.GetCanvasRect(), {0, 0}, {100, 100});
    MakeImage("LowFront", low.GetCanvasRect(), {0, 0}, {100, 100});
    MakeImage("HighImage", high.GetCanvasRect(), {50, 50}, {100, 100});
    MakeImage("LaterImage", later.GetCanvasRect(), {0, 0}, {30, 30});

    // LaterImage ends at 30 and HighImage begins at 50, so no point lies in both. At (60, 60)
    // order 10 puts HighImage over both Low images, and LowFront precedes LowBack because it was
    // made after it.
    EXPECT_EQ(HitsAt({60, 60}), (Names{"HighImage", "LowFront", "LowBack"}));
    EXPECT_EQ(HitsAt({10, 10}), (Names{"LaterImage", "LowFront", "LowBack"}));
    // Order -1 is now below Low's 0, so the same three hits come back with HighImage last.
    high.SetSortingOrder(-1);
    EXPECT_EQ(HitsAt({60, 60}), (Names{"LowFront", "LowBack", "HighImage"}));
    // Child 0 is LowBack, the first image made under Low. As last sibling it is drawn after
    // LowFront and so takes its place in the list.
    low.GetCanvasRect().GetTransform().GetChild(0)->GetGameObject().GetTransform().SetAsLastSibling();
    EXPECT_EQ(HitsAt({60, 60}), (Names{"LowBack", "LowFront", "HighImage"})) << "sibling order is drawing order";
    // High still has order -1 here, so coming first can only be due to its layer: layers are
    // compared before orders.
    high.SetSortingLayerID(1);
    EXPECT_EQ(HitsAt({60, 60}).front(), "HighImage") << "a higher sorting layer is above any order";
}

TEST_F(Raycaster, GroupsThatDoNotBlockRaycastsLetRaysThroughUnlessAChildGroupIgnoresThem) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas.GetCanvasRect(), {0, 0}, {200, 200});
    RectTransform& panel = MakeRect("Panel", canvas.GetCanvasRect(), {0, 0}, {200, 200});
    panel.GetGameObject().AddComponent<Image>();
    MakeImage("Button", panel, {10, 10}, {50, 50});
    RectTransform& popup = MakeRect("Popup", panel, {100, 100}, {50, 50});
    popup.GetGameObject().AddComponent<Image>();
    // The group sits on Panel, so it governs Panel's own image as well as Button and Popup below
    // it. Back is a sibling of Panel and stays outside it, which is why it remains in every list.
    auto* group = panel.GetGameObject().AddComponent<CanvasGroup>();

    EXPECT_EQ(HitsAt({20, 20}), (Names{"Button", "Panel", "Back"}));
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({20, 20}), (Names{"Back"}));
    EXPECT_EQ(HitsAt({110, 110}), (Names{"Back"}));
    // Popup's own group blocks rays and now cuts it off from Panel's setting. Panel is under the
    // same point but stays absent, since its group still lets rays through.
    popup.GetGameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitsAt({110, 110}), (Names{"Popup", "Back"}));
}

TEST_F(Raycaster, OnlyActiveRaycastTargetsInsideTheirRectanglesAreHit) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& decoration = MakeImage("Decoration", canvas.GetCanvasRect(), {0, 0}, {100, 100});
    Image& target = MakeImage("Target", canvas.GetCanvasRect(), {0, 0}, {100, 100});
    // Decoration and Target cover the same 100 x 100 square, so only this flag can keep Decoration
    // out of the list.
    decoration.SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({50, 50}), (Names{"Target"}));
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Target"})) << "edges are inside";
    EXPECT_TRUE(HitsAt({101, 50}).empty());
    target.GetGameObject().SetActive(false);
    EXPECT_TRUE(HitsAt({50, 50}).empty());
    // The target is woken again first, so that the empty list below is caused by the disabled
    // raycaster alone.
    target.GetGameObject().SetActive(true);
    canvas.GetGameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitsAt({50, 50}).empty()) << "no raycaster, no hits";
}

TEST_F(Raycaster, WhatIsAddedRemovedOrWokenAfterACastIsSeenByTheNext) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& plain = MakeRect("Plain", canvas.GetCanvasRect(), {0, 0}, {100, 100});
    // Plain is a bare rectangle without a graphic, so there is nothing to hit. This first cast
    // also matters for the next ones: whatever it may have gathered must not hide the image added
    // afterwards.
    EXPECT_TRUE(HitsAt({50, 50}).empty());
    Image* image = plain.GetGameObject().AddComponent<Image>();
    EXPECT_EQ(HitsAt({50, 50}), (Names{"Plain"}));
    RectTransform& sleeper = UIObjects::Create("Sleeper", canvas.GetCanvasRect());
    sleeper.GetGameObject().SetActive(false);
    // The image is added while its object is inactive, so it first becomes a target when
    // SetActive(true) runs below, after size and position are set.
    sleeper.GetGameObject().AddComponent<Image>();
    sleeper.SetSizeDelta({10, 10});
    sleeper.SetAnchoredPosition({-350, -250});  // (45..55, 45..55) on the screen
    sleeper.GetGameObject().SetActive(true);
    EXPECT_EQ(HitsAt({50, 50}), (Names{"Sleeper", "Plain"}));
    // Removes only the component and does so at once. The Plain object stays in the scene but has
    // no graphic left, so the next cast must drop it.
    Engine::GameObject::DestroyComponentImmediate(*image);
    EXPECT_EQ(HitsAt({50, 50}), (Names{"Sleeper"}));
}

TEST_F(Raycaster, AnItemScrolledOutOfItsViewIsNotHit) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& view = MakeRect("View", canvas.GetCanvasRect(), {100, 100}, {200, 100});
    view.GetGameObject().AddComponent<RectMask2D>();
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // The view covers y 100 to 200 on the screen. Content starts 100 below it and is 200 high, so
    // it covers 0 to 200: Top fills the view and Bottom lies at 0 to 100, outside the mask.
    RectTransform& content = MakeRect("Content", view, {0, -100}, {200, 200});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    MakeImage("Top", content, {0, 100}, {200, 100});
    MakeImage("Bottom", content, {0, 0}, {200, 100});

    EXPECT_EQ(HitsAt({150, 150}), (Names{"Top"}));
    EXPECT_TRUE(HitsAt({150, 50}).empty()) << "the bottom item lies below the view";
    // Position 0 is the lower end of the scroll range. Content moves up by 100 to cover y 200
    // higher than its foot at 100, which puts Bottom at 100 to 200 and Top at 200 to 300.
    scroll->SetVerticalNormalizedPosition(1.0f - 1.0f);  // scrolled to the bottom
    EXPECT_EQ(HitsAt({150, 150}), (Names{"Bottom"}));
    EXPECT_TRUE(HitsAt({150, 250}).empty()) << "the top item is now above the view";
}

TEST_F(Raycaster, RaycastAllFillsTheCallersListAndClearsItFirst) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Image", canvas.GetCanvasRect(), {0, 0}, {10, 10});
    MakeEventSystem();
    // Starts with three default entries, so the size of 1 checked below proves that old results
    // are dropped and not appended to.
    std::vector<RaycastResult> results(3);
    EventSystem::GetCurrent()->RaycastAll({5, 5}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].GetGameObject()->GetName(), "Image");
    EXPECT_EQ(results[0].module.Get(), canvas.GetGameObject().GetComponent<GraphicRaycaster>());
    EXPECT_EQ(results[0].screenPosition, Vector2(5, 5));
}

// A camera looking down +z from z = -10, one world unit per 100 pixels around the
// screen's centre, for a canvas in world space.
class FlatCamera final : public ICanvasCamera {
public:
    // The depth is merely handed back by GetDepth; it has no part in the conversions below.
    explicit FlatCamera(float depth = 0.0f) : _depth(depth) {}
    // The screen's centre (400, 300) gives a ray from (0, 0, -10), and (500, 300) one from (1, 0,
    // -10). All rays are parallel, so distance never changes which x and y are hit.
    CameraRay ScreenPointToRay(Vector2 p) const override {
        return {{(p.x - 400) / 100, (p.y - 300) / 100, -10}, {0, 0, 1}};
    }
    // Here p.z is the distance in front of the camera: 10 lands on the plane z = 0.
    // WorldToScreenPoint is the exact inverse, so a change to the scale, centre or distance must
    // be made in both and in the ray.
    Vector3 ScreenToWorldPoint(Vector3 p) const override { return {(p.x - 400) / 100, (p.y - 300) / 100, -10 + p.z}; }
    Vector3 WorldToScreenPoint(Vector3 w) const override { return {w.x * 100 + 400, w.y * 100 + 300, w.z + 10}; }
    Engine::Quaternion GetRotation() const override { return Engine::Quaternion::Identity(); }
    float GetDepth() const override { return _depth; }

private:
    float _depth;
};

TEST_F(Raycaster, WorldCanvasesAreHitThroughTheirCameraNearestFirstAndOverlaysAboveThem) {
    FlatCamera camera;
    Canvas& world = MakeCanvas("World");
    world.SetRenderMode(RenderMode::WorldSpace);
    world.SetWorldCamera(&camera);
    world.GetTransform().SetLocalPosition({0, 0, 0});
    world.GetCanvasRect().SetSizeDelta({4, 4});
    Image& near = MakeImage("Near", world.GetCanvasRect(), {0, 0}, {4, 4});
    Image& far = MakeImage("Far", world.GetCanvasRect(), {0, 0}, {4, 4});
    // The canvas is 4 units wide and centred on the origin, so a lower-left corner at (-2, -2)
    // spreads the image over -2 to 2 and the centre ray meets it. Near is 9 units from the camera
    // and Far 15, yet Far comes first because it was made later.
    near.GetTransform().SetLocalPosition({-2, -2, -1});
    far.GetTransform().SetLocalPosition({-2, -2, 5});
    EXPECT_EQ(HitsAt({400, 300}), (Names{"Far", "Near"})) << "within one canvas, drawing order decides";
    // Order -100 is below World's, so Hud coming first shows that an overlay beats a world canvas
    // whatever the orders are.
    Canvas& overlay = MakeCanvas("Overlay", -100);
    MakeImage("Hud", overlay.GetCanvasRect(), {390, 290}, {20, 20});
    EXPECT_EQ(HitsAt({400, 300}).front(), "Hud");
    far.GetTransform().SetLocalEulerAngles({0, 180, 0});
    const Names hits = HitsAt({400, 300});
    EXPECT_EQ(std::count(hits.begin(), hits.end(), "Far"), 0) << "a graphic facing away is not hit";
}

// The engine's own camera behind a world canvas: what it shows at the screen's centre is
// hit, and a canvas whose camera was destroyed is cast against without touching it.
TEST_F(Raycaster, AWorldCanvasSeenThroughTheEnginesCameraIsHitAtTheScreensCentre) {
    Engine::Screen::SetResolution(800, 600);
    Engine::GameObject& cameraObject = scene->CreateGameObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject.AddComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The adapter refers to the engine's camera and outlives it in this test, which is what the
    // IsAlive check at the end relies on.
    EngineCanvasCamera canvasCamera(*camera);

    Canvas& world = MakeCanvas("World");
    world.SetRenderMode(RenderMode::WorldSpace);
    world.SetWorldCamera(&canvasCamera);
    world.GetTransform().SetLocalPosition({0, 0, 0});
    world.GetCanvasRect().SetSizeDelta({4, 4});
    Image& board = MakeImage("Board", world.GetCanvasRect(), {0, 0}, {4, 4});
    board.GetTransform().SetLocalPosition({-2, -2, 0});
    EXPECT_EQ(HitsAt({400, 300}), (Names{"Board"}));
    // The board reaches only 2 units to each side of the view axis, so a ray near the screen's
    // corner passes it by.
    EXPECT_TRUE(HitsAt({5, 5}).empty());

    Engine::GameObject::DestroyImmediate(cameraObject);
    EXPECT_FALSE(canvasCamera.IsAlive());
    (void)HitsAt({400, 300});  // must not read the destroyed camera
}

}  // namespace
}  // namespace Platform::Ui::Testing
