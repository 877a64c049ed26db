/*
 * Looks up the report form, the rewards dialog and the mastered-level service in the running
 * program's scenes and checks them at rest. It then publishes two mastered-level events on the bus
 * and steps the engine until the dialog has shown each in turn. Both events go out before a frame
 * is stepped here, so the second reward has to wait until the first is closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "game/questions/Reports/McqReportPopup.h"
#include "game/questions/Rewards/McqLevelMasteredService.h"
#include "game/questions/Rewards/McqRewardsPopup.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/McqEventArgs.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

using QuestionScreensContent = ProgramFixture;

// The running program holds the report form and the rewards dialog (hidden, injected) and
// the mastered-level reward in the UI scene. Two standards mastered in a row pay and show
// one after the other through the dialog queue.
TEST_F(QuestionScreensContent, TheReportAndRewardsScreensAndTheMasteredRewardAreInTheUISceneInjected) {
    Platform::Engine::Engine& engine = program->Engine();
    const auto& scenes = engine.Scenes();
    auto* report = scenes.FindObjectOfType<Game::Questions::McqReportPopup>(true);
    auto* rewards = scenes.FindObjectOfType<Game::Questions::McqRewardsPopup>(true);
    auto* mastered = scenes.FindObjectOfType<Game::Questions::McqLevelMasteredService>(true);
    // Ends the test on a null, since all three are dereferenced below.
    ASSERT_TRUE(report && rewards && mastered);
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (const Game::World::CompositeSubscriberComponent* part :
         {static_cast<const Game::World::CompositeSubscriberComponent*>(report),
          static_cast<const Game::World::CompositeSubscriberComponent*>(rewards),
          static_cast<const Game::World::CompositeSubscriberComponent*>(mastered)}) {
        EXPECT_TRUE(part->Initialized()) << part->GetGameObject().GetName() << " is not injected";
        EXPECT_EQ(part->GetGameObject().GetScene()->GetName(), "UI");
    }
    EXPECT_FALSE(report->popup.Get()->IsVisible());
    EXPECT_FALSE(rewards->popup.Get()->IsVisible());
    auto& container = *scope->Container();
    EXPECT_EQ(report->reasonDropdown.Get()->GetOptions().size(),
              container.Resolve<Game::Questions::MCQConfig>()->ReportReasons.size());
    // The equality above also holds for two empty lists, so this rules that out.
    EXPECT_GT(report->reasonDropdown.Get()->GetOptions().size(), 0u) << "the shipped reasons";

    auto levels = container.Resolve<Platform::Bus::IPublisher<Game::Questions::LevelMasteredEventArgs>>();
    for (const char* name : {"Adding fractions", "Place value"}) {
        auto question = std::make_shared<Game::Questions::GeneratedContent>();
        // Each name gives its own id, such as "std-Place value", so the events concern two
        // different standards.
        question->PlatformStandardId = std::string("std-") + name;
        question->StandardName = name;
        levels->Publish(Game::Questions::LevelMasteredEventArgs(question, "trigger", false));
    }
    for (const char* name : {"Adding fractions", "Place value"}) {
        SCOPED_TRACE(name);
        // Stops at the first frame that shows the dialog, and after 10 at the latest, so a reward
        // that never comes fails the assertion instead of hanging.
        for (int frame = 0; frame < 10 && !rewards->popup.Get()->IsVisible(); ++frame) engine.Step(FrameSeconds);
        ASSERT_TRUE(rewards->popup.Get()->IsVisible());
        // Also proves the order: "Adding fractions" was published first and must show first.
        EXPECT_THAT(rewards->descriptionText.Get()->GetText(), ::testing::HasSubstr(name));
        ASSERT_EQ(rewards->ActiveDisplays().size(), 1u) << "no stack yet: the default coins, no diamonds";
        EXPECT_EQ(rewards->ActiveDisplays()[0]->amountText.Get()->GetText(), "10");
        // Closed and stepped once before the next pass, which would otherwise take a dialog still
        // showing the first reward for the second.
        rewards->popup.Get()->Toggle(false);
        engine.Step(FrameSeconds);
    }
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace App::Testing
