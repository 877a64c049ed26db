/*
 * Checks a tower block's state flags from the ways they are set through to what the block shows.
 * SetState takes a state as given, SetFlags applies the rules on what a block may carry, and a
 * repaint works the flags out afresh from the stack, the search and the number of blocks built.
 * Hidden or Locked suppresses all indicators, the collider and the visibility-based objects
 * without losing the other flags. The later tests cover the settings that govern Completed, the
 * edge nearest the camera, grade heights and the return to the pools. Blocks exist only after
 * world.Build, so each test builds a tower before asking for one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;

// What a block shows: each indicator's active flag in the order selected, hovered,
// recommended, completed, search hit; then the collider and the visibility-based object.
std::string Look(const TowerBlock& block) {
    // A selected, visible block reads "10000 cv"; a locked one reads "00000 --" whatever else is
    // set.
    std::string look;
    for (auto* indicator : {block.selectedIndicator, block.hoveredIndicator, block.recommendedIndicator,
                            block.completedIndicator, block.searchHitIndictor}) {
        look += indicator->IsActiveSelf() ? '1' : '0';
    }
    look += ' ';
    look += block.blockCollider->IsEnabled() ? 'c' : '-';
    look += block.visibilityBasedObjects[0]->IsActiveSelf() ? 'v' : '-';
    return look;
}

class TowerBlockTest : public ::testing::Test {
protected:
    // Two kinds of tower, because some rules depend on it: Completed is refused on the friend's
    // tower.
    TowerBlockTest() {
        own = &world.MakeTower<PlayerKorvoTower>("own");
        friendTower = &world.MakeTower<StandaloneKorvoTower>("friend");
    }
    // Dereferences begin() unchecked, so the tower must have been built with at least one block.
    TowerBlock* FirstBlock(KorvoTower& tower) { return *tower.GetBlocks(false).begin(); }

    TowerWorld world;
    PlayerKorvoTower* own = nullptr;
    StandaloneKorvoTower* friendTower = nullptr;
};

TEST_F(TowerBlockTest, TheLookFollowsTheFlagsAndHidesEverythingWhileHiddenOrLocked) {
    world.Build(*own, MakeStack({1}));
    TowerBlock* block = FirstBlock(*own);
    struct Step {
        BlockState state;
        const char* look;
    };
    const std::vector<Step> steps = {
        {BlockState::Selected, "10000 cv"},
        {BlockState::Selected | BlockState::Locked, "00000 --"},
        // Locked goes: the selection shows again though Selected was never set anew.
        {BlockState::Selected, "10000 cv"},
        {BlockState::Hovered | BlockState::Recommended | BlockState::Completed | BlockState::SearchHit, "01111 cv"},
        {BlockState::Hovered | BlockState::Hidden, "00000 --"},
        {BlockState::None, "00000 cv"},
    };
    for (const Step& step : steps) {
        // The steps run on one block without a reset, so each look also tests the change from the
        // state before it.
        block->SetState(step.state);
        EXPECT_EQ(Look(*block), step.look) << static_cast<int>(step.state);
        // "cv" at the end means collider and object are both on, which has to agree with
        // IsVisible.
        EXPECT_EQ(block->IsVisible(), std::string(step.look).ends_with("cv"));
    }
}

TEST_F(TowerBlockTest, AnUnchangedStateReappliesColliderAndObjectsButNoIndicator) {
    world.Build(*own, MakeStack({1}));
    TowerBlock* block = FirstBlock(*own);
    block->SetState(BlockState::Selected);
    std::vector<BlockState> changes;
    std::vector<bool> visibility;
    // Added after the first SetState, so the lists hold just what the three calls below raise.
    auto a = block->StateChanged.Add([&](TowerBlock&, BlockState state) { changes.push_back(state); });
    auto b = block->VisibilityChanged.Add([&](bool visible) { visibility.push_back(visible); });
    // Somebody else switched the indicator and the collider off.
    block->selectedIndicator->SetActive(false);
    block->blockCollider->SetEnabled(false);
    block->SetState(BlockState::Selected);
    // The repeated state has switched the collider back on but not the indicator, which is touched
    // only when its own flag or the visibility changes.
    EXPECT_EQ(Look(*block), "00000 cv");
    block->SetState(BlockState::Selected | BlockState::Locked);
    block->SetState(BlockState::Selected);
    // StateChanged is raised even for the repeated state, hence three entries. VisibilityChanged
    // is raised only on a real change, hence false for the lock and true for its removal.
    EXPECT_EQ(changes, (std::vector<BlockState>{BlockState::Selected, BlockState::Selected | BlockState::Locked,
                                                BlockState::Selected}));
    EXPECT_EQ(visibility, (std::vector<bool>{false, true}));
}

TEST_F(TowerBlockTest, FlagsWithRulesRefuseWhatTheBlockMayNotCarry) {
    // The last argument names the recommended standard: "s0.0" is the first of grade 0, the lowest
    // block. The second is completed below, so each block qualifies for a different flag.
    auto stack = MakeStack({2}, "s", "s0.0");
    Complete(*StandardsOf((*stack->Grades)[0])[1]);
    world.Build(*own, stack);
    auto friendStack = MakeStack({2}, "s", "s0.0");
    Complete(*StandardsOf((*friendStack->Grades)[0])[1]);
    world.Build(*friendTower, friendStack);
    struct Case {
        KorvoTower* tower;
        int block;  // from the bottom
        BlockState flag;
        bool kept;
    };
    const std::vector<Case> cases = {
        {own, 0, BlockState::Recommended, true},         // the recommended standard
        {own, 1, BlockState::Recommended, false},        // another standard
        {own, 1, BlockState::Completed, true},           // completed, own tower, highlighting on
        {own, 0, BlockState::Completed, false},          // not completed
        {friendTower, 1, BlockState::Completed, false},  // friends' towers never show it
        {own, 1, BlockState::SearchHit, true},
    };
    for (const Case& c : cases) {
        std::vector<TowerBlock*> blocks;
        for (TowerBlock* block : c.tower->GetBlocks(false)) blocks.push_back(block);
        TowerBlock* block = blocks[static_cast<std::size_t>(c.block)];
        // Building has already derived flags such as Recommended, so the block is emptied first to
        // see what SetFlags alone adds.
        block->SetState(BlockState::None);
        block->SetFlags(true, true, {c.flag});
        EXPECT_EQ(Base::Utils::HasFlag(block->State(), c.flag), c.kept)
            << world.NameOf(c.tower) << " " << c.block << " " << static_cast<int>(c.flag);
        // Clearing follows no rule: it must leave None whether or not the flag was accepted.
        block->SetFlags(false, true, {c.flag});
        EXPECT_EQ(block->State(), BlockState::None);
    }
    // A block without a standard takes Recommended.
    TowerBlock* bare = FirstBlock(*own);
    // The nullptr takes the place of the standard, so there is nothing to compare with the
    // recommendation and the flag is accepted.
    bare->Repaint(own, bare->Group(), bare->Row(), nullptr, false, false);
    bare->SetFlags(true, true, {BlockState::Recommended});
    EXPECT_EQ(bare->State(), BlockState::Recommended);
}

TEST_F(TowerBlockTest, ARepaintDerivesTheFlagsFromTheStackTheSearchAndTheBuilder) {
    // Matches the third block alone, which the builder also leaves locked, so that block has to
    // carry both flags together.
    world.search->matches = [](const TowerBlock& block) { return block.DataContext()->PlatformStandardId == "s0.2"; };
    struct Case {
        StandardBasedStudentRecommendationsIntent intent;
        std::vector<BlockState> states;
    };
    const std::vector<Case> cases = {
        {StandardBasedStudentRecommendationsIntent::Learn,
         {BlockState::Recommended, BlockState::Completed, BlockState::SearchHit | BlockState::Locked}},
        // A recommendation to be tested is shown by no block.
        {StandardBasedStudentRecommendationsIntent::Test,
         {BlockState::None, BlockState::Completed, BlockState::SearchHit | BlockState::Locked}},
    };
    for (const Case& c : cases) {
        auto stack = MakeStack({3}, "s", "s0.0", c.intent);
        Complete(*StandardsOf((*stack->Grades)[0])[1]);
        // With 2 as the last argument, the first two of the three blocks are open and the third
        // comes out Locked.
        world.Build(*own, stack, 2);
        // Neither flag can be derived from the stack, the search or the builder, so the repaint
        // must drop both.
        FirstBlock(*own)->SetState(BlockState::Hovered | BlockState::Hidden);
        world.Repaint(*own, 2);
        std::vector<BlockState> states;
        for (TowerBlock* block : own->GetBlocks(false)) states.push_back(block->State());
        EXPECT_EQ(states, c.states) << static_cast<int>(c.intent);
    }
}

TEST_F(TowerBlockTest, TurningHighlightingOffTakesCompletedFromTheOwnBlocks) {
    auto stack = MakeStack({3});
    for (auto* standard : StandardsOf((*stack->Grades)[0])) Complete(*standard);
    world.Build(*own, stack);
    // Completed has to be there before the setting changes, or the check for None would prove
    // nothing.
    for (TowerBlock* block : own->GetBlocks(false)) ASSERT_EQ(block->State(), BlockState::Completed);
    // No repaint follows: the blocks have to react to the changed setting themselves, here and in
    // the two changes below.
    world.Run(world.Settings().SetHighlightCompletedBlocks(false));
    for (TowerBlock* block : own->GetBlocks(false)) EXPECT_EQ(block->State(), BlockState::None);
    world.Run(world.Settings().SetHighlightCompletedBlocks(true));
    for (TowerBlock* block : own->GetBlocks(false)) EXPECT_EQ(block->State(), BlockState::Completed);
    // A filter window that the completions fall out of.
    world.Run(world.Settings().SetCompletedBlocksFilterMode(Game::Startup::CompletedBlocksFilterMode::None));
    for (TowerBlock* block : own->GetBlocks(false)) EXPECT_EQ(block->State(), BlockState::None);
}

TEST_F(TowerBlockTest, TheClosestEdgeIsTheNearestToTheCameraAndTheFirstOnATie) {
    world.Build(*own, MakeStack({1}));
    TowerBlock* block = FirstBlock(*own);
    auto marker = [&](Platform::Engine::Vector3 at) {
        Platform::Engine::Transform& t = world.scene->CreateGameObject("Edge").GetTransform();
        t.SetPosition(at);
        return &t;
    };
    // The first edge has no marker and must be skipped, not treated as a position.
    block->Edges = {{nullptr}, {marker({5, 0, 0})}, {marker({-5, 0, 0})}, {marker({0, 0, 3})}};
    EXPECT_EQ(block->GetClosestEdgeToCamera(), nullptr);  // no camera
    auto* camera = world.scene->CreateGameObject("Camera").AddComponent<Platform::Engine::Camera>();
    world.camera->camera = camera;
    struct Case {
        Platform::Engine::Vector3 eye;
        std::size_t edge;
    };
    // From (0,0,-3) edges 1 and 2 are both about 5.83 away and edge 3 is 6, so the tie goes to
    // edge 1. From (0,0,10) edge 3 is 7 away and the others about 11.2.
    for (const Case& c : std::vector<Case>{{{10, 0, 0}, 1}, {{-10, 0, 0}, 2}, {{0, 0, 10}, 3}, {{0, 0, -3}, 1}}) {
        camera->GetTransform().SetPosition(c.eye);
        // The result points into the Edges vector, so it does not outlive a change to that vector.
        EXPECT_EQ(block->GetClosestEdgeToCamera(), &block->Edges[c.edge]) << c.eye.x << "," << c.eye.z;
    }
    // An empty list gives null even though a camera is now present.
    block->Edges.clear();
    EXPECT_EQ(block->GetClosestEdgeToCamera(), nullptr);
}

TEST_F(TowerBlockTest, HeightsComeFromTheRecordedPoseTheColliderAndTheTowerScale) {
    // Set before the build; a y scale of 2 makes a missing or doubled scale factor show in the
    // numbers.
    own->SetPositionAndScale({0, 0, 0}, {1, 2, 1});
    // The second grade has no standards and gives the group without blocks that is checked at the
    // end.
    world.Build(*own, MakeStack({4, 0}));
    TowerBlockGroup* grade = own->GetTowerBlockGroup(0);
    const TowerGradeHeightInformation info = grade->GetHeightInformation();
    // Rows stand at local heights 1 and 2, at world heights 2 and 4; the collider is 2
    // high in the world and counts the tower's scale once more: 4. The fourth block is
    // alone in the second row.
    EXPECT_FLOAT_EQ(info.LowestRow.Min, 0.0f);
    EXPECT_FLOAT_EQ(info.LowestRow.Max, 4.0f);
    EXPECT_FLOAT_EQ(info.HighestRow.Min, 2.0f);
    EXPECT_FLOAT_EQ(info.HighestRow.Center, 4.0f);
    EXPECT_FLOAT_EQ(info.HighestRow.Size(), 4.0f);
    EXPECT_FLOAT_EQ(info.Center.y, 3.0f);
    EXPECT_FLOAT_EQ(grade->GetTotalHeight(), 6.0f);
    // A group without blocks: all zero.
    TowerBlockGroup* empty = own->GetTowerBlockGroup(1);
    const TowerGradeHeightInformation none = empty->GetHeightInformation();
    EXPECT_EQ(none.LowestRow.Min, 0.0f);
    EXPECT_EQ(none.HighestRow.Max, 0.0f);
    EXPECT_EQ(none.Center.y, 0.0f);
    EXPECT_EQ(empty->GetTotalHeight(), 0.0f);
}

TEST_F(TowerBlockTest, ABlockBackInItsPoolStandsAtItsRecordedPlaceAndLeavesItsTowersFlags) {
    world.Build(*own, MakeStack({2}));
    TowerBlock* block = FirstBlock(*own);
    // Taken before the block is moved, so it is the place the build gave it and not the displaced
    // one.
    const Platform::Engine::Vector3 recorded = block->GetTransform().GetLocalPosition();
    block->SetState(BlockState::Selected);
    block->GetTransform().SetLocalPosition({9, 9, 9});
    // Clearing returns the blocks to their pool instead of destroying them, which is why the
    // pointer can still be read below.
    own->Clear();
    EXPECT_FALSE(block->GetGameObject().IsActiveSelf());
    EXPECT_EQ(block->GetTransform().GetLocalPosition(), recorded);
    // The tower's index must let go of the block, or a selection would go on naming one that is
    // back in the pool.
    EXPECT_TRUE(own->FlagIndex()->Selected().empty());
    // Blocks, groups and rows have separate pools, and all three must have got everything back.
    EXPECT_EQ(world.BlockPool().CountActive(), 0);
    EXPECT_EQ(world.GroupPool().CountActive(), 0);
    EXPECT_EQ(world.RowPool().CountActive(), 0);
}

}  // namespace
}  // namespace Game::Tower::Testing
