/*
 * Checks how a WorldTowerPopulator places friends' towers when the game becomes ready and takes
 * them away when it leaves that state. A test sets options, calls Place to supply friends and
 * points and to inject the populator, then sends load states through EnterReady and LeaveReady.
 * The fake builder records what was asked of it and can hold back its answers, which lets a test
 * act in the middle of a build. Results are read from the builder's calls, the populator's entries
 * and the log of tower messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/Friends/WorldTowerPopulator.h"
#include "game/tower/api/testing/FakeTowerBuilder.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower {
namespace {

using Platform::Async::CancellationToken;
using Testing::FakeTowerBuilder;
using Testing::TowerWorld;

// The world scene's populator over a fake builder, with the friends "f0", "f1", … and
// spawn points at x = 10, 20, … (a missing point is a null entry). The tower messages
// are logged as "alive f0" and "removed f0".
class WorldTowerPopulatorTest : public ::testing::Test {
public:
    // The populator is created but not injected here. Place does that, so a test can still change
    // its fields and the config first.
    WorldTowerPopulatorTest() {
        object = &world.scene->CreateGameObject("FriendsTowers");
        populator = object->AddComponent<WorldTowerPopulator>();
        subscription = world.container->Resolve<Platform::Bus::IAsyncSubscriber<StandaloneTowerEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const StandaloneTowerEventArgs> args, CancellationToken) {
                const auto& student = args->Player()->LumenspireStudent();
                log.push_back(std::string(args->IsAlive() ? "alive " : "removed ") +
                              (student ? student->StudentId.value_or("?") : std::string("?")));
                // The handler returns a finished task, so it never delays whoever publishes the
                // message.
                return Platform::Async::CompletedTask();
            });
    }
    // Call it once per test and before EnterReady: it appends to the spawn points and injects the
    // object at its end.
    void Place(int friends, const std::vector<bool>& points) {
        std::vector<Game::PlatformData::StudentUser> users;
        for (int i = 0; i < friends; ++i) {
            Game::PlatformData::StudentUser user;
            user.StudentId = "f" + std::to_string(i);
            users.push_back(user);
        }
        state->SetFriends(std::move(users));
        for (std::size_t i = 0; i < points.size(); ++i) {
            Platform::Engine::Transform* point = nullptr;
            if (points[i]) {
                point = &world.scene->CreateGameObject("Point").GetTransform();
                // The position follows the index in the list, not the number of real points: with
                // the second point missing, the third still stands at 30.
                point->SetPosition({10.0f * static_cast<float>(i + 1), 0, 0});
            }
            // A missing point is added as null, so the populator meets the gap itself.
            populator->spawnPoints.push_back(point);
        }
        world.container->InjectGameObject(*object);
    }
    void Enter(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto publisher =
            world.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        // The publish completes even while the builder holds a build back, so placing goes on
        // after it. The three extra frames give that work time to advance.
        world.Run(publisher->PublishAsync(std::move(args), CancellationToken::None()));
        world.engine.Steps(3);
    }
    void EnterReady() { Enter(std::make_shared<Game::Startup::GameReadyEventArgs>("s1")); }
    // Joining a world stands here for any load state other than ready.
    void LeaveReady() { Enter(std::make_shared<Game::Startup::GameJoiningGameWorldEventArgs>()); }

    // Positions come in the order the towers were requested. The fixture never clears the recorded
    // calls, so a second placement would add to the list.
    std::vector<float> PlacedAt() const {
        std::vector<float> xs;
        for (const auto& call : builder->CallsOf(FakeTowerBuilder::Operation::GetTower)) xs.push_back(call.Position.x);
        return xs;
    }
    // Lists the builds that were started, including those still held back or cancelled later.
    std::vector<std::string> BuiltFor() const {
        std::vector<std::string> ids;
        for (const auto& call : builder->CallsOf(FakeTowerBuilder::Operation::DownloadAndGenerate)) {
            ids.push_back(call.StudentId.value_or("?"));
        }
        return ids;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> ids;
        for (const auto& player : populator->Players())
            ids.push_back(player->LumenspireStudent()->StudentId.value_or("?"));
        return ids;
    }
    // Empties the log as it reads it, so each check sees only the messages since the previous one.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // The config, state and builder must stay declared above the world: members are initialised in
    // order, and the world's constructor runs the lambda that registers these three.
    std::shared_ptr<Game::Startup::GameConfig> config = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<FakeTowerBuilder> builder = std::make_shared<FakeTowerBuilder>();
    TowerWorld world{[this](Platform::Di::ContainerBuilder& b, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<StandaloneTowerEventArgs>(b, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::ApplicationQuitEventArgs>(b, bus);
        b.RegisterInstance(config);
        b.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        b.RegisterInstance(builder).As<ITowerBuilder>();
    }};
    Platform::Engine::GameObject* object = nullptr;
    WorldTowerPopulator* populator = nullptr;
    // Declared after the world, so it is released before the world disposes the container.
    Platform::Bus::Subscription subscription;
    std::vector<std::string> log;
};

// Which friends stand where: one tower per friend at the points in order, missing points
// skipped, friends beyond the points not shown.
struct PlacementCase {
    const char* name;
    int friends;
    std::vector<bool> points;
    // The x of each expected tower; its length is also the expected number of towers.
    std::vector<float> placedAt;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const PlacementCase& testCase, std::ostream* os) { *os << testCase.name; }

class WorldTowerPlacementTest : public WorldTowerPopulatorTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WorldTowerPlacementTest, PlacesOneTowerPerFriendAtThePointsInOrder) {
    const PlacementCase& c = GetParam();
    Place(c.friends, c.points);

    EnterReady();

    EXPECT_EQ(PlacedAt(), c.placedAt);
    std::vector<std::string> expectedIds;
    std::vector<std::string> expectedLog;
    // Ids count the towers, not the points: with the second point missing, f0, f1 and f2 stand at
    // 10, 30 and 40.
    for (std::size_t i = 0; i < c.placedAt.size(); ++i) {
        expectedIds.push_back("f" + std::to_string(i));
        expectedLog.push_back("alive f" + std::to_string(i));
    }
    EXPECT_EQ(BuiltFor(), expectedIds);
    EXPECT_EQ(Entries(), expectedIds);
    EXPECT_EQ(TakeLog(), expectedLog);
    for (const auto& call : builder->CallsOf(FakeTowerBuilder::Operation::GetTower)) EXPECT_TRUE(call.IsStandalone);
}

// With twelve friends and ten points, f10 and f11 get no tower. The last argument turns the case
// names into test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldTowerPlacementTest,
    ::testing::Values(PlacementCase{"ThreeFriendsFivePoints", 3, {true, true, true, true, true}, {10, 20, 30}},
                      PlacementCase{"TwelveFriendsTenPoints",
                                    12,
                                    std::vector<bool>(10, true),
                                    {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                      PlacementCase{"MissingSecondPoint", 3, {true, false, true, true}, {10, 30, 40}},
                      PlacementCase{"NoFriends", 0, {true, true}, {}}),
    [](const ::testing::TestParamInfo<PlacementCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(WorldTowerPopulatorTest, BuildsFromTheFriendsDownloadWithTheForeignTowersSettings) {
    // This value and the 7 below must reappear in the build call. The flags, the block kind and
    // the grade cutoff are not set by the test, so they are the populator's own choice.
    config->ForeignTowersRepaintConfig.ShowAllGradeRange = false;
    populator->yieldEveryXBlocks = 7;
    Place(1, {true});

    EnterReady();

    const auto builds = builder->CallsOf(FakeTowerBuilder::Operation::DownloadAndGenerate);
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0].GenerationFlags, TowerGenerationFlags::DefaultOnly);
    EXPECT_EQ(builds[0].BlocksKind, BlockObjectKind::Normal);
    EXPECT_EQ(builds[0].YieldEveryXBlocks, 7);
    EXPECT_FALSE(builds[0].UseAllGradeRange);
    EXPECT_TRUE(builds[0].AllowGradesCutoff);
}

TEST_F(WorldTowerPopulatorTest, NoFriendsLogsOnceAndPlacesNothing) {
    Platform::Testing::ScopedRecordingLogHandler logs;
    Place(0, {true, true});

    EnterReady();

    // The whole list is compared, so a repeated message or any other recorded one fails the test
    // as well.
    EXPECT_EQ(logs.Messages(), (std::vector<std::string>{"Won't populate towers, no friends found"}));
    EXPECT_TRUE(builder->Calls.empty());
    EXPECT_TRUE(TakeLog().empty());
}

// A friend whose tower could not be built keeps no entry: its tower is back in the pool
// at once, and the removal neither announces it nor gives it back a second time.
TEST_F(WorldTowerPopulatorTest, FailedBuildDropsTheEntryAndReturnsTheTowerOnce) {
    // Results are used in build order, so the second build, that of f1, fails.
    builder->Results = {true, false, true};
    Place(3, {true, true, true});

    EnterReady();
    EXPECT_EQ(Entries(), (std::vector<std::string>{"f0", "f2"}));
    // Three towers were taken and the failed one has already been returned, which leaves two.
    EXPECT_EQ(builder->LentCount(), 2u);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"alive f0", "alive f2"}));

    LeaveReady();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"removed f0", "removed f2"}));
    EXPECT_EQ(builder->LentCount(), 0u);
    // One release came from the failure and two from leaving. Returning the tower of f1 again
    // would make four.
    EXPECT_EQ(builder->CallsOf(FakeTowerBuilder::Operation::ReleaseTower).size(), 3u);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(WorldTowerPopulatorTest, LeavingReadyDuringTheSecondBuildRemovesBothAndStartsNoThird) {
    Place(3, {true, true, true});
    // From here builds wait for Answer, so EnterReady ends with only the build of f0 started.
    builder->Hold = true;
    EnterReady();
    ASSERT_TRUE(builder->Answer(true));
    world.engine.Steps(3);
    // The second build starts only after the first is answered, and the third has not begun:
    // builds run one at a time.
    ASSERT_EQ(BuiltFor(), (std::vector<std::string>{"f0", "f1"}));

    LeaveReady();
    // The removal of f1 is announced though it was never announced alive, because its entry exists
    // while its build is under way. A failed build differs: its entry is gone before the removal.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"alive f0", "removed f0", "removed f1"}));
    EXPECT_EQ(builder->LentCount(), 0u);

    // The second friend's download answers after all: nothing of it is announced or kept.
    ASSERT_TRUE(builder->Answer(true));
    world.engine.Steps(3);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(BuiltFor(), (std::vector<std::string>{"f0", "f1"}));
    EXPECT_TRUE(Entries().empty());
}

// A build of the previous placement that fails after the next GameReady must not give
// back the tower that the pool has lent to the new placement meanwhile.
TEST_F(WorldTowerPopulatorTest, LateFailureOfACancelledBuildLeavesTheNextPlacementsTowerLent) {
    Place(1, {true});
    // Both placements stay unanswered, so the first build is still open when the second one
    // starts.
    builder->Hold = true;
    EnterReady();
    LeaveReady();
    EnterReady();
    const auto towers = builder->CallsOf(FakeTowerBuilder::Operation::GetTower);
    ASSERT_EQ(towers.size(), 2u);
    // The test proves something only if both placements got the same tower; otherwise a wrong
    // release by the old build could not touch the new one.
    ASSERT_EQ(towers[0].Tower, towers[1].Tower) << "the pool lends the returned tower again";

    // This answer reaches the cancelled build of the first placement; the next one reaches the
    // build of the second.
    ASSERT_TRUE(builder->Answer(false));
    world.engine.Steps(3);
    EXPECT_TRUE(builder->IsLent(towers[1].Tower));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"f0"}));

    ASSERT_TRUE(builder->Answer(true));
    world.engine.Steps(3);
    // The log covers the whole test: the first placement was removed before it was ever alive, and
    // only the second build announces its tower.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"removed f0", "alive f0"}));
}

TEST_F(WorldTowerPopulatorTest, OffPlacesNothingAndLeavingReadyRemovesNothing) {
    // Set before Place, so the switch is already off when the populator is injected.
    populator->populateForFriends = false;
    Place(2, {true, true});

    EnterReady();
    LeaveReady();

    // Not even a tower was requested, so leaving has nothing to return or announce.
    EXPECT_TRUE(builder->Calls.empty());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WorldTowerPopulatorTest, QuittingCancelsThePlacement) {
    Place(2, {true, true});
    builder->Hold = true;
    EnterReady();
    world.container->Resolve<Platform::Bus::IPublisher<Game::Startup::ApplicationQuitEventArgs>>()->Publish(
        Game::Startup::ApplicationQuitEventArgs());

    // The last recorded call is the held build of f0. Its token is already cancelled without a
    // frame being stepped, so quitting acts within the publish itself.
    EXPECT_TRUE(builder->Calls.back().Token.IsCancellationRequested());
    ASSERT_TRUE(builder->Answer(true));
    world.engine.Steps(3);
    // Even a successful answer is ignored after the cancel: f0 is not announced and f1 is not
    // started. Unlike leaving the ready state, quitting sends no removal message either.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(BuiltFor(), (std::vector<std::string>{"f0"}));
}

}  // namespace
}  // namespace Game::Tower
