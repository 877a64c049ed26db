#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Input/InputActionMap.h"
#include "Platform/Input/PlayerInput.h"
#include "game/input/api/InputConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/LocalPlayer/ILocalPlayerCharacterPreparer.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

// The services that listen from the start of the run: nothing but the game's own events
// reaches them between the build of the root scope and the moment a test looks.
class StartupServices : public ProgramFixture {
protected:
    Platform::Di::Container& Container() { return *scope->Container(); }

    void EnterGameReady() {
        auto states = Container().Resolve<Game::Startup::IStateContainer>();
        Finish(states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {}));
        for (int frame = 0; frame < 30; ++frame) program->Engine().Step(FrameSeconds);
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : LoggedLines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// The first GameReady reaches the input service, which no screen has asked for yet: the
// player input moves onto the view mode's map; and the reward store, made by the shop's
// scene component, starts its lookup (which fails without a sign-in).
TEST_F(StartupServices, TheFirstGameReadyReachesTheInputsAndTheRewardStore) {
    auto* playerInput = program->Engine().Scenes().FindObjectOfType<Platform::Input::PlayerInput>(true);
    ASSERT_NE(playerInput, nullptr);
    ASSERT_FALSE(Logged("Failed to get Robux store item"));

    EnterGameReady();

    const auto settings = Container().Resolve<Game::Startup::IGameSettings>();
    const auto config = Container().Resolve<Game::Input::InputConfig>();
    const std::string* expected = config->FindActionMapName(settings->GameViewMode());
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(playerInput->CurrentActionMap(), nullptr) << "no map after GameReady";
    EXPECT_EQ(playerInput->CurrentActionMap()->Name(), *expected);
    EXPECT_TRUE(Logged("Failed to get Robux store item")) << "the store did not hear GameReady";
}

// The local character spawns during the load, before the join asks for it: the preparer
// has heard the spawn, so the first call finds the character instead of waiting for good.
TEST_F(StartupServices, TheLocalCharacterSpawnedBeforeTheFirstAskIsFound) {
    Platform::Engine::Scene* world = program->Engine().Scenes().GetSceneByName("World");
    ASSERT_NE(world, nullptr);
    Platform::Engine::GameObject& character = world->CreateGameObject("LocalCharacter");
    Container().Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>()->Publish(
        Game::World::PlayerSpawnEventArgs(&character, true, Game::World::EntitySpawnEventType::Spawned));

    auto preparer = Container().Resolve<Game::World::ILocalPlayerCharacterPreparer>();
    Platform::Async::Task<Game::Startup::PrepareLocalPlayerRequestOutput> prepared =
        preparer->PrepareCharacterAsync({});
    Finish(prepared);
    EXPECT_TRUE(prepared.GetResult().Success());
}

// The whole start, and the GameReady after it, resolve every service they reach.
TEST_F(StartupServices, TheRunLeavesNothingUnresolved) {
    EnterGameReady();
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
    EXPECT_FALSE(Logged("Cannot resolve"));
}

}  // namespace
}  // namespace App::Testing
