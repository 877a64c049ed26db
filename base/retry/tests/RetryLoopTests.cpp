/*
 * Runs RetryLoopAsync over scripted attempts on a hand-stepped clock and checks when the attempts
 * began, what was reported before each wait, how the task ended and at what time. The script
 * decides how an attempt ends, the policy's call-backs turn those outcomes into retries, waits and
 * a final result, and the loop under test joins the two. Nothing really sleeps: time moves when
 * the test calls loop.Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Testing/SteppedLoop.h"
#include "Platform/Testing/TaskFailure.h"
#include "base/retry/RetryLoop.h"

namespace Base::Retry {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using ::testing::ElementsAreArray;

// The result type the loop is instantiated with. Retryable matters because the policy's
// IsRetryable reads it; Text carries the attempt number, so a final result shows which attempt it
// came from.
struct Outcome {
    std::string Text;
    bool Retryable = false;
};

// Attempt n ends as the script's letter n says: o succeeds, r fails and may be retried,
// f fails for good, x throws. It writes down the real time it began at.
Task<Outcome> Attempt(std::string script, std::shared_ptr<std::vector<double>> times,
                      Platform::Testing::SteppedLoop* loop, std::uint32_t attempt) {
    times->push_back(loop->RealtimeSinceStartup());
    const std::string number = std::to_string(attempt);
    // Attempts count from 1, so attempt 2 of "rro" reads index 1. Past the end of the script an
    // attempt succeeds, so one attempt too many shows up as an extra time and an "ok" text.
    const char kind = attempt <= script.size() ? script[attempt - 1] : 'o';
    // Thrown inside the coroutine, so it is stored in the task. IsRetryable judges returned
    // outcomes, so this ends the run although attempts are left.
    if (kind == 'x') throw std::runtime_error("boom " + number);
    if (kind == 'r') co_return Outcome{"busy " + number, true};
    if (kind == 'f') co_return Outcome{"refused " + number, false};
    co_return Outcome{"ok " + number, false};
}

constexpr std::uint32_t NoLimit = RetryPolicy<Outcome>::NoLimit;

struct Case {
    const char* Name;
    const char* Script;
    std::uint32_t MaxAttempts;
    bool ReportsExhaustion;  // with an OnExhausted
    double CancelAt;         // seconds of real time; negative: never
    // Running sums of the waits: after waits of 1, 2, 3 and 4 seconds the fifth attempt begins at
    // 10.
    std::vector<double> AttemptTimes;
    std::vector<std::string> Retries;  // what OnRetrying was told
    std::string Result;
    // Read after the step that completed the task, so a cancellation at 0.5 is seen at 0.75.
    double EndedAt;
};

// The wait after attempt n is n seconds of real time; the game's clock stands still, so
// a wait on it would never end.
TEST(RetryLoopTest, EndsAsThePolicySays) {
    const Case cases[] = {
        {"succeeds at once", "o", 3, true, -1, {0}, {}, "ok 1", 0},
        {"succeeds after two failures", "rro", 3, true, -1, {0, 1, 3}, {"1 busy 1 1s", "2 busy 2 2s"}, "ok 3", 3},
        {"succeeds after four failures without a limit",
         "rrrro",
         NoLimit,
         true,
         -1,
         {0, 1, 3, 6, 10},
         {"1 busy 1 1s", "2 busy 2 2s", "3 busy 3 3s", "4 busy 4 4s"},
         "ok 5",
         10},
        {"exhausts", "rrr", 3, true, -1, {0, 1, 3}, {"1 busy 1 1s", "2 busy 2 2s"}, "exhausted 3 busy 3", 3},
        {"exhausts without a report", "rr", 2, false, -1, {0, 1}, {"1 busy 1 1s"}, "busy 2", 1},
        {"stops at once at a final failure", "rf", 5, true, -1, {0, 1}, {"1 busy 1 1s"}, "refused 2", 1},
        {"ends when cancelled during a wait", "rr", 5, true, 0.5, {0}, {"1 busy 1 1s"}, "cancelled", 0.75},
        {"ends with an attempt's exception", "rx", 5, true, -1, {0, 1}, {"1 busy 1 1s"}, "threw boom 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Platform::Testing::SteppedLoop loop;
        loop.TimeScale = 0;
        auto times = std::make_shared<std::vector<double>>();
        std::vector<std::string> retries;
        RetryOperation<Outcome> operation = [script = std::string(c.Script), times, &loop](std::uint32_t attempt,
                                                                                           CancellationToken) {
            return Attempt(script, times, &loop, attempt);
        };
        RetryPolicy<Outcome> policy;
        policy.MaxAttempts = c.MaxAttempts;
        policy.IsRetryable = [](const Outcome& outcome) { return outcome.Retryable; };
        policy.DelayAfter = [](std::uint32_t attempt, const Outcome&) { return static_cast<double>(attempt); };
        policy.OnRetrying = [&retries](std::uint32_t attempt, const Outcome& outcome, double seconds) {
            retries.push_back(std::to_string(attempt) + " " + outcome.Text + " " +
                              std::to_string(static_cast<int>(seconds)) + "s");
        };
        if (c.ReportsExhaustion) {
            policy.OnExhausted = [](std::uint32_t attempts, Outcome last) {
                return Outcome{"exhausted " + std::to_string(attempts) + " " + last.Text};
            };
        }
        policy.OnCancelled = [](std::exception_ptr cancellation) {
            return Outcome{Platform::Async::IsCancellation(cancellation) ? "cancelled" : "no cancellation"};
        };
        CancellationTokenSource source;

        // The first attempt runs inside this call, before any step: the case that succeeds at once
        // ends at time 0.
        Task<Outcome> retried = RetryLoopAsync<Outcome>(
            std::move(operation), std::move(policy), source.Token(),
            RetryWait{Platform::Async::DelayType::Realtime, Platform::Async::PlayerLoopTiming::Update});
        // The limit of 100 steps is 25 seconds, well above the longest case (10 seconds, 40
        // steps), so a loop that hangs fails the assertion below instead of blocking the test.
        for (int frame = 0; frame < 100 && !retried.IsCompleted(); ++frame) {
            if (c.CancelAt >= 0 && loop.RealtimeSinceStartup() >= c.CancelAt) source.Cancel();
            loop.Step(0.25);
        }

        ASSERT_TRUE(retried.IsCompleted());
        // Exact comparison works because quarter seconds and their sums are exact in binary.
        EXPECT_EQ(loop.RealtimeSinceStartup(), c.EndedAt);
        EXPECT_EQ(retried.IsFaulted() ? "threw " + Platform::Testing::FailureOf(retried) : retried.GetResult().Text,
                  c.Result);
        EXPECT_THAT(*times, ElementsAreArray(c.AttemptTimes));
        EXPECT_THAT(retries, ElementsAreArray(c.Retries));
    }
}

}  // namespace
}  // namespace Base::Retry
