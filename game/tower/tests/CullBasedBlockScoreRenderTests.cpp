/*
 * Checks which block score markers a CullBasedBlockScoreRender keeps active, what they read, how
 * opaque they are and where they stand. SetUp builds the tower, gives its blocks edges, then
 * creates and injects the render. Ready() switches the tower to Ready and runs two frames, and the
 * tests start from there. Some then turn the camera, flag a block or change the game or tower
 * state, and read the result through ActiveScores(), GetScoreGroup() and Shown().
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Quaternion.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/Scores/BlockScore.h"
#include "game/tower/Scores/BlockScoresContent.h"
#include "game/tower/Scores/CullBasedBlockScoreRender.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/ui/api/Config/UIConfig.h"

namespace Game::Tower::Testing {
namespace {

using Platform::Engine::Vector3;

// The own tower of two rows (s0.0..s0.2 low, s0.3..s0.5 above) whose blocks carry two
// edge markers each, a camera in front of it, and the render from the scene's content.
class CullBasedBlockScoreRenderTest : public ::testing::Test {
protected:
    // Edges are attached after Build, because the tower has no blocks before it. Of the six
    // standards four still pay 5: s0.1 has its reward set to 0 and s0.2 is completed. With two
    // edges per block, 4 x 2 = 8 markers is the number the tests below count on.
    void SetUp() override {
        auto& cameraObject = world.scene->CreateGameObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 1.5f, -10});
        world.camera->camera = cameraObject.AddComponent<Platform::Engine::Camera>();
        tower = &world.MakeTower<PlayerKorvoTower>("Own");
        stack = MakeStack({6});
        auto standards = StandardsOf((*stack->Grades)[0]);
        for (auto* standard : standards) standard->MasteryCurrencyReward = 5;
        standards[1]->MasteryCurrencyReward = 0;
        Complete(*standards[2]);
        world.Build(*tower, stack);
        for (TowerRow* row : tower->GetRows()) {
            for (TowerBlock* block : row->Blocks()) {
                if (!block->Edges.empty()) continue;
                for (float x : {-0.5f, 0.5f}) {
                    auto& edge = world.scene->CreateGameObject("Edge");
                    edge.GetTransform().SetParent(&block->GetTransform(), false);
                    edge.GetTransform().SetLocalPosition({x, 0, -0.5f});
                    block->Edges.push_back({&edge.GetTransform()});
                }
            }
        }
        auto& object = BlockScoresContent::BuildBlockScores(*world.scene);
        render = object.GetComponent<CullBasedBlockScoreRender>();
        world.container->InjectGameObject(object);
    }

    void Ready() {
        tower->SetState(TowerState::Ready, TowerStateChangeTrigger::Create, false);
        world.engine.Steps(2);
    }
    // The standards that show markers, each once per marker, as "id=text".
    std::multiset<std::string> Shown() const {
        // A multiset keeps duplicates: the two markers of s0.0 both give "s0.0=5", which a plain
        // set would count once. Active markers that are not shown are left out, so this can hold
        // fewer entries than ActiveScores().
        std::multiset<std::string> shown;
        for (const auto& score : render->ActiveScores()) {
            if (!score->IsShown()) continue;
            shown.insert(score->Block()->DataContext()->PlatformStandardId.value_or("?") + "=" +
                         score->LabelGraphic()->graphic->GetText());
        }
        return shown;
    }

    // Declared first, so it outlives the pointers below; tower and render point at objects in its
    // scene. The x offset of 0.25 is what the position test expects on an icon.
    TowerWorld world{[](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
        auto config = std::make_shared<Game::UI::UIConfig>();
        config->BlockScoreIconOffset = {0.25f, 0, 0};
        builder.RegisterInstance(config);
    }};
    PlayerKorvoTower* tower = nullptr;
    std::shared_ptr<LumenspireStack> stack;
    CullBasedBlockScoreRender* render = nullptr;
};

TEST_F(CullBasedBlockScoreRenderTest, VisibleRowsShowOneMarkerPerEdgeOfEachBlockThatStillPays) {
    Ready();
    // s0.1 pays nothing and s0.2 is learned.
    EXPECT_EQ(Shown(), (std::multiset<std::string>{"s0.0=5", "s0.0=5", "s0.3=5", "s0.3=5", "s0.4=5", "s0.4=5", "s0.5=5",
                                                   "s0.5=5"}));
}

TEST_F(CullBasedBlockScoreRenderTest, MarkersFollowTheCullingGroupAsTheCameraTurns) {
    Ready();
    ASSERT_FALSE(render->ActiveScores().empty());
    auto& camera = world.camera->camera->GetTransform();
    camera.SetRotation(Platform::Engine::Quaternion::Euler(0, 180, 0));
    world.engine.Steps(2);
    EXPECT_TRUE(render->ActiveScores().empty());
    // Out of view, the group still exists and reports itself invisible; after the game state
    // change in the last test it is null.
    EXPECT_FALSE(render->GetScoreGroup(0)->IsVisible());
    camera.SetRotation(Platform::Engine::Quaternion::Identity());
    world.engine.Steps(2);
    EXPECT_EQ(Shown().size(), 8u);
}

TEST_F(CullBasedBlockScoreRenderTest, AHiddenBlockKeepsItsMarkersTransparentAndShowsThemAgain) {
    Ready();
    TowerBlock* block = tower->GetBlock("s0.0");
    block->SetFlags(true, false, {BlockState::Hidden});
    // The same two pointers are checked while the block is hidden and afterwards, so it must keep
    // its markers, not get new ones. No frame runs in between: the alpha has to change within
    // SetFlags.
    std::vector<BlockScore*> ofBlock;
    for (const auto& score : render->ActiveScores()) {
        if (score->Block() == block) ofBlock.push_back(score.get());
    }
    ASSERT_EQ(ofBlock.size(), 2u);
    for (BlockScore* score : ofBlock) {
        EXPECT_EQ(score->IconGraphic()->GetAlpha(), 0.0f);
        EXPECT_EQ(score->LabelGraphic()->GetAlpha(), 0.0f);
        EXPECT_TRUE(score->IconGraphic()->GetGameObject().IsActiveInHierarchy());
    }
    block->SetFlags(false, false, {BlockState::Hidden});
    for (BlockScore* score : ofBlock) EXPECT_EQ(score->IconGraphic()->GetAlpha(), 1.0f);
}

TEST_F(CullBasedBlockScoreRenderTest, MarkersStandOnTheirEdgesAfterTheCameraUpdate) {
    Ready();
    for (const auto& score : render->ActiveScores()) {
        Platform::Engine::Transform* edge = score->FollowTarget();
        // The marker's point lies 0.05 behind the edge along its forward axis. An unturned edge at
        // x 1, z 2 gives a label at x 1, z 1.95 and an icon at x 1.25.
        const Vector3 expected = edge->GetPosition() + edge->GetForward() * -0.05f;
        const Vector3 icon = score->IconGraphic()->GetTransform().GetPosition();
        const Vector3 label = score->LabelGraphic()->GetTransform().GetPosition();
        EXPECT_NEAR(label.x, expected.x, 1e-5f);
        EXPECT_NEAR(label.z, expected.z, 1e-5f);
        EXPECT_NEAR(icon.x, expected.x + 0.25f, 1e-5f);
        EXPECT_NEAR(icon.y, expected.y, 1e-5f);
    }
}

TEST_F(CullBasedBlockScoreRenderTest, LeavingGameReadyOrATowerNotReadyGivesEveryMarkerBack) {
    Ready();
    ASSERT_FALSE(render->ActiveScores().empty());
    world.Run(world.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()
                  ->PublishAsync(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student"),
                                 Platform::Async::CancellationToken::None()));
    EXPECT_TRUE(render->ActiveScores().empty());
    EXPECT_EQ(render->GetScoreGroup(0), nullptr);

    // Rebuilt from scratch when the tower is Ready again, given back when it is not.
    tower->SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, false);
    // SetState reports no change when the tower already has the state, so the step through
    // Repainting makes this Ready a real change that the render can react to.
    Ready();
    ASSERT_EQ(Shown().size(), 8u);
    tower->SetState(TowerState::Repainting, TowerStateChangeTrigger::Repaint, false);
    // No frame has run since SetState, so the markers are given back during the state change
    // itself.
    EXPECT_TRUE(render->ActiveScores().empty());
}

}  // namespace
}  // namespace Game::Tower::Testing
