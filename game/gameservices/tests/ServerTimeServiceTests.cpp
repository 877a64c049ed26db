/*
 * Tests the server time service against scripted cloud code, a frame loop stepped by hand and a
 * recording log. The ServerTime struct wires these together; a test queues answers on Code, calls
 * Get or starts a task, and moves time only through Loop. Calls and the recorded exceptions then
 * show how often the service asked and what it reported.
 */
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Services/ICloudCode.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"
#include "game/gameservices/api/ServerTime/GameServicesServerTimeService.h"
#include "game/gameservices/api/testing/GameServicesTestSupport.h"

namespace Game::GameServices::Testing {
namespace {

// Cloud code whose "GetServerTime" answers what the test queued: a text at once, a
// failure, or, while Held, the first answer once Released, on the frame loop as a
// network answer comes.
class ScriptedCloudCode final : public Platform::Services::ICloudCode {
public:
    Platform::Async::Task<std::string> CallEndpointAsync(std::string function, std::string,
                                                         Platform::Async::CancellationToken cancellation) override {
        // Counted before the wait and the throw, so failed and cancelled tries are included in
        // Calls.
        ++Calls;
        EXPECT_EQ(function, "GetServerTime");
        // The token goes to the wait, so a held request can end by cancellation while Released is
        // still false.
        if (Held) {
            auto released = Platform::Async::WaitUntil([this] { return Released; },
                                                       Platform::Async::PlayerLoopTiming::Update, cancellation);
            co_await released;
        }
        // An empty queue is how a test makes every try fail.
        if (Answers.empty()) throw std::runtime_error("unreachable");
        std::string answer = Answers.front();
        // The last answer is kept and repeats: with A and B queued, calls receive A, B, B and so
        // on.
        if (Answers.size() > 1) Answers.pop_front();
        co_return answer;
    }

    int Calls = 0;
    std::deque<std::string> Answers;
    bool Held = false;
    bool Released = false;
};

// Members are initialised in the order of declaration, so Loop, Log and Code exist before the
// constructor body registers Code and resolves the service. They go in reverse order, the service
// first.
struct ServerTime {
    ServerTime() {
        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(std::shared_ptr<Platform::Services::ICloudCode>(Code));
        builder.Register<GameServicesServerTimeService>(Platform::Di::Lifetime::Singleton).As<IServerTimeService>();
        Container = builder.Build();
        Service = Container->Resolve<IServerTimeService>();
    }
    // For answers that come at once: the loop is not stepped, so the task must be complete on
    // return. Held requests use the service directly.
    std::int64_t Get(int retries = 3) {
        auto task = Service->GetServerTimestampAsync({}, retries);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    Platform::Testing::SteppedLoop Loop;
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::shared_ptr<ScriptedCloudCode> Code = std::make_shared<ScriptedCloudCode>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IServerTimeService> Service;
};

TEST(ServerTimeServiceTest, TheServerTimePlusTheWholeSecondsSinceItsAnswer) {
    ServerTime time;
    time.Code->Answers = {R"({"timestamp": 1700000000, "formattedDate": "2023-11-14T22:13:20Z"})"};
    EXPECT_EQ(time.Get(), 1700000000);
    // 90.7 seconds count as 90, since the fraction is dropped: 1700000000 + 90.
    time.Loop.Step(90.7);
    EXPECT_EQ(time.Get(), 1700000090);
    EXPECT_EQ(time.Code->Calls, 1) << "one answer serves the whole run";
}

// Three failed tries, each reported, then this device's clock; the next call asks again.
TEST(ServerTimeServiceTest, FailedTriesFallBackToTheDeviceClock) {
    struct Case {
        int MaxRetryCount;
        int Calls;
    };
    // The count is the number of tries in all, not of extra ones, and 0 still makes one try.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.MaxRetryCount);
        ServerTime time;
        // The device clock may tick during the call, so the fallback is checked to lie between two
        // readings.
        const std::int64_t before = NowSeconds();
        const std::int64_t fallback = time.Get(c.MaxRetryCount);
        EXPECT_GE(fallback, before);
        EXPECT_LE(fallback, NowSeconds());
        EXPECT_EQ(time.Code->Calls, c.Calls);
        EXPECT_EQ(time.Log.Exceptions().size(), static_cast<std::size_t>(c.Calls));
        // The fallback must not have been kept as the base. A timestamp of 5 is far from any
        // device clock, so getting it proves that the service asked again.
        time.Code->Answers = {R"({"timestamp": 5})"};
        EXPECT_EQ(time.Get(), 5);
    }
}

// An answer without a whole-number "timestamp" is a failed try, never a base of 0 kept
// for the run.
TEST(ServerTimeServiceTest, AnAnswerWithoutATimestampIsRefused) {
    for (const char* answer :
         {R"({"formattedDate": "2023-11-14T22:13:20Z"})", R"({"timestamp": "soon"})", "not json"}) {
        SCOPED_TRACE(answer);
        ServerTime time;
        // The bad answer is taken off the queue by the first try and the second gets 42, hence two
        // calls and one report.
        time.Code->Answers = {answer, R"({"timestamp": 42})"};
        EXPECT_EQ(time.Get(), 42) << "the second try asked again";
        EXPECT_EQ(time.Code->Calls, 2);
        EXPECT_EQ(time.Log.Exceptions().size(), 1u);
    }
}

// Callers while the request runs share it; the stopwatch starts when the answer comes,
// before any of them reads it, however long the request took.
TEST(ServerTimeServiceTest, CallersShareOneRequestAndTheStopwatchStartsAtItsAnswer) {
    ServerTime time;
    time.Code->Held = true;
    time.Code->Answers = {R"({"timestamp": 1000})"};
    auto first = time.Service->GetServerTimestampAsync({}, 3);
    auto second = time.Service->GetServerTimestampAsync({}, 3);
    // Time passes before the answer. A stopwatch started with the request would make the result
    // 1100 instead of 1000.
    time.Loop.Step(100.0);  // a slow answer
    time.Code->Released = true;
    // Runs a frame that sees Released without adding any time, so both callers get exactly the
    // answered value.
    time.Loop.Step(0.0);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.GetResult(), 1000);
    EXPECT_EQ(second.GetResult(), 1000);
    EXPECT_EQ(time.Code->Calls, 1);
}

TEST(ServerTimeServiceTest, ACancelledWaitFallsBackAtOnce) {
    ServerTime time;
    time.Code->Held = true;
    Platform::Async::CancellationTokenSource cancel;
    auto waiting = time.Service->GetServerTimestampAsync(cancel.Token(), 3);
    cancel.Cancel();
    // The cancelled wait is noticed on the frame loop, so one frame is needed although no time has
    // to pass.
    time.Loop.Step(0.0);
    ASSERT_TRUE(waiting.IsCompleted());
    // The second clock reading comes after the fallback was taken and may be one second later,
    // hence the margin.
    EXPECT_GE(waiting.GetResult(), NowSeconds() - 1);
    EXPECT_EQ(time.Code->Calls, 1) << "a cancellation is not tried again";
    // A cancellation is the caller's wish, so it is not reported as a failed try would be.
    EXPECT_TRUE(time.Log.Exceptions().empty());
}

}  // namespace
}  // namespace Game::GameServices::Testing
