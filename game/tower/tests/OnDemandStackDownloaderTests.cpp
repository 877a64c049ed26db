/*
 * Drives the manual stack download against a test downloader that either answers from a queue or,
 * with Hold set, keeps the call open until the test answers it. Holding lets a test change the
 * world between request and answer: start a refresh, leave the ready state, switch the student or
 * cancel the source. An answer that is no longer wanted makes the task return false and leaves the
 * stored stack as it was. StateChanged marks the start and the real end of a download, so a
 * cancelled one reports idle only after its late answer has come in. Hold must be set before the
 * download starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Testing/TaskFailure.h"
#include "game/tower/Refresh/OnDemandStackDownloader.h"
#include "game/tower/tests/TowerRefreshFixture.h"

namespace Game::Tower {
namespace {

using Platform::Async::Task;
using Testing::Answer;
using Testing::Downloaded;
using Testing::Student;
using Testing::TowerRefreshTest;

// The refresh world with the manual downloader beside the refresh service; every
// StateChanged is recorded with whether a download runs at that moment.
class OnDemandStackDownloaderTest : public TowerRefreshTest {
public:
    OnDemandStackDownloaderTest() {
        manual = std::make_unique<OnDemandStackDownloader>(*world.container);
        // The listener reads IsDownloading inside the callback, so the tests also pin that the
        // flag has already changed when the event is raised.
        manual->AddStateChangedListener(
            [this] { changes.push_back(manual->IsDownloading() ? "downloading" : "idle"); });
    }
    // The downloader goes first, while the list its listener writes to and the world it was built
    // from still exist.
    ~OnDemandStackDownloaderTest() override { manual.reset(); }

    // The answer alone does not complete the task; the engine has to be stepped for the download
    // to run to its end.
    void Finish(Task<bool>& task) {
        world.engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
    }

    std::vector<std::string> changes;
    std::unique_ptr<OnDemandStackDownloader> manual;
};

TEST_F(OnDemandStackDownloaderTest, DownloadsWithoutChecksumAndStoresTheStackWithoutShowingIt) {
    auto stack = Downloaded(6, "s4.0", "M");
    // Queued before the call and without Hold, so the download finds its answer waiting.
    downloader->Downloads.push_back(Answer(stack));

    Task<bool> download = manual->DownloadStackAsync(nullptr);
    Finish(download);

    EXPECT_TRUE(download.GetResult());
    ASSERT_EQ(downloader->Calls.size(), 1u);
    // No checksum is sent although the tower already stores stackA, so the request does not depend
    // on what is stored.
    EXPECT_EQ(downloader->Calls[0].Checksum, std::nullopt);
    EXPECT_EQ(downloader->Calls[0].StudentId, std::optional<std::string>("s1"));
    IKorvoTower::Stack stored;
    ASSERT_TRUE(tower->TryGetStack(stored));
    EXPECT_EQ(stored, stack);
    // Storing and showing are separate: TryGetStack gives the new stack while the tower still
    // displays the old one.
    EXPECT_EQ(tower->ActiveStack(), stackA);
    EXPECT_EQ(notifications->Notices(), (std::vector<std::string>{"Info: Downloading the tower data..."}));
    EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
    EXPECT_EQ(changes, (std::vector<std::string>{"downloading", "idle"}));
}

TEST_F(OnDemandStackDownloaderTest, SecondDownloadWhileOneRunsFailsAndLeavesTheFirstAlone) {
    downloader->Hold = true;
    Task<bool> first = manual->DownloadStackAsync(nullptr);
    Task<bool> second = manual->DownloadStackAsync(nullptr);

    // The refusal arrives as a failed task. It never reaches the downloader, hence the single
    // call, and raises no StateChanged, hence just two entries at the end.
    EXPECT_EQ(Platform::Testing::FailureOf(second), "Trying to download a stack that is already being downloaded.");
    EXPECT_TRUE(manual->IsDownloading());
    EXPECT_TRUE(manual->IsAnyDownloadActive());
    EXPECT_EQ(downloader->Calls.size(), 1u);

    auto stack = Downloaded(6, "s4.0", "M");
    ASSERT_TRUE(downloader->Answer(Answer(stack)));
    Finish(first);
    EXPECT_TRUE(first.GetResult());
    EXPECT_FALSE(manual->IsDownloading());
    EXPECT_EQ(changes, (std::vector<std::string>{"downloading", "idle"}));
}

// What cancels a manual download: its answer, when it comes, is dropped, and only the
// download's own end raises StateChanged.
struct CancelCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(OnDemandStackDownloaderTest&)> interrupt;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const CancelCase& testCase, std::ostream* os) { *os << testCase.name; }

class OnDemandCancelTest : public OnDemandStackDownloaderTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(OnDemandCancelTest, LateAnswerStoresNothing) {
    downloader->Hold = true;
    Task<bool> download = manual->DownloadStackAsync(nullptr);
    ASSERT_EQ(changes, (std::vector<std::string>{"downloading"}));

    // The interruption takes effect at once, so IsDownloading is false while the task is still
    // pending. No event goes out yet; "idle" follows when the held answer arrives. The loop at the
    // end gives empty answers to calls still held, such as one from the refresh the first case
    // starts.
    GetParam().interrupt(*this);
    EXPECT_FALSE(manual->IsDownloading());
    EXPECT_EQ(changes, (std::vector<std::string>{"downloading"}));
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s1.0", "M", "old"))));
    Finish(download);

    EXPECT_FALSE(download.GetResult());
    IKorvoTower::Stack stored;
    ASSERT_TRUE(tower->TryGetStack(stored));
    EXPECT_EQ(stored, stackA);
    EXPECT_EQ(changes, (std::vector<std::string>{"downloading", "idle"}));
    while (downloader->Answer(LumenspireStackDownload{})) world.engine.Step();
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, OnDemandCancelTest,
    ::testing::Values(CancelCase{"RefreshEntersInProgress",
                                 [](OnDemandStackDownloaderTest& fixture) {
                                     // Not awaited: entering the refresh is what cancels the
                                     // manual download, and its outcome is of no interest here.
                                     Platform::Async::Forget(
                                         fixture.service->RefreshTowerAsync(TowerRefreshSource::AutoPeriodic));
                                 }},
                      CancelCase{"GameLeavesReady",
                                 [](OnDemandStackDownloaderTest& fixture) { fixture.LeaveReady(); }}),
    [](const ::testing::TestParamInfo<CancelCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(OnDemandStackDownloaderTest, AnswerForAStudentNoLongerCurrentIsDropped) {
    downloader->Hold = true;
    Task<bool> download = manual->DownloadStackAsync(nullptr);
    // Nothing cancels the download here. The student is compared when the answer arrives, so s1's
    // stack is not stored for s2.
    state->Student = Student("s2");
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s1.0", "M", "old"))));
    Finish(download);

    EXPECT_FALSE(download.GetResult());
    EXPECT_EQ(tower->GetDefaultStack(), stackA);
    IKorvoTower::Stack stored;
    ASSERT_TRUE(tower->TryGetStack(stored));
    EXPECT_EQ(stored, stackA);
    EXPECT_EQ(changes, (std::vector<std::string>{"downloading", "idle"}));
}

// Two downloads overlap, the first cancelled but still waiting for its answer. Held calls are
// answered oldest first, so the first Answer ends the cancelled one. Its cleanup must not clear
// the state of the second, which still runs and must still store its result.
TEST_F(OnDemandStackDownloaderTest, DownloadStartedAfterACancelledOneIsNotForgottenWhenTheOldOneEnds) {
    downloader->Hold = true;
    Task<bool> first = manual->DownloadStackAsync(nullptr);
    LeaveReady();
    Task<bool> second = manual->DownloadStackAsync(nullptr);
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s1.0", "M"))));
    Finish(first);

    EXPECT_FALSE(first.GetResult());
    EXPECT_TRUE(manual->IsDownloading());
    auto stack = Downloaded(6, "s4.0", "N");
    ASSERT_TRUE(downloader->Answer(Answer(stack)));
    Finish(second);
    EXPECT_TRUE(second.GetResult());
    EXPECT_FALSE(manual->IsDownloading());
}

TEST_F(OnDemandStackDownloaderTest, GivenSourceCancelsTheDownload) {
    downloader->Hold = true;
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
    // The other tests pass nullptr and leave cancelling to the downloader; here the caller's
    // source must reach the request, as the recorded token shows.
    Task<bool> download = manual->DownloadStackAsync(source);
    source->Cancel();
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s1.0", "M"))));
    Finish(download);

    // Cancelling gives an ordinary false result, not a failed task.
    EXPECT_FALSE(download.GetResult());
    EXPECT_TRUE(downloader->Calls[0].Token.IsCancellationRequested());
    EXPECT_FALSE(manual->IsDownloading());
}

}  // namespace
}  // namespace Game::Tower
