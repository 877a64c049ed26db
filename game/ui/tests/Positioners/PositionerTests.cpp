/*
 * Checks the helpers and components that place UI elements: clamping into a parent, anchoring at
 * the pointer, mirroring, scaling to a viewport, splitting a width, holding a scroll position, and
 * following or facing things in the world. The tests share one fixture that starts a
 * PresentationProgram and builds rects under its canvas. Static helpers are called directly, while
 * components are wired up, enabled or injected and then driven by engine steps or raised handlers.
 * Some cases destroy an object that a component still points at and go on using that component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/WorldFollow/Followable3DEntityBy2D.h"
#include "game/hud/api/WorldFollow/HorizontalBillboard.h"
#include "game/hud/api/WorldFollow/TransformCopier.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/ui/Positioners/AnimatedScrollRectFixer.h"
#include "game/ui/Positioners/UI3DObjectFollower.h"
#include "game/ui/Positioners/UITransformExtension.h"
#include "game/ui/api/AnimationUpdateHandlers.h"
#include "game/ui/api/Positioners/AlwaysFitInsideViewport.h"
#include "game/ui/api/Positioners/HorizontalSplitViewport.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI::Testing {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectOffset;
using Platform::Ui::RectTransform;

// gtest builds a new fixture object for each test, so a case starts with its own program, scene
// and canvas, and nothing placed by one case is seen by the next.
class PositionerTest : public ::testing::Test {
protected:
    // The caller gets a reference and has nothing to delete. The pivot defaults to the middle, and
    // the clamp and pointer numbers below depend on that, because the position of a rect is the
    // position of its pivot.
    RectTransform& Rect(const char* name, RectTransform& parent, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        RectTransform& rect = Platform::Ui::UIObjects::Create(name, parent);
        rect.SetSizeDelta(size);
        rect.SetPivot(pivot);
        return rect;
    }
    // A fitter on an element held at the viewport's top-left corner, scaling alone.
    static AlwaysFitInsideViewport* TopLeftFitter(RectTransform& view, RectTransform& element) {
        // Anchors at (0, 1), with the pivot of (0, 1) that the callers pass, hold the element's
        // top-left corner on the viewport's corner, so a change of scale moves only its right and
        // bottom edges.
        element.SetAnchorMin({0.0f, 1.0f});
        element.SetAnchorMax({0.0f, 1.0f});
        element.SetAnchoredPosition({0.0f, 0.0f});
        // A component added to an active object is enabled at once, and a fitter enabled without a
        // viewport switches itself off. The object is therefore inactive until the fields are
        // filled in.
        element.GetGameObject().SetActive(false);
        auto* fitter = element.GetGameObject().AddComponent<AlwaysFitInsideViewport>();
        fitter->viewport = &view;
        fitter->extendWidthForPerfectFit = false;
        // Activation enables the fitter with its fields ready, and the first fit happens here:
        // callers read the fitted scale right after this helper returns, without an engine step.
        element.GetGameObject().SetActive(true);
        return fitter;
    }
    Game::UI::Testing::PresentationProgram program;
};

// Clamping into the parent: element width, parent width, insets, the position asked for
// and the one given; min above max where the element is wider than the room.
struct ClampCase {
    const char* what;
    float width;
    float parentWidth;
    int left;
    int right;
    // Both x values count from the parent's pivot, which is its middle here, so a parent 300 wide
    // runs from -150 to 150.
    float asked;
    float expected;
};
// gtest finds this overload by argument-dependent lookup. Without it a failing case would be
// printed as the raw bytes of the struct instead of its description.
void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.what; }

// Joins the shared fixture with gtest's parameter source, so that one test body can both build
// rects and read its ClampCase.
class ClampTable : public PositionerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTable, KeepsTheElementInsideItsParentLessThePadding) {
    const ClampCase& c = GetParam();
    RectTransform& parent = Rect("Parent", *program.canvasRect, {c.parentWidth, 100.0f});
    RectTransform& element = Rect("Element", parent, {c.width, 20.0f});
    // The z of 7 shows that the clamp passes depth through; a result made from a 2D point alone
    // would lose it.
    const Vector3 clamped =
        UITransformExtension::GetLocalPosition(element, {c.asked, 0.0f, 7.0f}, RectOffset{c.left, c.right, 0, 0});
    EXPECT_FLOAT_EQ(clamped.x, c.expected);
    EXPECT_FLOAT_EQ(clamped.z, 7.0f);
}

// An element 100 wide in a parent 300 wide with insets 10 and 20 may have its pivot between -150 +
// 10 + 50 = -90 and 150 - 20 - 50 = 80. An element 400 wide gets min -150 + 200 = 50 and max 150 -
// 200 = -50. The lower bound is compared first: 20 is below 50 and gives 50, while 50 and 60 are
// not below it but exceed -50 and give -50. std::clamp is no substitute, since its result is
// undefined when min is above max.
INSTANTIATE_TEST_SUITE_P(Positions, ClampTable,
                         ::testing::Values(ClampCase{"inside stays", 100, 300, 10, 20, 0, 0},
                                           ClampCase{"below min", 100, 300, 10, 20, -200, -90},
                                           ClampCase{"above max", 100, 300, 10, 20, 200, 80},
                                           ClampCase{"wider, below min gives min", 400, 300, 0, 0, 20, 50},
                                           ClampCase{"wider, above min gives max", 400, 300, 0, 0, 60, -50},
                                           ClampCase{"wider, at min gives max", 400, 300, 0, 0, 50, -50}));

// The element's upper-left corner has to land on (10, 10). From that corner the centred pivot of a
// 100 x 50 element lies 50 to the right and 25 down, so the position is 10 + 50 = 60 and 10 - 25 =
// -15.
TEST_F(PositionerTest, PutsTheChosenAnchorOfTheElementAtThePointer) {
    // The canvas is 800 x 600 with its pivot in the middle: screen (410, 310) is (10, 10).
    RectTransform& element = Rect("Element", *program.canvasRect, {100.0f, 50.0f});
    const Vector2 placed = UITransformExtension::GetLocalPosition(element, nullptr, {410.0f, 310.0f}, {0.0f, 0.0f},
                                                                  Platform::Ui::TextAnchor::UpperLeft);
    EXPECT_NEAR(placed.x, 60.0f, 1e-4f);
    EXPECT_NEAR(placed.y, -15.0f, 1e-4f);
}

// Mirroring turns a pivot or anchor value v into 1 - v and negates the anchored position: pivot x
// 0.2 becomes 0.8, anchor max y 0.4 becomes 0.6 and position x 12 becomes -12. A second pass
// undoes the first. The starting values are off centre because 0.5 and 0 mirror onto themselves
// and would prove nothing.
TEST_F(PositionerTest, MirroringBothAxesTwiceRestoresTheLayout) {
    RectTransform& element = Rect("Element", *program.canvasRect, {100.0f, 50.0f}, {0.2f, 0.9f});
    element.SetAnchorMin({0.0f, 0.1f});
    element.SetAnchorMax({0.3f, 0.4f});
    element.SetAnchoredPosition({12.0f, -7.0f});
    UITransformExtension::SetPosition(element, UIMirrorMode::Both);
    EXPECT_NEAR(element.GetPivot().x, 0.8f, 1e-5f);
    EXPECT_NEAR(element.GetAnchorMax().y, 0.6f, 1e-5f);
    EXPECT_NEAR(element.GetAnchoredPosition().x, -12.0f, 1e-4f);
    UITransformExtension::SetPosition(element, UIMirrorMode::Both);
    EXPECT_NEAR(element.GetPivot().x, 0.2f, 1e-5f);
    EXPECT_NEAR(element.GetAnchorMin().y, 0.1f, 1e-5f);
    EXPECT_NEAR(element.GetAnchoredPosition().y, -7.0f, 1e-4f);
}

// The element is 400 wide in a viewport 200 wide and needs 200 / 400 = 0.5, while its height of
// 100 already fits at 1. The smaller factor goes to x and y alike, and z stays at 1.
TEST_F(PositionerTest, ARepeatedFitSettlesOnTheSmallestScaleWithDepthKept) {
    RectTransform& view = Rect("Viewport", *program.canvasRect, {200.0f, 100.0f});
    RectTransform& element = Rect("Element", view, {400.0f, 100.0f}, {0.0f, 1.0f});
    AlwaysFitInsideViewport* fitter = TopLeftFitter(view, element);
    EXPECT_NEAR(element.GetTransform().GetLocalScale().x, 0.5f, 1e-5f);
    // Something else puts the scale back; the same fit comes again, a repeat.
    element.GetTransform().SetLocalScale(Vector3::One());
    // Called directly, so no engine step comes between the reset and the repeated fit. The fitter
    // has to come back to 0.5 and not accept the scale of 1 it finds.
    fitter->AdjustScale();
    const Vector3 scale = element.GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.x, 0.5f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

// A window shrunk and grown back: the fit follows the viewport back up instead of
// taking the way back for a swing and settling on the smaller scale.
TEST_F(PositionerTest, AResizedViewportStartsTheFitAfresh) {
    RectTransform& view = Rect("Viewport", *program.canvasRect, {200.0f, 100.0f});
    RectTransform& element = Rect("Element", view, {400.0f, 100.0f}, {0.0f, 1.0f});
    AlwaysFitInsideViewport* fitter = TopLeftFitter(view, element);
    EXPECT_NEAR(element.GetTransform().GetLocalScale().x, 0.5f, 1e-5f);
    // Each width needs its own scale: 100 / 400 = 0.25 after shrinking and 200 / 400 = 0.5 after
    // growing back. Nothing here calls the fitter, so it has to notice the new size within the
    // single step. Iterations() stays at 1 or below after both sizes, so the count does not add up
    // from one size to the next.
    for (const auto& [width, scale] : {std::pair{100.0f, 0.25f}, std::pair{200.0f, 0.5f}}) {
        view.SetSizeDelta({width, 100.0f});
        program.engine.Step();
        EXPECT_NEAR(element.GetTransform().GetLocalScale().x, scale, 1e-5f) << width;
        EXPECT_LE(fitter->Iterations(), 1) << width;
    }
    // Gone before the fitter: disabling it later finds nothing to leave.
    element.GetTransform().SetParent(&program.canvasRect->GetTransform());
    // The element was moved to the canvas first, because destroying an object takes its children
    // along and the fitter would go with the viewport. What remains is a live fitter whose
    // viewport no longer exists.
    Platform::Engine::GameObject::DestroyImmediate(view.GetGameObject());
    fitter->SetEnabled(false);
}

TEST_F(PositionerTest, AFitterWithoutAViewportSwitchesItselfOff) {
    RectTransform& element = Rect("Element", *program.canvasRect, {10.0f, 10.0f});
    // This object is active, unlike the one in TopLeftFitter, so the component is enabled while it
    // is being added, with no viewport set, and is already off when the next line asks.
    auto* fitter = element.GetGameObject().AddComponent<AlwaysFitInsideViewport>();
    EXPECT_FALSE(fitter->IsEnabled());
}

// The share is limited to 1 before it is used: the left window gets 300 * 1 = 300 and the right
// one the remaining 0. With 1.4 taken as it is, the widths would be 420 and -120. Only widths are
// set, so the right window keeps its height of 40.
TEST_F(PositionerTest, ASplitAboveOneGivesTheLeftWindowTheWholeWidth) {
    RectTransform& parent = Rect("Parent", *program.canvasRect, {300.0f, 100.0f});
    RectTransform& left = Rect("Left", parent, {10.0f, 40.0f});
    RectTransform& right = Rect("Right", parent, {10.0f, 40.0f});
    auto* split = parent.GetGameObject().AddComponent<HorizontalSplitViewport>();
    split->leftWindow = &left;
    split->rightWindow = &right;
    split->parentTransform = &parent;
    split->SetSplitPercent(1.4f);
    EXPECT_FLOAT_EQ(split->splitPercent, 1.0f);
    EXPECT_FLOAT_EQ(left.GetSizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(right.GetSizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(right.GetSizeDelta().y, 40.0f);
}

// An animated window that counts who follows it.
class FakeAnimatable final : public Platform::Engine::Component, public IAnimatableUIElement {
public:
    // The returned id is the key for removal, so a follower must keep it to unsubscribe. The test
    // reads handlers.Count() to see who is subscribed and calls Raise to play one animation
    // update.
    AnimationUpdateHandlerId AddOnAnimationUpdate(AnimationUpdateHandler handler) override {
        return handlers.Add(std::move(handler));
    }
    void RemoveOnAnimationUpdate(AnimationUpdateHandlerId id) override { handlers.Remove(id); }
    bool IsVisible() const override { return visible; }
    AnimationUpdateHandlers handlers;
    // Set to false to play a hidden window, whose updates must not move the scroll position.
    bool visible = true;
};

TEST_F(PositionerTest, TheScrollFixerHoldsTheDefaultWhileVisibleAndLeavesItsAncestorsWhenDestroyed) {
    RectTransform& window = Rect("Window", *program.canvasRect, {300.0f, 300.0f});
    auto* outer = window.GetGameObject().AddComponent<FakeAnimatable>();
    RectTransform& inner = Rect("Inner", window, {300.0f, 300.0f});
    // The inner window is inactive during injection and is still expected to gain a handler. A
    // search for ancestors that skips inactive objects would leave nested at 0.
    inner.GetGameObject().SetActive(false);
    auto* nested = inner.GetGameObject().AddComponent<FakeAnimatable>();
    RectTransform& scrollObject = Rect("Scroll", inner, {200.0f, 200.0f});
    // Content 800 high in a view 200 high leaves 600 to scroll, so the normalized positions 0 and
    // 1 are different places.
    RectTransform& content = Rect("Content", scrollObject, {200.0f, 800.0f});
    auto* scroll = scrollObject.GetGameObject().AddComponent<Platform::Ui::ScrollRect>();
    scroll->SetContent(&content);
    auto* fixer = scrollObject.GetGameObject().AddComponent<AnimatedScrollRectFixer>();
    fixer->defaultPosition = {0.0f, 1.0f};
    program.container->InjectGameObject(scrollObject.GetGameObject());
    EXPECT_EQ(outer->handlers.Count(), 1u);
    EXPECT_EQ(nested->handlers.Count(), 1u);

    inner.GetGameObject().SetActive(true);
    // Scrolls to the bottom, so that the value of 1 read after the update can only come from the
    // fixer applying the y of defaultPosition.
    scroll->SetVerticalNormalizedPosition(0.0f);
    outer->handlers.Raise(*outer);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);
    outer->visible = false;
    scroll->SetVerticalNormalizedPosition(0.0f);
    outer->handlers.Raise(*outer);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-4f);

    // Destroying the fixer has to take back both subscriptions. A handler left in either list
    // would be called for a component that no longer exists.
    Platform::Engine::GameObject::DestroyImmediate(scrollObject.GetGameObject());
    EXPECT_EQ(outer->handlers.Count(), 0u);
    EXPECT_EQ(nested->handlers.Count(), 0u);
}

// A box of size (2, 4, 2) around (0, 2, 0) spans x from -1 to 1 and y from 0 to 4. The anchor in
// force before one is set gives the middle of the top, (0, 4, 0), and BottomRight gives (1, 0, 0).
// Both take z from the centre, 0, and not from a face at -1 or 1.
TEST_F(PositionerTest, ColliderAnchorsReadTheWorldBounds) {
    Platform::Engine::GameObject& body = program.scene->CreateGameObject("Body");
    auto* box = body.AddComponent<Platform::Physics::BoxCollider>();
    box->SetSize({2.0f, 4.0f, 2.0f});
    box->SetCenter({0.0f, 2.0f, 0.0f});
    auto* followable = body.AddComponent<Game::Hud::Followable3DEntityBy2D>();
    followable->followCollider = box;
    EXPECT_EQ(followable->GetPosition(), (Vector3{0.0f, 4.0f, 0.0f}));
    followable->colliderAnchor = Game::Hud::ColliderAnchor::BottomRight;
    EXPECT_EQ(followable->GetPosition(), (Vector3{1.0f, 0.0f, 0.0f}));

    // Without a collider: its own object's position.
    Platform::Engine::GameObject& marker = program.scene->CreateGameObject("Marker");
    marker.GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    auto* own = marker.AddComponent<Game::Hud::Followable3DEntityBy2D>();
    EXPECT_EQ(own->GetPosition(), (Vector3{3.0f, 1.0f, -2.0f}));
}

TEST_F(PositionerTest, FollowersAfterEveryCameraUpdateAndNeverTouchATargetThatIsGone) {
    Platform::Engine::GameObject& enemy = program.scene->CreateGameObject("Enemy");
    enemy.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* target = enemy.AddComponent<Game::Hud::Followable3DEntityBy2D>();
    RectTransform& bar = Rect("HealthBar", *program.canvasRect, {50.0f, 10.0f});
    auto* follower = bar.GetGameObject().AddComponent<UI3DObjectFollower>();
    // Repaint places the bar at once, without a step: (1, 2, 3) + (0, 1, 0) = (1, 3, 3).
    follower->Repaint(target, Vector3{0.0f, 1.0f, 0.0f});
    EXPECT_EQ(bar.GetTransform().GetPosition(), (Vector3{1.0f, 3.0f, 3.0f}));

    enemy.GetTransform().SetPosition({5.0f, 2.0f, 3.0f});
    // The extra offset is added to the one given to Repaint and does not replace it, so after the
    // step the bar is at (5, 2, 3) + (0, 1, 0) + (0, 0, 1) = (5, 3, 4).
    follower->SetExtraOffset(Vector3{0.0f, 0.0f, 1.0f});
    program.engine.Step(0.05);
    EXPECT_EQ(bar.GetTransform().GetPosition(), (Vector3{5.0f, 3.0f, 4.0f}));

    // The target, the copier's source and the billboard's camera go.
    Platform::Engine::GameObject& copy = program.scene->CreateGameObject("Copy");
    auto* copier = copy.AddComponent<Game::Hud::TransformCopier>();
    copier->source = &enemy.GetTransform();
    Platform::Engine::GameObject& cameraObject = program.scene->CreateGameObject("Camera");
    // A yaw of 90 degrees turns forward from +z to +x, so the check after the step can tell a sign
    // that followed the camera from one left as it was created.
    cameraObject.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Platform::Engine::GameObject& sign = program.scene->CreateGameObject("Sign");
    auto* billboard = sign.AddComponent<Game::Hud::HorizontalBillboard>();
    billboard->SetCameraTransform(&cameraObject.GetTransform());
    program.engine.Step(0.05);
    EXPECT_EQ(copy.GetTransform().GetPosition(), (Vector3{5.0f, 2.0f, 3.0f}));
    EXPECT_NEAR(sign.GetTransform().GetForward().x, 1.0f, 1e-4f);

    Platform::Engine::GameObject::DestroyImmediate(enemy);
    Platform::Engine::GameObject::DestroyImmediate(cameraObject);
    // Turned back to +z by hand. If the billboard still used the direction of the destroyed
    // camera, the next steps would turn it to +x again.
    sign.GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    program.engine.Steps(3, 0.05);
    // Target() reads as null once the followed object is gone, and the bar and the copy keep the
    // last positions they were given.
    EXPECT_EQ(follower->Target(), nullptr);
    EXPECT_EQ(bar.GetTransform().GetPosition(), (Vector3{5.0f, 3.0f, 4.0f}));
    EXPECT_EQ(copy.GetTransform().GetPosition(), (Vector3{5.0f, 2.0f, 3.0f}));
    EXPECT_NEAR(sign.GetTransform().GetForward().z, 1.0f, 1e-4f);

    // Disabled and enabled again without a new target: nothing moves, the extra is gone.
    bar.GetGameObject().SetActive(false);
    bar.GetGameObject().SetActive(true);
    EXPECT_EQ(follower->ExtraOffset(), std::nullopt);
}

// The fake holds no camera at the time of injection, so the billboard cannot settle the question
// there once and for all; it has to look again on later steps.
TEST_F(PositionerTest, ABillboardInjectedBeforeTheWorldHasACameraTurnsOnceItHasOne) {
    auto worldCamera = std::make_shared<Game::Tower::Testing::FakeWorldCamera>();
    // A scope of its own gives this case the fake camera service. The instance itself is
    // registered, so a camera assigned to worldCamera later on is seen through the container too.
    auto scope = program.container->CreateScope([worldCamera](Platform::Di::ContainerBuilder& builder) {
        builder.RegisterInstance(worldCamera).As<Game::Tower::IWorldCamera>();
    });
    Platform::Engine::GameObject& sign = program.scene->CreateGameObject("Sign");
    sign.AddComponent<Game::Hud::HorizontalBillboard>();
    scope->InjectGameObject(sign);
    // Without a camera these steps must leave the sign facing +z, as it was created.
    program.engine.Steps(2, 0.05);
    EXPECT_NEAR(sign.GetTransform().GetForward().z, 1.0f, 1e-4f);

    Platform::Engine::GameObject& cameraObject = program.scene->CreateGameObject("Camera");
    cameraObject.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    worldCamera->camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    program.engine.Step(0.05);
    EXPECT_NEAR(sign.GetTransform().GetForward().x, 1.0f, 1e-4f);
    scope->Dispose();
}

}  // namespace
}  // namespace Game::UI::Testing
