/*
 * Checks when a failed start-up sign-in is tried again, when it ends the program and when it does
 * neither. AuthProgram supplies a main service whose outcomes are scripted, a dependant service, a
 * journal and a log. A test sets the outcomes, calls StartAsync, and then steps the engine, since
 * the pauses between attempts pass only in engine time. A server repeats an attempt that got no
 * answer and quits on other failures, while a player's device keeps running signed out.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Application.h"
#include "game/auth/tests/AuthProgram.h"

namespace Game::Auth::Testing {
namespace {

using Platform::Engine::Application;

// The pauses are 2 s, then 2 x 2 = 4 s, then 4 x 2 = 8 s cut to the maximum of 5 s. A maxRetries
// of 0 sets no limit, which is why the first test can retry three times with it.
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
    // Adding 0.5 rounds to the nearest step; the cast alone would lose a step when the product
    // falls just below a whole number.
    const int steps = static_cast<int>(seconds * 10 + 0.5);
    program.Engine().Steps(steps, 0.1);
}

// A server has no sign-in screens: a start-up sign-in that got no answer is tried again
// after 2 s, then 4 s, then 5 s (the maximum), on the frame loop's clock.
TEST(ServerSignInRetryTest, AServerTriesAgainAfterAGrowingPauseWhileNoAnswerComes) {
    AuthProgram program(true, RetrySettings());
    // Set before the start, because the first attempt already runs inside StartAsync, before any
    // engine step.
    program.Main->Outcomes = {Outcome::Unreachable, Outcome::Unreachable, Outcome::Unreachable, Outcome::Succeed};
    auto start = program.Collection->StartAsync({});
    EXPECT_EQ(program.Main->Attempts, 1);
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);

    // Seconds are added to the time already passed, so the checks fall at 1.8, 2.2, 5.8, 6.4, 11.0
    // and 11.6 s. They lie in pairs around the expected retries; the margin absorbs the
    // tenth-second steps and the rounding of their sum.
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
    EXPECT_FALSE(Application::IsQuitRequested());
    // The dependant service signs in once, not once for each attempt of the main one.
    EXPECT_EQ(program.Dependant->Attempts, 1);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 2 s"), 1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 4 s"), 1u);
    EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Warning, "Server sign-in failed; retrying in 5 s"), 1u);
    const std::vector<std::string> states = [&] {
        std::vector<std::string> only;
        for (const auto& line : program.Journal) {
            // rfind from position 0 tests for a prefix: it keeps the overall state changes and
            // drops the services' own lines.
            if (line.rfind("=> ", 0) == 0) only.push_back(line);
        }
        return only;
    }();
    EXPECT_EQ(states,
              (std::vector<std::string>{"=> LoadingSession", "=> SignedOut", "=> LoadingSession", "=> SignedOut",
                                        "=> LoadingSession", "=> SignedOut", "=> LoadingSession", "=> SignedIn"}));
}

// A sign-in that another attempt cannot mend is tried once: the server says why in one
// error line and quits with exit code 1. A cancelled one (the program is ending anyway)
// ends nothing.
TEST(ServerSignInRetryTest, ARefusedOrFailedSignInEndsTheServerAfterOneAttempt) {
    const struct {
        const char* Name;
        Outcome Ends;
        std::optional<std::string> Line;
    } cases[] = {
        {"a refused password", Outcome::Refuse,
         "The server's sign-in was refused (NotAuthorizedException: Incorrect username or password.); the program "
         "ends"},
        {"a failed answer", Outcome::FailResponse,
         "The server cannot sign in (The user's attributes cannot be read.); the program ends"},
        {"an error of its own", Outcome::Throw, "The server cannot sign in (backend down); the program ends"},
        {"a cancellation", Outcome::Cancel, std::nullopt},
    };
    // An empty Line stands for the case that must neither quit nor log an error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        AuthProgram program(true, RetrySettings());
        program.Main->Outcomes = {c.Ends};
        auto start = program.Collection->StartAsync({});
        // Far beyond the first pause of 2 s, so a retry wrongly planned would show in the count.
        Advance(program, 30);
        // The start-up task completes normally even when the sign-in threw; the failure shows in
        // the log and the exit code.
        EXPECT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_EQ(program.Main->Attempts, 1);
        EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
        EXPECT_EQ(Application::IsQuitRequested(), c.Line.has_value());
        if (c.Line) {
            EXPECT_EQ(Application::ExitCode(), 1);
            EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error, *c.Line), 1u);
        }
        EXPECT_FALSE(program.Log.Contains(Platform::Log::LogType::Warning, "retrying"));
    }
}

TEST(ServerSignInRetryTest, RetriesStopAtTheLimitAndEndTheServerOrStopWhenCancelled) {
    {
        AuthProgram program(true, RetrySettings(1));
        // The one scripted outcome serves both attempts.
        program.Main->Outcomes = {Outcome::Unreachable};
        auto start = program.Collection->StartAsync({});
        Advance(program, 30);
        EXPECT_TRUE(start.IsCompletedSuccessfully());
        // The limit counts retries, not attempts: the first try and 1 retry make 2, the number
        // named in the log line.
        EXPECT_EQ(program.Main->Attempts, 2);
        EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error, "Server sign-in failed 2 times; no further retries"),
                  1u);
        EXPECT_EQ(program.Log.Count(Platform::Log::LogType::Error,
                                    "The server cannot sign in (Couldn't connect to server); the program ends"),
                  1u);
        EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_EQ(Application::ExitCode(), 1);
    }
    AuthProgram program(true, RetrySettings());
    program.Main->Outcomes = {Outcome::Unreachable};
    Platform::Async::CancellationTokenSource cancel;
    auto start = program.Collection->StartAsync(cancel.Token());
    // One second in, the cancellation falls within the first pause, so the second attempt never
    // starts.
    Advance(program, 1);
    cancel.Cancel();
    Advance(program, 30);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Main->Attempts, 1);
    EXPECT_FALSE(Application::IsQuitRequested()) << "a cancelled start-up is no failed one";
}

TEST(ServerSignInRetryTest, AServerTriesEvenWithoutARememberedSignIn) {
    // Remembered() is left out on purpose here; the player's test below needs it to have a sign-in
    // to try.
    AuthProgram program(true);
    auto start = program.Collection->StartAsync({});
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(program.Main->Attempts, 1);
    EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedIn);
}

// A player's device has sign-in screens: its failed automatic sign-in leaves it signed out
// and running, whatever the failure.
TEST(ServerSignInRetryTest, APlayersFailedAutomaticSignInNeverEndsTheProgram) {
    for (const Outcome outcome : {Outcome::Refuse, Outcome::Unreachable, Outcome::FailResponse}) {
        AuthProgram program;
        program.Remembered();
        program.Main->Outcomes = {outcome};
        auto start = program.Collection->StartAsync({});
        Advance(program, 30);
        EXPECT_TRUE(start.IsCompletedSuccessfully());
        // Holds for Unreachable as well, the outcome that a server would try again.
        EXPECT_EQ(program.Main->Attempts, 1);
        EXPECT_EQ(program.Collection->GameAuthState(), GameAuthState::SignedOut);
        EXPECT_FALSE(Application::IsQuitRequested());
    }
}

}  // namespace
}  // namespace Game::Auth::Testing
