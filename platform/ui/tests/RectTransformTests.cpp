/*
 * Checks how anchors, pivot, size and offsets turn into a rectangle, and how that rectangle
 * follows its parent, a change of parent, a scale or a rotation. The first tests use bare
 * rectangles in the scene, where coordinates count from the parent's pivot; the later ones place
 * them under a canvas with MakeRect, where they count from the lower-left corner and match screen
 * points. Expected values are worked out by hand from these two frames, so changing a parent's
 * size or pivot changes the numbers below it.
 */
#include <array>
#include <string>

#include "Platform/Ui/RectTransformUtility.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Adds nothing to UiTest beyond a suite name of its own.
class RectTransforms : public UiTest {};

// One row of the table: the five inputs and the rectangle they must give. The size is the distance
// between the anchors plus sizeDelta, so a stretched width of 400 with a delta of -20 becomes 380.
// The text in what doubles as the child's name and the failure message.
struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // In the parent's space (a 400 x 200 parent with its pivot in the centre).
    float left, bottom, width, height;
};

TEST_F(RectTransforms, AnchorsPivotAndSizeGiveTheRectangleInTheParent) {
    const RectCase cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, -50, -25, 100, 50},
        {"stretched fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, -200, -100, 400, 200},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, -190, -95, 380, 190},
        {"lower-left pivot at the lower-left anchor", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {5, 6}, -195, -94, 30, 40},
        {"upper-right pivot at the upper-right anchor", {1, 1}, {1, 1}, {1, 1}, {30, 40}, {-5, -6}, 165, 54, 30, 40},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, 0}, -200, 80, 400, 20},
        {"half the width, pivot moves the box", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {10, 0}, -190, -100, 200, 200},
    };
    // Its pivot is in the centre, so in its own space it runs from -200 to 200 across and from
    // -100 to 100 upwards. The upper-right row then reads: anchor (200, 100), pivot at (195, 94),
    // and a 30 x 40 box to the left of and below it starts at (165, 54).
    RectTransform& parent = UIObjects::Create(*scene, "Parent");
    parent.SetSizeDelta({400, 200});
    for (const auto& c : cases) {
        RectTransform& rect = UIObjects::Create(c.what, parent);
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        const Engine::Rect local = rect.GetRect();
        // GetRect counts from the child's own pivot and the local position says where that pivot
        // is in the parent, so only their sum is an edge in the parent's space. For the top strip
        // that is 100 + (-20) = 80.
        const Vector3 origin = rect.GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(origin.x + local.xMin(), c.left) << c.what;
        EXPECT_FLOAT_EQ(origin.y + local.yMin(), c.bottom) << c.what;
        EXPECT_FLOAT_EQ(local.width, c.width) << c.what;
        EXPECT_FLOAT_EQ(local.height, c.height) << c.what;
        EXPECT_EQ(rect.GetAnchoredPosition(), c.anchoredPosition) << c.what;
    }
}

TEST_F(RectTransforms, AParentThatResizesCarriesItsChildrenAndTellsThemOnce) {
    RectTransform& parent = UIObjects::Create(*scene, "Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& stretched = UIObjects::Create("Stretched", parent);
    UIObjects::Stretch(stretched);
    RectTransform& corner = UIObjects::Create("Corner", stretched);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetSizeDelta({10, 10});
    // The listeners are added after the rectangles are set up, so the counters see only the resize
    // of the parent below.
    int stretchedChanges = 0;
    int cornerChanges = 0;
    (void)stretched.OnSizeChanged().AddListener([&] { ++stretchedChanges; });
    (void)corner.OnSizeChanged().AddListener([&] { ++cornerChanges; });

    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(stretched.GetSize(), Vector2(600, 300));
    EXPECT_EQ(stretchedChanges, 1);
    EXPECT_EQ(cornerChanges, 0) << "the corner keeps its size, it only moves";
    // Corner 0 is the lower left and corner 2 the upper right. The parent's corner is now at (300,
    // 150), and half of the 10 x 10 box reaches 5 beyond it, to (305, 155).
    std::array<Vector3, 4> corners;
    corner.GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[2].x, corners[2].y), Vector2(305, 155)) << "still centred on the upper-right corner";
    EXPECT_EQ(corner.GetAnchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransforms, OffsetsAndSizeWithAnchorsAreTheSameRectangleSeenOtherwise) {
    RectTransform& parent = UIObjects::Create(*scene, "Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& rect = UIObjects::Create("Child", parent);
    UIObjects::Stretch(rect);
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The offsets are the distances of the lower-left and upper-right corners from their anchors:
    // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(rect.GetSize(), Vector2(360, 140));
    EXPECT_EQ(rect.GetOffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.GetOffsetMax(), Vector2(-30, -40));
    // The anchors stay a full parent width of 400 apart, so a width of 100 has to be stored as a
    // delta of 100 - 400 = -300.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rect.GetSize().x, 100);
    EXPECT_FLOAT_EQ(rect.GetSizeDelta().x, -300);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    const Vector3 origin = rect.GetTransform().GetLocalPosition();
    EXPECT_FLOAT_EQ(origin.y + rect.GetRect().yMax(), 95) << "5 below the parent's top edge";
    EXPECT_FLOAT_EQ(rect.GetSize().y, 50);
}

TEST_F(RectTransforms, MovingToAnotherParentKeepsTheWorldPlaceAndReadsANewAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = MakeRect("Left", canvas.GetCanvasRect(), {0, 0}, {200, 200});
    RectTransform& right = MakeRect("Right", canvas.GetCanvasRect(), {400, 100}, {300, 300});
    RectTransform& child = MakeRect("Child", left, {50, 60}, {20, 20});
    // Passing true keeps the world place, so the anchored position must be read anew against
    // Right's corner at (400, 100): 50 - 400 = -350 and 60 - 100 = -40.
    child.GetTransform().SetParent(&right.GetTransform(), true);
    std::array<Vector3, 4> corners;
    child.GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), Vector2(50, 60));
    EXPECT_EQ(child.GetAnchoredPosition(), Vector2(-350, -40));
    right.SetSizeDelta({500, 500});
    child.GetWorldCorners(corners);
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), Vector2(50, 60)) << "anchored to the lower-left corner, which stays";
}

TEST_F(RectTransforms, ScreenPointsBecomeLocalPointsAlsoOnAScaledAndRotatedRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Box", canvas.GetCanvasRect(), {100, 100}, {200, 100});
    rect.SetPivot({0.5f, 0.5f});  // keeps anchoredPosition: the centre now sits at (100, 100)
    rect.GetTransform().SetLocalScale({2, 2, 1});
    // The point is 200 right of and 50 above the pivot; halved by the scale of 2 that is (100,
    // 25). The null camera goes with an overlay canvas, where screen and canvas coordinates agree.
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {300, 150}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(100, 25));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {299, 140}, nullptr));
    rect.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The turn is undone before the scale is divided out: (200, 50) turned back by 90 degrees is
    // (50, -200), halved (25, -100). That is outside the box, whose half height is 50, but a point
    // is still returned, as the conversion does not test for containment.
    local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {300, 150}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 25, 1e-3);
    EXPECT_NEAR(local->y, -100, 1e-3);
}

TEST_F(RectTransforms, SiblingOrderIsDrawingOrder) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& first = MakeRect("First", canvas.GetCanvasRect(), {0, 0}, {10, 10});
    RectTransform& second = MakeRect("Second", canvas.GetCanvasRect(), {0, 0}, {10, 10});
    RectTransform& third = MakeRect("Third", canvas.GetCanvasRect(), {0, 0}, {10, 10});
    // The order becomes Second, Third, First. The two calls below make it Third, Second, First and
    // then Second, Third, First, so each index depends on the moves before it.
    first.SetAsLastSibling();
    EXPECT_EQ(first.GetSiblingIndex(), 2);
    third.SetAsFirstSibling();
    second.SetSiblingIndex(0);
    EXPECT_EQ(second.GetSiblingIndex(), 0);
    EXPECT_EQ(third.GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace Platform::Ui::Testing
