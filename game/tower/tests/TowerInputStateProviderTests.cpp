/*
 * Checks when tower input is allowed by asking a real TowerInputStateProvider, resolved against
 * fakes whose answers the tests change. InputStateWorld owns the fakes and registers the same
 * objects in the container, so a write to a fake reaches a provider that already exists. The first
 * test starts from a world where input is allowed and takes one condition away per case; the
 * second flips the config switches and the visual state on a single provider.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/input/api/InputConfig.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/Input/TowerInputStateProvider.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/testing/FakeTower.h"
#include "game/tower/tests/TowerWorld.h"
#include "game/world/api/testing/FakeCameraTransitionHandler.h"

namespace Game::Tower::Testing {
namespace {

// The own tower turns when it is Ready, as the visual state says.
class ReadyTowerTurns final : public IVisualStateManager {
public:
    // Reads the field on each call, so a test can stop the turning after the provider has been
    // built.
    bool CanRotateTower() const override { return canRotate; }
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return false; }
    bool canRotate = true;
};

// Everything that allows tower input, which each case takes away one at a time.
struct InputStateWorld {
    InputStateWorld()
        : world([this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
              builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
              builder.RegisterInstance(transitions).As<Game::World::ICameraTransitionHandler>();
              builder.RegisterInstance(tower).As<IPlayerTower>();
              builder.RegisterInstance(visual).As<IVisualStateManager>();
              builder.RegisterInstance(config);
          }) {
        // The view has to be the tower's before a test starts, since the roaming case shows that
        // input is refused in that view.
        world.Run(world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    }

    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::World::Testing::FakeCameraTransitionHandler> transitions =
        std::make_shared<Game::World::Testing::FakeCameraTransitionHandler>();
    std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>(true);
    std::shared_ptr<ReadyTowerTurns> visual = std::make_shared<ReadyTowerTurns>();
    std::shared_ptr<Game::Input::InputConfig> config = std::make_shared<Game::Input::InputConfig>();
    // Declared after the fakes because members are initialised in declaration order and the
    // callback given to the world reads those pointers; placed above them, it would capture a
    // world of pointers not yet constructed.
    TowerWorld world;
};

TEST(TowerInputStateProviderTest, InputIsRefusedByEachOfItsConditions) {
    struct Case {
        std::string name;
        std::function<void(InputStateWorld&)> refuse;
    };
    const Case cases[] = {
        {"not GameReady", [](InputStateWorld& w) { w.state->State = Game::Startup::GameState::JoiningGameWorld; }},
        {"camera changing view", [](InputStateWorld& w) { w.transitions->transitioning = true; }},
        {"roaming view",
         [](InputStateWorld& w) {
             w.world.Run(w.world.Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
         }},
        {"tower not Ready", [](InputStateWorld& w) { w.tower->state = TowerState::Repainting; }},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one refusal from leaking into the next, so a failure
        // belongs to the named condition alone.
        InputStateWorld w;
        TowerInputStateProvider provider(*w.world.container);
        // Input has to be allowed first, for either argument, or the refusal below would prove
        // nothing about the condition just removed.
        EXPECT_TRUE(provider.IsInputAllowed(true)) << c.name;
        EXPECT_TRUE(provider.IsInputAllowed(false)) << c.name;
        c.refuse(w);
        EXPECT_FALSE(provider.IsInputAllowed(true)) << c.name;
    }
}

TEST(TowerInputStateProviderTest, EachMoveFollowsItsSwitchAndTheTurnAlsoTheVisualState) {
    InputStateWorld w;
    TowerInputStateProvider provider(*w.world.container);
    // One switch is off while the other two are on, so a provider that mixed up the switches would
    // fail here.
    w.config->EnableTowerMoveInput = false;
    w.config->EnableTowerRotationInput = true;
    w.config->EnableTowerZoomInput = true;
    EXPECT_FALSE(provider.IsMovementAllowed());
    EXPECT_TRUE(provider.IsRotationAllowed());
    EXPECT_TRUE(provider.IsZoomAllowed());
    // The rotation switch is still on at this point, so the refusal can come only from the visual
    // state.
    w.visual->canRotate = false;
    EXPECT_FALSE(provider.IsRotationAllowed());
    w.config->EnableTowerZoomInput = false;
    EXPECT_FALSE(provider.IsZoomAllowed());
}

}  // namespace
}  // namespace Game::Tower::Testing
