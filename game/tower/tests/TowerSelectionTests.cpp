#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

// The own tower and a friend's, built from two stacks with the same standard ids (ids are
// shared between students): the stack object, not the id, tells the towers apart.
class TowerSelectionTest : public ::testing::Test {
protected:
    TowerSelectionTest() {
        own = &world.MakeTower<PlayerKorvoTower>("own");
        friendTower = &world.MakeTower<StandaloneKorvoTower>("friend");
        world.Build(*own, MakeStack({3, 3}));
        world.Build(*friendTower, MakeStack({3, 3}));
    }
    TowerBlock* Block(const std::string& at) {
        const auto colon = at.find(':');
        KorvoTower* tower = at.substr(0, colon) == "own" ? static_cast<KorvoTower*>(own) : friendTower;
        return tower->GetBlock(at.substr(colon + 1));
    }
    // "tower:id" of every block that carries the flag, own tower first.
    std::vector<std::string> Flagged(BlockState flag) {
        std::vector<std::string> flagged;
        for (KorvoTower* tower : {static_cast<KorvoTower*>(own), static_cast<KorvoTower*>(friendTower)}) {
            for (TowerBlock* block : tower->GetBlocks(false)) {
                if (Base::Utils::HasFlag(block->State(), flag)) {
                    flagged.push_back(world.NameOf(tower) + ":" + *block->DataContext()->PlatformStandardId);
                }
            }
        }
        return flagged;
    }

    TowerWorld world;
    PlayerKorvoTower* own = nullptr;
    StandaloneKorvoTower* friendTower = nullptr;
};

TEST_F(TowerSelectionTest, ClicksSelectAndDeselectWithTheirMessagesInOrder) {
    struct Step {
        std::string click;  // "tower:id", or empty for a click on empty world
        std::vector<std::string> messages;
        std::vector<std::string> selected;
        std::optional<std::string> ownSelection;
    };
    const std::vector<Step> steps = {
        {"own:s0.1", {"grade own none>G0", "block own none>s0.1 has"}, {"own:s0.1"}, "s0.1"},
        // The selected block again: deselected, no new grade.
        {"own:s0.1", {"grade own G0>none", "block own s0.1>none"}, {}, std::nullopt},
        {"own:s1.2", {"grade own none>G1", "block own none>s1.2 has"}, {"own:s1.2"}, "s1.2"},
        {"own:s0.0", {"grade own G1>G0", "block own s1.2>s0.0 has"}, {"own:s0.0"}, "s0.0"},
        // A friend's block: the own tower's selection ends with its flags.
        {"friend:s0.0",
         {"grade own G0>none", "block own s0.0>none", "grade friend none>G0", "block friend none>s0.0 has"},
         {"friend:s0.0"},
         std::nullopt},
        // Empty world: the selected block asks every tower to deselect.
        {"",
         {"grade own none>none", "block own none>none", "grade friend G0>none", "block friend s0.0>none"},
         {},
         std::nullopt},
        // Nothing selected: a click on empty world says nothing.
        {"", {}, {}, std::nullopt},
    };
    for (const Step& step : steps) {
        if (step.click.empty()) {
            world.ClickEmptyWorld();
        } else {
            world.Click(Block(step.click));
        }
        EXPECT_EQ(world.TakeMessages(), step.messages) << step.click;
        EXPECT_EQ(Flagged(BlockState::Selected), step.selected) << step.click;
        EXPECT_EQ(own->SelectedPlatformStandardId(), step.ownSelection) << step.click;
    }
}

TEST_F(TowerSelectionTest, HoverMovesWithThePointerAcrossTowers) {
    struct Step {
        std::string block;
        bool entered;
        std::vector<std::string> hovered;
    };
    const std::vector<Step> steps = {
        {"own:s0.0", true, {"own:s0.0"}},
        {"own:s0.1", true, {"own:s0.1"}},
        {"friend:s0.1", true, {"friend:s0.1"}},
        {"friend:s0.1", false, {}},
        {"own:s1.0", true, {"own:s1.0"}},
        // Leaving a block that is not hovered leaves the hovered one alone.
        {"own:s1.1", false, {"own:s1.0"}},
    };
    for (const Step& step : steps) {
        world.Hover(Block(step.block), step.entered);
        EXPECT_EQ(Flagged(BlockState::Hovered), step.hovered) << step.block << (step.entered ? " in" : " out");
    }
    EXPECT_TRUE(world.TakeMessages().empty());
}

TEST_F(TowerSelectionTest, ASelectionSurvivesARepaintButNotASwitchOfStudentOrARelease) {
    world.Click(Block("own:s1.1"));
    world.Repaint(*own);
    EXPECT_EQ(Flagged(BlockState::Selected), (std::vector<std::string>{"own:s1.1"}));
    EXPECT_EQ(own->SelectedGradeName(), "G1");

    // Another student whose stack holds the same ids.
    world.Build(*own, MakeStack({3, 3}));
    EXPECT_EQ(own->SelectedPlatformStandardId(), std::nullopt);
    EXPECT_EQ(own->SelectedGradeName(), std::nullopt);
    EXPECT_TRUE(Flagged(BlockState::Selected).empty());
    // Selecting afresh is a selection, not a deselection of the previous student's block.
    world.TakeMessages();
    world.Click(Block("own:s1.1"));
    EXPECT_EQ(world.TakeMessages(), (std::vector<std::string>{"grade own none>G1", "block own none>s1.1 has"}));

    // Back in its pool (deactivated) and taken again: nothing selected.
    friendTower->GetGameObject().SetActive(true);
    world.Click(Block("friend:s0.2"));
    friendTower->Clear();
    friendTower->GetGameObject().SetActive(false);
    friendTower->GetGameObject().SetActive(true);
    EXPECT_EQ(friendTower->SelectedPlatformStandardId(), std::nullopt);
    world.Repaint(*friendTower);
    EXPECT_EQ(Flagged(BlockState::Selected), std::vector<std::string>{});
}

TEST_F(TowerSelectionTest, AGradeStackClickSelectsTheGradeOfItsOwnTowerWithTheCamera) {
    world.Publish(Game::Input::GradeStackInputEventArgs(Game::Input::GradeStackInteractionEventType::Clicked,
                                                        own->GetTowerBlockGroup(1)));
    world.Publish(Game::Input::GradeStackInputEventArgs(Game::Input::GradeStackInteractionEventType::Clicked,
                                                        friendTower->GetTowerBlockGroup(0)));
    world.Publish(Game::Input::GradeStackInputEventArgs(Game::Input::GradeStackInteractionEventType::None,
                                                        own->GetTowerBlockGroup(0)));
    EXPECT_EQ(world.TakeMessages(),
              (std::vector<std::string>{"grade own none>G1 focus", "grade friend none>G0 focus"}));
}

// Three towers of nine blocks: every block counts the state changes it is told of.
class TowerInputWorkTest : public ::testing::Test {
protected:
    TowerInputWorkTest() {
        for (const char* name : {"own", "friend", "other"}) {
            KorvoTower* tower = name == std::string("own")
                                    ? static_cast<KorvoTower*>(&world.MakeTower<PlayerKorvoTower>(name))
                                    : &world.MakeTower<StandaloneKorvoTower>(name);
            world.Build(*tower, MakeStack({3, 3, 3}));
            towers.push_back(tower);
            for (TowerBlock* block : tower->GetBlocks(false)) {
                const std::string key = std::string(name) + ":" + *block->DataContext()->PlatformStandardId;
                _counters.push_back(block->StateChanged.Add([this, key](TowerBlock&, BlockState) { ++touched[key]; }));
            }
        }
    }

    TowerWorld world;
    std::vector<KorvoTower*> towers;
    std::map<std::string, int> touched;

private:
    std::vector<Platform::Bus::Subscription> _counters;
};

TEST_F(TowerInputWorkTest, AClickOnEmptyWorldTouchesOnlyTheFlaggedBlocks) {
    world.ClickEmptyWorld();
    EXPECT_TRUE(touched.empty());

    world.Click(towers[0]->GetBlock("s1.1"));
    EXPECT_EQ(touched, (std::map<std::string, int>{{"own:s1.1", 2}}));  // flagged, then shown again
    touched.clear();
    world.Hover(towers[1]->GetBlock("s2.0"));
    world.Hover(towers[1]->GetBlock("s2.1"));
    EXPECT_EQ(touched, (std::map<std::string, int>{{"friend:s2.0", 2}, {"friend:s2.1", 1}}));
    touched.clear();

    world.ClickEmptyWorld();
    EXPECT_EQ(touched, (std::map<std::string, int>{{"own:s1.1", 1}}));
    for (KorvoTower* tower : towers) EXPECT_TRUE(tower->FlagIndex()->Selected().empty());
}

}  // namespace
}  // namespace Game::Tower::Testing
