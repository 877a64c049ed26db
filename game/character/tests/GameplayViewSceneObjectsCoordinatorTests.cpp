/*
 * Switches the game's view mode and load state and checks which scene objects and components the
 * coordinator leaves on. The fixture fills the groups before injecting the coordinator, then reads
 * them back by index: 0 is tower, 1 and 2 are roaming.
 */
#include "game/character/Roaming/GameplayViewSceneObjectsCoordinator.h"

#include <gtest/gtest.h>

#include "game/character/tests/RoamingWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::World::GameViewMode;

// Three groups: tower, roaming, and a second roaming group, each with one object and one
// component.
class CoordinatorWorld : public RoamingWorld {
protected:
    CoordinatorWorld() {
        Build();
        auto& object = scene->CreateGameObject("Coordinator");
        coordinator = object.AddComponent<GameplayViewSceneObjectsCoordinator>();
        for (GameViewMode mode : {GameViewMode::Tower, GameViewMode::Roaming, GameViewMode::Roaming}) {
            Game::World::GameViewModeTogglables group;
            group.SetMode(mode);
            Platform::Engine::GameObject& member = scene->CreateGameObject("Member");
            group.objects.push_back(&member);
            group.behaviours.push_back(member.AddComponent<TestTowerBase>());
            coordinator->viewModeTogglables.push_back(group);
        }
        // Injected last, so the groups are complete when the coordinator first applies the mode.
        container->InjectGameObject(object);
    }
    bool On(int group) const { return coordinator->viewModeTogglables[group].objects[0]->IsActiveSelf(); }
    bool Enabled(int group) const { return coordinator->viewModeTogglables[group].behaviours[0]->IsEnabled(); }

    GameplayViewSceneObjectsCoordinator* coordinator = nullptr;
};

TEST_F(CoordinatorWorld, TheFirstGroupOfTheModeIsOnAndASecondOfTheSameModeKeepsItsState) {
    // Roaming before any load.
    EXPECT_FALSE(On(0));
    EXPECT_TRUE(On(1));
    // Switched off by hand to make the second roaming group distinguishable: had the coordinator
    // turned on every roaming group, this object would be active again at the end.
    coordinator->viewModeTogglables[2].objects[0]->SetActive(false);
    Platform::Async::Task<bool> tower = settings->SetGameViewModeAsync(Game::Startup::GameViewMode::Tower);
    _engine.Step();
    EXPECT_TRUE(On(0));
    EXPECT_FALSE(On(1));
    EXPECT_FALSE(Enabled(1));
    Platform::Async::Task<bool> roaming = settings->SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming);
    _engine.Step();
    EXPECT_TRUE(On(1));
    EXPECT_FALSE(On(2));  // the other-mode pass skips it and it is not the first
}

TEST_F(CoordinatorWorld, LeavingGameReadySwitchesObjectsOffAndLeavesComponents) {
    // Leaving GameReady treats the two lists differently: the object of group 1 goes off while its
    // component stays enabled. A mode change, as in the test above, disables the component too.
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::Error));
    _engine.Step();
    EXPECT_FALSE(On(1));
    EXPECT_TRUE(Enabled(1));
    Platform::Async::Forget(PublishGameState(Game::Startup::GameState::GameReady));
    _engine.Step();
    EXPECT_TRUE(On(1));
}

}  // namespace
}  // namespace Game::Character::Testing
