#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Button.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/Popup/McqChoiceComponent.h"
#include "game/questions/Popup/McqQuestionPopup.h"
#include "game/questions/Triggers/LessonRowMcqTrigger.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Popup/BlockLearningRow.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "tests/ProgramContent.h"
#include "tests/StandinProgram.h"

namespace App::Testing {
namespace {

using Game::PlatformData::LumenspireStackStandardState;

// The student Ada, signed in against the stand-in, learns her recommended standard from
// its block's learning row: every question is answered right in the question popup until
// the platform has the standard mastered, and the tower shows its block Learned after the
// refresh that follows the answer.
TEST(QuestionRunProgram, AnsweringAStandardUntilMasteredTurnsItsBlockLearned) {
    GameProgramOptions options;
    options.Arguments = {"korvo", "-batchmode", "-userName", "ada.student@example.org"};
    options.ContentDirectory = SinglePlayerContentDirectory();
    StandinProgram game(options, {{"KORVO_SERVER_PASSWORD", "Tower-Blocks-42"}});
    Platform::Engine::Engine& engine = game.Engine();
    ASSERT_TRUE(game.LoadToGameReady()) << ::testing::PrintToString(game.console.Messages());
    auto& container = *game.RootScope()->Container();
    auto tower = container.Resolve<Game::Tower::IPlayerTower>();
    ASSERT_TRUE(game.StepUntil([&] { return tower->ActiveStack() && tower->ActiveStack()->Recommendation.Standard; }))
        << "the own tower follows a recommended standard";
    const std::string standardId = tower->ActiveStack()->Recommendation.Standard->PlatformStandardId.value_or("");
    ASSERT_FALSE(standardId.empty());
    ASSERT_NE(tower->ActiveStack()->Recommendation.Standard->State, LumenspireStackStandardState::Learned);

    // The student selects the block; its learning row offers the lesson.
    container.Resolve<Platform::Bus::IPublisher<Game::Tower::BlockSelectionEventArgs>>()->Publish(
        Game::Tower::BlockSelectionEventArgs(std::nullopt, standardId, tower.get(), false, true));
    engine.Step(StandinProgram::FrameSeconds);
    auto* blockPopup = engine.Scenes().FindObjectOfType<Game::Tower::BlockPopup>(true);
    ASSERT_NE(blockPopup, nullptr);
    auto* lesson = blockPopup->view->row->GetComponent<Game::Questions::LessonRowMcqTrigger>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_FALSE(lesson->triggerBtns.empty());
    ASSERT_NE(lesson->triggerBtns.front().Get(), nullptr);
    lesson->triggerBtns.front().Get()->GetOnClick().Invoke();

    auto* questionPopup = engine.Scenes().FindObjectOfType<Game::Questions::McqQuestionPopup>(true);
    ASSERT_NE(questionPopup, nullptr);
    const auto learned = [&] {
        const auto stack = tower->ActiveStack();
        const auto* standard = stack ? stack->GetStandard(standardId).Standard : nullptr;
        const Game::Tower::TowerBlock* block = tower->GetBlock(standardId);
        return standard && standard->State == LumenspireStackStandardState::Learned && block && block->DataContext() &&
               block->DataContext()->State == LumenspireStackStandardState::Learned;
    };
    // Inputs: the question on screen. State: the answers given. Output: the standard
    // learned, or the answers run out (the stand-in adds 25 mastery a right answer).
    int answers = 0;
    while (!learned() && answers < 8) {
        Game::Questions::McqChoiceComponent* right = nullptr;
        ASSERT_TRUE(game.StepUntil([&] {
            if (learned()) return true;
            for (auto* choice : questionPopup->Choices()) {
                if (choice->Option().Correct && choice->Interactable()) right = choice;
            }
            return right != nullptr;
        })) << "a question to answer, answers so far "
            << answers << "\n"
            << ::testing::PrintToString(game.console.Messages());
        if (!right) break;
        ASSERT_EQ(questionPopup->CurrentQuestion()->PlatformStandardId.value_or(""), standardId);
        right->OnClick();
        ++answers;
        // The answer is recorded and the tower refreshed before the next question comes.
        ASSERT_TRUE(game.StepUntil([&] { return learned() || !right->Interactable(); }));
        game.StepUntil([&] { return learned() || !questionPopup->IsBusy(); });
    }
    EXPECT_TRUE(game.StepUntil(learned)) << "the block of " << standardId << " after " << answers << " answers\n"
                                         << ::testing::PrintToString(game.console.Messages());
    EXPECT_GE(answers, 1);
}

}  // namespace
}  // namespace App::Testing
