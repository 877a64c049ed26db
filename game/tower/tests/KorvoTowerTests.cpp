/*
 * Exercises the tower object itself: its state and announcements, look-ups of groups and blocks,
 * lazy block sequences, stack replacement, completions and the pose of added groups. Tests that
 * need blocks build a stack through TowerWorld; the others act on an empty tower. Outcomes are
 * read from the tower, from listeners registered before the action and, for state changes, from
 * the messages the world recorded. Block ids give grade and position, so s2.1 is the second
 * standard of the third grade.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

class KorvoTowerTest : public ::testing::Test {
protected:
    KorvoTowerTest() { own = &world.MakeTower<PlayerKorvoTower>("own"); }

    // Walks the sequence anew on each call, so two calls on the same sequence can differ when the
    // tower has changed in between. Needs blocks whose standards have an id.
    std::vector<std::string> Ids(const LazySequence<TowerBlock>& blocks) {
        std::vector<std::string> ids;
        for (TowerBlock* block : blocks) ids.push_back(*block->DataContext()->PlatformStandardId);
        return ids;
    }

    TowerWorld world;
    PlayerKorvoTower* own = nullptr;
};

TEST_F(KorvoTowerTest, OnlyEffectiveStateChangesAreAnnouncedAndReadyRestoresThePose) {
    // This is the pose that Ready has to bring back. The turn below takes the yaw from 30 to 75
    // degrees, and the change to Ready returns it to 30.
    own->SetPositionRotationAndScale({3, 0, 4}, Platform::Engine::Quaternion::Euler(0, 30, 0), {1, 1, 1});
    std::vector<std::string> heard;
    own->AddTowerStatusChangedListener(
        [&](IKorvoTower&, TowerState state) { heard.push_back(std::string(DisplayName(state))); });

    EXPECT_TRUE(own->SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false));
    // A repeated state returns false and announces nothing: the four SetState calls in this test
    // lead to three messages and three listener calls.
    EXPECT_FALSE(own->SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false));
    own->GetTransform().Rotate({0, 45, 0});  // the builder's turn
    EXPECT_TRUE(own->SetState(TowerState::Ready, TowerStateChangeTrigger::Create, true));
    EXPECT_NEAR(own->GetTransform().GetEulerAngles().y, 30.0f, 0.01f);
    EXPECT_EQ(own->GetTransform().GetPosition(), (Platform::Engine::Vector3{3, 0, 4}));
    // Clear goes back to None without a word; the next Creating is announced again.
    own->Clear();
    EXPECT_EQ(own->TowerState(), TowerState::None);
    EXPECT_TRUE(own->SetState(TowerState::Creating, TowerStateChangeTrigger::Create, false));
    EXPECT_EQ(world.TakeMessages(), (std::vector<std::string>{"status own Creating Tower", "status own Tower is Ready",
                                                              "status own Creating Tower"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Creating Tower", "Tower is Ready", "Creating Tower"}));
}

TEST_F(KorvoTowerTest, AFailingListenerIsLoggedAndTheStateStaysChanged) {
    // Installed before the listener throws, so that it receives the log entry. The exception stays
    // inside SetState, which still returns true.
    Platform::Testing::ScopedRecordingLogHandler log;
    own->AddTowerStatusChangedListener([](IKorvoTower&, TowerState) { throw std::runtime_error("listener broke"); });
    EXPECT_TRUE(own->SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, false));
    EXPECT_EQ(own->TowerState(), TowerState::Repainting);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Exception, "listener broke"));
}

TEST_F(KorvoTowerTest, GroupAndBlockLookUpsAnswerNullOutsideTheTower) {
    // Grades of 2, 1 and 3 give six blocks, and the limit of 4 leaves s2.1 and s2.2 locked.
    world.Build(*own, MakeStack({2, 1, 3}), 4);
    struct IndexCase {
        int index;
        const char* grade;  // null for no group
    };
    for (const IndexCase& c : std::vector<IndexCase>{{-1, nullptr}, {0, "G0"}, {2, "G2"}, {3, nullptr}}) {
        TowerBlockGroup* group = own->GetTowerBlockGroup(c.index);
        if (!c.grade) {
            EXPECT_EQ(group, nullptr) << c.index;
            continue;
        }
        ASSERT_NE(group, nullptr) << c.index;
        EXPECT_EQ(*group->DataContext()->Name, c.grade);
    }
    struct NameCase {
        std::string name;
        int index;  // -1 for none
    };
    for (const NameCase& c : std::vector<NameCase>{{"", -1}, {"G1", 1}, {"g1", -1}, {"G9", -1}}) {
        // Index -1 gives null, as the loop above has shown, so a name without a match compares
        // null with null. "g1" finds nothing because names are matched with their case.
        EXPECT_EQ(own->GetTowerBlockGroup(c.name), own->GetTowerBlockGroup(c.index)) << c.name;
    }
    // The locked blocks (from the fifth on) are found too.
    for (const std::string id : {"s0.0", "s2.2", "s2.1"}) {
        TowerBlock* block = own->GetBlock(id);
        ASSERT_NE(block, nullptr) << id;
        EXPECT_EQ(*block->DataContext()->PlatformStandardId, id);
    }
    EXPECT_FALSE(own->GetBlock("s2.2")->IsVisible());
    EXPECT_EQ(own->GetBlock(""), nullptr);
    EXPECT_EQ(own->GetBlock("S0.0"), nullptr);

    TowerBlockGroup* bottom = own->GetTowerBlockGroup(0);
    TowerBlockGroup* middle = own->GetTowerBlockGroup(1);
    TowerBlockGroup* top = own->GetTowerBlockGroup(2);
    using Pair = std::pair<TowerBlockGroup*, TowerBlockGroup*>;
    // The pair is (below, above), with null where the tower ends.
    EXPECT_EQ(own->GetAdjacentTowerBlockGroups(bottom), (Pair{nullptr, middle}));
    EXPECT_EQ(own->GetAdjacentTowerBlockGroups(middle), (Pair{bottom, top}));
    EXPECT_EQ(own->GetAdjacentTowerBlockGroups(top), (Pair{middle, nullptr}));
    EXPECT_EQ(own->GetAdjacentTowerBlockGroups(nullptr), (Pair{nullptr, nullptr}));

    KorvoTower& single = world.MakeTower<StandaloneKorvoTower>("single");
    world.Build(single, MakeStack({1}));
    EXPECT_EQ(single.GetAdjacentTowerBlockGroups(single.GetTowerBlockGroup(0)), (Pair{nullptr, nullptr}));
    EXPECT_EQ(single.GetAdjacentTowerBlockGroups(bottom), (Pair{nullptr, nullptr}));
}

TEST_F(KorvoTowerTest, BlockSequencesAreLazyInTowerOrderAndSeeTheTowerAsItIsWhenWalked) {
    auto stack = MakeStack({2, 3});
    world.Build(*own, stack, 3);
    // Both sequences are taken once and reused further down, which shows that they read the tower
    // at each walk: hiding s0.1 shortens visible, and Clear empties all, without a new GetBlocks
    // call.
    const LazySequence<TowerBlock> all = own->GetBlocks(false);
    const LazySequence<TowerBlock> visible = own->GetBlocks(true);
    EXPECT_EQ(Ids(all), (std::vector<std::string>{"s0.0", "s0.1", "s1.0", "s1.1", "s1.2"}));
    EXPECT_EQ(Ids(visible), (std::vector<std::string>{"s0.0", "s0.1", "s1.0"}));
    own->GetBlock("s0.1")->SetState(BlockState::Hidden);
    EXPECT_EQ(Ids(visible), (std::vector<std::string>{"s0.0", "s1.0"}));
    // The first visible block of a standard: none for a hidden one or one out of view.
    EXPECT_EQ(own->GetFirstVisibleBlock("s1.0"), static_cast<ITowerBlock*>(own->GetBlock("s1.0")));
    EXPECT_EQ(own->GetFirstVisibleBlock("s0.1"), nullptr);
    EXPECT_EQ(own->GetFirstVisibleBlock("s1.2"), nullptr);
    EXPECT_EQ(own->GetFirstVisibleBlock(""), nullptr);
    own->Clear();
    EXPECT_TRUE(all.empty());
    std::vector<std::string> grades;
    // The blocks come back after Clear with no stack passed in, so clearing drops what is shown
    // and not the stack.
    world.Repaint(*own);
    for (TowerBlockGroup* group : own->GetTowerBlockGroups()) grades.push_back(*group->DataContext()->Name);
    EXPECT_EQ(grades, (std::vector<std::string>{"G0", "G1"}));
    EXPECT_EQ(Ids(all).size(), 5u);
    EXPECT_EQ(own->GetRows().size(), 2u);
}

TEST_F(KorvoTowerTest, StacksAreReplacedWholeAndShownOnlyOnceMadeActive) {
    EXPECT_THROW(
        {
            try {
                // The inner catch checks which argument was refused, then rethrows so that
                // EXPECT_THROW still sees the exception.
                own->Initialize(nullptr, nullptr);
            } catch (const Base::Collections::ArgumentException& error) {
                EXPECT_EQ(error.ParamName(), "defaultStack");
                throw;
            }
        },
        Base::Collections::ArgumentException);
    IKorvoTower::Stack stored;
    EXPECT_FALSE(own->TryGetStack(stored));
    EXPECT_EQ(own->ActiveStack(), nullptr);

    int transformable = 0;
    // Registered after the refused call. The 3 expected at the end matches the calls that make a
    // stack active: Initialize, TrySetActiveStack and AddOrUpdateStack with true. Adding second
    // with false does not count.
    own->AddTowerTransformableStateChangedListener([&] { ++transformable; });
    auto first = MakeStack({1});
    auto second = MakeStack({1});
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    own->Initialize(first, student);
    EXPECT_EQ(own->ActiveStack(), first);
    EXPECT_EQ(own->GetDefaultStack(), first);
    EXPECT_EQ(own->Owner(), student);
    own->AddOrUpdateStack(second, false);
    EXPECT_EQ(own->ActiveStack(), first);
    EXPECT_EQ(own->GetDefaultStack(), first);
    // A stack added with false waits until this call makes it active and hands it back through
    // stored; until then the active and the default stack are both still first.
    ASSERT_TRUE(own->TrySetActiveStack(stored));
    EXPECT_EQ(stored, second);
    EXPECT_EQ(own->ActiveStack(), second);
    own->AddOrUpdateStack(first, true);
    EXPECT_EQ(own->GetDefaultStack(), first);
    EXPECT_EQ(transformable, 3);
}

TEST_F(KorvoTowerTest, ACompletionUpdatesTheStackAndTellsOnlyOfTheSelectedBlock) {
    auto stack = MakeStack({2});
    world.Build(*own, stack);
    std::vector<std::string> told;
    own->AddBlockCompletionUpdatedListener(
        [&](TowerBlock& block) { told.push_back(*block.DataContext()->PlatformStandardId); });
    // The click selects s0.1, which decides what the listener hears: the completion of s0.0
    // updates the stack silently.
    world.Click(own->GetBlock("s0.1"));
    const auto when = Base::Results::UtcNow();

    // A value of 100 makes the standard Learned, while 40 below puts s0.1 at Learning. The result
    // is read from the same stack that was given to Build, so the update is made in place.
    own->UpdateStandardCompletion("s0.0", when, 100.0f);
    const auto& updated = *StandardsOf((*stack->Grades)[0])[0];
    EXPECT_EQ(updated.State, Game::PlatformData::LumenspireStackStandardState::Learned);
    EXPECT_EQ(updated.DataSources->App->Timestamp, when);
    EXPECT_TRUE(told.empty());
    own->UpdateStandardCompletion("unknown", when, 100.0f);
    EXPECT_TRUE(told.empty());
    own->UpdateStandardCompletion("s0.1", std::nullopt, 40.0f);
    EXPECT_EQ(told, (std::vector<std::string>{"s0.1"}));
    const auto& learning = *StandardsOf((*stack->Grades)[0])[1];
    EXPECT_EQ(learning.State, Game::PlatformData::LumenspireStackStandardState::Learning);
    // The block's flags wait for the next repaint.
    EXPECT_EQ(own->GetBlock("s0.1")->State(), BlockState::Selected);
}

TEST_F(KorvoTowerTest, GroupsAndRowsStandUnderTheContainerWithAResetPose) {
    Platform::Engine::GameObject& container = world.scene->CreateGameObject("Blocks");
    container.GetTransform().SetParent(&own->GetTransform(), false);
    own->TowerBlockGroupsContainer = &container.GetTransform();
    auto group = world.GroupPool().GetPooled();
    // The raw pointer is taken before the handle is moved into the tower, since the moved-from
    // handle cannot be relied on afterwards.
    TowerBlockGroup* item = group.Item();
    // A deliberately wrong pose, so that the reset can be told from values that were zero and one
    // to begin with.
    item->GetTransform().SetLocalPosition({4, 4, 4});
    item->GetTransform().SetLocalScale({2, 2, 2});
    own->AddTowerBlockGroup(std::move(group));
    EXPECT_EQ(item->GetTransform().GetParent(), &container.GetTransform());
    EXPECT_EQ(item->GetTransform().GetLocalPosition(), (Platform::Engine::Vector3{}));
    EXPECT_EQ(item->GetTransform().GetLocalScale(), Platform::Engine::Vector3::One());
    EXPECT_EQ(own->BlockGroupsCount(), 1);
}

}  // namespace
}  // namespace Game::Tower::Testing
