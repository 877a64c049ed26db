/*
 * Checks how a changed setting is announced to listeners and which cancellation token goes with
 * it. Without a caller's token the hub keeps one source per setting; a new change of that setting,
 * a game state other than ready, or disposal cancels it. A token from the caller is passed on but
 * not kept. ListenerWaitSeconds makes the listener wait, which keeps setter tasks pending until
 * Advance moves the clock, and Announcements records setting and token in call order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/SettingsProgram.h"

namespace Game::Startup {
namespace {

using Game::Startup::GameLoadStateChangeEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using ::testing::HasSubstr;
using Testing::SettingsProgram;

// Fog density is changed twice with another setting in between, so index 0 and 2 belong to the
// same setting and index 1 to the other.
TEST(GameSettingsPublication, ASecondChangeWithoutATokenCancelsOnlyTheFirstChangeOfTheSameSetting) {
    SettingsProgram program;
    // Without a wait the first announcement could be complete before the second change, and there
    // would be nothing left to cancel.
    program.ListenerWaitSeconds = 1.0;
    IGameSettings& hub = program.Hub();

    Task<void> first = hub.SetFogDensityAsync(0.1f);
    Task<void> other = hub.SetFogStartDistanceAsync(10.0f);
    Task<void> second = hub.SetFogDensityAsync(0.2f);
    // All three are recorded before any time has passed, so a setter announces during its own call
    // and only its completion waits.
    ASSERT_EQ(program.Announcements.size(), 3u);
    EXPECT_TRUE(program.Announcements[0].Token.IsCancellationRequested());
    EXPECT_FALSE(program.Announcements[1].Token.IsCancellationRequested());
    EXPECT_FALSE(program.Announcements[2].Token.IsCancellationRequested());
    // Different tokens, so the second change got a new source and does not reuse the cancelled
    // one.
    EXPECT_NE(program.Announcements[0].Token, program.Announcements[2].Token);

    // The first listener's wait sees its token at the next frame.
    program.Advance(0.25);
    // At 0.25 of 1.0 seconds no wait has run out, so a finished task here can only be a cancelled
    // one.
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(other.IsCompleted());

    // Brings the clock to 1.25 seconds, past the wait of both remaining listeners.
    program.Advance(1.0);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(other.IsCompletedSuccessfully());
    EXPECT_EQ(hub.FogDensity(), 0.2f);
}

TEST(GameSettingsPublication, ACallersTokenCancelsThePreviousSourceAndIsNeverKept) {
    SettingsProgram program;
    program.ListenerWaitSeconds = 1.0;
    IGameSettings& hub = program.Hub();
    CancellationTokenSource caller;

    Task<void> own = hub.SetFogDensityAsync(0.1f);
    // The change with the caller's token cancels the source kept for the first change, just as one
    // without a token does.
    Task<void> withCallers = hub.SetFogDensityAsync(0.2f, caller.Token());
    ASSERT_EQ(program.Announcements.size(), 2u);
    EXPECT_TRUE(program.Announcements[0].Token.IsCancellationRequested());
    EXPECT_EQ(program.Announcements[1].Token, caller.Token());

    // Neither a state change nor the next change of the setting touches the caller's token.
    Task<void> authentication = program.PublishGameState(std::make_shared<Startup::GameAuthStateEventArgs>());
    Task<void> next = hub.SetFogDensityAsync(0.3f);
    EXPECT_FALSE(caller.IsCancellationRequested());
    ASSERT_EQ(program.Announcements.size(), 3u);
    // The hub has made a source of its own again. This change had nothing to cancel, as the
    // caller's token was not kept.
    EXPECT_TRUE(program.Announcements[2].Token.CanBeCanceled());
    EXPECT_FALSE(program.Announcements[2].Token.IsCancellationRequested());

    // An empty token is a token: it is passed on as it is and still cancels the kept source.
    Task<void> withEmpty = hub.SetFogDensityAsync(0.4f, CancellationToken());
    ASSERT_EQ(program.Announcements.size(), 4u);
    // A default token has no source behind it and can never be cancelled, so this publication will
    // run to its end.
    EXPECT_FALSE(program.Announcements[3].Token.CanBeCanceled());
    EXPECT_TRUE(program.Announcements[2].Token.IsCancellationRequested());

    // The calls alternate: own and next ran on kept sources and are cancelled by the change after
    // them, while the two with a token passed in complete after their wait.
    program.Advance(1.25);
    EXPECT_TRUE(own.IsCanceled());
    EXPECT_TRUE(withCallers.IsCompletedSuccessfully());
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_TRUE(withEmpty.IsCompletedSuccessfully());
}

TEST(GameSettingsPublication, EveryGameStateButGameReadyCancelsThePendingPublications) {
    // One object for each state other than ready. A new game state that should cancel publications
    // needs a row here.
    const std::vector<std::shared_ptr<const GameLoadStateChangeEventArgs>> notReady = {
        std::make_shared<Startup::UpdateCheckGameStateEventArgs>(),
        std::make_shared<Startup::GameAuthStateEventArgs>(),
        std::make_shared<Startup::GameLoadErrorEventArgs>("failed", 7),
        std::make_shared<Startup::PreparingGameLoadEventArgs>("s1"),
        std::make_shared<Startup::GameLoadingPlatformDataEventArgs>("s1"),
        std::make_shared<Startup::GameJoiningGameWorldEventArgs>(),
    };
    for (const auto& state : notReady) {
        SCOPED_TRACE(Startup::ToString(state->GameState()));
        // Fresh for each state, so the indexes into Announcements start at 0 again.
        SettingsProgram program;
        program.ListenerWaitSeconds = 1.0;
        Task<void> fog = program.Hub().SetEnableFogAsync(false);
        Task<void> mode = program.Hub().SetTestingModeAsync(true);

        // Published first as the counter-check: ready is a state change too, yet it leaves the
        // pending source alone.
        Task<void> ready = program.PublishGameState(std::make_shared<Startup::GameReadyEventArgs>("s1"));
        EXPECT_TRUE(ready.IsCompletedSuccessfully());
        EXPECT_FALSE(program.Announcements[0].Token.IsCancellationRequested());

        Task<void> changed = program.PublishGameState(state);
        EXPECT_TRUE(changed.IsCompletedSuccessfully());
        EXPECT_TRUE(program.Announcements[0].Token.IsCancellationRequested());
        // Two different settings are pending, which shows that the state change cancels across
        // settings and not just the latest one.
        EXPECT_TRUE(program.Announcements[1].Token.IsCancellationRequested());

        // A later change gets a fresh source.
        Task<void> later = program.Hub().SetEnableFogAsync(true);
        ASSERT_EQ(program.Announcements.size(), 3u);
        EXPECT_FALSE(program.Announcements[2].Token.IsCancellationRequested());

        // No time has passed since the changes, so exactly one second ends the wait of the later
        // change. The first two end cancelled although their wait would be over as well.
        program.Advance(1.0);
        EXPECT_TRUE(fog.IsCanceled());
        EXPECT_TRUE(mode.IsCanceled());
        EXPECT_TRUE(later.IsCompletedSuccessfully());
    }
}

TEST(GameSettingsPublication, DisposeCancelsEverySourceEvenPastAFailingCallback) {
    // Declared before the program, so it is destroyed after it and also catches what is logged
    // during disposal.
    Platform::Testing::ScopedRecordingLogHandler log;
    SettingsProgram program;
    program.ListenerWaitSeconds = 1.0;
    Task<void> range = program.Hub().SetTotalGradeRange({0, 3});  // first in the table
    Task<void> fog = program.Hub().SetEnableFogAsync(false);
    // The callback sits on the source that is cancelled first. If its exception stopped the loop,
    // the second source would stay uncancelled.
    auto failing = program.Announcements[0].Token.Register([] { throw std::runtime_error("callback failed"); });

    program.Container().Dispose();
    EXPECT_TRUE(program.Announcements[0].Token.IsCancellationRequested());
    EXPECT_TRUE(program.Announcements[1].Token.IsCancellationRequested());
    // Exactly one line: the exception becomes a warning and does not leave Dispose.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Type, Platform::Log::LogType::Warning);
    EXPECT_THAT(log.Lines()[0].Message, HasSubstr("callback failed"));
}

TEST(GameSettingsPublication, AFailingListenerFailsTheSetterAndTheValueStays) {
    SettingsProgram program;
    // No listener wait is set, so the failure is in the returned task right away, without Advance.
    program.ListenerFailure = std::make_exception_ptr(std::runtime_error("listener failed"));
    Task<void> testing = program.Hub().SetTestingModeAsync(true);
    ASSERT_TRUE(testing.IsFaulted());
    EXPECT_THROW(testing.GetResult(), std::runtime_error);
    // The value is stored before the announcement and is not rolled back when a listener fails, so
    // a caller can see a faulted task and a changed setting together.
    EXPECT_TRUE(program.Hub().TestingMode());

    // The same holds for a setter that returns a value: GetResult throws instead of giving a bool.
    Task<bool> mode = program.Hub().SetGameViewModeAsync(GameViewMode::Tower);
    ASSERT_TRUE(mode.IsFaulted());
    EXPECT_THROW(mode.GetResult(), std::runtime_error);
    EXPECT_EQ(program.Hub().GameViewMode(), GameViewMode::Tower);
}

}  // namespace
}  // namespace Game::Startup
