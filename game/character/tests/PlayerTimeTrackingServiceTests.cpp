/*
 * Checks the service that works out how long a student was away and records when they were last
 * online. The first half sets a stored time and a server time by hand and compares the difference,
 * including how long an answer is kept. The second half moves the game in and out of GameReady and
 * watches the stored record. Server time and elapsed time are separate here: Advance lets the
 * periodic save run, while serverTime->now decides the value that is written.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>

#include "game/character/Persistence/PlayerTimeTrackingService.h"
#include "game/character/tests/AttributesWorld.h"
#include "game/world/api/TimeTrackingData.h"

namespace Game::Character::Testing {
namespace {

using Game::World::TimeTrackingData;

class PlayerTimeTrackingServiceTest : public AttributesWorld {
public:
    PlayerTimeTrackingServiceTest() {
        Build();
        service = std::make_unique<PlayerTimeTrackingService>(*container);
    }
    // The service was built from the base's container, so it is released before the base is torn
    // down.
    ~PlayerTimeTrackingServiceTest() override { service.reset(); }

    void StoreLastOnline(std::optional<std::int64_t> time) {
        TimeTrackingData data;
        data.SetLastOnlineTime(time);
        profiles->Store(data);
        profiles->Restart();
    }
    // A missing record and a record without a time both come back as nullopt.
    std::optional<std::int64_t> StoredLastOnline() const {
        auto stored = profiles->Stored<TimeTrackingData>();
        return stored ? stored->LastOnlineTime() : std::nullopt;
    }
    Base::Results::APIResponse<std::int64_t> Offline() {
        return Run(service->CalculateOfflineTimeAsync(Platform::Async::CancellationToken::None()));
    }

    std::unique_ptr<PlayerTimeTrackingService> service;
};

TEST_F(PlayerTimeTrackingServiceTest, MeasuresFromTheLastOnlineSaveAndNeverBelowZero) {
    struct Case {
        const char* Name;
        std::optional<std::int64_t> LastOnline;
        std::int64_t Now;
        std::int64_t Offline;
    };
    // Times are in seconds: 1,012,000 - 1,000,000 = 12,000, which is 3 h 20 min. The last row
    // would give -12,000 and is held at 0, so a stored time ahead of the server's never yields a
    // negative absence.
    const Case cases[] = {
        {"3 h 20 min ago", 1'000'000, 1'012'000, 12000},
        {"never seen online", std::nullopt, 1'012'000, 0},
        {"a last-online time ahead of the server's", 1'012'000, 1'000'000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts a new load for each row; otherwise the answer kept from the row before would be
        // returned again.
        Preparing();  // a load of its own
        StoreLastOnline(c.LastOnline);
        serverTime->now = c.Now;
        const auto answer = Offline();
        ASSERT_TRUE(answer.Success());
        EXPECT_EQ(answer.Data(), c.Offline);
        EXPECT_EQ(serverTime->lastMaxRetryCount, 3);
    }
}

TEST_F(PlayerTimeTrackingServiceTest, KeepsTheAnswerForOneLoadAndStudentOnly) {
    StoreLastOnline(1000);
    serverTime->now = 13000;
    Joining();
    EXPECT_EQ(Offline().Data(), 12000);
    serverTime->now = 16000;
    // A fresh calculation would give 16000 - 1000 = 15000, so 12000 can only be the kept answer.
    EXPECT_EQ(Offline().Data(), 12000) << "asked again within the load";

    // Each step at its own server time; the answer after it stays while the clock moves on.
    struct Step {
        const char* Name;
        std::function<void()> Do;
        std::int64_t Now;
        std::int64_t Offline;
    };
    // The stored time is still 1000, so each new answer is the step's time less 1000, as in 18000
    // - 1000 = 17000. The other student has no record and gets 0. Going back to the first student
    // must not bring back the old 12000.
    const Step steps[] = {
        {"another student signs in", [this] { profiles->CurrentStudent = "student-bo"; }, 17000, 0},
        {"the first student again", [this] { profiles->CurrentStudent = "student-ada"; }, 18000, 17000},
        {"a sign-out",
         [this] { Publish(Game::Auth::GameAuthStateChangeEventArgs{Game::Auth::GameAuthState::SignedOut}); }, 19000,
         18000},
        {"a new load", [this] { Preparing(); }, 20000, 19000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // Set before the step runs, so that anything worked out during or after it uses the new
        // time. The later 500 s would show in the answer if it were calculated again.
        serverTime->now = step.Now;
        step.Do();
        EXPECT_EQ(Offline().Data(), step.Offline);
        serverTime->now = step.Now + 500;
        EXPECT_EQ(Offline().Data(), step.Offline) << "kept";
    }
}

TEST_F(PlayerTimeTrackingServiceTest, AFailedReadIsAnUnsuccessfulAnswer) {
    // The failure reaches the caller as an unsuccessful response carrying the error text, not as
    // an exception.
    profiles->ReadsFail = true;
    const auto answer = Offline();
    EXPECT_FALSE(answer.Success());
    EXPECT_EQ(answer.Error(), "cloud save unreachable");
}

TEST_F(PlayerTimeTrackingServiceTest, SavesTheLastOnlineTimeAtGameReadyThenEveryTenMinutes) {
    serverTime->now = 5000;
    Ready();
    EXPECT_EQ(StoredLastOnline(), 5000) << "a first-time student's record is made at once";

    serverTime->now = 5600;
    // 595 s is just short of the ten minutes and 605 s just past it, so the save is pinned to that
    // window. The value written is the server time at the save, 5600.
    Advance(595);
    EXPECT_EQ(StoredLastOnline(), 5000);
    Advance(10);
    EXPECT_EQ(StoredLastOnline(), 5600);

    Error();
    serverTime->now = 9000;
    // Half an hour would hold three saves if the timer were still running, and any of them would
    // have written 9000.
    Advance(1800, 60);
    EXPECT_EQ(StoredLastOnline(), 5600) << "stopped outside GameReady";

    Ready();
    EXPECT_EQ(StoredLastOnline(), 9000) << "back in GameReady, saved at once";
}

}  // namespace
}  // namespace Game::Character::Testing
