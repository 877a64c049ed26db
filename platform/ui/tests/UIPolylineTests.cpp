/*
 * Draws a bracket through four points and checks that the line holds one stretched and turned
 * segment per pair of neighbours, comparing segment ends with the points in world space. It then
 * shortens the line and empties it to see the segments go.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIPolyline.h"
#include "UiFixture.h"

namespace Platform::Ui {
namespace {

using Testing::UiTest;

class UIPolylineTest : public UiTest {};

// The world position of a point of the line's own rectangle, relative to its pivot.
Engine::Vector3 World(const RectTransform& rect, Engine::Vector2 local) {
    return rect.GetTransform().TransformPoint({local.x, local.y, 0.0f});
}

TEST_F(UIPolylineTest, EachPairOfPointsIsOneSegmentJoiningThem) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = UIObjects::Create("Bracket", canvas.GetCanvasRect());
    rect.SetSizeDelta({100.0f, 100.0f});
    // The points are relative to the pivot, here the lower-left corner, and may lie outside the
    // rectangle, as those at y = -20 do.
    rect.SetPivot({0.0f, 0.0f});
    auto* line = rect.GetGameObject().AddComponent<UIPolyline>();
    line->SetThickness(4.0f);
    const std::vector<Engine::Vector2> points{{12.0f, -20.0f}, {0.0f, -20.0f}, {0.0f, 20.0f}, {12.0f, 20.0f}};
    line->SetPoints(points);
    // No engine step follows before the check, so the segments must be up to date when this call
    // returns.
    line->SetVerticesDirty();

    ASSERT_EQ(line->Segments().size(), points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const RectTransform& segment = *line->Segments()[i]->GetRectTransform();
        const float dx = points[i + 1].x - points[i].x;
        const float dy = points[i + 1].y - points[i].y;
        // The lengths are 12, 40 and 12.
        EXPECT_FLOAT_EQ(segment.GetSizeDelta().x, std::sqrt(dx * dx + dy * dy)) << i;
        EXPECT_FLOAT_EQ(segment.GetSizeDelta().y, 4.0f) << i;
        // The segment's two ends, half its length either side of its centre along its own
        // x axis, are the two points.
        const float half = segment.GetSizeDelta().x * 0.5f;
        // The order of the ends counts too: the first segment runs from x = 12 to x = 0, so its
        // own x axis must point left.
        const Engine::Vector3 from = segment.GetTransform().TransformPoint({-half, 0.0f, 0.0f});
        const Engine::Vector3 to = segment.GetTransform().TransformPoint({half, 0.0f, 0.0f});
        const Engine::Vector3 a = World(rect, points[i]);
        const Engine::Vector3 b = World(rect, points[i + 1]);
        EXPECT_NEAR(from.x, a.x, 0.001f) << i;
        EXPECT_NEAR(from.y, a.y, 0.001f) << i;
        EXPECT_NEAR(to.x, b.x, 0.001f) << i;
        EXPECT_NEAR(to.y, b.y, 0.001f) << i;
    }

    // Fewer points: the spare segments go.
    line->SetPoints({{0.0f, 0.0f}, {5.0f, 0.0f}});
    line->SetVerticesDirty();
    EXPECT_EQ(line->Segments().size(), 1u);
    // With no points there must be no segments, although "points minus one" would not be zero.
    line->SetPoints({});
    line->SetVerticesDirty();
    EXPECT_TRUE(line->Segments().empty());
}

}  // namespace
}  // namespace Platform::Ui
