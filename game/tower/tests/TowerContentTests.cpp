/*
 * Checks that the objects TowerContent creates from its templates work together as a tower, its
 * blocks and their input. The fixture does by hand what is needed to get there: create, inject,
 * initialize the tower with a stack, then repaint the group and its blocks from that stack. The
 * tests send pointer events to a block's BlockInput or move a camera, and read the result from the
 * blocks' states and indicators and from the tower's selected id.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Physics/PhysicsRaycaster.h"
#include "Platform/Ui/EventData.h"
#include "game/tower/TowerContent.h"
#include "game/tower/World/BlockVisibility.h"
#include "game/tower/World/PlayerTowerBase.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Ui::PointerEventData;

// A standalone tower from the template with two blocks from the block template, laid
// out by hand as the builder would, and the pointer on them through their input.
class TowerContentTest : public ::testing::Test {
protected:
    // The order matters: the tower is injected before Initialize, and the group is repainted with
    // its tower and grade before the blocks that are handed both tower and group. The two blocks
    // get the ids s0.0 and s0.1.
    TowerContentTest() {
        Platform::Engine::GameObject& root = world.scene->CreateGameObject("Towers");
        tower = &TowerContent::CreateStandaloneTower(root.GetTransform());
        world.container->InjectGameObject(tower->GetGameObject());
        stack = MakeStack({2});
        tower->Initialize(stack, nullptr);
        Platform::Engine::GameObject& groupObject = world.scene->CreateGameObject("Group");
        auto* group = groupObject.AddComponent<TowerBlockGroup>();
        group->Repaint(tower, &(*stack->Grades)[0]);
        for (LumenspireStackStandard* standard : StandardsOf((*stack->Grades)[0])) {
            TowerBlock& block = TowerContent::CreateBlock(groupObject.GetTransform());
            world.container->InjectGameObject(block.GetGameObject());
            block.Repaint(tower, group, nullptr, standard, false, false);
            blocks.push_back(&block);
        }
    }
    // Calls the handler on the block's input directly, without a raycast. A word other than enter,
    // exit or click does nothing.
    void Pointer(TowerBlock* block, const std::string& what,
                 PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        auto* input = block->GetComponent<BlockInput>();
        PointerEventData data;
        data.button = button;
        if (what == "enter") input->OnPointerEnter(data);
        if (what == "exit") input->OnPointerExit(data);
        if (what == "click") input->OnPointerClick(data);
    }

    TowerWorld world;
    KorvoTower* tower = nullptr;
    // Held by the fixture because the group and the blocks were given raw pointers into its grades
    // and standards.
    std::shared_ptr<LumenspireStack> stack;
    std::vector<TowerBlock*> blocks;
};

TEST_F(TowerContentTest, TheTemplatesAreWiredForTheBlocksLookAndTheTowersCameras) {
    for (TowerBlock* block : blocks) {
        for (auto* indicator : {block->selectedIndicator, block->hoveredIndicator, block->recommendedIndicator,
                                block->completedIndicator, block->searchHitIndictor}) {
            // An assertion rather than an expectation, since the next line dereferences the
            // indicator.
            ASSERT_NE(indicator, nullptr);
            EXPECT_FALSE(indicator->IsActiveSelf());
        }
        ASSERT_NE(block->blockCollider, nullptr);
        EXPECT_EQ(block->Edges.size(), 4u);
        EXPECT_NE(block->GetComponent<BlockVisibility>(), nullptr);
    }
    EXPECT_TRUE(tower->IsStandalone());
    EXPECT_NE(tower->CenterOfMass(), nullptr);
    EXPECT_NE(tower->TowerBlockGroupsContainer, nullptr);
    EXPECT_EQ(tower->DragonSpawnPoints().size(), static_cast<std::size_t>(TowerContent::DragonSpawnPointCount));

    Platform::Engine::GameObject& bases = world.scene->CreateGameObject("Bases");
    PlayerTowerBase& base = TowerContent::CreateTowerBase(bases.GetTransform());
    // Injected before its poses are asked for.
    world.container->InjectGameObject(base.GetGameObject());
    EXPECT_NE(base.insidePoint, nullptr);
    // The two poses must have different positions, or entering the tower would not move anything.
    EXPECT_NE(base.GetOutsideTowerPose().first, base.GetInTowerDefaultPose().first);
}

TEST_F(TowerContentTest, ThePointerOnABlockHoversAndSelectsItThroughItsTower) {
    // The states are those of both blocks after the step, as each event may change the other block
    // too.
    struct Step {
        int block;
        std::string what;
        PointerEventData::InputButton button;
        std::vector<BlockState> states;
    };
    using Button = PointerEventData::InputButton;
    // The steps build on each other and cannot be reordered. Hover and selection are separate
    // flags: leaving block 0 takes its hover but keeps its selection, and the click on block 1
    // then takes the selection from block 0, as the tower has one selected block at a time.
    const std::vector<Step> steps = {
        {0, "enter", Button::Left, {BlockState::Hovered, BlockState::None}},
        {0, "click", Button::Right, {BlockState::Hovered, BlockState::None}},  // only the primary button clicks
        {0, "click", Button::Left, {BlockState::Hovered | BlockState::Selected, BlockState::None}},
        {0, "exit", Button::Left, {BlockState::Selected, BlockState::None}},
        {1, "enter", Button::Left, {BlockState::Selected, BlockState::Hovered}},
        {1, "click", Button::Left, {BlockState::None, BlockState::Hovered | BlockState::Selected}},
    };
    for (const Step& step : steps) {
        Pointer(blocks[static_cast<std::size_t>(step.block)], step.what, step.button);
        EXPECT_EQ((std::vector<BlockState>{blocks[0]->State(), blocks[1]->State()}), step.states)
            << step.block << " " << step.what;
    }
    // The tower's id and the indicators must agree with the flags once the last click has moved
    // the selection.
    EXPECT_EQ(tower->SelectedPlatformStandardId(), "s0.1");
    EXPECT_TRUE(blocks[1]->selectedIndicator->IsActiveSelf());
    EXPECT_FALSE(blocks[0]->selectedIndicator->IsActiveSelf());
}

TEST_F(TowerContentTest, ABlockIsVisibleWhileItsLevelOfDetailIsOneOfItsLevels) {
    Platform::Engine::GameObject& cameraObject = world.scene->CreateGameObject("Camera");
    // Tagged as the main camera, since the level of detail depends on the distance to a camera.
    cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
    cameraObject.AddComponent<Platform::Engine::Camera>();
    struct Step {
        float distance;
        bool visible;
    };
    // The far distance is derived from the constant, so it stays beyond the last level if that
    // changes. The return to 20 shows that a hidden block becomes visible again.
    const std::vector<Step> steps = {{10.0f, true}, {TowerContent::BlockLodDistance + 50.0f, false}, {20.0f, true}};
    for (const Step& step : steps) {
        cameraObject.GetTransform().SetPosition({0, 0, -step.distance});
        // Moving the camera changes nothing by itself; frames have to run before the visibility is
        // read.
        world.engine.Steps(2);
        for (TowerBlock* block : blocks) {
            EXPECT_EQ(block->GetComponent<BlockVisibility>()->IsVisible(), step.visible) << step.distance;
        }
    }
}

TEST_F(TowerContentTest, TheWorldPointerReachesTheBlocksAndAClickOnEmptyWorldEndsTheSelection) {
    Platform::Engine::GameObject& cameraObject = world.scene->CreateGameObject("Camera");
    cameraObject.AddComponent<Platform::Engine::Camera>();
    TowerContent::BuildWorldPointer(cameraObject);
    auto* raycaster = cameraObject.GetComponent<Platform::Physics::PhysicsRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    // Having no target here means the raycaster does not handle clicks on empty world itself, so
    // the test raises that click through the world below.
    EXPECT_EQ(raycaster->GetEmptyWorldTarget(), nullptr) << "the world input recognises empty world";

    // A click without a preceding enter selects the block without hovering it, which is why its
    // state falls back to None once the selection ends.
    Pointer(blocks[1], "click");
    ASSERT_EQ(tower->SelectedPlatformStandardId(), "s0.1");
    world.ClickEmptyWorld();
    EXPECT_EQ(tower->SelectedPlatformStandardId(), std::nullopt);
    EXPECT_EQ(blocks[1]->State(), BlockState::None);
}

}  // namespace
}  // namespace Game::Tower::Testing
