/*
 * Checks the limits on repeated loads. Automatic restarts arrive as published requests and end in
 * error 1010 once their limit is passed, while manual retries through RetryFailedGameLoadAsync go
 * on without limit and just log a warning. The two are counted separately, and reaching GameReady
 * sets both counters back to zero. The last tests take the limits from a configuration and compare
 * the shipped asset with the defaults in code.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Startup::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const Game::Startup::GameLoadingContext Student1("student-1", "", false);

// Lists the codes in publishing order, which shows at which attempt the error changes from 1001 to
// 1010.
std::vector<int> ErrorCodes(const GameLoadProgram& program) {
    std::vector<int> codes;
    for (const Published& error : program.Errors()) codes.push_back(error.Code);
    return codes;
}

// Steps frames until the restart is over, so consecutive calls run one after another. Publishing
// directly, without frames in between, makes restarts overlap instead.
void Restart(GameLoadProgram& program) {
    Platform::Async::Task<void> published = program.PublishRestart(Student1);
    program.StepFrames();
    EXPECT_TRUE(published.IsCompletedSuccessfully());
}

TEST(GameManagerRestartTest, SixthAutomaticRestartGivesError1010AndCancelsTheRunningLoad) {
    GameLoadProgram program;
    program.StepFrames();
    program.ClearStates();
    // Three frames per load, so every restart below meets a load that is still running.
    program.StudentData->Frames = 3;

    for (int i = 0; i < 6; ++i) program.PublishRestart(Student1).Forget();
    program.StepFrames(6);

    std::vector<GameState> expected;
    // Five restarts get through and are cut off before GameReady, which gives ten states; the
    // sixth adds the Error and cancels the fifth.
    for (int i = 0; i < 5; ++i) {
        expected.push_back(GameState::PreparingLoad);
        expected.push_back(GameState::LoadingPlatformData);
    }
    expected.push_back(GameState::Error);
    EXPECT_THAT(program.States(), ElementsAreArray(expected));
    EXPECT_EQ(program.Errors()[0].Code, GameLoadErrorCodes::AutomaticRestartsExhausted);
    EXPECT_EQ(program.Errors()[0].Message, program.Texts->ExhaustedAutomaticRetries.GetValue());
    EXPECT_EQ(program.StudentData->StudentIds.size(), 6u);  // the first load and five restarts
}

TEST(GameManagerRestartTest, SuccessfulLoadInBetweenLetsFiveMoreThrough) {
    GameLoadProgram program;
    program.StepFrames();
    program.ClearStates();

    program.StudentData->Succeed = false;
    // Three failures and one success use four attempts. Without the reset at GameReady, the second
    // restart of the later loop would already be refused.
    for (int i = 0; i < 3; ++i) Restart(program);
    program.StudentData->Succeed = true;
    Restart(program);
    ASSERT_EQ(program.State->GameState(), GameState::GameReady);
    EXPECT_EQ(program.Manager->AutoRestartAttemptCount(), 0);

    program.StudentData->Succeed = false;
    for (int i = 0; i < 6; ++i) Restart(program);

    // Three failures before the success and five after it give eight times 1001; the sixth restart
    // of the second series is refused with 1010.
    EXPECT_THAT(ErrorCodes(program), ElementsAre(1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1010));
}

TEST(GameManagerRestartTest, RetryWarningIsLoggedFromTheSeventhManualRetrySinceGameReady) {
    const std::string warning = "The game failed to load more than 5 times in a row.";
    GameLoadProgram program;
    program.StudentData->Succeed = false;
    program.StepFrames();
    auto warnings = [&program, &warning] {
        return static_cast<int>(program.Log.Count(Platform::Log::LogType::Warning, warning));
    };

    std::vector<int> warningsAfterEachRetry;
    for (int i = 0; i < 8; ++i) {
        Platform::Async::Task<void> retry = program.Manager->RetryFailedGameLoadAsync(false);
        program.StepFrames();
        EXPECT_TRUE(retry.IsCompletedSuccessfully());
        warningsAfterEachRetry.push_back(warnings());
    }
    // Retries one to six stay quiet, the seventh logs the first warning and the eighth another, so
    // the warning repeats from there on.
    EXPECT_THAT(warningsAfterEachRetry, ElementsAre(0, 0, 0, 0, 0, 0, 1, 2));
    // Manual retries are unlimited: every one of them loaded again.
    EXPECT_EQ(program.StudentData->StudentIds.size(), 9u);

    program.StudentData->Succeed = true;
    program.Manager->RetryFailedGameLoadAsync(false).Forget();
    program.StepFrames();
    ASSERT_EQ(program.State->GameState(), GameState::GameReady);
    EXPECT_EQ(program.Manager->StartAttemptCount(), 0);

    program.StudentData->Succeed = false;
    // The log keeps the earlier warnings, so the count after the reset is compared with this value
    // and not with zero.
    const int beforeReset = warnings();
    for (int i = 0; i < 6; ++i) {
        program.Manager->RetryFailedGameLoadAsync(false).Forget();
        program.StepFrames();
    }
    EXPECT_EQ(warnings(), beforeReset);
    program.Manager->RetryFailedGameLoadAsync(false).Forget();
    program.StepFrames();
    EXPECT_EQ(warnings(), beforeReset + 1);
}

TEST(GameManagerRestartTest, BothLimitsComeFromTheConfiguration) {
    const auto config = Base::Serialization::ConfigAssetLoader::Parse<GameLoadConfig>(
        R"({"RetryWarningThreshold": 2, "MaxAutomaticRestarts": 2})", "GameLoadConfig.json");
    // Fatal, because the parsed value is used right below.
    ASSERT_TRUE(config.Success()) << config.Error();
    GameLoadProgram program({.Server = false, .BlockedStudentIds = {}, .Config = config.Value()});
    program.StudentData->Succeed = false;
    program.StepFrames();

    const std::string warning = "The game failed to load more than 2 times in a row.";
    std::vector<int> warningsAfterEachRetry;
    for (int i = 0; i < 5; ++i) {
        program.Manager->RetryFailedGameLoadAsync(false).Forget();
        program.StepFrames();
        warningsAfterEachRetry.push_back(static_cast<int>(program.Log.Count(Platform::Log::LogType::Warning, warning)));
    }
    // With a threshold of 2 the first warning comes at the fourth retry, two past the threshold,
    // just as 5 gives the seventh.
    EXPECT_THAT(warningsAfterEachRetry, ElementsAre(0, 0, 0, 1, 2));

    // Also drops the errors of the first load and the five retries, so the codes below belong to
    // the restarts.
    program.ClearStates();
    // Five manual retries have gone before, yet two restarts still load: manual retries do not use
    // up the automatic limit.
    for (int i = 0; i < 3; ++i) Restart(program);
    EXPECT_THAT(ErrorCodes(program), ElementsAre(1001, 1001, 1010));
}

TEST(GameLoadConfigTest, ShippedAssetHoldsTheCodeDefaults) {
    const auto shipped = Base::Serialization::ConfigAssetLoader::Load<GameLoadConfig>(
        Platform::Testing::SourceRoot() / "content/config/GameLoadConfig.json");
    ASSERT_TRUE(shipped.Success()) << shipped.Error();
    const GameLoadConfig defaults;
    EXPECT_EQ(shipped.Value().InitialRetryDelaySeconds, defaults.InitialRetryDelaySeconds);
    EXPECT_EQ(shipped.Value().MaxRetryDelaySeconds, defaults.MaxRetryDelaySeconds);
    // Compared with the number itself, since the tests above that set no configuration count on a
    // limit of 5.
    EXPECT_EQ(shipped.Value().RetryWarningThreshold, 5);
    EXPECT_EQ(shipped.Value().MaxAutomaticRestarts, 5);
}

}  // namespace
}  // namespace Game::Startup::Testing
