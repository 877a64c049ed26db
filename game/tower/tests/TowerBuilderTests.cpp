/*
 * Builds towers through a TowerBuilderWorld and checks where the blocks land, which grades are
 * shown, which status messages and notices appear, and what happens to pooled towers. Nearly every
 * test generates a tower from a made-up stack first, then repaints it, changes the selected grade
 * range or publishes load events, and reads the result back from the tower. Work runs on the
 * world's stepped engine, so a task has to go through Run before its effects are checked. Recorded
 * statuses pile up within a test, so those that look at one step clear the list just before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/tests/TowerBuilderWorld.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Game::PlatformData::LumenspireStackStandardState;
using Game::Startup::GradeRange;
using Platform::Engine::Vector3;

// Absolute tolerance for positions and scales. Angles get the wider 1e-2f, because they come back
// through a conversion to Euler degrees.
constexpr float Near = 1e-4f;

// Brings the world yaw into [0, 360) so that equal turns compare equal: -305 becomes 55 and 370
// becomes 10. Values just either side of a full turn still land far apart, so expected angles
// should stay away from 0.
float Yaw(const Platform::Engine::Transform& transform) {
    float yaw = transform.GetEulerAngles().y;
    while (yaw < 0) yaw += 360.0f;
    while (yaw >= 360.0f) yaw -= 360.0f;
    return yaw;
}

// Gives one flag per block in the order of GetBlocks, which the cutoff test relies on being bottom
// first, so a whole pattern can be compared at once.
std::vector<bool> LockedOf(const KorvoTower& tower) {
    std::vector<bool> locked;
    for (TowerBlock* block : tower.GetBlocks(false)) locked.push_back(HasAnyFlag(block->State(), BlockState::Locked));
    return locked;
}

// A group without a name yields an empty string, so it shows up as a mismatch in the compared list
// instead of throwing.
std::vector<std::string> GroupNames(const KorvoTower& tower) {
    std::vector<std::string> names;
    for (TowerBlockGroup* group : tower.GetTowerBlockGroups()) names.push_back(group->DataContext()->Name.value_or(""));
    return names;
}

// GoogleTest constructs the fixture anew for each test, so towers, settings, pools and recorded
// messages do not carry over from one test to the next.
class TowerBuilderTest : public ::testing::Test {
protected:
    TowerBuilderWorld world;
};

// Seven blocks fill rows of 3, 3 and 1.
TEST_F(TowerBuilderTest, RowsOfThreeStackUpwardTurningAQuarterEveryOtherRow) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({7})));
    const std::vector<TowerRow*> rows = world.own->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    struct RowCase {
        float y;
        float yaw;
        std::vector<float> xs;
    };
    // Positions are local to the parent, where rows are 1 apart and blocks 2.2 apart. The lone
    // seventh block takes the first slot at -2.2 and is not centred.
    const std::vector<RowCase> expected = {{1, 0, {-2.2f, 0, 2.2f}}, {2, 90, {-2.2f, 0, 2.2f}}, {3, 0, {-2.2f}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Platform::Engine::Transform& row = rows[r]->GetTransform();
        EXPECT_NEAR(row.GetLocalPosition().y, expected[r].y, Near) << r;
        EXPECT_NEAR(row.GetLocalEulerAngles().y, expected[r].yaw, 1e-2f) << r;
        // An ASSERT, because the loop below indexes the row's blocks by the expected count and
        // must not run past a shorter row.
        ASSERT_EQ(rows[r]->Blocks().size(), expected[r].xs.size()) << r;
        for (std::size_t b = 0; b < expected[r].xs.size(); ++b) {
            const Platform::Engine::Transform& block = rows[r]->Blocks()[b]->GetTransform();
            EXPECT_NEAR(block.GetLocalPosition().x, expected[r].xs[b], Near) << r << "," << b;
            EXPECT_NEAR(block.GetLocalScale().z, 6.0f, Near);
        }
    }
    EXPECT_EQ(LockedOf(*world.own), std::vector<bool>(7, false));
    EXPECT_EQ(world.own->TowerState(), TowerState::Ready);
    // Standing on the ground: half its height sunk below the top of the ground.
    EXPECT_NEAR(world.own->GetTransform().GetPosition().y, -0.15f, Near);
}

// With 5 and 4 blocks, row 0 holds blocks 0 to 2 and row 2 holds blocks 6 to 8. Row 1 is the
// shared one: blocks 3 and 4 from the lower grade, block 5 from the upper.
TEST_F(TowerBuilderTest, ARowAcrossTwoGradesStandsUnderTheUpperGroup) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({5, 4})));
    const std::vector<TowerRow*> rows = world.own->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    const TowerBlockGroup* upper = world.own->GetTowerBlockGroup(1);
    EXPECT_EQ(rows[1]->GetTransform().GetParent(), &upper->GetTransform());
    EXPECT_EQ(rows[0]->GetTransform().GetParent(), &world.own->GetTowerBlockGroup(0)->GetTransform());
    // Measured in the world from the tower's origin: a row is 0.3 high there and row 1 stands at
    // the second step, so changing its parent group must not shift its height.
    EXPECT_NEAR(rows[1]->GetTransform().GetPosition().y, world.own->GetTransform().GetPosition().y + 2 * 0.3f, Near);
}

TEST_F(TowerBuilderTest, BlocksAboveTheVisiblePartAreLockedOnlyWithTheCutoff) {
    struct Case {
        const char* name;
        int learningFrom;  // blocks from here up are Learning; the rest stays Unknown
        bool cutoff;
        int lockedFrom;  // -1: none
    };
    // In the first case blocks 5 to 8 are Learning, yet block 5 stays unlocked and only 6, 7 and 8
    // are locked. The second case has the same states and differs only in the cutoff flag.
    const std::vector<Case> cases = {
        {"six visible of nine", 5, true, 6},
        {"cutoff off", 5, false, -1},
        {"all visible", 9, true, -1},
    };
    for (const Case& c : cases) {
        auto stack = MakeStack({9});
        // Copies the list but not the standards it points to, so the states written below reach
        // the stack. They have to be set before Generate reads them.
        const auto standards = (*stack->Grades)[0].Standards;  // bottom first
        for (std::size_t i = static_cast<std::size_t>(c.learningFrom); i < standards.size(); ++i) {
            standards[i]->State = LumenspireStackStandardState::Learning;
        }
        ASSERT_TRUE(world.Generate(*world.own, stack, true, c.cutoff)) << c.name;
        std::vector<bool> expected(9, false);
        // With lockedFrom 6 this marks 6, 7 and 8. With -1 the loop ends at once and the
        // expectation stays all false.
        for (int i = c.lockedFrom; i >= 0 && i < 9; ++i) expected[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(LockedOf(*world.own), expected) << c.name;
    }
}

TEST_F(TowerBuilderTest, ConstructionsTurnTheTowerFromItsStartPoseOnce) {
    // A start yaw other than zero tells a turn added to the start pose from one that sets a fixed
    // angle: 10 plus the 45 of the build gives 55. If each construction turned the tower again,
    // the repaint would bring it to 100.
    world.own->GetTransform().SetEulerAngles({0, 10, 0});
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({3, 3})));
    EXPECT_NEAR(Yaw(world.own->GetTransform()), 55.0f, 1e-2f);
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}));
    EXPECT_NEAR(Yaw(world.own->GetTransform()), 55.0f, 1e-2f);
    // Changing the setting is enough to rebuild the tower: once its task is done, only one group
    // stands, with no explicit repaint.
    world.Run(world.Settings().SetSelectedGradeRange({1, 1}, true, false));
    EXPECT_EQ(world.own->BlockGroupsCount(), 1);
    EXPECT_NEAR(Yaw(world.own->GetTransform()), 55.0f, 1e-2f);
}

TEST_F(TowerBuilderTest, AResizeWaitsForAReadyTower) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({3, 3, 3})));
    // The number after the state is the trigger of the change, 0 for this build and 2 for the
    // resize further down.
    EXPECT_EQ(world.statuses, (std::vector<std::string>{"Creating Tower 0", "Tower is Ready 0"}));
    world.statuses.clear();
    world.own->SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false);
    // Cleared again after the state is forced, so that whatever is recorded from here on comes
    // from the range change alone.
    world.statuses.clear();
    // While the tower is Creating, the range change completes without touching it: the three
    // groups stay and no status is sent.
    world.Run(world.Settings().SetSelectedGradeRange({0, 0}, true, false));
    EXPECT_EQ(world.own->BlockGroupsCount(), 3);
    EXPECT_TRUE(world.statuses.empty());

    world.own->SetState(TowerState::Ready, TowerStateChangeTrigger::Create, false);
    world.statuses.clear();
    world.Run(world.Settings().SetSelectedGradeRange({1, 2}, true, false));
    EXPECT_EQ(GroupNames(*world.own), (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(world.statuses, (std::vector<std::string>{"Resizing Tower 2", "Tower is Ready 2"}));
}

// The current grade is G3, so offsets count from index 3: {-1, 1} gives 2 to 4, and {-9, 9} gives
// -6 to 12, cut to 0 to 5. The setting {4, 9} is cut to 4 to 5 in the same way. Where the setting
// is {0, 0}, the expected grades differ from it, which shows that the mode decides and not the
// setting.
TEST_F(TowerBuilderTest, TheGradeRangeModesChooseTheGrades) {
    struct Case {
        const char* name;
        GradeRangeParameters range;
        GradeRange setting;
        std::vector<std::string> grades;
    };
    using Mode = GradeRangeParameters::RangeMode;
    const std::vector<Case> cases = {
        {"default: two below and one above the current",
         GradeRangeParameters(Mode::Default),
         {0, 0},
         {"G1", "G2", "G3", "G4"}},
        {"settings", GradeRangeParameters(Mode::Settings), {1, 2}, {"G1", "G2"}},
        {"settings past the grades are clamped", GradeRangeParameters(Mode::Settings), {4, 9}, {"G4", "G5"}},
        {"offset around the current", GradeRangeParameters(std::pair{-1, 1}), {0, 0}, {"G2", "G3", "G4"}},
        {"offset past both ends", GradeRangeParameters(std::pair{-9, 9}), {0, 0}, {"G0", "G1", "G2", "G3", "G4", "G5"}},
    };
    for (const Case& c : cases) {
        // Six grades; the recommendation in G3 makes it the current one.
        ASSERT_TRUE(world.Generate(*world.own, MakeStack({1, 1, 1, 1, 1, 1}, "s", "s3.0"))) << c.name;
        // Put in place before the repaint, because the Settings mode takes its grades from here.
        world.Run(world.Settings().SetSelectedGradeRange(c.setting, true, false));
        TowerRepaintArguments args;
        args.Range = c.range;
        world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, args, {}));
        EXPECT_EQ(GroupNames(*world.own), c.grades) << c.name;
    }
}

// The recommendation lies in G0, so the offset asks for -1 to 1. The missing lower grade is
// dropped and G0 and G1 remain.
TEST_F(TowerBuilderTest, AnOffsetFromTheBottomGradeBuildsTheGradesThereAre) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({1, 1}, "s", "s0.0")));
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {GradeRangeParameters(std::pair{-1, 1})}, {}));
    EXPECT_EQ(GroupNames(*world.own), (std::vector<std::string>{"G0", "G1"}));
}

TEST_F(TowerBuilderTest, ACancelledBuildLeavesTheTowerAsItStands) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({3, 3})));
    const float yaw = Yaw(world.own->GetTransform());
    world.statuses.clear();

    // A download answered after its cancellation builds nothing.
    world.downloader->Hold = true;
    Platform::Async::CancellationTokenSource source;
    auto download = world.towerBuilder->DownloadAndGenerateTowerAsync(
        *world.own, world.student, TowerGenerationFlags::None, BlockObjectKind::Normal, 0, true, false, source.Token());
    source.Cancel();
    LumenspireStackDownload answer;
    answer.Changed = true;
    auto data = std::make_shared<Game::PlatformData::GetLumenspireStackQueryData>();
    // The answer is a successful one with a single grade. Had it been built, the group names
    // checked at the end would be G0 alone instead of G0 and G1.
    data->Stack = MakeStack({1});
    answer.Response =
        Base::Results::APIResponse<std::shared_ptr<Game::PlatformData::GetLumenspireStackQueryData>>::FromResult(data);
    ASSERT_TRUE(world.downloader->Answer(std::move(answer)));
    EXPECT_FALSE(world.Run(std::move(download)));

    // So does a repaint with a cancelled token.
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}, source.Token()));
    // The list was cleared before both attempts, so this covers the late download and the repaint
    // together.
    EXPECT_TRUE(world.statuses.empty());
    EXPECT_EQ(world.own->TowerState(), TowerState::Ready);
    EXPECT_EQ(GroupNames(*world.own), (std::vector<std::string>{"G0", "G1"}));
    EXPECT_NEAR(Yaw(world.own->GetTransform()), yaw, 1e-2f);
}

TEST_F(TowerBuilderTest, AStackWithFewerGradesRepaintsWithinThemAndRewritesTheTotal) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({2, 2, 2, 2})));
    EXPECT_EQ(world.Settings().TotalGradeRange(), (GradeRange{0, 3}));
    world.Run(world.Settings().SetSelectedGradeRange({2, 3}, true, false));
    // A refresh puts a smaller stack in place and repaints with the tower's configuration.
    world.own->AddOrUpdateStack(MakeStack({2, 2}), true);
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}));
    // The selected range 2 to 3 lies wholly above the new last index 1, so both ends fall to 1 and
    // a single group is left. The settings are rewritten to match, not merely read through a
    // clamp.
    EXPECT_EQ(GroupNames(*world.own), (std::vector<std::string>{"G1"}));
    EXPECT_EQ(world.Settings().TotalGradeRange(), (GradeRange{0, 1}));
    EXPECT_EQ(world.Settings().SelectedGradeRange(), (GradeRange{1, 1}));
    EXPECT_EQ(world.own->TowerState(), TowerState::Ready);
}

TEST_F(TowerBuilderTest, AStackWithoutGradesBuildsNothing) {
    Platform::Testing::ScopedRecordingLogHandler log;
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({3})));
    // The names are set on the student object that Generate passes on, and the notice is made from
    // them.
    world.student->FirstName = "Ada";
    world.student->LastName = "Lovelace";
    EXPECT_FALSE(world.Generate(*world.own, MakeStack({})));
    EXPECT_EQ(world.notifications->Messages(),
              (std::vector<std::string>{"No grades in the default stack of student:\nAda Lovelace"}));
    // The refused build returns false and leaves the earlier one-grade tower standing.
    EXPECT_EQ(world.own->BlockGroupsCount(), 1);

    // Here the empty stack is already in the tower when the repaint starts, so the repaint itself
    // has to stop before it sends a status or removes a group.
    world.own->AddOrUpdateStack(MakeStack({}), true);
    world.statuses.clear();
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}));
    EXPECT_TRUE(world.statuses.empty());
    EXPECT_EQ(world.own->BlockGroupsCount(), 1);
}

TEST_F(TowerBuilderTest, RepaintsAndLentTowersLeaveTheObjectsAndPoolsFlat) {
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({4, 5, 6})));
    // One round first: the pools make what the busiest moment needs once.
    auto round = [&] {
        world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}));
        IKorvoTower* friendTower = world.towerBuilder->GetTower({30, 5, 0}, true);
        // An ASSERT inside the lambda leaves only that round, not the test, so the later rounds
        // and checks would still run.
        ASSERT_NE(friendTower, nullptr);
        ASSERT_TRUE(world.Generate(*friendTower, MakeStack({2, 2})));
        world.towerBuilder->ReleaseTower(*friendTower);
    };
    // The baselines are taken after this round. Counted earlier, the objects the pools create on
    // first use would look like growth.
    round();
    const int objects = world.ObjectCount();
    const auto pooled = world.towerBuilder->CountPooled();
    // Repeating makes a small loss plain: one object left behind per round would raise the count
    // by 100.
    for (int i = 0; i < 100; ++i) round();
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.towerBuilder->CountPooled(), pooled);
    // 4 + 5 + 6 = 15 blocks make five full rows, since rows run on across the grades.
    EXPECT_EQ(world.own->GetRows().size(), 5u);
}

TEST_F(TowerBuilderTest, ALentTowerStandsOnTheGroundAndGoesBackToItsOwnPool) {
    IKorvoTower* standalone = world.towerBuilder->GetTower({30, 5, 7}, true);
    ASSERT_NE(standalone, nullptr);
    EXPECT_TRUE(standalone->IsStandalone());
    auto* korvo = dynamic_cast<KorvoTower*>(standalone);
    // The requested height of 5 gives way to the ground at 0, less half a row of 0.3. The
    // requested z is kept.
    EXPECT_NEAR(korvo->GetTransform().GetPosition().y, -0.15f, Near);
    EXPECT_NEAR(korvo->GetTransform().GetPosition().z, 7.0f, Near);
    const auto before = world.towerBuilder->CountPooled();
    world.towerBuilder->ReleaseTower(*standalone);
    EXPECT_EQ(world.towerBuilder->CountPooled().Active, before.Active - 1);
    // Release switches the tower off rather than destroying it, which is why korvo can still be
    // read here.
    EXPECT_FALSE(korvo->GetGameObject().IsActiveSelf());
    // A tower no pool lent is left alone.
    world.towerBuilder->ReleaseTower(*world.own);
    EXPECT_TRUE(world.own->GetGameObject().IsActiveSelf());
}

TEST(TowerBuilderLoadTest, StudentDataBuildsAtOnceInSinglePlayerAndWaitsForTheBaseInMultiplayer) {
    {
        // The inner scope ends the single player world before the multiplayer one is made, so two
        // engines do not run side by side.
        TowerBuilderWorld single;
        single.LoadStudentData(MakeStack({3}));
        EXPECT_EQ(single.own->TowerState(), TowerState::Ready);
        // The tower is already built at this point, so the base only moves it.
        single.BaseReady({40, 0, 0});
        EXPECT_NEAR(single.own->GetTransform().GetPosition().x, 40.0f, Near);
    }

    TowerBuilderWorld multi(true);
    multi.LoadStudentData(MakeStack({3}));
    EXPECT_EQ(multi.own->TowerState(), TowerState::None);
    // A base of another player must not start the build. The next call gives the same position and
    // differs only in being local.
    multi.BaseReady({10, 0, 0}, false);
    EXPECT_EQ(multi.own->TowerState(), TowerState::None);
    multi.BaseReady({10, 0, 0});
    EXPECT_EQ(multi.own->TowerState(), TowerState::Ready);
    EXPECT_NEAR(multi.own->GetTransform().GetPosition().x, 10.0f, Near);
}

TEST(TowerBuilderLoadTest, ASecondMultiplayerLoadBuildsAtTheNewBaseWhenTheDataComesFirst) {
    TowerBuilderWorld world(true);
    world.LoadStudentData(MakeStack({3}));
    world.BaseReady({10, 0, 0});
    world.EnterGameState(Game::Startup::GameState::GameReady);
    ASSERT_EQ(world.own->TowerState(), TowerState::Ready);

    // Preparing a new load takes the tower back to None and drops its groups, so the second load
    // starts without the first one's blocks.
    world.EnterGameState(Game::Startup::GameState::PreparingLoad);
    EXPECT_EQ(world.own->TowerState(), TowerState::None);
    world.LoadStudentData(MakeStack({3, 3}));
    // The old base's readiness is gone with the old load: nothing is built yet.
    EXPECT_EQ(world.own->TowerState(), TowerState::None);
    EXPECT_EQ(world.own->BlockGroupsCount(), 0);
    // The data has been waiting since its event, and this base supplies the missing half. The x of
    // -20 shows that the old base at 10 is not used.
    world.BaseReady({-20, 0, 0});
    EXPECT_EQ(world.own->TowerState(), TowerState::Ready);
    EXPECT_EQ(world.own->BlockGroupsCount(), 2);
    EXPECT_NEAR(world.own->GetTransform().GetPosition().x, -20.0f, Near);
}

TEST(TowerBuilderNoticeTest, TestingModeAnnouncesReadyTowersButTheOwnFirstBuild) {
    TowerBuilderWorld world;
    world.notifications->NotifyTowerStateChanges = true;
    // The first build of the own tower stays silent even with notices on. The repaint after it is
    // the first to be announced.
    ASSERT_TRUE(world.Generate(*world.own, MakeStack({3})));
    EXPECT_TRUE(world.notifications->Messages().empty());
    world.Run(world.towerBuilder->RepaintTowerAsync(*world.own, {}));
    IKorvoTower* friendTower = world.towerBuilder->GetTower({30, 0, 0}, true);
    auto owner = std::make_shared<Game::PlatformData::LumenspireStudent>();
    owner->StudentId = "friend-7";
    // Calls the builder directly because the world's Generate passes the world's own student. This
    // owner has only an id, and the id is what the notice shows.
    ASSERT_TRUE(world.Run(world.towerBuilder->GenerateTowerAsync(
        *friendTower, owner, MakeStack({2}), TowerGenerationFlags::None, BlockObjectKind::Normal, 1, true, false, {})));
    EXPECT_EQ(world.notifications->Messages(),
              (std::vector<std::string>{"Your tower is ready", "The tower of friend-7 is ready"}));
}

}  // namespace
}  // namespace Game::Tower::Testing
