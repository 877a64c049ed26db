/*
 * Checks how a server repeats a failed start-up sign-in, stepping the engine's clock by hand
 * instead of waiting in real time. The tests start the collection, move the clock where a pause
 * matters, and compare the number of attempts with the resulting state, log lines and start task.
 * Together they cover the growing pause, the retry limit, cancellation and a sign-in that works at
 * once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "backend/tests/Auth/AuthProgram.h"

namespace Runtime::Auth::Testing {
namespace {

// Pauses start at 2 s, double each time and are capped at 5 s, which gives 2, 4 and then 5 instead
// of 8. A maxRetries of 0 sets no limit: the first test passes 0 and still sees three retries.
std::shared_ptr<AuthenticationConfig> RetrySettings(int maxRetries = 0) {
    auto settings = std::make_shared<AuthenticationConfig>();
    settings->ServerSignInRetryInitialDelay = 2;
    settings->ServerSignInRetryDelayFactor = 2;
    settings->ServerSignInRetryMaxDelay = 5;
    settings->ServerSignInMaxRetries = maxRetries;
    return settings;
}

// Steps the engine in tenths of a second until `seconds` have passed.
void Advance(AuthProgram& program, double seconds) {
    // Adding 0.5 rounds to the nearest step, as the product may fall just below a whole number;
    // 4.6 s gives 46 steps.
    const int steps = static_cast<int>(seconds * 10 + 0.5);
    program.Engine().Steps(steps, 0.1);
}

// A server has no sign-in screens: a failed start-up sign-in (a 5xx, say) is tried again
// after 2 s, then 4 s, then 5 s (the maximum), on the frame loop's clock.
TEST(ServerSignInRetryTest, AServerTriesAgainAfterAGrowingPauseUntilSignedIn) {
    AuthProgram program(true, RetrySettings());
    // A thrown error is expected to be retried just like a failed response.
    program.Main->Outcomes = {Outcome::FailResponse, Outcome::Throw, Outcome::FailResponse, Outcome::Succeed};
    auto start = program.Collection->StartAsync({});
    // The first attempt happens within StartAsync, before the engine has made a step.
    EXPECT_EQ(program.Main->Attempts, 1);
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);

    // The waits add up to 1.8, 2.2, 5.8, 6.4, 11.0 and 11.6 s, which brackets the retries due
    // after about 2, 6 and 11 s.
    const struct {
        double Seconds;
        int Attempts;
    } timeline[] = {{1.8, 1}, {0.4, 2}, {3.6, 2}, {0.6, 3}, {4.6, 3}, {0.6, 4}};
    for (const auto& point : timeline) {
        Advance(program, point.Seconds);
        EXPECT_EQ(program.Main->Attempts, point.Attempts);
    }
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedIn);
    // The three failed attempts must not reach the dependant; it is tried once, after the main
    // sign-in succeeds.
    EXPECT_EQ(program.Dependant->Attempts, 1);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 2 s"), 1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 4 s"), 1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 5 s"), 1u);
    // The journal holds other entries too; rfind from position 0 keeps just the lines that begin
    // with the state marker.
    const std::vector<std::string> states = [&] {
        std::vector<std::string> only;
        for (const auto& line : program.Journal) {
            if (line.rfind("=> ", 0) == 0) only.push_back(line);
        }
        return only;
    }();
    // Each attempt enters LoadingSession again, so three failures and one success make four pairs.
    EXPECT_EQ(states, (std::vector<std::string>{"=> LoadingSession", "=> SignedOut", "=> LoadingSession", "=> SignedOut",
                                                "=> LoadingSession", "=> SignedOut", "=> LoadingSession",
                                                "=> SignedIn"}));
}

TEST(ServerSignInRetryTest, RetriesStopAtTheLimitOrWhenCancelled) {
    {
        AuthProgram program(true, RetrySettings(1));
        // One retry means two attempts, and the single scripted failure is expected to answer
        // both.
        program.Main->Outcomes = {Outcome::FailResponse};
        auto start = program.Collection->StartAsync({});
        Advance(program, 30);
        // Running out of retries completes the start normally; the failure shows in the log and
        // the state instead.
        EXPECT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_EQ(program.Main->Attempts, 2);
        EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error, "Server sign-in failed 2 times; no further retries"), 1u);
        EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
    }
    AuthProgram program(true, RetrySettings());
    program.Main->Outcomes = {Outcome::FailResponse};
    Platform::Async::CancellationTokenSource cancel;
    auto start = program.Collection->StartAsync(cancel.Token());
    Advance(program, 1);
    // Comes 1 s into the first 2 s pause, so the retry never runs, yet the start still completes
    // successfully.
    cancel.Cancel();
    Advance(program, 30);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Main->Attempts, 1);
}

TEST(ServerSignInRetryTest, AServerTriesEvenWithoutARememberedSignIn) {
    AuthProgram program(true);
    auto start = program.Collection->StartAsync({});
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Main->Attempts, 1);
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedIn);
}

}  // namespace
}  // namespace Runtime::Auth::Testing
