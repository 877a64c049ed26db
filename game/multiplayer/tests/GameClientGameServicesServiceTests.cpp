/*
 * Checks how the client turns a multiplayer configuration into a ticket: it files a ticket with a
 * matchmaker, polls its status and reports the outcome. The fixture wires the service to a
 * scripted fake matchmaker, and its helpers drive the returned task frame by frame on a stepped
 * clock, so waits of many seconds are measured in game time. A test sets the script first, runs
 * the service, then reads the result beside what the fake recorded. Poll failures come back inside
 * the result, while a failed creation or a cancellation surfaces when the task's result is taken.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Services/Testing/FakeMatchmaker.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"

namespace Game::Multiplayer {
namespace {

using Platform::Services::MatchmakerAssignmentStatus;
using Platform::Services::Testing::FakeMatchmaker;
using Step = FakeMatchmaker::Step;
using TicketResult = MultiplayerOperationResult<MultiplayerTicket>;

// The frame length sets the tolerance of the timing checks: a one-second wait may end up to one
// frame late, so it takes between 1.0 and 1.1 seconds.
constexpr double FrameSeconds = 0.1;

// The service over the scripted matchmaker on the stepped clock, for a player of version
// 1.2.3 whose ticket polls for at most ten seconds.
class GameServicesServiceTest : public ::testing::Test {
protected:
    GameServicesServiceTest() {
        auto appUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
        appUpdate->SetAppVersion("1.2.3");
        auto configurations = std::make_shared<MultiplayerConfigurations>();
        configurations->TicketPollTimeoutSeconds = 10.0;
        service = std::make_unique<GameClientGameServicesService>(
            appUpdate, configurations, matchmaker, [] { return std::optional<std::string>("player-7"); });
        // With matchmaking on, the configured session name is not what the ticket carries: the
        // tests expect the match id from the script, such as "match-1".
        matchmakingConfiguration.UseMatchMaking = true;
        matchmakingConfiguration.SessionName = "ConfiguredSession";
    }

    // Runs the step to its end on the stepped clock; the game time it took is kept.
    Platform::Async::Task<TicketResult> Start(Platform::Async::CancellationToken cancellation = {}) {
        // Hands back the completed task instead of its result, so that a test can look at a
        // faulted task before GetResult rethrows.
        const double started = engine.Get().FrameClock().Time();
        auto task = service->StartServiceAsync(matchmakingConfiguration, cancellation);
        // 2000 frames of 0.1 seconds are 200 seconds of game time, far beyond the ten-second poll
        // limit, so a task that never ends fails here instead of looping for ever.
        EXPECT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 2000, FrameSeconds));
        elapsed = engine.Get().FrameClock().Time() - started;
        return task;
    }
    TicketResult Result() {
        auto task = Start();
        return task.GetResult();
    }

    // Declared first and therefore destroyed last, so the clock and frame loop outlive the
    // fixture's service and matchmaker.
    Platform::Testing::SteppedEngine engine;
    std::shared_ptr<FakeMatchmaker> matchmaker = std::make_shared<FakeMatchmaker>();
    std::unique_ptr<GameClientGameServicesService> service;
    MultiplayerBuildConfiguration matchmakingConfiguration;
    // Game seconds of the latest Start call; meaningful only after Start or Result has run.
    double elapsed = 0;
};

// The service is called directly, without stepping the engine: the task has to be complete on
// return, which shows that this path waits for no frame.
TEST_F(GameServicesServiceTest, WithoutMatchmakingTheSessionNameIsTheTicketAndNoMatchmakerIsAsked) {
    MultiplayerBuildConfiguration configuration;
    configuration.SessionName = "OpenWorldHelloWorld";
    auto task = service->StartServiceAsync(configuration, {});
    ASSERT_TRUE(task.IsCompleted());
    const TicketResult result = task.GetResult();
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.Data().TicketId, "OpenWorldHelloWorld");
    EXPECT_EQ(matchmaker->CreateCalls, 0);
    EXPECT_TRUE(matchmaker->StatusRequests.empty());
}

TEST_F(GameServicesServiceTest, FilesOneTicketOfThePlayerWithTheVersionWithoutDots) {
    // The third argument is the match id, which becomes the TicketId of the result; the
    // matchmaker's own id, "ticket-1", appears only in the log.
    matchmaker->Script = {Step::Assignment(MatchmakerAssignmentStatus::Found, "", "match-1")};
    Platform::Testing::ScopedRecordingLogHandler log;
    const TicketResult result = Result();
    EXPECT_EQ(matchmaker->CreatedOptions.QueueName, "DefaultQueue");
    EXPECT_EQ(matchmaker->CreatedOptions.Attributes, (std::map<std::string, std::string>{{"appversion", "123"}}));
    ASSERT_EQ(matchmaker->CreatedPlayers.size(), 1u);
    EXPECT_EQ(matchmaker->CreatedPlayers[0].Id, "player-7");
    EXPECT_EQ(log.Count(Platform::Log::LogType::Log, "create ticket async"), 1u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Log, R"(Creating ticket with attributes: {"appversion":"123"})"), 1u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Log,
                        "Ticket created for player player-7 with id: ticket-1 for app-version 123"),
              1u);
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.Data().TicketId, "match-1");
    // A ticket that found its match is left alone; the poll's failures and a cancellation delete
    // theirs.
    EXPECT_TRUE(matchmaker->Deleted.empty());
}

// Each case runs the whole create-and-poll path and must end in an unsuccessful result with its
// own code and text, with the ticket deleted whatever the cause.
TEST_F(GameServicesServiceTest, EachOutcomeOfThePollGivesItsCodeAndText) {
    struct Case {
        const char* Name;
        std::deque<Step> Script;
        int Code;
        const char* Text;
        // A lower bound on status requests. Waits of at most 1.1 seconds fit nine times into the
        // ten-second limit (9 x 1.1 = 9.9), hence 9 for polls that keep asking. A final answer
        // needs one request, and the silent case demands no more than that.
        int MinRequests;
    };
    const std::vector<Case> cases = {
        {"timed out",
         {Step::Assignment(MatchmakerAssignmentStatus::Timeout, "queue time-out")},
         MultiplayerErrorCodes::HostingPollTicketTimeoutErrorCode,
         "Failed to get ticket status: Ticket timed out",
         1},
        {"failed",
         {Step::Assignment(MatchmakerAssignmentStatus::Failed, "No server has room")},
         MultiplayerErrorCodes::HostingPollTicketFailedErrorCode,
         "No server has room",
         1},
        {"unknown status",
         {Step::Assignment(static_cast<MatchmakerAssignmentStatus>(9))},
         MultiplayerErrorCodes::HostingPollTicketUnknownAssignmentStatusErrorCode,
         "Unaccounted for assignment status: 9",
         1},
        {"never an assignment",
         {Step::NoAnswer()},
         MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
         "Failed to determine ticket status.",
         9},
        {"in progress for ever",
         {Step::Assignment(MatchmakerAssignmentStatus::InProgress)},
         MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
         "Failed to determine ticket status.",
         9},
        {"silent",
         {Step::Silence()},
         MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
         "Failed to determine ticket status.",
         1},
        {"throwing",
         {Step::Throws("the matchmaker is down")},
         MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
         "Failed to determine ticket status.",
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new matchmaker for each case starts with no recorded requests or deletions. The
        // service has to be rebuilt after it, since the one from the constructor was given the
        // earlier matchmaker.
        matchmaker = std::make_shared<FakeMatchmaker>();
        matchmaker->Script = c.Script;
        auto appUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
        appUpdate->SetAppVersion("1.2.3");
        auto configurations = std::make_shared<MultiplayerConfigurations>();
        configurations->TicketPollTimeoutSeconds = 10.0;
        service = std::make_unique<GameClientGameServicesService>(appUpdate, configurations, matchmaker,
                                                                  [] { return std::optional<std::string>("p"); });
        Platform::Testing::ScopedRecordingLogHandler log;
        const TicketResult result = Result();
        EXPECT_FALSE(result.Success());
        ASSERT_NE(result.Exception(), nullptr);
        EXPECT_EQ(result.Exception()->HResult(), c.Code);
        EXPECT_STREQ(result.Exception()->what(), c.Text);
        EXPECT_GE(static_cast<int>(matchmaker->StatusRequests.size()), c.MinRequests);
        // A poll without an answer ends at its time-out, within a second.
        if (c.Code == MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode) {
            // The margin of 1e-6 absorbs the rounding of adding up many 0.1-second frames.
            EXPECT_GE(elapsed, 10.0 - 1e-6);
            EXPECT_LE(elapsed, 11.0 + 1e-6);
        }
        EXPECT_EQ(matchmaker->Deleted, std::vector<std::string>{"ticket-1"});
        // An exception from a status request does not end the poll: it is logged as a warning and
        // polling goes on, which is why this case also expects nine requests and the time-out's
        // code.
        if (std::string(c.Name) == "throwing") {
            EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning,
                                     "Failed to get the status of ticket ticket-1: the matchmaker is down"));
        }
    }
}

// Six requests taking six seconds mean that a wait comes before every request, the first included;
// asking at once would finish after about five. The upper bound is 6 + 6 x 0.1 = 6.6 seconds.
TEST_F(GameServicesServiceTest, FiveAnswersInProgressThenFoundTakeSixSecondsAndSixRequests) {
    const Step inProgress = Step::Assignment(MatchmakerAssignmentStatus::InProgress);
    matchmaker->Script = {inProgress, inProgress, inProgress,
                          inProgress, inProgress, Step::Assignment(MatchmakerAssignmentStatus::Found, "", "match-6")};
    const TicketResult result = Result();
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.Data().TicketId, "match-6");
    EXPECT_EQ(matchmaker->StatusRequests.size(), 6u);
    // Six one-second waits, each ending at the first frame past its second.
    EXPECT_GE(elapsed, 6.0 - 1e-6);
    EXPECT_LE(elapsed, 6.0 + 6 * FrameSeconds + 1e-6);
}

// Unlike a failed poll, a failed creation faults the task, so the code and message are read from
// the thrown exception. There is no ticket yet, hence no status request.
TEST_F(GameServicesServiceTest, AFailedTicketCreationRaisesCode3001WithItsMessage) {
    matchmaker->CreateFailure = "queue DefaultQueue is unknown";
    auto task = Start();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.GetResult();
        FAIL() << "no failure";
    } catch (const MultiplayerOperationException& exception) {
        EXPECT_EQ(exception.HResult(), MultiplayerErrorCodes::MultiplayerCreateTicketFailedErrorCode);
        EXPECT_STREQ(exception.what(), "queue DefaultQueue is unknown");
    }
    EXPECT_TRUE(matchmaker->StatusRequests.empty());
}

// Start would step the task to its end, so the service is called directly to leave room for
// cancelling midway.
TEST_F(GameServicesServiceTest, ACancelledPollEndsCancelledAndDeletesItsTicket) {
    matchmaker->Script = {Step::Assignment(MatchmakerAssignmentStatus::InProgress)};
    Platform::Async::CancellationTokenSource cancellation;
    auto task = service->StartServiceAsync(matchmakingConfiguration, cancellation.Token());
    // 25 frames are 2.5 seconds, which lands inside the polling. The 20 frames allowed afterwards
    // bring the total to 4.5 seconds at most, well short of the ten-second limit, so the time-out
    // cannot be what ends the task.
    engine.Steps(25, FrameSeconds);
    cancellation.Cancel();
    ASSERT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 20, FrameSeconds));
    EXPECT_THROW(task.GetResult(), Platform::Async::OperationCanceledException);
    EXPECT_EQ(matchmaker->Deleted, std::vector<std::string>{"ticket-1"});
}

// Success is independent of the value carried: a result holding false still succeeds. A failure
// made from any standard exception keeps its message under the given code, readable through both
// HResult and Code, and Data can still be read on an error.
TEST(MultiplayerOperationResultTest, ItsMakersKeepSuccessCodeAndMessage) {
    EXPECT_TRUE(MultiplayerOperationResult<bool>::FromResult(false).Success());
    EXPECT_FALSE(MultiplayerOperationResult<bool>::FromResult(false).Data());
    const auto copied = MultiplayerOperationResult<bool>::FromException(3012, std::runtime_error("boom"));
    EXPECT_FALSE(copied.Success());
    EXPECT_EQ(copied.Exception()->HResult(), 3012);
    EXPECT_EQ(copied.Exception()->Code(), 3012);
    EXPECT_STREQ(copied.Exception()->what(), "boom");
    const auto error = MultiplayerOperationResult<MultiplayerTicket>::FromError(3019, "late");
    EXPECT_EQ(error.Data().TicketId, "");
    EXPECT_EQ(error.Exception()->HResult(), 3019);
}

// Completion is checked without a single engine step, so finalizing may not come to depend on a
// frame or a matchmaker answer.
TEST_F(GameServicesServiceTest, FinalizingAlwaysSucceedsAtOnce) {
    auto task = service->FinalizeServiceAsync({});
    ASSERT_TRUE(task.IsCompleted());
    const auto result = task.GetResult();
    EXPECT_TRUE(result.Success());
    EXPECT_TRUE(result.Data());
}

}  // namespace
}  // namespace Game::Multiplayer
