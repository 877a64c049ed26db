/*
 * Runs whole game loads on simulated time, with fakes for sign-in, student data and joining a
 * world, and checks when the server tries again. A test sets its fakes before time first moves,
 * because the first frame already runs the first load; it then advances the clock and reads the
 * recorded call times, published states and log lines. The expected delays are 1, 2, 4 seconds and
 * so on up to 60. They return to 1 after GameReady, and a missing or blocked student waits the
 * full 60 from the start.
 */
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/testing/GameLoadProgram.h"

// The dedicated server has nobody to press reload: it retries a failed load by itself,
// after a delay that grows while the failures go on.
namespace Game::Startup::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

ProgramOptions Server() { return {.Server = true, .BlockedStudentIds = {}}; }

// Gaps between neighbouring times: calls at 0, 1, 3 and 7 give 1, 2 and 4. Starting at index 1
// gives an empty list for no time or a single one, with no unsigned size() - 1 to wrap round.
std::vector<double> Intervals(const std::vector<double>& times) {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < times.size(); ++i) intervals.push_back(times[i] - times[i - 1]);
    return intervals;
}

// Frames until the loader has been asked `calls` times, at most `seconds` of game time.
void RunUntilStudentDataCalls(GameLoadProgram& program, std::size_t calls, double seconds) {
    // Fixed once, so the limit covers the whole wait. If a retry never comes, the loop still ends
    // and the test fails on its expectations instead of hanging.
    const double end = program.Now() + seconds;
    while (program.StudentData->CallTimes.size() < calls && program.Now() < end) program.StepFrames();
}

TEST(GameManagerServerTest, FailedLoadPublishesNoErrorAndIsRetriedOnlyAfterTheDelay) {
    GameLoadProgram program(Server());
    program.StudentData->Succeed = false;
    program.StepFrames();
    ASSERT_EQ(program.StudentData->CallTimes.size(), 1u);
    // On the server the error text and its code go to the plain log, since no Error state is
    // published to carry them.
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log,
                                "Error occurred while loading game. " +
                                    program.Texts->FailedToLoadStudentPlatformDataErrorMessage.GetValue() +
                                    " ErrorCode: 1001"),
              1);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Attempting to reload the game on server"), 1);

    program.Advance(0.75);  // the initial delay is one second
    EXPECT_EQ(program.StudentData->CallTimes.size(), 1u);
    // Completes the second that the 0.75 left unfinished, so the checks on either side pin the
    // retry to the one-second mark.
    program.StepFrames();
    EXPECT_EQ(program.StudentData->CallTimes.size(), 2u);

    EXPECT_THAT(program.States(), Not(Contains(GameState::Error)));
    EXPECT_EQ(program.State->GameState(), GameState::LoadingPlatformData);
}

TEST(GameManagerServerTest, DelayDoublesBetweenConsecutiveFailuresUpToTheMaximum) {
    GameLoadProgram program(Server());
    program.StudentData->Succeed = false;
    // Ten calls span 1 + 2 + 4 + 8 + 16 + 32 + 60 + 60 + 60 = 243 seconds, inside the 400 allowed.
    // Doubling 32 would give 64, which the maximum cuts to 60.
    RunUntilStudentDataCalls(program, 10, 400);

    EXPECT_THAT(Intervals(program.StudentData->CallTimes), ElementsAre(1, 2, 4, 8, 16, 32, 60, 60, 60));
    // Still signed in: each retry reloads the student, the services are not started again.
    EXPECT_EQ(program.GameServices->CallTimes.size(), 1u);
    EXPECT_THAT(program.Errors(), IsEmpty());
}

TEST(GameManagerServerTest, RetryIsATotalRestartWhenTheMainSignInIsGoneOrExpired) {
    struct Case {
        bool SignedIn;
        bool Expired;
        // Total starts of the game services: 1 when the retry keeps the sign-in, 2 when it goes
        // through the whole start-up again.
        std::size_t ServiceStarts;
    };
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 2}, Case{false, false, 2}}) {
        SCOPED_TRACE(std::string(c.SignedIn ? "signed in" : "signed out") + (c.Expired ? ", expired" : ""));
        GameLoadProgram program(Server());
        program.StudentData->Succeed = false;
        // The hook belongs to the student data step, so the first load has already signed in
        // normally and the retry is the first to find the session changed.
        program.StudentData->Meanwhile = [&program, c] {
            program.MainService->SignedIn = c.SignedIn;
            program.MainService->Expired = c.Expired;
        };
        program.StepFrames();
        program.Advance(1);

        EXPECT_EQ(program.StudentData->CallTimes.size(), 2u);
        EXPECT_EQ(program.GameServices->CallTimes.size(), c.ServiceStarts);
    }
}

TEST(GameManagerServerTest, GameReadyResetsTheDelay) {
    GameLoadProgram program(Server());
    program.StudentData->Succeed = false;
    RunUntilStudentDataCalls(program, 3, 10);  // failures after 1 s and 2 s
    program.StudentData->Succeed = true;
    // Calls came at 0, 1 and 3 s; this waits for the one at 7 s, which succeeds and takes the load
    // to GameReady.
    RunUntilStudentDataCalls(program, 4, 10);
    ASSERT_EQ(program.State->GameState(), GameState::GameReady);

    program.StudentData->Succeed = false;
    program.PublishRestart(Game::Startup::GameLoadingContext("student-1", "", false)).Forget();
    RunUntilStudentDataCalls(program, 6, 10);

    // The gap marked _ is merely the time between the successful load and the restart, so it is
    // left open. The last gap is the point of the test: without the reset it would be 8, not 1.
    EXPECT_THAT(Intervals(program.StudentData->CallTimes), ElementsAre(1, 2, 4, ::testing::_, 1));
}

TEST(GameManagerServerTest, PendingRetryIsDroppedWhenAnotherLoadReachesGameReady) {
    GameLoadProgram program(Server());
    program.StudentData->Succeed = false;
    program.StepFrames();  // fails; the retry is due one second later

    program.StudentData->Succeed = true;
    program.PublishRestart(Game::Startup::GameLoadingContext("student-1", "", false)).Forget();
    program.StepFrames();
    ASSERT_EQ(program.State->GameState(), GameState::GameReady);

    // Goes well past the moment the first failure's retry was due. The two student data calls are
    // the first load and the restart; a retry that still fired would make a third.
    program.Advance(5);
    EXPECT_EQ(program.StudentData->CallTimes.size(), 2u);
    EXPECT_EQ(program.CountOf(GameState::PreparingLoad), 2);
    EXPECT_EQ(program.Manager->StartAttemptCount(), 0);
}

TEST(GameManagerServerTest, BothPlatformDataStepsFailingScheduleOneRetry) {
    GameLoadProgram program(Server());
    program.StudentData->Succeed = false;
    program.JoinWorld->Failure = std::make_exception_ptr(std::runtime_error("The game server is full"));
    program.StepFrames();
    program.Advance(2.5);  // the first retry (1 s) fails too; the second is due 2 s later

    // Loads ran at 0 and 1 s, and both steps were asked each time. Had each failing step scheduled
    // a retry of its own, there would be more than two calls by now.
    EXPECT_EQ(program.StudentData->CallTimes.size(), 2u);
    EXPECT_EQ(program.JoinWorld->Contexts.size(), 2u);
    EXPECT_EQ(program.Manager->StartAttemptCount(), 1);
}

TEST(GameManagerServerTest, PermanentErrorWaitsTheMaximumDelay) {
    struct Case {
        const char* Name;
        std::vector<std::string> Blocked;
        std::optional<std::string> StudentId;
    };
    for (const Case& c :
         {Case{"missing student id", {}, std::nullopt}, Case{"blocked student", {"student-1"}, "student-1"}}) {
        SCOPED_TRACE(c.Name);
        GameLoadProgram program({.Server = true, .BlockedStudentIds = c.Blocked});
        program.MainService->User->StudentId = c.StudentId;
        program.StepFrames();

        // Far beyond the 1, 2, 4 second steps of an ordinary failure, yet still short of 60, so no
        // retry may have begun.
        program.Advance(59.75);
        EXPECT_EQ(program.Manager->StartAttemptCount(), 0);
        program.StepFrames();
        EXPECT_EQ(program.Manager->StartAttemptCount(), 1);
        EXPECT_THAT(program.Errors(), IsEmpty());
    }
}

TEST(GameManagerServerTest, BlockedStudentDoesNotSpin) {
    GameLoadProgram program({.Server = true, .BlockedStudentIds = {"student-1"}});
    program.StepFrames();
    // Checks fall at 0, 60, 120, 180 and 240 s; stopping half a second short of 300 keeps a sixth
    // out of the count.
    program.Advance(5 * 60 - 0.5);

    // At start-up and then once a minute, five minutes long.
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Log, "Checking if student is blocked. student-1"), 5);
    // The block check comes before the student data step, so a blocked student causes no data
    // request.
    EXPECT_THAT(program.StudentData->CallTimes, IsEmpty());
    EXPECT_THAT(program.Errors(), IsEmpty());
}

TEST(GameManagerServerTest, FailedGameServicesAreStartedAgainAfterTheGrowingDelay) {
    GameLoadProgram program(Server());
    program.GameServices->FailuresLeft = 3;
    program.StepFrames();
    EXPECT_THAT(program.States(), IsEmpty());  // no error state on the server

    program.Advance(10);
    // Three failures make four starts, at 0, 1, 3 and 7 s, the last one successful. UpdateCheck
    // appears once in the states below, so a failed start of the services announces nothing.
    EXPECT_THAT(Intervals(program.GameServices->CallTimes), ElementsAre(1, 2, 4));
    EXPECT_THAT(program.States(),
                ElementsAre(GameState::UpdateCheck, GameState::Authentication, GameState::PreparingLoad,
                            GameState::LoadingPlatformData, GameState::GameReady));
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error, "Failed to initialize game services"), 3);
}

}  // namespace
}  // namespace Game::Startup::Testing
