/*
 * Checks the block popup from the outside: tests click blocks, change standards or publish game
 * events, then read the labels, sliders and active flags of the popup built on the test canvas. A
 * shared fixture builds two towers and the popup, and each test starts from a fresh one. Standards
 * are edited in place through the tower's blocks, so an edit has to come before the click or
 * repaint that should show it. Block ids read as grade and position, both from zero, so "s1.0" is
 * the first standard of the second grade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "base/utils/DateTime.h"
#include "game/tower/Popup/BlockLearningRow.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/Popup/BlockPopupContent.h"
#include "game/tower/Popup/BlockPopupView.h"
#include "game/tower/Popup/CompletionFilterToggle.h"
#include "game/tower/tests/TowerScreensWorld.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Tower::Testing {
namespace {

using Game::PlatformData::LumenspireStackStandardState;
using Game::PlatformData::SkillsStackDataSourceOutputSignal;

// The shipped popup on the canvas, the own tower of two grades (3 and 2 standards) and a
// friend's tower of one grade; the own tower's first cluster is named "Fractions".
class BlockPopupTest : public ::testing::Test {
protected:
    BlockPopupTest() {
        ownStack = MakeStack({3, 2});
        (*ownStack->Grades)[0].Clusters[0]->Name = "Fractions";
        screens.world.Build(*screens.own, ownStack);
        // The "f" prefix keeps the friend's ids apart from the own tower's "s" ids.
        screens.world.Build(*screens.friendTower, MakeStack({1}, "f"));
        popup = &BlockPopupContent::BuildBlockPopup(*screens.canvasRect, Game::UI::PopupContent::WindowAnimation());
        // Comes last, once both towers are built and the popup exists, and before any test clicks
        // a block.
        screens.world.container->InjectGameObject(popup->GetGameObject());
    }
    BlockPopupView& View() { return *popup->view; }
    BlockLearningRow& Row() { return *View().row; }
    static std::string Text(const Platform::Ui::Label* label) { return label ? label->GetText() : "<none>"; }
    // Reads the container's own flag only, so the tests check the enclosing rewardsContainer
    // separately.
    static bool Shown(const BlockPopupRewardDisplay& reward) { return reward.container->IsActiveSelf(); }
    // Gives the live standard behind a block, not a copy, so writing to it changes what the next
    // paint reads. The id must belong to a block now in the own tower.
    LumenspireStackStandard& Standard(const std::string& id) { return *screens.own->GetBlock(id)->DataContext(); }

    TowerScreensWorld screens;
    // Kept so a test can edit the stack and repaint the tower from it.
    std::shared_ptr<LumenspireStack> ownStack;
    BlockPopup* popup = nullptr;
};

TEST_F(BlockPopupTest, PaintsTheSelectedBlocksGradeMasteryAndRewards) {
    LumenspireStackStandard& learning = Standard("s0.1");
    learning.Name = "Add fractions";
    learning.State = LumenspireStackStandardState::Learning;
    // With 5 of 30 XP earned, the XP reward below has to read 25.
    learning.StandardXp = 5;
    learning.MaxStandardXp = 30;
    screens.world.Click(screens.own->GetBlock("s0.1"));

    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(Text(View().titleLabel), "Course 0: Fractions");
    EXPECT_EQ(Text(Row().lessonTitleLabel), "Add fractions");
    EXPECT_EQ(Text(Row().masteryPercentText), "Mastery <style=VezResourceScore>0%</style>");
    EXPECT_FLOAT_EQ(Row().masteryPercentSlider->GetValue(), 0.0f);
    EXPECT_TRUE(Row().interactables.front()->GetInteractable());
    // What a lesson trigger on the row reads: the block's standard and the learn button.
    EXPECT_EQ(Row().BlockStandard(), &learning);
    ASSERT_EQ(Row().TriggerButtons().size(), 1u);
    EXPECT_EQ(Row().TriggerButtons()[0], Row().interactables.front());
    // No reward of its own: the default coins, no diamonds, and the XP still to earn.
    EXPECT_TRUE(popup->view->rewardsContainer->IsActiveSelf());
    EXPECT_TRUE(Shown(View().coinsReward));
    EXPECT_EQ(Text(View().coinsReward.amountText), "10");
    EXPECT_FALSE(Shown(View().diamondsReward));
    EXPECT_TRUE(Shown(View().xpReward));
    EXPECT_EQ(Text(View().xpReward.amountText), "25");
    EXPECT_FALSE(Row().reviewIndicator->IsActiveSelf());

    // A grade without a named cluster holding the standard shows the grade alone.
    screens.world.Click(screens.own->GetBlock("s1.0"));
    // The name "Fractions" was given only to the first cluster of grade 0, so no cluster name
    // follows here.
    EXPECT_EQ(Text(View().titleLabel), "Course 1");

    // A learned, completed standard: its date in the date style, no rewards at all.
    LumenspireStackStandard& done = Standard("s0.2");
    // Has to run before the next lines, which reach into the standard's DataSources and its App.
    Complete(done);
    done.DataSources->App->Timestamp = Base::Utils::DateTime(2024, 3, 7, 10, 0, 0).ToUtcTimePoint();
    done.DataSources->App->MasteryPercentage = 100.0f;
    screens.world.Click(screens.own->GetBlock("s0.2"));
    EXPECT_EQ(Text(Row().masteryPercentText),
              "Mastery <style=VezResourceScore>100%</style><style=VezResourceScoreDate>Mar 07, 2024</style>");
    // The slider runs from 0 to 1 while the mastery is a percentage, so 100 becomes 1.
    EXPECT_FLOAT_EQ(Row().masteryPercentSlider->GetValue(), 1.0f);
    EXPECT_FALSE(popup->view->rewardsContainer->IsActiveSelf());

    // A standard paying its own coins shows them as coins and as diamonds.
    LumenspireStackStandard& paying = Standard("s1.1");
    paying.MasteryCurrencyReward = 7;
    screens.world.Click(screens.own->GetBlock("s1.1"));
    EXPECT_EQ(Text(View().coinsReward.amountText), "7");
    EXPECT_TRUE(Shown(View().diamondsReward));
    EXPECT_EQ(Text(View().diamondsReward.amountText), "7");
    EXPECT_FALSE(Shown(View().xpReward));
}

// The same click that opens the popup for an own block opens it here, and ContextTower tells the
// two cases apart. Only the learning buttons differ, being disabled.
TEST_F(BlockPopupTest, AFriendsBlockShowsWithTheLearningButtonsDisabled) {
    screens.world.Click(screens.friendTower->GetBlock("f0.0"));
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->ContextTower(), screens.friendTower);
    EXPECT_FALSE(Row().interactables.front()->GetInteractable());
    EXPECT_EQ(Row().Block(), screens.friendTower->GetBlock("f0.0"));
}

TEST_F(BlockPopupTest, FollowsTheContextTowerWhileShown) {
    screens.world.Click(screens.own->GetBlock("s0.0"));
    ASSERT_TRUE(popup->IsVisible());
    // A completion of another standard paints nothing.
    Row().lessonTitleLabel->SetText("stale");
    // The "stale" text is a marker: a repaint of the row would overwrite it with the standard's
    // name, so its survival shows that none took place.
    screens.own->UpdateStandardCompletion("s1.0", Base::Results::UtcNow(), 100.0f);
    EXPECT_EQ(Text(Row().lessonTitleLabel), "stale");
    // The shown standard's completion repaints it.
    screens.own->UpdateStandardCompletion("s0.0", Base::Results::UtcNow(), 40.0f);
    // No click comes between the update and this check, so the new percentage can only come from
    // the popup listening to its tower.
    EXPECT_EQ(Text(Row().masteryPercentText), "Mastery <style=VezResourceScore>40%</style>");

    // Ready again with the selected block still there: painted from the new block.
    screens.world.Repaint(*screens.own);
    screens.MakeReady(*screens.own);
    EXPECT_TRUE(popup->IsVisible());
    // The block is looked up again after the repaint, because a pointer taken earlier could name a
    // block the tower has given back.
    EXPECT_EQ(View().DataContext(), screens.own->GetBlock("s0.0"));

    // Ready again without it: the popup closes and stops listening to the tower.
    ownStack->Grades->at(0).Clusters[0]->Standards->at(0).PlatformStandardId = "moved";
    // The flat list is taken again from the grades after the id changed, so both agree that "s0.0"
    // is gone before the tower is repainted.
    ownStack->Standards = ownStack->GetStandards();
    screens.world.Repaint(*screens.own);
    screens.MakeReady(*screens.own);
    EXPECT_FALSE(popup->IsVisible());
    Row().lessonTitleLabel->SetText("closed");
    screens.own->UpdateStandardCompletion("s0.1", Base::Results::UtcNow(), 100.0f);
    EXPECT_EQ(Text(Row().lessonTitleLabel), "closed");
}

TEST_F(BlockPopupTest, ClosesOnDeselectionRoamingAnotherPopupAndLeavingGameReady) {
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    // The cases share one popup and run in order. Leaving GameReady stands last because it clears
    // the towers, after which there would be no block to click.
    const std::vector<Case> cases = {
        {"deselected", [this] { screens.world.Click(screens.own->GetBlock("s0.1")); }},
        {"roaming",
         [this] {
             // Going to Tower first makes the step to Roaming a real change of mode, whatever the
             // mode was before.
             screens.SetViewMode(Game::Startup::GameViewMode::Tower);
             screens.SetViewMode(Game::Startup::GameViewMode::Roaming);
         }},
        {"another popup",
         [this] {
             Game::UI::UIPopup& other = Game::UI::PopupContent::BuildPopup(
                 *screens.canvasRect, "Other", Game::UI::PopupContent::WindowAnimation(), {100.0f, 100.0f});
             other.GetGameObject().SetActive(true);
             screens.world.container->InjectGameObject(other.GetGameObject());
             other.Toggle(true);
         }},
        {"leaving GameReady",
         [this] {
             screens.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
             // The towers clear without a word; the row no longer holds a pooled block.
             EXPECT_EQ(Row().Block(), nullptr);
             EXPECT_EQ(View().DataContext(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        screens.world.Click(screens.own->GetBlock("s0.1"));
        // A popup closed by something other than deselection can leave its block selected. The
        // first click then only deselects it and the popup stays hidden, so a second click is
        // needed to select it again.
        if (!popup->IsVisible()) screens.world.Click(screens.own->GetBlock("s0.1"));
        ASSERT_TRUE(popup->IsVisible()) << c.name;
        c.close();
        // The case name in the message tells which way of closing failed, as all of them share
        // this line.
        EXPECT_FALSE(popup->IsVisible()) << c.name;
    }
}

TEST_F(BlockPopupTest, ReviewMarkerShowsForAMasteredStandardInUnknownStateWithItsTooltip) {
    using Signal = SkillsStackDataSourceOutputSignal;
    struct Case {
        std::optional<Signal> internal;
        std::optional<Signal> external;
        float appMastery;
        LumenspireStackStandardState state;
        bool shown;
        const char* tooltip;
    };
    // The marker needs both full mastery and the Unknown state: 99 hides it, and so does Learning
    // at 100. The tooltip blames the internal test only when that one failed and the external one
    // passed; if both failed or both passed, it is the plain "review".
    const Case cases[] = {
        {std::nullopt, std::nullopt, 100.0f, LumenspireStackStandardState::Unknown, true, "review"},
        {Signal::NotPassed, Signal::Passed, 100.0f, LumenspireStackStandardState::Unknown, true,
         "internal test failed"},
        {Signal::NotPassed, Signal::NotPassed, 100.0f, LumenspireStackStandardState::Unknown, true, "review"},
        {Signal::Passed, Signal::Passed, 100.0f, LumenspireStackStandardState::Unknown, true, "review"},
        {std::nullopt, std::nullopt, 99.0f, LumenspireStackStandardState::Unknown, false, ""},
        {std::nullopt, std::nullopt, 100.0f, LumenspireStackStandardState::Learning, false, ""},
    };
    for (const Case& c : cases) {
        LumenspireStackStandard& standard = Standard("s0.0");
        standard.State = c.state;
        // Emplacing a new DataSources drops the test signals of the case before. Without it, the
        // last two cases would still carry the Passed signals of the fourth.
        standard.DataSources.emplace();
        standard.DataSources->App.emplace();
        standard.DataSources->App->MasteryPercentage = c.appMastery;
        standard.DataSources->App->Timestamp = Base::Results::UtcNow();
        // A case without a signal leaves the test result absent altogether, rather than present
        // with an empty signal.
        if (c.internal) standard.DataSources->InternalTest.emplace().Signal = c.internal;
        if (c.external) standard.DataSources->ExternalTest.emplace().Signal = c.external;
        // Paints the row directly, without a click, so selection and the popup's visibility play
        // no part in the result.
        Row().Repaint(screens.own->GetBlock("s0.0"));
        EXPECT_EQ(Row().reviewIndicator->IsActiveSelf(), c.shown) << c.tooltip;
        // The tooltip is compared only where the marker shows; the empty texts of the hidden cases
        // are not checked.
        if (c.shown) {
            EXPECT_EQ(Row().ReviewTooltipText(), c.tooltip);
        }
    }
}

TEST_F(BlockPopupTest, FilterTogglesFollowAndSetTheCompletedBlocksFilter) {
    using Mode = Game::Startup::CompletedBlocksFilterMode;
    // The argument true includes inactive objects, which matters because this test never opens the
    // popup.
    const std::vector<CompletionFilterToggle*> toggles =
        popup->GetGameObject().GetComponentsInChildren<CompletionFilterToggle>(true);
    // An assertion that ends the test, since toggles[0] is used below.
    ASSERT_EQ(toggles.size(), 5u);
    // Collects the labels of all toggles that are on. Comparing the whole list with a single name
    // proves that one is on and also that the others are off.
    const auto onModes = [&toggles] {
        std::vector<std::string> on;
        for (CompletionFilterToggle* toggle : toggles) {
            if (toggle->toggle->GetIsOn()) on.emplace_back(toggle->label->GetText());
        }
        return on;
    };
    // The setting's default is the last week.
    EXPECT_EQ(onModes(), std::vector<std::string>{"Week"});

    toggles[0]->toggle->SetIsOn(true);
    // Two frames pass so that work started by the toggle can finish before the setting is read.
    screens.world.engine.Steps(2, 0.02);
    EXPECT_EQ(screens.world.Settings().CompletedBlocksFilterMode(), Mode::AllTime);
    EXPECT_EQ(onModes(), std::vector<std::string>{"All Time"});

    // The other direction: the setting is changed directly, and the toggles have to follow without
    // being touched.
    screens.world.Run(screens.world.Settings().SetCompletedBlocksFilterMode(Mode::LastQuarter));
    EXPECT_EQ(onModes(), std::vector<std::string>{"Quarter"});

    // DisplayName is static and needs no toggle, so the modes not switched on above are checked
    // directly.
    EXPECT_EQ(CompletionFilterToggle::DisplayName(Mode::None), "None");
    EXPECT_EQ(CompletionFilterToggle::DisplayName(Mode::LastYear), "Year");
    EXPECT_EQ(CompletionFilterToggle::DisplayName(Mode::LastMonth), "Month");
}

}  // namespace
}  // namespace Game::Tower::Testing
