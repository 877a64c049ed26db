/*
 * Checks which parts of the game a VisualStateManager allows for a given tower state, view mode
 * and recommendation intent. Each case sets all three inputs on one shared manager, and the seven
 * answers are folded into a string, so that one comparison covers them and a failure shows which
 * one differs. A second test covers a container in which no player tower is registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tower/Services/VisualStateManager.h"
#include "game/tower/api/testing/FakeTower.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {
namespace {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;
using Game::Startup::GameViewMode;

// The seven answers in interface order, as letters: rotate, settings, overlays,
// recommendation blocks, grade panels, refresh when Ready is required, roaming visuals.
std::string Answers(const IVisualStateManager& manager) {
    std::string answers;
    // A braced list is evaluated left to right, so the position of a letter always belongs to the
    // same question.
    for (bool answer : {manager.CanRotateTower(), manager.ShowGameSettings(), manager.ShowTestOverlays(),
                        manager.ShowRecommendationBlocks(), manager.ShowGradePanels(), manager.CanRefreshTower(true),
                        manager.CanDisplayRoamingVisualsOnLocalTower()}) {
        answers += answer ? 'y' : '-';
    }
    return answers;
}

TEST(VisualStateManager, AnswersFromTheOwnTowersStateTheViewModeAndTheIntent) {
    TowerWorld world;
    auto tower = std::make_shared<FakeTower>(true);
    // TowerWorld registers no IPlayerTower, so the fake is added in a child scope and the manager
    // is made from that scope.
    auto scope = world.container->CreateScope(
        [&](Platform::Di::ContainerBuilder& builder) { builder.RegisterInstance(tower).As<IPlayerTower>(); });
    VisualStateManager manager(*scope);
    struct Case {
        TowerState state;
        GameViewMode mode;
        std::optional<StandardBasedStudentRecommendationsIntent> intent;  // none: no stack
        const char* answers;
    };
    // Recommendation blocks, the fourth letter, need Ready, the Tower view and the Learn intent
    // together. Roaming turns off letters three to five and turns on the last one. In a state
    // other than Ready all seven are off, whatever the mode and intent.
    const std::vector<Case> cases = {
        {TowerState::Ready, GameViewMode::Tower, StandardBasedStudentRecommendationsIntent::Learn, "yyyyyy-"},
        {TowerState::Ready, GameViewMode::Tower, StandardBasedStudentRecommendationsIntent::Test, "yyy-yy-"},
        {TowerState::Ready, GameViewMode::Tower, std::nullopt, "yyy-yy-"},
        {TowerState::Ready, GameViewMode::Roaming, StandardBasedStudentRecommendationsIntent::Learn, "yy---yy"},
        {TowerState::Repainting, GameViewMode::Tower, StandardBasedStudentRecommendationsIntent::Learn, "-------"},
        {TowerState::None, GameViewMode::Roaming, StandardBasedStudentRecommendationsIntent::Learn, "-------"},
    };
    for (const Case& c : cases) {
        tower->state = c.state;
        // MakeStack({1}) has the single standard "s0.0", so the recommended id names one that
        // exists.
        tower->activeStack = c.intent ? MakeStack({1}, "s", "s0.0", *c.intent) : nullptr;
        // Changing the mode is a task, so frames are stepped until it is done before the answers
        // are read.
        world.Run(world.Settings().SetGameViewModeAsync(c.mode));
        EXPECT_EQ(Answers(manager), c.answers) << static_cast<int>(c.state) << " " << static_cast<int>(c.mode);
        // When Ready is not required a refresh is allowed in each of the cases, Repainting and
        // None included.
        EXPECT_TRUE(manager.CanRefreshTower(false));
    }
    scope->Dispose();
}

TEST(VisualStateManager, WithoutAnOwnTowerNothingIsReady) {
    TowerWorld world;
    // The manager is made straight from the world's container, so it has to cope with a player
    // tower that cannot be resolved.
    VisualStateManager manager(*world.container);
    EXPECT_EQ(Answers(manager), "-------");
    EXPECT_TRUE(manager.CanRefreshTower(false));
}

}  // namespace
}  // namespace Game::Tower::Testing
