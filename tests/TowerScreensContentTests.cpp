#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "game/questions/Triggers/AttributeRefillMcqRewardTrigger.h"
#include "game/questions/Triggers/LessonRowMcqTrigger.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/GradePanels/GradePanelsDrawer.h"
#include "game/tower/Popup/BlockLearningRow.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/Popup/BlockPopupView.h"
#include "game/ui/api/Services/IUIReferencer.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

using TowerScreensContent = ProgramFixture;

// The running program holds the block popup (hidden, injected) on the UI canvas and the
// grade panels' drawer on the canvas the UI referencer hands out for them, which the
// tower layer of the user-interface setting hides.
TEST_F(TowerScreensContent, TheBlockPopupAndTheGradePanelsAreInTheUISceneInjected) {
    const auto& scenes = program->Engine().Scenes();
    auto* popup = scenes.FindObjectOfType<Game::Tower::BlockPopup>(true);
    auto* drawer = scenes.FindObjectOfType<Game::Tower::GradePanelsDrawer>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(popup->Initialized());
    EXPECT_TRUE(popup->popup->Initialized());
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(drawer->Initialized());
    EXPECT_TRUE(drawer->ActivePanels().empty()) << "no panel before the own tower is ready";

    auto referencer = scope->Container()->Resolve<Game::UI::IUIReferencer>();
    ASSERT_NE(referencer->GradePanelsCanvas(), nullptr);
    EXPECT_EQ(&referencer->GradePanelsCanvas()->GetGameObject(), &drawer->GetTransform().GetParent()->GetGameObject());
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());

    auto settings = scope->Container()->Resolve<Game::Startup::IGameSettings>();
    Finish(settings->SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags::DisableTowerUI));
    EXPECT_FALSE(referencer->GradePanelsCanvas()->IsEnabled());
    Finish(settings->SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags::None));
    EXPECT_TRUE(referencer->GradePanelsCanvas()->IsEnabled());
}

// The block popup's learning row carries its lesson trigger, bound to the row's learn
// button, and the UI scene holds the trigger that answers the HUD's refill requests; both
// are injected and listening.
TEST_F(TowerScreensContent, TheQuestionTriggersAreInTheUISceneInjected) {
    const auto& scenes = program->Engine().Scenes();
    auto* popup = scenes.FindObjectOfType<Game::Tower::BlockPopup>(true);
    ASSERT_NE(popup, nullptr);
    Game::Tower::BlockLearningRow* row = popup->view->row;
    ASSERT_NE(row, nullptr);
    auto* lesson = row->GetComponent<Game::Questions::LessonRowMcqTrigger>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(lesson->Initialized());
    EXPECT_EQ(lesson->row, row);
    ASSERT_EQ(lesson->triggerBtns.size(), 1u);
    EXPECT_EQ(lesson->triggerBtns[0].Get(), row->TriggerButtons().front());

    const auto refills = scenes.FindObjectsOfType<Game::Questions::AttributeRefillMcqRewardTrigger>(true);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_TRUE(refills[0]->Initialized());
    EXPECT_TRUE(refills[0]->Subscribed());
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace App::Testing
