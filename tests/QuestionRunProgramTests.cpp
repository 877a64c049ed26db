#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Button.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/Popup/McqChoiceComponent.h"
#include "game/questions/Popup/McqQuestionPopup.h"
#include "game/questions/Triggers/LessonRowMcqTrigger.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Popup/BlockLearningRow.h"
#include "game/tower/Popup/BlockPopup.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "tests/StandinEnvironment.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {
namespace {

using Game::PlatformData::LumenspireStackStandardState;

constexpr double FrameSeconds = 1.0 / 60;

RuntimeMainLifetimeScope* FindRootScope(Platform::Engine::Engine& engine) {
    const auto scopes = engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
    return scopes.empty() ? nullptr : scopes.front();
}

// Steps frames until the condition holds. The stand-in answers on its own threads, so
// the deadline is real time, as a guard against a hung run only.
bool StepUntil(Platform::Engine::Engine& engine, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        engine.Step(FrameSeconds);
    }
    return condition();
}

// The student Ada, signed in against the stand-in, learns her recommended standard from
// its block's learning row: every question is answered right in the question popup until
// the platform has the standard mastered, and the tower shows its block Learned after the
// refresh that follows the answer.
TEST(QuestionRunProgram, AnsweringAStandardUntilMasteredTurnsItsBlockLearned) {
    TempDirectory standinData;
    TempDirectory data;
    Tools::Standin::StandinServer standin(
        Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, standinData.Path()));
    standin.Start();
    EnvironmentChanges environment = StandinEnvironment(standin, data.Path());
    environment["KORVO_SERVER_PASSWORD"] = "Tower-Blocks-42";
    std::optional<ScopedEnvironment> pointed(std::in_place, environment);
    Platform::Testing::ScopedRecordingLogHandler console;
    Platform::Engine::SteppedClock clock;
    GameProgramOptions options;
    options.Arguments = {"korvo", "-batchmode", "-userName", "ada.student@example.org"};
    options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
    options.PersistentDataDirectory = data.Path();
    options.Clock = &clock;
    std::optional<GameProgram> program(std::in_place, options);
    Platform::Engine::Engine& engine = program->Engine();

    std::shared_ptr<Game::Startup::IStateContainer> state;
    ASSERT_TRUE(StepUntil(engine, [&] {
        RuntimeMainLifetimeScope* scope = FindRootScope(engine);
        if (!state && scope && scope->IsBuilt()) state = scope->Container()->Resolve<Game::Startup::IStateContainer>();
        return state && state->GameState() == Game::Startup::GameState::GameReady;
    })) << ::testing::PrintToString(console.Messages());
    auto& container = *FindRootScope(engine)->Container();
    auto tower = container.Resolve<Game::Tower::IPlayerTower>();
    ASSERT_TRUE(StepUntil(engine, [&] {
        return tower->ActiveStack() && tower->ActiveStack()->Recommendation.Standard;
    })) << "the own tower follows a recommended standard";
    const std::string standardId = tower->ActiveStack()->Recommendation.Standard->PlatformStandardId.value_or("");
    ASSERT_FALSE(standardId.empty());
    ASSERT_NE(tower->ActiveStack()->Recommendation.Standard->State, LumenspireStackStandardState::Learned);

    // The student selects the block; its learning row offers the lesson.
    container.Resolve<Platform::Bus::IPublisher<Game::Tower::BlockSelectionEventArgs>>()->Publish(
        Game::Tower::BlockSelectionEventArgs(std::nullopt, standardId, tower.get(), false, true));
    engine.Step(FrameSeconds);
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
        ASSERT_TRUE(StepUntil(engine,
                              [&] {
                                  if (learned()) return true;
                                  for (auto* choice : questionPopup->Choices()) {
                                      if (choice->Option().Correct && choice->Interactable()) right = choice;
                                  }
                                  return right != nullptr;
                              }))
            << "a question to answer, answers so far " << answers << "\n"
            << ::testing::PrintToString(console.Messages());
        if (!right) break;
        ASSERT_EQ(questionPopup->CurrentQuestion()->PlatformStandardId.value_or(""), standardId);
        right->OnClick();
        ++answers;
        // The answer is recorded and the tower refreshed before the next question comes.
        ASSERT_TRUE(StepUntil(engine, [&] { return learned() || !right->Interactable(); }));
        StepUntil(engine, [&] { return learned() || !questionPopup->IsBusy(); });
    }
    EXPECT_TRUE(StepUntil(engine, learned)) << "the block of " << standardId << " after " << answers << " answers\n"
                                            << ::testing::PrintToString(console.Messages());
    EXPECT_GE(answers, 1);

    Platform::Engine::Application::Quit();
    for (int frame = 0; frame < 60 && !engine.HasQuit(); ++frame) engine.Step(FrameSeconds);
    program.reset();
    pointed.reset();
    standin.Stop();
}

}  // namespace
}  // namespace App::Testing
