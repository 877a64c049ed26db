/*
 * Exercises RetryService through the IRetryService interface with a scripted action on a stepped
 * frame loop. Run starts a retried call, the shared Script makes attempts fail and records when
 * they ran, and the recording log handler keeps the warnings the service writes. A test sets up
 * _script first, then calls Run, then steps the loop so that the waits can end; calls that need no
 * wait finish inside Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"
#include "Platform/Testing/TaskFailure.h"
#include "base/collections/ArgumentException.h"
#include "base/retry/RetryExhaustedException.h"
#include "base/retry/RetryService.h"

namespace Base::Retry {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the retried action does: it fails its first `Failures` attempts with "boom <n>",
// then answers 42, and writes down the game time and frame of every attempt.
struct Script {
    int Failures = 0;
    std::vector<double> Times;
    std::vector<long long> Frames;
    // Runs at the start of an attempt (with its number); may throw instead of the failure.
    std::function<void(int, const CancellationToken&)> OnAttempt;
};

// The parameters are taken by value so that the coroutine holds its own share of the script and
// does not depend on the callable that started it.
Task<int> Attempt(std::shared_ptr<Script> script, Platform::Testing::SteppedLoop* loop, CancellationToken token) {
    script->Times.push_back(loop->Time());
    script->Frames.push_back(loop->FrameCount());
    // The size after the push is the attempt's number, counted from 1. Recording comes before the
    // hook and the scripted failure, so attempts that throw are counted too.
    const int attempt = static_cast<int>(script->Times.size());
    if (script->OnAttempt) script->OnAttempt(attempt, token);
    if (attempt <= script->Failures) throw std::runtime_error("boom " + std::to_string(attempt));
    co_return 42;
}

// Fixture shared by the tests: the service under test, the clock it waits on, the log it writes to
// and the script of the action.
class RetryTest : public ::testing::Test {
protected:
    // Captures the script _script points to at the time of the call, so a test that replaces
    // _script must do so before calling Run.
    Task<int> Run(int maxAttempts, float delay, float factor, CancellationToken token = {}) {
        IRetryService& service = _service;
        return service.RetryAsync<int>(
            [script = _script, loop = &_loop](CancellationToken attemptToken) {
                return Attempt(script, loop, std::move(attemptToken));
            },
            maxAttempts, delay, factor, std::move(token));
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& line : _log.Lines(LogType::Warning)) lines.push_back(line.Message);
        return lines;
    }

    Platform::Testing::ScopedRecordingLogHandler _log;
    Platform::Testing::SteppedLoop _loop;
    RetryService _service;
    std::shared_ptr<Script> _script = std::make_shared<Script>();
};

// With one attempt there is no wait, so the task is already faulted when Run returns and the loop
// is never stepped. No "Retrying" line is logged either, since no attempt follows the failure.
TEST_F(RetryTest, OneAttemptFailsAtOnceWithTheExhaustedErrorAroundTheFailure) {
    _script->Failures = 1;
    Task<int> retried = Run(1, 1.0f, 2.0f);

    ASSERT_TRUE(retried.IsFaulted());
    try {
        (void)retried.GetResult();
    } catch (const RetryExhaustedException& e) {
        EXPECT_STREQ(e.what(), "RetryService: Maximum retry attempts exceeded.");
        try {
            std::rethrow_exception(e.InnerException());
        } catch (const std::runtime_error& inner) {
            EXPECT_STREQ(inner.what(), "boom 1");
        }
    }
    EXPECT_EQ(_script->Times.size(), 1u);
    EXPECT_THAT(Warnings(), ElementsAre("RetryService: Max retries exceeded after 1 attempts."));
}

struct BadArguments {
    int maxAttempts;
    float delay;
    float factor;
    // The name the exception reports, which is not always the parameter's own: a bad delay is
    // reported as "initialDelay".
    const char* paramName;
    const char* message;
};

class RetryArguments : public RetryTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(RetryArguments, AreRefusedBeforeAnythingRuns) {
    const BadArguments& bad = GetParam();
    Task<int> retried = Run(bad.maxAttempts, bad.delay, bad.factor);
    // The arguments are checked inside the service's coroutine, so a bad one faults the returned
    // task and Run itself does not throw.
    ASSERT_TRUE(retried.IsFaulted());
    try {
        (void)retried.GetResult();
    } catch (const Base::Collections::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), bad.paramName);
        EXPECT_EQ(e.Message(), bad.message);
    }
    EXPECT_THAT(_script->Times, IsEmpty());
    EXPECT_THAT(Warnings(), IsEmpty());
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Each row breaks one argument and keeps the others valid, so the order of the checks does not
// affect the result. The NaN rows need a check of their own, because NaN < 0 is false and a test
// of the sign alone would let them through.
INSTANTIATE_TEST_SUITE_P(
    Checks, RetryArguments,
    ::testing::Values(BadArguments{0, 1, 1, "maxAttempts", "Max attempts must be greater than zero."},
                      BadArguments{-2, 1, 1, "maxAttempts", "Max attempts must be greater than zero."},
                      BadArguments{3, -0.5f, 1, "initialDelay", "Initial delay must be non-negative."},
                      BadArguments{3, NaN, 1, "initialDelay", "Initial delay must be non-negative."},
                      BadArguments{3, Infinity, 1, "initialDelay", "Initial delay must be non-negative."},
                      BadArguments{3, 1, -1, "delayIncrementFactor", "Delay increment factor must be non-negative."},
                      BadArguments{3, 1, NaN, "delayIncrementFactor", "Delay increment factor must be non-negative."}));

// The waits are 2 and 2 * 1.5 = 3 seconds, so the attempts begin at 0, 2 and 5. The third failure
// is the last one allowed and gets the exhausted line instead of a retry line.
TEST_F(RetryTest, WaitsLongerAfterEachFailureOnTheSteppedClock) {
    _script->Failures = 3;
    Task<int> retried = Run(3, 2.0f, 1.5f);

    ASSERT_TRUE(_loop.StepUntil([&] { return retried.IsCompleted(); }, 100, 0.5));

    EXPECT_THAT(_script->Times, ElementsAre(0.0, 2.0, 5.0));
    EXPECT_THAT(Warnings(),
                ElementsAre("RetryService: Attempt 1 failed with exception: boom 1. Retrying in 2.00 seconds.",
                            "RetryService: Attempt 2 failed with exception: boom 2. Retrying in 3.00 seconds.",
                            "RetryService: Max retries exceeded after 3 attempts."));
    EXPECT_EQ(Platform::Testing::FailureOf(retried), "RetryService: Maximum retry attempts exceeded.");
}

TEST_F(RetryTest, TheWaitsRunInScaledGameTime) {
    _script->Failures = 1;
    _loop.TimeScale = 0.5;
    Task<int> retried = Run(2, 1.0f, 4.0f);

    _loop.Steps(7, 0.25);  // 0.875 s of game time
    EXPECT_FALSE(retried.IsCompleted());
    // The eighth step brings game time to 8 * 0.25 * 0.5 = 1.0 second, which ends the wait, and
    // the second attempt succeeds within the same step.
    _loop.Step(0.25);

    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_EQ(retried.GetResult(), 42);
}

TEST_F(RetryTest, SuccessOnTheLastAttemptReturnsItsResult) {
    _script->Failures = 4;
    Task<int> retried = Run(5, 1.0f, 4.0f);

    ASSERT_TRUE(_loop.StepUntil([&] { return retried.IsCompleted(); }, 200, 1.0));

    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_EQ(retried.GetResult(), 42);
    // Waits of 1, 4 and 16 and 64 seconds.
    EXPECT_THAT(_script->Times, ElementsAre(0.0, 1.0, 5.0, 21.0, 85.0));
    // One warning for each failed attempt that was followed by another; a success on the last
    // attempt adds no exhausted line.
    EXPECT_EQ(Warnings().size(), 4u);
}

TEST_F(RetryTest, AZeroWaitStillPassesThroughTheFrameLoop) {
    _script->Failures = 2;
    Task<int> retried = Run(3, 0.0f, 2.0f);
    EXPECT_FALSE(retried.IsCompleted());

    // One step for each of the two waits: zero times the factor is still zero, and each wait ends
    // in the next frame rather than at once.
    _loop.Steps(2);

    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_THAT(_script->Frames, ElementsAre(0, 1, 2));
    EXPECT_THAT(Warnings(),
                ElementsAre("RetryService: Attempt 1 failed with exception: boom 1. Retrying in 0.00 seconds.",
                            "RetryService: Attempt 2 failed with exception: boom 2. Retrying in 0.00 seconds."));
}

TEST_F(RetryTest, ACancelledWaitEndsTheCallAsACancellation) {
    _script->Failures = 5;
    CancellationTokenSource source;
    Task<int> retried = Run(5, 10.0f, 1.0f, source.Token());
    _loop.Steps(3);

    source.Cancel();
    // The cancelled wait is noticed when the loop is stepped.
    _loop.Step();

    EXPECT_TRUE(retried.IsCanceled());
    // These steps cover 100 seconds, far beyond the 10 second wait, so a retry left pending would
    // run and raise the count.
    _loop.Steps(1000, 0.1);
    EXPECT_EQ(_script->Times.size(), 1u);
}

TEST_F(RetryTest, ACancelledTokenStopsBeforeTheFirstAttempt) {
    CancellationTokenSource source;
    source.Cancel();
    Task<int> retried = Run(3, 1.0f, 1.0f, source.Token());
    // No step is needed: the token is checked before the action is called, so the script records
    // no attempt.
    EXPECT_TRUE(retried.IsCanceled());
    EXPECT_THAT(_script->Times, IsEmpty());
}

// The action fails because the caller cancelled: the call ends as a cancellation, with
// no retry warning, on the last attempt as on any other.
TEST_F(RetryTest, AnAttemptCancelledByTheCallerEndsAsACancellationNeverAsExhausted) {
    // With 1 the cancelled attempt is also the last, where a plain failure would be reported as
    // exhausted; with 3 a plain failure would be retried.
    for (const int maxAttempts : {1, 3}) {
        _log.Clear();
        // A new script for each round restarts the attempt count, which is read from the size of
        // Times.
        auto script = std::make_shared<Script>();
        _script = script;
        CancellationTokenSource source;
        script->OnAttempt = [&source](int, const CancellationToken& token) {
            // Cancelling from inside the attempt makes the service find its own token cancelled
            // when the action throws, so it marks the outcome as final.
            source.Cancel();
            token.ThrowIfCancellationRequested();
        };

        Task<int> retried = Run(maxAttempts, 1.0f, 1.0f, source.Token());

        EXPECT_TRUE(retried.IsCanceled()) << maxAttempts << ": " << Platform::Testing::FailureOf(retried);
        EXPECT_THAT(Warnings(), IsEmpty());
        EXPECT_EQ(script->Times.size(), 1u);
    }
}

// Only the caller's token ends the retrying: a cancellation of the action's own (a
// timeout inside it) is a failure like any other.
TEST_F(RetryTest, TheActionsOwnCancellationIsRetried) {
    _script->OnAttempt = [](int attempt, const CancellationToken&) {
        // Thrown while the caller's token is not cancelled, so the service treats it as retryable.
        // Failures stays 0, so the second attempt succeeds.
        if (attempt == 1) throw Platform::Async::OperationCanceledException("inner timeout");
    };
    Task<int> retried = Run(2, 0.5f, 1.0f);

    ASSERT_TRUE(_loop.StepUntil([&] { return retried.IsCompleted(); }, 100));

    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_THAT(Warnings(),
                ElementsAre("RetryService: Attempt 1 failed with exception: inner timeout. Retrying in 0.50 seconds."));
}

// The count lives behind a shared pointer, so it carries over from one attempt's coroutine to the
// next. The first call fails and later ones succeed.
Task<void> Ping(std::shared_ptr<int> calls, CancellationToken) {
    ++*calls;
    if (*calls == 1) throw std::runtime_error("not yet");
    co_return;
}

TEST_F(RetryTest, RetriesActionsWithoutAResult) {
    auto calls = std::make_shared<int>(0);
    IRetryService& service = _service;
    Task<void> retried = service.RetryAsync<void>(
        [calls](CancellationToken token) { return Ping(calls, std::move(token)); }, 2, 0.0f, 1.0f, {});

    // Even a zero wait takes one frame, so the second attempt runs in this step.
    _loop.Step();

    EXPECT_TRUE(retried.IsCompletedSuccessfully());
    EXPECT_EQ(*calls, 2);
}

}  // namespace
}  // namespace Base::Retry
