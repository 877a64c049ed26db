/*
 * Checks that layout groups place their children correctly and that the frame's pass lays them out
 * again when something changes. The fixture builds one column, and the tests compare the
 * children's world corners with tops and heights worked out by hand. Some tests force a rebuild
 * and measure at once; others change something and step the engine, to show that the pass notices
 * it. The parameterized cases use changes made through the transform, which no layout element
 * reports.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;

class Layout : public UiTest {
protected:
    // A 200 x 300 column with three children of the given preferred heights.
    Layout() {
        Canvas& canvas = MakeCanvas("Canvas");
        column = &MakeRect("Column", canvas.GetCanvasRect(), {0, 0}, {200, 300});
        group = column->GetGameObject().AddComponent<VerticalLayoutGroup>();
        // Preferred heights add up to 120 and minimum heights, half of each, to 60; the expected
        // numbers in the tests build on these sums.
        for (float height : {40.0f, 60.0f, 20.0f}) {
            RectTransform& child = UIObjects::Create("Child", *column);
            auto* element = child.GetGameObject().AddComponent<LayoutElement>();
            element->SetPreferredHeight(height);
            element->SetMinHeight(height / 2);
            children.push_back(&child);
            elements.push_back(element);
        }
    }

    // Each child's top and bottom measured down from the column's top edge, and its width.
    std::vector<std::vector<float>> Placement() const {
        std::vector<std::vector<float>> placed;
        for (RectTransform* child : children) {
            std::array<Engine::Vector3, 4> corners;
            child->GetWorldCorners(corners);
            // The column starts at the origin and is 300 high, so 300 - y measures down from its
            // top. The fourth value is the child's left edge. With another column height, only
            // differences between these values are meaningful.
            placed.push_back({300 - corners[1].y, 300 - corners[0].y, corners[2].x - corners[1].x, corners[0].x});
        }
        return placed;
    }

    RectTransform* column = nullptr;
    VerticalLayoutGroup* group = nullptr;
    // In order of creation. This order stays fixed when siblings are rearranged, so an index names
    // the same child throughout a test.
    std::vector<RectTransform*> children;
    std::vector<LayoutElement*> elements;
};

TEST_F(Layout, AVerticalGroupStacksItsChildrenWithPaddingAndSpacing) {
    group->SetPadding({10, 20, 5, 0});
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    using Rows = std::vector<std::vector<float>>;
    // The width is 200 - 10 - 20 = 170. Tops start at the padding of 5, and each next one adds the
    // height before it and the spacing: 5 + 40 + 4 = 49, then 49 + 60 + 4 = 113.
    EXPECT_EQ(Placement(), (Rows{{5, 45, 170, 10}, {49, 109, 170, 10}, {113, 133, 170, 10}}));
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 5 + 40 + 4 + 60 + 4 + 20);
    EXPECT_FLOAT_EQ(group->GetMinHeight(), 5 + 20 + 4 + 30 + 4 + 10);

    group->SetChildForceExpandHeight(true);  // 300 - 5 - 8 - 120 = 167 spread evenly
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    const auto expanded = Placement();
    EXPECT_NEAR(expanded[0][1] - expanded[0][0], 40 + 167.0f / 3, 1e-3);
    // With the surplus handed out, the last child ends exactly at the column's bottom edge.
    EXPECT_NEAR(expanded[2][1], 300.0f, 1e-3);

    column->SetSizeDelta({200, 100});  // below the preferred 133: between min and preferred
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    const auto squeezed = Placement();
    // The minimum total is 73 and the preferred total 133, so a height of 100 lies 27 / 60 = 0.45
    // of the way between. The second child gets 30 + 30 * 0.45 = 43.5.
    const float t = (100.0f - 73.0f) / (133.0f - 73.0f);
    EXPECT_NEAR(squeezed[1][1] - squeezed[1][0], 30 + 30 * t, 1e-3);
}

TEST_F(Layout, ChangesAreMarkedAndRebuiltOnceInTheFramesPass) {
    group->SetChildForceExpandHeight(false);
    engine.Step();
    EXPECT_FLOAT_EQ(children[1]->GetSize().y, 60);
    elements[1]->SetPreferredHeight(80);
    EXPECT_TRUE(UIRuntime::Current().IsLayoutRebuildPending(*column)) << "the mark goes to the layout root";
    // The setter just marks the column; the old size has to stand until the frame's pass runs.
    EXPECT_FLOAT_EQ(children[1]->GetSize().y, 60);
    engine.Step();
    EXPECT_FLOAT_EQ(children[1]->GetSize().y, 80);
    EXPECT_FALSE(UIRuntime::Current().IsLayoutRebuildPending(*column));

    children[0]->GetGameObject().SetActive(false);  // no layout element says so: the pass finds it
    engine.Step();
    // The top of child 1 now equals the top of the column, so the hidden child no longer takes up
    // space.
    EXPECT_FLOAT_EQ(300 - Placement()[1][0], 300.0f) << "the second child moved up to the top";
}

// What a change to the column's children does through the Transform alone, which no
// layout element reports: the next frame's pass lays the column out again.
struct ChildrenChange {
    const char* name;
    std::function<void(Engine::Scene& scene, RectTransform& column, const std::vector<RectTransform*>& children)> apply;
    // Children (by their index at the start) and their expected tops, down from the
    // column's top edge.
    std::vector<std::pair<int, float>> tops;
};

void PrintTo(const ChildrenChange& change, std::ostream* out) { *out << change.name; }

// With no padding or spacing, a top is the sum of the heights above it. Making the last child
// first puts child 2 at 0, child 0 at 20 and child 1 at 20 + 40 = 60. A child that left the column
// or was hidden is not listed.
const ChildrenChange ChildrenChanges[] = {
    {"LastMadeFirst", [](auto&, auto&, const auto& c) { c[2]->SetAsFirstSibling(); }, {{2, 0}, {0, 20}, {1, 60}}},
    {"FirstMadeLast",
     [](auto&, auto&, const auto& c) { c[0]->GetTransform().SetAsLastSibling(); },
     {{1, 0}, {2, 60}, {0, 80}}},
    {"MiddleMovedToTheEnd",
     [](auto&, auto&, const auto& c) { c[1]->GetTransform().SetSiblingIndex(2); },
     {{0, 0}, {2, 40}, {1, 60}}},
    {"FirstDeactivated",
     [](auto&, auto&, const auto& c) { c[0]->GetGameObject().SetActive(false); },
     {{1, 0}, {2, 60}}},
    {"FirstDestroyed",
     [](auto&, auto&, const auto& c) { Engine::GameObject::DestroyImmediate(c[0]->GetGameObject()); },
     {{1, 0}, {2, 60}}},
    {"FirstMovedAway",
     [](auto& scene, auto&, const auto& c) {
         // The new parent is a plain object outside the column, so the child leaves the group
         // without being destroyed.
         c[0]->GetTransform().SetParent(&scene.CreateGameObject("Away").GetTransform());
     },
     {{1, 0}, {2, 60}}},
    {"NewChildPutFirst",
     [](auto&, auto& column, const auto&) {
         RectTransform& added = UIObjects::Create("Added", column);
         added.GetGameObject().AddComponent<LayoutElement>()->SetPreferredHeight(10);
         // The new child is 10 high, so moving it to the front pushes the others down by 10 each,
         // to 10, 50 and 110.
         added.SetAsFirstSibling();
     },
     {{0, 10}, {1, 50}, {2, 110}}},
};

class LayoutChildren : public Layout, public ::testing::WithParamInterface<ChildrenChange> {};

TEST_P(LayoutChildren, AreLaidOutAgainInTheNextFramesPass) {
    // Without this the spare height would be shared out and the tops would no longer be plain
    // sums.
    group->SetChildForceExpandHeight(false);
    // Settles the first layout, so that the second step has only the change itself to react to.
    engine.Step();
    const std::vector<RectTransform*> before = children;
    GetParam().apply(*scene, *column, before);
    engine.Step();
    // Reads just the listed children, so the pointer to a destroyed child is never followed.
    for (const auto& [index, top] : GetParam().tops) {
        std::array<Engine::Vector3, 4> corners;
        before[static_cast<std::size_t>(index)]->GetWorldCorners(corners);
        EXPECT_FLOAT_EQ(300 - corners[1].y, top) << "child " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(EachChange, LayoutChildren, ::testing::ValuesIn(ChildrenChanges),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(Layout, ARecursiveRebuildReachesANestedLayoutUnderAPlainObject) {
    // The holder has no layout group of its own and stands between the column's third child and
    // the row, breaking the chain of layouts.
    RectTransform& holder = UIObjects::Create("Holder", *children[2]);
    UIObjects::Stretch(holder);
    RectTransform& row = UIObjects::Create("Row", holder);
    row.SetSizeDelta({100, 10});
    row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    RectTransform& cell = UIObjects::Create("Cell", row);
    cell.SetSizeDelta({1, 1});
    engine.Step();  // the new row is its own layout root: laid out in the frame
    EXPECT_EQ(cell.GetSize(), Vector2(100, 10));

    row.SetSizeDelta({100, 30});
    // No frame is stepped after the row grows, so just the two explicit rebuilds can resize the
    // cell, and their reach can be told apart.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    EXPECT_EQ(cell.GetSize(), Vector2(100, 10)) << "the plain holder stops the descent";
    LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(*column);
    EXPECT_EQ(cell.GetSize(), Vector2(100, 30));
}

}  // namespace
}  // namespace Platform::Ui::Testing
