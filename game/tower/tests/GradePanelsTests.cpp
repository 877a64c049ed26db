/*
 * Tests the grade panels at two levels: first the pure geometry of GradePanel::SegmentMeetsRect,
 * then a drawer built from its content and driven by a tower, a view mode and a camera. Panels are
 * up while the own tower is Ready and the view mode is Tower, whichever comes first. They return
 * to a pool on leaving that view, so tests fetch them again with Panel(). Texts, tags and colours
 * follow the stack, config and selection, while position, alpha and content width are settled by a
 * frame or a camera post-update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIPolyline.h"
#include "game/tower/GradePanels/GradePanel.h"
#include "game/tower/GradePanels/GradePanelSATTab.h"
#include "game/tower/GradePanels/GradePanelsContent.h"
#include "game/tower/GradePanels/GradePanelsDrawer.h"
#include "game/tower/tests/TowerScreensWorld.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// The rectangle is half open: its minimum edges belong to it, its maximum edges do not. From (0.5,
// 1) to (0.5, 3) neither end is inside, but the segment touches the upper edge at y 1, which
// counts as a crossing. From (1, 0.5) to (1, 0.7) it runs along the right edge, with no end inside
// and no crossing, so it misses.
TEST(GradePanelViewportTest, ASegmentMeetsTheViewportByAnEndInsideOrACrossing) {
    const Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    struct Case {
        Vector2 a;
        Vector2 b;
        bool meets;
        const char* why;
    };
    const Case cases[] = {
        {{0.5f, 0.2f}, {0.5f, 0.8f}, true, "both ends inside"},
        {{0.0f, 0.0f}, {-1.0f, -1.0f}, true, "an end on the minimum corner"},
        {{0.5f, 0.0f}, {0.5f, -2.0f}, true, "an end on the lower edge"},
        {{1.0f, 0.5f}, {1.0f, 0.7f}, false, "on the right edge only: excluded"},
        {{0.5f, 1.0f}, {0.5f, 3.0f}, true, "touching the upper edge from above crosses it"},
        {{0.5f, 1.0f}, {0.7f, 1.0f}, false, "along the upper edge: no end inside, no crossing"},
        {{0.5f, -1.0f}, {0.5f, 2.0f}, true, "both ends outside, crossing the viewport"},
        {{-1.0f, 0.5f}, {2.0f, 0.5f}, true, "across from left to right"},
        {{1.5f, -1.0f}, {1.5f, 2.0f}, false, "beside the viewport"},
        {{0.5f, -2.0f}, {0.5f, -1.0f}, false, "below it"},
    };
    for (const Case& c : cases) EXPECT_EQ(GradePanel::SegmentMeetsRect(c.a, c.b, viewport), c.meets) << c.why;
}

// The shipped drawer on its own canvas, named by the UI referencer, over the own tower of
// three grades (1, 2 and 3 standards) in the tower view.
class GradePanelsTest : public ::testing::Test {
protected:
    // The canvas goes into the referencer before the injection, so it is in place when the drawer
    // receives its dependencies. The tower is not built yet: a test can still edit the stack or
    // config before it calls ShowTowerView.
    GradePanelsTest() {
        stack = MakeStack({1, 2, 3});
        drawer = &GradePanelsContent::BuildGradePanels(*screens.world.scene, 5);
        screens.referencer->gradePanelsCanvas =
            drawer->GetTransform().GetParent()->GetGameObject().GetComponent<Platform::Ui::Canvas>();
        screens.world.container->InjectGameObject(drawer->GetGameObject());
        screens.camera->GetTransform().SetPosition({0.0f, 2.0f, -12.0f});
    }
    // Calling this again rebuilds the tower from the current stack, which the SAT tag test uses to
    // try several orders on one grade.
    void ShowTowerView() {
        screens.world.Build(*screens.own, stack);
        screens.SetViewMode(Game::Startup::GameViewMode::Tower);
        screens.MakeReady(*screens.own);
    }
    std::vector<std::string> PanelNames() const {
        std::vector<std::string> names;
        for (GradePanel* panel : drawer->ActivePanels()) names.push_back(panel->GetGameObject().GetName());
        return names;
    }
    // at() throws on an index past the active panels, so a missing panel fails the test at once.
    // The panel stands for this grade only until it goes back to the pool.
    GradePanel& Panel(int index) { return *drawer->ActivePanels().at(static_cast<std::size_t>(index)); }
    static std::string Text(const Platform::Ui::Label* label) { return label ? label->GetText() : "<none>"; }

    TowerScreensWorld screens;
    std::shared_ptr<LumenspireStack> stack;
    GradePanelsDrawer* drawer = nullptr;
};

TEST_F(GradePanelsTest, OnePanelPerGradeWhileTheOwnTowerIsReadyInTheTowerView) {
    screens.world.Build(*screens.own, stack);
    screens.MakeReady(*screens.own);
    // Ready, but roaming: none.
    EXPECT_TRUE(PanelNames().empty());
    // The tower is already Ready, so the view mode change alone has to bring up the panels.
    screens.SetViewMode(Game::Startup::GameViewMode::Tower);
    EXPECT_EQ(PanelNames(), (std::vector<std::string>{"Course 0", "Course 1", "Course 2"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel(i).GetGameObject().GetComponent<Platform::Ui::RectTransform>()->GetSiblingIndex(), i);
    }
    // A friend's tower says nothing to the drawer.
    screens.world.Build(*screens.friendTower, MakeStack({1}));
    screens.MakeReady(*screens.friendTower);
    EXPECT_EQ(PanelNames().size(), 3u);

    screens.SetViewMode(Game::Startup::GameViewMode::Roaming);
    EXPECT_TRUE(PanelNames().empty());
    screens.SetViewMode(Game::Startup::GameViewMode::Tower);
    EXPECT_EQ(PanelNames().size(), 3u);

    // Leaving GameReady clears the towers silently: every panel goes back to the pool.
    std::vector<GradePanel*> shown = drawer->ActivePanels();
    // The pointers in shown were copied beforehand because ActivePanels() is about to become
    // empty. They can still be read afterwards: the panels are switched off and unbound, not
    // destroyed.
    screens.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_TRUE(PanelNames().empty());
    for (GradePanel* panel : shown) {
        EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(panel->IsActivated());
        EXPECT_EQ(panel->DataContext(), nullptr);
    }
}

TEST_F(GradePanelsTest, PaintsEachGradesTextsXpAndSatTag) {
    // Orders 1, 2 and 3 from the bottom; only the second grade has a score.
    screens.gameConfig->gradesSATScores[1] = 480;
    // The score index is the order minus one: entry 1 belongs to order 2, entry 2 to order 3. A
    // score of 0 counts as no score.
    screens.gameConfig->gradesSATScores[2] = 0;
    std::vector<LumenspireStackStandard*> standards = (*stack->Grades)[1].Standards;
    standards[0]->StandardXp = 30;
    standards[0]->MaxStandardXp = 60;
    standards[1]->MaxStandardXp = 65;
    (*stack->Grades)[1].Clusters[0]->Name = "Ratios";
    ShowTowerView();

    GradePanel& one = Panel(0);
    GradePanel& two = Panel(1);
    EXPECT_FALSE(one.satIndicator->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(two.satIndicator->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Text(two.satIndicator->label), "~480 Math SAT");
    EXPECT_FALSE(Panel(2).satIndicator->GetGameObject().IsActiveSelf());

    EXPECT_EQ(Text(two.gradeTitleLabel), "Course 1");
    // The maximum is 60 + 65 = 125 and 30 is earned, so the slider stands at 0.24. The remaining
    // 95 XP read as 95 minutes, hence 1h 35m.
    EXPECT_EQ(Text(two.gradePercentText), "30 / 125 XP");
    EXPECT_FLOAT_EQ(two.gradePercentSlider->GetValue(), 30.0f / 125.0f);
    EXPECT_TRUE(two.gradeSubTitleLabel->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Text(two.gradeSubTitleLabel), "1h 35m to Level Up!");
    // The cluster name set above becomes a bullet line under the title. The block count matches
    // the grade's standards and loses its plural at one, as the first panel shows.
    EXPECT_EQ(Text(two.contentLabel),
              "<style=Title>Course 1</style><style=GradePanelTitleBlockCount>2 Blocks</style>\n"
              "<style=GradeBulletPoint>Ratios</style>\n");
    EXPECT_EQ(Text(one.contentLabel),
              "<style=Title>Course 0</style><style=GradePanelTitleBlockCount>1 Block</style>\n");
    // Nothing to earn: an empty bar and no remaining time, never a division by zero.
    EXPECT_EQ(Text(one.gradePercentText), "0 / 0 XP");
    EXPECT_FLOAT_EQ(one.gradePercentSlider->GetValue(), 0.0f);
    EXPECT_FALSE(one.gradeSubTitleLabel->GetGameObject().IsActiveSelf());
}

TEST_F(GradePanelsTest, SatTagOnlyForOrdersOneToTwelveWithAScore) {
    // Twelve entries cover orders 1 to 12. Order 5 reads entry 4, which is 0, so its tag is
    // hidden. Orders 0 and 13 would need entries -1 and 12, both outside the list, and must give
    // no tag.
    screens.gameConfig->gradesSATScores = std::vector<std::uint32_t>(12, 500);
    screens.gameConfig->gradesSATScores[4] = 0;
    struct Case {
        int order;
        bool shown;
    };
    const Case cases[] = {{0, false}, {1, true}, {5, false}, {12, true}, {13, false}};
    for (const Case& c : cases) {
        (*stack->Grades)[0].Order = c.order;
        ShowTowerView();
        EXPECT_EQ(Panel(0).IsSatIndicatorActive(), c.shown) << c.order;
        EXPECT_EQ(Panel(0).satIndicator->GetGameObject().IsActiveSelf(), c.shown) << c.order;
    }
}

TEST_F(GradePanelsTest, OpenPanelsAreRememberedPerStudent) {
    ShowTowerView();
    Panel(1).toggleOnButton->GetOnClick().Invoke();
    EXPECT_TRUE(Panel(1).IsToggledOn());
    EXPECT_TRUE(Panel(1).onObjects.front()->IsActiveSelf());
    EXPECT_FALSE(Panel(1).offObjects.front()->IsActiveSelf());

    // Leaving the tower view gives the panels back to the pool, so the open state has to survive
    // their being unbound and bound again.
    screens.SetViewMode(Game::Startup::GameViewMode::Roaming);
    screens.SetViewMode(Game::Startup::GameViewMode::Tower);
    EXPECT_TRUE(Panel(1).IsToggledOn());
    EXPECT_FALSE(Panel(0).IsToggledOn());

    // A click on the open content closes it again, and that is remembered too.
    Platform::Ui::PointerEventData click;
    // Opened with its button and closed through the pointer-up event of its content. Panel 1 stays
    // open meanwhile, so panels open and close independently.
    Panel(0).toggleOnButton->GetOnClick().Invoke();
    Panel(0).panelContentEventTrigger->PointerUp().Invoke(click);
    EXPECT_FALSE(Panel(0).IsToggledOn());
    screens.SetViewMode(Game::Startup::GameViewMode::Roaming);
    screens.SetViewMode(Game::Startup::GameViewMode::Tower);
    EXPECT_FALSE(Panel(0).IsToggledOn());
    EXPECT_TRUE(Panel(1).IsToggledOn());

    auto other = std::make_shared<Game::PlatformData::LumenspireStudent>();
    other->StudentId = "student-2";
    // The student is swapped before the round trip through Roaming, so the panels come up again
    // for the new one. Panel 1 was open for the previous student and must be closed here.
    screens.stateContainer->Student = other;
    screens.SetViewMode(Game::Startup::GameViewMode::Roaming);
    screens.SetViewMode(Game::Startup::GameViewMode::Tower);
    for (GradePanel* panel : drawer->ActivePanels()) EXPECT_FALSE(panel->IsToggledOn());
}

TEST_F(GradePanelsTest, TheSelectedGradesPanelTakesTheSelectedColours) {
    ShowTowerView();
    // Looks at the first target graphic alone and calls every colour other than SelectedColor
    // "default".
    const auto colourOf = [this](int index) {
        const GradePanelTargetGraphicDescriptor& d = Panel(index).targetGraphics.front();
        return d.TargetGraphic->GetColor() == d.SelectedColor ? "selected" : "default";
    };
    Panel(1).zoomInButton->GetOnClick().Invoke();
    EXPECT_EQ(screens.own->SelectedGradeName(), (*stack->Grades)[1].Name);
    EXPECT_STREQ(colourOf(0), "default");
    EXPECT_STREQ(colourOf(1), "selected");
    // Selected on the tower directly, with no panel clicked: the new panel still takes the colour
    // and the old one gives it up.
    screens.own->SelectGrade(screens.own->GetTowerBlockGroup(2), false);
    EXPECT_STREQ(colourOf(1), "default");
    EXPECT_STREQ(colourOf(2), "selected");
}

TEST_F(GradePanelsTest, FollowsItsGradeAfterEachCameraUpdateAndHidesOutOfView) {
    screens.uiConfig->GradeMarkersPadding = 10.0f;
    ShowTowerView();
    screens.world.engine.Steps(1);
    GradePanel& panel = Panel(0);
    EXPECT_TRUE(panel.IsShownInView());
    EXPECT_FLOAT_EQ(panel.canvasGroup->GetAlpha(), 1.0f);
    const Platform::Engine::Vector3 centre = panel.DataContext()->GetHeightInformation().Center;
    const Platform::Engine::Vector3 expected = screens.camera->WorldToScreenPoint(centre);
    EXPECT_NEAR(panel.GetTransform().GetPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(panel.GetTransform().GetPosition().y, expected.y, 0.01f);
    // The bracket spans the grade's lowest to highest row centre on screen, in canvas
    // units (the canvas is as tall as the screen here), plus the padding, about the panel.
    const TowerGradeHeightInformation h = panel.DataContext()->GetHeightInformation();
    const float y1 = screens.camera->WorldToScreenPoint({centre.x, h.LowestRow.Center, centre.z}).y;
    const float y2 = screens.camera->WorldToScreenPoint({centre.x, h.HighestRow.Center, centre.z}).y;
    // This grade has one standard, so its lowest and highest row are the same, y1 equals y2 and
    // half is (0 + 10) / 2 = 5. For rows 40 apart on screen it would be 25. fabs makes the result
    // independent of which row projects higher.
    const float half = (std::fabs(y1 - y2) + screens.uiConfig->GradeMarkersPadding) * 0.5f;
    const std::vector<Vector2>& points = panel.stackBracket->GetPoints();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].y, -half);
    EXPECT_FLOAT_EQ(points[1].y, -half);
    EXPECT_FLOAT_EQ(points[2].y, half);
    EXPECT_FLOAT_EQ(points[3].y, half);
    EXPECT_FLOAT_EQ(points[0].x, 12.0f) << "x stays";

    // Looking far above the tower: every panel fades out and stops catching the pointer,
    // once the camera's post-update has run (it alone, no frame).
    screens.camera->GetTransform().SetPosition({0.0f, 200.0f, -12.0f});
    // Raised by hand so that no frame runs: the fade has to come from the post-update handler
    // itself.
    screens.world.cameraEvents->OnPostUpdate.Raise();
    EXPECT_FALSE(panel.IsShownInView());
    EXPECT_FLOAT_EQ(panel.canvasGroup->GetAlpha(), 0.0f);
    // Alpha 0 only makes the panel invisible; raycasts must be off too, or it would still take
    // clicks.
    EXPECT_FALSE(panel.canvasGroup->GetBlocksRaycasts());
    const Platform::Engine::Vector3 frozen = panel.GetTransform().GetPosition();
    // The camera moves 3 sideways, which would shift the projected point, yet a panel out of view
    // keeps its last position.
    screens.camera->GetTransform().SetPosition({3.0f, 200.0f, -12.0f});
    screens.world.engine.Steps(1);
    EXPECT_EQ(panel.GetTransform().GetPosition(), frozen);
}

TEST_F(GradePanelsTest, OffsetsGrowWithTheZoomRatioAndOnlyThePanelsTurnWithTheCamera) {
    screens.gameConfig->gradesSATScores[0] = 400;
    ShowTowerView();
    GradePanel& panel = Panel(0);
    // Both configs have the same flag set, so the difference in turning does not come from these
    // values. They are replaced once the panels are up and are used in the next step.
    panel.panelConfig = {{1.0f, 0.0f, 0.0f}, true, {0.5f, 0.0f, 0.0f}};
    panel.satIndicatorConfig = {{0.0f, 0.5f, 0.0f}, true, {0.0f, 0.25f, 0.0f}};
    screens.controller->zoomRatio = 2.0f;
    const Platform::Engine::Quaternion turn = Platform::Engine::Quaternion::Euler(0.0f, 5.0f, 0.0f);
    screens.camera->GetTransform().SetRotation(turn);
    screens.world.engine.Steps(1);

    const TowerGradeHeightInformation h = panel.DataContext()->GetHeightInformation();
    // Offset (1, 0, 0) plus twice (0.5, 0, 0), turned as the camera is.
    const Platform::Engine::Vector3 panelPoint =
        screens.camera->WorldToScreenPoint(h.Center + turn * Platform::Engine::Vector3{2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(panel.GetTransform().GetPosition().x, panelPoint.x, 0.01f);
    EXPECT_NEAR(panel.GetTransform().GetPosition().y, panelPoint.y, 0.01f);
    // The tag sits 0.5 + 2 x 0.25 above the grade's top, whatever the camera's turn.
    const Platform::Engine::Vector3 tagPoint =
        screens.camera->WorldToScreenPoint({h.Center.x, h.HighestRow.Max + 1.0f, h.Center.z});
    const Platform::Engine::Vector3 tag = panel.satIndicator->GetTransform().GetPosition();
    EXPECT_NEAR(tag.x, tagPoint.x, 0.01f);
    EXPECT_NEAR(tag.y, tagPoint.y, 0.01f);
}

TEST_F(GradePanelsTest, AnOpenPanelsContentFitsTheCanvasWithinItsLimits) {
    ShowTowerView();
    GradePanel& panel = Panel(0);
    panel.TogglePanel(true);
    Platform::Ui::RectTransform& label = *panel.contentLabel->GetRectTransform();
    // The height is noted before the frame that fits the content, to show that the fit changes the
    // width and leaves the height alone.
    const float height = label.GetSizeDelta().y;
    screens.world.engine.Steps(1);
    const float width = label.GetSizeDelta().x;
    EXPECT_GE(width, panel.minWidth);
    EXPECT_LE(width, panel.maxWidth);
    EXPECT_FLOAT_EQ(label.GetSizeDelta().y, height);

    // Padding wider than the room left: the width stays as it was.
    panel.contentPadding = 100000.0f;
    // A recognisable width marks the label: had the fit written a new value, such as one clamped
    // to minWidth, 123 would be replaced.
    label.SetSizeDelta({123.0f, height});
    screens.world.engine.Steps(1);
    EXPECT_FLOAT_EQ(label.GetSizeDelta().x, 123.0f);
}

}  // namespace
}  // namespace Game::Tower::Testing
