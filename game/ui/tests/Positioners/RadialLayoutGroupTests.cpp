/*
 * Checks how RadialLayoutGroup places its children on a circle when it is enabled, when the layout
 * is rebuilt, and with one child or none. Group builds an inactive layout, the case sets distance
 * and angles, and activation runs the placement. Positions then reads the children's local
 * positions in sibling order for ExpectNear to compare. Angles are in degrees, counter-clockwise
 * from the positive x axis.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Positioners/RadialLayoutGroup.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI::Testing {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectTransform;

class RadialLayoutTest : public ::testing::Test {
protected:
    // An inactive group with the given children, so that each case sets its angles first.
    RadialLayoutGroup& Group(int children) {
        RectTransform& rect = Platform::Ui::UIObjects::Create("Radial", *program.canvasRect);
        rect.GetGameObject().SetActive(false);
        for (int i = 0; i < children; ++i) {
            RectTransform& child = Platform::Ui::UIObjects::Create("Child", rect);
            // Pivot and anchors start off centre, so the values of 0.5 that the first case reads
            // can only come from the layout.
            child.SetPivot({0.0f, 1.0f});
            child.SetAnchorMin({0.0f, 0.0f});
            child.SetAnchorMax({1.0f, 1.0f});
        }
        return *rect.GetGameObject().AddComponent<RadialLayoutGroup>();
    }
    static std::vector<Vector3> Positions(const RadialLayoutGroup& group) {
        std::vector<Vector3> positions;
        const Platform::Engine::Transform& own = group.GetTransform();
        for (int i = 0; i < own.ChildCount(); ++i) positions.push_back(own.GetChild(i)->GetLocalPosition());
        return positions;
    }
    // On a size mismatch ASSERT_EQ leaves this helper but not the calling test, which is enough to
    // keep the loop inside both vectors. x and y get a tolerance because the cosine of 90 degrees
    // is not exactly zero in floats.
    static void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "child " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "child " << i;
            EXPECT_FLOAT_EQ(actual[i].z, expected[i].z) << "child " << i;
        }
    }
    Game::UI::Testing::PresentationProgram program;
};

// Three children leave two gaps, so the step is 180 / (3 - 1) = 90, and the angles 0, 90 and 180
// at distance 100 give the three points.
TEST_F(RadialLayoutTest, SpreadsTheChildrenOverTheArcOnEnableAndCentresThem) {
    RadialLayoutGroup& group = Group(3);
    group.fDistance = 100.0f;
    group.MaxAngle = 180.0f;
    group.GetGameObject().SetActive(true);

    ExpectNear(Positions(group), {{100.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}});
    const auto* child = group.GetTransform().GetChild(1)->GetGameObject().GetComponent<RectTransform>();
    EXPECT_EQ(child->GetPivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(child->GetAnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(child->GetAnchorMax(), (Vector2{0.5f, 0.5f}));
}

// The step is 90 / (2 - 1) = 90. Counted from StartAngle the angles are 90 and 180, giving (0, 10)
// and (-10, 0); counted from MinAngle the first child would be at (10, 0).
TEST_F(RadialLayoutTest, StartsAtTheStartAngleWhateverTheArcsLowerEnd) {
    RadialLayoutGroup& group = Group(2);
    group.fDistance = 10.0f;
    group.StartAngle = 90.0f;
    group.MinAngle = 0.0f;
    group.MaxAngle = 90.0f;
    group.GetGameObject().SetActive(true);

    ExpectNear(Positions(group), {{0.0f, 10.0f, 0.0f}, {-10.0f, 0.0f, 0.0f}});
}

// One child leaves no gap, so dividing the arc by the count less one would divide by zero. The
// child is expected at angle 0, distance 50.
TEST_F(RadialLayoutTest, ALoneChildSitsAtTheStartAngleAndAnEmptyGroupIsLeftAlone) {
    RadialLayoutGroup& lone = Group(1);
    lone.fDistance = 50.0f;
    lone.StartAngle = 0.0f;
    lone.MaxAngle = 180.0f;
    lone.GetGameObject().SetActive(true);
    ExpectNear(Positions(lone), {{50.0f, 0.0f, 0.0f}});

    RadialLayoutGroup& empty = Group(0);
    empty.GetGameObject().SetActive(true);
    EXPECT_TRUE(Positions(empty).empty());
}

TEST_F(RadialLayoutTest, AChildAddedLaterIsPlacedByTheNextLayoutPass) {
    RadialLayoutGroup& group = Group(2);
    group.fDistance = 100.0f;
    group.MaxAngle = 180.0f;
    group.GetGameObject().SetActive(true);
    ExpectNear(Positions(group), {{100.0f, 0.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}});

    auto* rect = group.GetGameObject().GetComponent<RectTransform>();
    // The third child halves the step from 180 to 90, so the second child moves as well, from
    // (-100, 0) to (0, 100), and the new one takes the end of the arc.
    Platform::Ui::UIObjects::Create("Third", *rect);
    Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

    ExpectNear(Positions(group), {{100.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}});
}

}  // namespace
}  // namespace Game::UI::Testing
