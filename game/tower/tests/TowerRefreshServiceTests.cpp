/*
 * Runs tower refreshes against a scripted downloader and a recording builder, then checks the
 * ordered log, the stack the tower shows and the state the service ends in. A test either queues
 * answers in downloader->Downloads before the refresh or sets Hold, which keeps the request open
 * until the test answers it by hand. The starting point is stackA, with checksum "A" and
 * recommended standard "s4.0", so another checksum or recommendation is what makes an answer a
 * change. Periodic behaviour is tested by stepping world.engine, and TakeLog empties the log so
 * that setup messages stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "game/tower/tests/TowerRefreshFixture.h"

namespace Game::Tower {
namespace {

using Base::Results::APIResponse;
using Game::PlatformData::GetLumenspireStackQueryData;
using Game::PlatformData::LumenspireStack;
using Game::Startup::GradeRange;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Testing::Answer;
using Testing::Downloaded;
using Testing::FakeTowerBuilder;
using Testing::Student;
using Testing::TowerRefreshTest;

// One refresh from its download to Done: which answers leave the tower alone, and what a
// changed stack does, in order.
struct RefreshCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // A factory and not a value: the table is built before any test runs, and a stack made inside
    // the test is not shared with another one. An empty optional means that nothing is queued for
    // the downloader.
    std::function<std::optional<LumenspireStackDownload>()> answer;
    // What Refresh() returns. It is independent of stored: an unchanged answer is a success that
    // stores nothing.
    bool result;
    // Whether the tower shows the downloaded stack afterwards.
    bool stored;
    // The complete log in order. It is compared as a whole, so an extra message fails the case
    // just as a missing one does.
    std::vector<std::string> log;
};

// GoogleTest finds this by argument-dependent lookup and prints the name. Without it a failure
// would show the struct as raw bytes.
void PrintTo(const RefreshCase& testCase, std::ostream* os) { *os << testCase.name; }

class TowerRefreshOutcomeTest : public TowerRefreshTest, public ::testing::WithParamInterface<RefreshCase> {};

// Calls the factory once, because the final check compares stack pointers and a second call would
// build a different stack.
TEST_P(TowerRefreshOutcomeTest, DownloadsWithTheShownChecksumAndEndsWithDone) {
    const RefreshCase& c = GetParam();
    std::optional<LumenspireStackDownload> answer = c.answer();
    std::shared_ptr<LumenspireStack> downloaded;
    // The pointer is taken before the answer is moved into the queue. Each link is tested first,
    // since a case may have no answer, an error in place of data, or data with a null stack.
    if (answer && answer->Response && answer->Response->Data()) downloaded = answer->Response->Data()->Stack;
    if (answer) downloader->Downloads.push_back(std::move(*answer));

    EXPECT_EQ(Refresh(), c.result);

    // ASSERT and not EXPECT: with no recorded call, the index 0 below would read past the end.
    ASSERT_EQ(Downloads(), 1u);
    EXPECT_EQ(downloader->Calls[0].StudentId, std::optional<std::string>("s1"));
    EXPECT_EQ(downloader->Calls[0].Checksum, std::optional<std::string>("A"));
    EXPECT_EQ(TakeLog(), c.log);
    // Compares identity, not content: the tower must hold the very object that was downloaded, or
    // still the very stackA it started with.
    EXPECT_EQ(tower->ActiveStack(), c.stored ? downloaded : stackA);
    // None is the state from before the refresh, so the cases that store nothing also show that
    // the tower's state was left as it was.
    EXPECT_EQ(tower->TowerState(), c.stored ? TowerState::Ready : TowerState::None);
    EXPECT_EQ(service->State(), TowerRefreshState::Done);
}

// Downloaded takes the number of grades, the recommended standard and the checksum, and the false
// given to Answer marks the stack as unchanged. The first five cases log the same two state
// messages and differ in the result alone. A changed stack without grades counts as a failure and
// is not stored, while one with the same recommendation is stored and repainted without touching
// range or selection.
INSTANTIATE_TEST_SUITE_P(
    Answers, TowerRefreshOutcomeTest,
    ::testing::Values(
        RefreshCase{"Unchanged",
                    [] { return Answer(Downloaded(6, "s4.0", "A"), false); },
                    true,
                    false,
                    {"state InProgress ManuallyRequested", "state Done ManuallyRequested"}},
        RefreshCase{"Failed",
                    [] {
                        // Built by hand because Answer wraps a stack, while this response carries
                        // an error.
                        return LumenspireStackDownload{
                            APIResponse<std::shared_ptr<GetLumenspireStackQueryData>>::FromError("offline"), false};
                    },
                    false,
                    false,
                    {"state InProgress ManuallyRequested", "state Done ManuallyRequested"}},
        RefreshCase{"NoResponse",
                    [] { return std::optional<LumenspireStackDownload>(); },
                    false,
                    false,
                    {"state InProgress ManuallyRequested", "state Done ManuallyRequested"}},
        RefreshCase{"WithoutStack",
                    [] { return Answer(nullptr); },
                    false,
                    false,
                    {"state InProgress ManuallyRequested", "state Done ManuallyRequested"}},
        RefreshCase{"ChangedWithoutGrades",
                    [] { return Answer(Downloaded(0, std::nullopt, "B")); },
                    false,
                    false,
                    {"state InProgress ManuallyRequested", "state Done ManuallyRequested"}},
        RefreshCase{"ChangedSameRecommendation",
                    [] { return Answer(Downloaded(6, "s4.0", "B")); },
                    true,
                    true,
                    {"state InProgress ManuallyRequested", "repaint settings", "state Done ManuallyRequested"}},
        // The recommended standard moves from grade index 1 to 4 (wire grade 1, "G1"): the
        // range is set (every grade, as configured by default), its grade framed, the
        // message published, then the tower repainted.
        RefreshCase{"ChangedRecommendation",
                    [] { return Answer(Downloaded(6, "s1.0", "B")); },
                    true,
                    true,
                    {"state InProgress ManuallyRequested", "resize 0-5", "grade G1 focus", "step s1.0",
                     "repaint settings", "state Done ManuallyRequested"}}),
    [](const ::testing::TestParamInfo<RefreshCase>& testCase) { return std::string(testCase.param.name); });

// Checks the arguments handed to the builder and that the tower's rotation outlives the repaint.
// Both configuration flags are set to false so that the matching arguments can be seen to follow
// them.
TEST_F(TowerRefreshTest, RepaintKeepsTheSettingsRangeTheTowerKindAndItsTurn) {
    config->LocalTowerRepaintConfig.ShowAllGradeRange = false;
    config->LocalTowerRepaintConfig.AllowGradesCutoff = false;
    const auto turned = Platform::Engine::Quaternion::Euler({0, 30, 0});
    // Stands in for a builder that disturbs the tower: it repaints and leaves the tower at 45
    // degrees. Finding 30 degrees at the end therefore means that the refresh put the earlier turn
    // back after the repaint.
    builder->OnRepaint = [this](IKorvoTower&, const TowerRepaintArguments&) {
        world.Repaint(*tower);
        tower->GetTransform().SetRotation(Platform::Engine::Quaternion::Euler({0, 45, 0}));
    };
    tower->GetTransform().SetRotation(turned);
    downloader->Downloads.push_back(Answer(Downloaded(6, "s4.0", "B")));

    EXPECT_TRUE(Refresh());

    const auto repaints = builder->CallsOf(FakeTowerBuilder::Operation::Repaint);
    ASSERT_EQ(repaints.size(), 1u);
    const TowerRepaintArguments& args = *repaints[0].Args;
    // The range is taken from the settings with no offset, so a refresh does not widen or move
    // what the player has selected.
    EXPECT_EQ(args.Range.Mode, GradeRangeParameters::RangeMode::Settings);
    EXPECT_EQ(args.Range.Offset, (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(args.FocusCamera);
    EXPECT_EQ(args.BlocksKind, BlockObjectKind::Normal);
    EXPECT_EQ(args.YieldEveryXBlocks, 0);
    EXPECT_FALSE(args.UseAllGradeRange);
    EXPECT_FALSE(args.AllowGradesCutoff);
    // A tolerance is needed because the angle passes through a quaternion in floats and need not
    // come back as exactly 30.
    EXPECT_NEAR(tower->GetTransform().GetEulerAngles().y, 30.0f, 0.01f);
}

// Without every grade shown, the range goes from two grades below the recommended one's
// grade (index 4) to one above it, within the grades there are.
TEST_F(TowerRefreshTest, ChangedRecommendationSetsTheRangeAroundItsGrade) {
    config->LocalTowerRepaintConfig.ShowAllGradeRange = false;
    downloader->Downloads.push_back(Answer(Downloaded(6, "s1.0", "B")));
    // Starts from a range that differs from the expected one, so {2, 5} cannot be a leftover.
    world.Run(world.Settings().SetSelectedGradeRange({0, 1}, false, false));
    TakeLog();

    EXPECT_TRUE(Refresh());

    // In these stacks the index is the grade count minus one minus the wire grade: 6 - 1 - 1 = 4
    // for "s1.0". The range then runs from 4 - 2 = 2 to 4 + 1 = 5, which is also the last of the
    // six grades.
    EXPECT_EQ(world.Settings().SelectedGradeRange(), (GradeRange{2, 5}));
    EXPECT_EQ(tower->SelectedGradeName(), std::optional<std::string>("G1"));
}

// The answer recommends "s4.0", which is already shown. Normally that logs a repaint and nothing
// else, as in ChangedSameRecommendation. With the configuration switch and testing mode both on,
// the range, grade and step messages come as well.
TEST_F(TowerRefreshTest, SimulatedRecommendationChangeFramesTheSameStepInTestingMode) {
    config->SimulateRecommendedBlockChangedOnTowerRefresh = true;
    world.Run(world.Settings().SetTestingModeAsync(true));
    downloader->Downloads.push_back(Answer(Downloaded(6, "s4.0", "B")));

    EXPECT_TRUE(Refresh());

    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"state InProgress ManuallyRequested", "resize 0-5", "grade G4 focus",
                                                   "step s4.0", "repaint settings", "state Done ManuallyRequested"}));
}

// The question service's own update: its cancellation reaches it as a cancellation, with
// nothing stored.
TEST_F(TowerRefreshTest, UpdateWithACancelledTokenEndsCancelledAndStoresNothing) {
    // Cancelled before the call, so the update meets the cancellation at its start and not halfway
    // through.
    Platform::Async::CancellationTokenSource source;
    source.Cancel();

    // Bypasses the downloader and hands over a stack with a new checksum and recommendation, which
    // would otherwise store, frame and repaint.
    Task<bool> update = service->UpdateTowerWithNewStackAsync(Downloaded(6, "s1.0", "B"), true, source.Token());

    // No frame is stepped in between: the task must already be finished when the call returns.
    ASSERT_TRUE(update.IsCompleted());
    // A cancelled task is not the same as one that returns false, which is how a refresh with a
    // late answer ends.
    EXPECT_TRUE(update.IsCanceled());
    EXPECT_EQ(tower->ActiveStack(), stackA);
    EXPECT_TRUE(builder->Calls.empty());
}

// A stack with fewer grades than the shown one rewrites the total range and fits the
// selected one into the grades there are, so that nothing indexes past them.
TEST_F(TowerRefreshTest, StackWithFewerGradesFitsTheRangesIntoItsGrades) {
    // Six grades give the total range 0 to 5. The selected range 3 to 5 reaches the last grade,
    // which the new stack no longer has.
    world.Run(world.Settings().SetTotalGradeRange({0, 5}));
    world.Run(world.Settings().SetSelectedGradeRange({3, 5}, false, false));
    TakeLog();
    // Five grades keep the recommended standard of wire grade 4, now at index 0.
    downloader->Downloads.push_back(Answer(Downloaded(5, "s4.0", "B")));

    EXPECT_TRUE(Refresh());

    EXPECT_EQ(world.Settings().TotalGradeRange(), (GradeRange{0, 4}));
    // The last index is now 4, so the upper end drops from 5 to 4 while the lower end, still
    // inside, stays at 3.
    EXPECT_EQ(world.Settings().SelectedGradeRange(), (GradeRange{3, 4}));
    // The recommendation is still "s4.0", so the resize comes from the fitting alone and no grade
    // or step message follows it.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"state InProgress ManuallyRequested", "resize 3-4",
                                                   "repaint settings", "state Done ManuallyRequested"}));
    EXPECT_EQ(tower->BlockGroupsCount(), 5);
}

// A download answered after its refresh was given up, or for a student who is no longer
// the current one, leaves the tower to whoever it now belongs to.
struct LateCase {
    const char* name;
    // Runs while the download is still open. It receives the fixture as an argument because the
    // table exists before any fixture does.
    std::function<void(TowerRefreshTest&)> interrupt;
    std::vector<std::string> log;
};

void PrintTo(const LateCase& testCase, std::ostream* os) { *os << testCase.name; }

class TowerRefreshLateAnswerTest : public TowerRefreshTest, public ::testing::WithParamInterface<LateCase> {};

// The order matters: hold the download, start the refresh, interrupt it, and answer last. The
// answer would change both checksum and recommendation, so anything it still did would show in the
// stack, the builder's calls or the log.
TEST_P(TowerRefreshLateAnswerTest, LeavesNothingOfTheOldStudentAndNoRepaint) {
    downloader->Hold = true;
    Task<bool> refresh = service->RefreshTowerAsync(TowerRefreshSource::AutoPeriodic);
    GetParam().interrupt(*this);
    // The "old" ids do not occur in stackA, so finding the block "old1.0" further down would mean
    // that the late stack had reached the tower.
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s1.0", "B", "old"))));
    // The limit makes a refresh that never completes end the wait instead of hanging the test run.
    world.engine.StepUntil([&refresh] { return refresh.IsCompleted(); }, 20);

    EXPECT_FALSE(refresh.GetResult());
    EXPECT_EQ(tower->ActiveStack(), stackA);
    EXPECT_EQ(tower->GetBlock("old1.0"), nullptr);
    EXPECT_TRUE(builder->Calls.empty());
    EXPECT_NE(tower->TowerState(), TowerState::Repainting);
    EXPECT_EQ(TakeLog(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, TowerRefreshLateAnswerTest,
    ::testing::Values(LateCase{"GameLeavesReady",
                               [](TowerRefreshTest& fixture) { fixture.LeaveReady(); },
                               {"state InProgress AutoPeriodic", "state None None", "state Done AutoPeriodic"}},
                      LateCase{"StudentSwitched",
                               [](TowerRefreshTest& fixture) { fixture.state->Student = Student("s2"); },
                               {"state InProgress AutoPeriodic", "state Done AutoPeriodic"}},
                      LateCase{"SignedOut",
                               [](TowerRefreshTest& fixture) { fixture.state->Student = nullptr; },
                               {"state InProgress AutoPeriodic", "state Done AutoPeriodic"}},
                      LateCase{"AnotherRefreshStarted",
                               [](TowerRefreshTest& fixture) {
                                   // Releases new downloads while the first request stays open.
                                   // The second refresh can thus reach Done before the first gets
                                   // its answer, which is the order the log expects.
                                   fixture.downloader->Hold = false;
                                   Platform::Async::Forget(
                                       fixture.service->RefreshTowerAsync(TowerRefreshSource::ApplicationReFocus));
                               },
                               {"state InProgress AutoPeriodic", "state InProgress ApplicationReFocus",
                                "state Done ApplicationReFocus", "state Done AutoPeriodic"}}),
    [](const ::testing::TestParamInfo<LateCase>& testCase) { return std::string(testCase.param.name); });

// Switches the student between two steps of one refresh. The log ends after the resize, so the
// grade, step and repaint that would follow are given up, though Done is still announced.
TEST_F(TowerRefreshTest, StudentSwitchedDuringTheRangeChangeStopsBeforeAnyRepaint) {
    downloader->Downloads.push_back(Answer(Downloaded(6, "s1.0", "B")));
    onResize = [this] { state->Student = Student("s2"); };

    EXPECT_FALSE(Refresh());

    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"state InProgress ManuallyRequested", "resize 0-5",
                                                   "state Done ManuallyRequested"}));
    EXPECT_TRUE(builder->Calls.empty());
}

// The loop's pause is the configured interval, and never less than one second.
struct IntervalCase {
    float configured;
    double expected;
};

// This suite has no name function, so its tests are numbered and the printed value is what tells
// them apart.
void PrintTo(const IntervalCase& testCase, std::ostream* os) { *os << testCase.configured << " s"; }

class TowerRefreshIntervalTest : public TowerRefreshTest, public ::testing::WithParamInterface<IntervalCase> {};

// With an interval of 1 s, 18 frames (0.9 s) bring no download and 4 more (1.1 s) bring the first.
// Another 16 (1.9 s) add none, and 6 more (2.2 s) bring the second.
TEST_P(TowerRefreshIntervalTest, FirstRefreshComesOneIntervalAfterTheBaseAndThenEveryInterval) {
    config->AutoRefreshTowerIntervalInSeconds = GetParam().configured;
    const double interval = GetParam().expected;
    BaseReady();

    // Frames of 0.05 s: a frame's time step is clamped, so time goes in small steps.
    const auto framesOf = [](double seconds) { return static_cast<int>(std::lround(seconds / 0.05)); };
    // framesOf rounds because a quotient such as 0.9 / 0.05 may land just below a whole number,
    // and a plain cast would then lose a frame.
    world.engine.Steps(framesOf(interval - 0.1), 0.05);
    EXPECT_EQ(Downloads(), 0u);
    world.engine.Steps(framesOf(0.2), 0.05);
    EXPECT_EQ(Downloads(), 1u);
    // The first came within the last 0.2 s: the next is due one interval after it.
    world.engine.Steps(framesOf(interval - 0.2), 0.05);
    EXPECT_EQ(Downloads(), 1u);
    world.engine.Steps(framesOf(0.3), 0.05);
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_EQ(log.front(), "state InProgress AutoPeriodic");
}

// Zero and a negative interval are both raised to 1 s, while 2.5 s is above the minimum and is
// used as it is.
INSTANTIATE_TEST_SUITE_P(Intervals, TowerRefreshIntervalTest,
                         ::testing::Values(IntervalCase{0.0f, 1.0}, IntervalCase{-5.0f, 1.0}, IntervalCase{2.5f, 2.5}));

// A shutting-down player loop ends every wait cancelled at once: the periodic loop must
// stop there, not wait again, or the shutdown never ends.
TEST_F(TowerRefreshTest, ThePeriodicLoopEndsWhenThePlayerLoopShutsDown) {
    config->AutoRefreshTowerIntervalInSeconds = 1;
    BaseReady();
    // 0.3 s is well inside the 1 s interval, so the shutdown meets the loop in the middle of its
    // wait.
    world.engine.Steps(3, 0.1);
    Platform::Async::PlayerLoop& loop = world.engine.Get().Loop();
    loop.Shutdown();
    // A loop that had started waiting again would still have an entry here.
    EXPECT_EQ(loop.PendingCount(Platform::Async::PlayerLoopTiming::Update), 0u);
    EXPECT_EQ(Downloads(), 0u);
}

TEST_F(TowerRefreshTest, InProgressHoldsBackPeriodicAndFocusRefreshes) {
    config->AutoRefreshTowerIntervalInSeconds = 1;
    Publish(Game::Startup::ApplicationFocusChangedEventArgs(true));
    EXPECT_EQ(Downloads(), 0u) << "no refresh before the tower base is ready";

    downloader->Hold = true;
    BaseReady();
    // 1.1 s is just past one interval, enough for one periodic refresh, which then hangs on the
    // held download.
    world.engine.Steps(11, 0.1);
    ASSERT_EQ(Downloads(), 1u);
    // Three more seconds pass several intervals, yet none may start a second download while the
    // first is in progress.
    world.engine.Steps(30, 0.1);
    Publish(Game::Startup::ApplicationFocusChangedEventArgs(true));
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(service->State(), TowerRefreshState::InProgress);

    // Hold is cleared first so that the refresh started by the later focus event is not held as
    // well.
    downloader->Hold = false;
    ASSERT_TRUE(downloader->Answer(Answer(Downloaded(6, "s4.0", "A"), false)));
    world.engine.Step();
    EXPECT_EQ(service->State(), TowerRefreshState::Done);
    // Losing focus starts nothing; regaining it does, now that the state is Done.
    Publish(Game::Startup::ApplicationFocusChangedEventArgs(false));
    EXPECT_EQ(Downloads(), 1u);
    Publish(Game::Startup::ApplicationFocusChangedEventArgs(true));
    world.engine.Step();
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"state InProgress AutoPeriodic", "state Done AutoPeriodic",
                                        "state InProgress ApplicationReFocus", "state Done ApplicationReFocus"}));
}

TEST_F(TowerRefreshTest, LeavingGameReadyStopsTheLoopUntilTheNextGameReady) {
    config->AutoRefreshTowerIntervalInSeconds = 1;
    BaseReady();
    LeaveReady();
    world.engine.Steps(30, 0.1);
    Publish(Game::Startup::ApplicationFocusChangedEventArgs(true));
    EXPECT_EQ(Downloads(), 0u);

    // Becoming ready again restarts the loop without a second BaseReady, and with a full interval:
    // nothing after 0.9 s, one download after 1.1 s.
    EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("s1"));
    world.engine.Steps(9, 0.1);
    EXPECT_EQ(Downloads(), 0u);
    world.engine.Steps(2, 0.1);
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(TowerRefreshTest, RecommendedStepRefreshFramesTheNewStepAndRepaints) {
    Game::PlatformData::LumenspireStackNextRecommendedSteps steps;
    steps.Intent = Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
    Game::PlatformData::LumenspireStackRecommendedStandard next;
    next.PlatformStandardId = "s1.1";
    steps.Recommendations.emplace({next});
    // Answers are used in order: the first call gets a new step, the second gets none and must
    // return false without logging anything.
    downloader->NextSteps.push_back(steps);
    downloader->NextSteps.push_back(std::nullopt);

    world.Run(service->RefreshRecommendedStepAsync(CancellationToken::None()));
    Task<bool> none = service->RefreshRecommendedStepAsync(CancellationToken::None());
    world.engine.StepUntil([&none] { return none.IsCompleted(); }, 20);

    EXPECT_FALSE(none.GetResult());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"resize 0-5", "grade G1 focus", "step s1.1", "repaint settings"}));
    // The recommendation is written into the stack already shown, since this path downloads no new
    // one.
    ASSERT_NE(stackA->Recommendation.Standard, nullptr);
    EXPECT_EQ(stackA->Recommendation.Standard->PlatformStandardId, std::optional<std::string>("s1.1"));
}

// Many refreshes of changed stacks leave as many objects, pooled items and subscribers as
// the first one did.
TEST_F(TowerRefreshTest, HundredRefreshesKeepObjectsPoolsAndSubscribersFlat) {
    config->AutoRefreshTowerIntervalInSeconds = 1;
    BaseReady();
    // Kept as a function so that the same three subscriber counts can be taken again after the
    // last refresh.
    const auto subscribers = [this] {
        return std::vector<std::size_t>{SubscribersOf<TowerBaseReadyEventArgs>(),
                                        SubscribersOf<Game::Startup::ApplicationFocusChangedEventArgs>(),
                                        SubscribersOf<TowerRefreshStateChangedEventArgs>()};
    };
    const auto counts = [this] {
        return std::vector<int>{world.scene->RootCount(), world.BlockPool().CountAll(), world.GroupPool().CountAll(),
                                world.RowPool().CountAll(), tower->BlockGroupsCount()};
    };
    downloader->Downloads.push_back(Answer(Downloaded(6, "s4.0", "B0")));
    world.engine.Steps(11, 0.1);
    // The baseline is taken after the first repaint, because that one may still fill the pools.
    ASSERT_EQ(builder->CallsOf(FakeTowerBuilder::Operation::Repaint).size(), 1u);
    const auto objectsAfterFirst = counts();
    const auto subscribersAfterFirst = subscribers();

    for (int i = 1; i < 100; ++i) {
        // Checksums "B0" to "B99" all differ, so each queued answer is a new stack.
        downloader->Downloads.push_back(Answer(Downloaded(6, "s4.0", "B" + std::to_string(i))));
        world.engine.Steps(11, 0.1);
    }

    EXPECT_EQ(builder->CallsOf(FakeTowerBuilder::Operation::Repaint).size(), 100u);
    EXPECT_EQ(counts(), objectsAfterFirst);
    EXPECT_EQ(subscribers(), subscribersAfterFirst);
    // The refreshes repaint the existing tower and do not have the builder make another.
    EXPECT_EQ(builder->MadeCount(), 0u);
}

}  // namespace
}  // namespace Game::Tower
