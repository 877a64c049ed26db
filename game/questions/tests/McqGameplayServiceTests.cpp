#include "game/questions/Sessions/McqGameplayService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/questions/tests/SessionWorld.h"

namespace Game::Questions::Testing {
namespace {

using Game::Auth::GameAuthState;
using Game::Auth::GameAuthStateChangeEventArgs;

// Unix seconds of 2024-03-05 at the time given.
std::int64_t At(int hours, int minutes) {
    using namespace std::chrono;
    const sys_seconds day = sys_days{year{2024} / March / 5};
    return (day + hours * 1h + minutes * 1min).time_since_epoch().count();
}

std::string Clock(Base::Results::UtcDateTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const hh_mm_ss<Base::Results::UtcTicks> clock(time - day);
    return fmt::format("{:02}:{:02}{}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count() == 0 && clock.subseconds().count() == 0 ? "" : "+");
}

class McqGameplayServiceTest : public SessionWorld {
public:
    McqGameplayServiceTest() {
        Build();
        service = std::make_shared<McqGameplayService>(*container);
        recorder = Resolve<Platform::Bus::IAsyncSubscriber<McqLearningSessionEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const McqLearningSessionEventArgs> args,
                   Platform::Async::CancellationToken cancellation) { return Record(args, cancellation); });
    }
    ~McqGameplayServiceTest() override {
        recorder.Dispose();
        service->Dispose();
    }

    Platform::Async::Task<void> Record(std::shared_ptr<const McqLearningSessionEventArgs> args,
                                       Platform::Async::CancellationToken cancellation) {
        intervals.push_back(Clock(args->StartTime) + "-" + Clock(args->EndTime) + " " + args->LevelId.value_or("none") +
                            (args->StudentId == "student-ada" ? "" : " ?"));
        if (!hold) co_return;
        co_await Platform::Async::Delay(60.0, cancellation);
    }

    void GameReadyAt(int hours, int minutes) {
        serverTime->now = At(hours, minutes);
        PublishGameState(std::make_shared<const Game::Startup::GameReadyEventArgs>("student-ada"));
    }
    void StartAt(int hours, int minutes, const std::string& level, const std::string& source = "run-a") {
        serverTime->now = At(hours, minutes);
        LessonMcqStartEventArgs start(source);
        start.ThirdPartyLevelId = level;
        Publish<McqPhaseChangeEventArgs>(start);
        Frames(1);
    }
    void EndAt(int hours, int minutes, const std::string& source = "run-a") {
        serverTime->now = At(hours, minutes);
        Publish<McqPhaseChangeEventArgs>(McqEndEventArgs(source));
        Frames(1);
    }
    void LevelAt(int hours, int minutes, const std::string& level) {
        serverTime->now = At(hours, minutes);
        Publish(McqLevelChangeEventArgs{level});
        Frames(1);
    }
    void SignOut() { Publish(GameAuthStateChangeEventArgs{GameAuthState::SignedOut}); }

    Platform::Testing::ScopedRecordingLogHandler log;
    std::shared_ptr<McqGameplayService> service;
    Platform::Bus::Subscription recorder;
    std::vector<std::string> intervals;
    bool hold = false;
};

// A run on level L from 10:00 to 10:05 after the game became ready at 09:00: the playing
// time up to the run, the run's level time, and a new playing time from its end, each
// opened by its mark; a phase message that is neither start nor end changes nothing.
TEST_F(McqGameplayServiceTest, ARunCutsThePlayingTimeAndCountsItsLevelTime) {
    GameReadyAt(9, 0);
    StartAt(10, 0, "L");
    Publish(McqPhaseChangeEventArgs("run-a", McqPhase::None));
    Frames(1);
    EndAt(10, 5);
    EXPECT_EQ(intervals, (std::vector<std::string>{"09:00-09:00 none", "09:00-10:00 none", "10:00-10:00 L",
                                                   "10:00-10:05 L", "10:05-10:05 none"}));
    EXPECT_EQ(serverTime->lastMaxRetryCount, 3);
}

// The popup moving from L to M at 10:02 closes L's time there and opens M's, which the
// run's end closes.
TEST_F(McqGameplayServiceTest, ALevelChangeInsideARunSplitsItsLevelTime) {
    GameReadyAt(9, 0);
    StartAt(10, 0, "L");
    LevelAt(10, 2, "M");
    EndAt(10, 5);
    EXPECT_EQ(intervals,
              (std::vector<std::string>{"09:00-09:00 none", "09:00-10:00 none", "10:00-10:00 L", "10:00-10:02 L",
                                        "10:02-10:02 M", "10:02-10:05 M", "10:05-10:05 none"}));
}

// A run taking the popup over at 10:02 closes the earlier run's level time there, not the
// playing time; the earlier run's end, which the popup publishes after the new start, is
// stale and publishes nothing.
TEST_F(McqGameplayServiceTest, ARunTakingThePopupOverClosesTheEarlierRunsLevelTime) {
    GameReadyAt(9, 0);
    StartAt(10, 0, "L");
    StartAt(10, 2, "M", "run-b");
    EndAt(10, 2, "run-a");
    EndAt(10, 5, "run-b");
    EXPECT_EQ(intervals,
              (std::vector<std::string>{"09:00-09:00 none", "09:00-10:00 none", "10:00-10:00 L", "10:00-10:02 L",
                                        "10:02-10:02 M", "10:02-10:05 M", "10:05-10:05 none"}));
}

// After a sign-out nothing is open: a run's start has no playing time to close until the
// next GameReady opens one.
TEST_F(McqGameplayServiceTest, SigningOutForgetsTheOpenIntervals) {
    GameReadyAt(9, 0);
    SignOut();
    StartAt(10, 0, "L");
    EXPECT_EQ(intervals, (std::vector<std::string>{"09:00-09:00 none", "10:00-10:00 L"}));

    intervals.clear();
    EndAt(10, 5);
    SignOut();
    GameReadyAt(11, 0);
    StartAt(11, 30, "M");
    EXPECT_EQ(intervals, (std::vector<std::string>{"10:00-10:05 L", "10:05-10:05 none", "11:00-11:00 none",
                                                   "11:00-11:30 none", "11:30-11:30 M"}));
}

// A new game state cancels the learning session: what a run had still to publish is
// dropped, silently, and the game state's announcement completes.
TEST_F(McqGameplayServiceTest, ANewGameStateDropsThePendingPublications) {
    GameReadyAt(9, 0);
    hold = true;
    StartAt(10, 0, "L");
    EXPECT_EQ(intervals.back(), "09:00-10:00 none") << "held by its subscriber";
    hold = false;
    PublishGameState(std::make_shared<const Game::Startup::GameAuthStateEventArgs>());
    Frames(5);
    EXPECT_EQ(intervals, (std::vector<std::string>{"09:00-09:00 none", "09:00-10:00 none"}));
    EXPECT_EQ(log.Count(Platform::Log::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error), 0u);
}

}  // namespace
}  // namespace Game::Questions::Testing
