#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Ui/Canvas.h"
#include "game/audio/Korvo3DSoundPlayer.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/input/Roaming/RoamingCameraSceneContent.h"
#include "game/shop/api/IInGameShopItemPreviewService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/ui/Services/UICanvasSettingListener.h"
#include "game/vfx/PlayerTowerStreakVFX.h"
#include "game/vfx/WorldTowersStreakEffectPopulator.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"
#include "game/world/World/WorldSceneContent.h"
#include "tests/HudChecks.h"
#include "tests/ProgramFixture.h"

namespace App::Testing {
namespace {

using Game::Startup::EntityFlags;
using Game::Startup::EnvironmentFlags;
using Game::Startup::UserInterfaceFlags;
using Game::World::CompositeSubscriberComponent;

// The reach of the server's program, or of a player's.
template <class Program>
class ReachOf : public Program {
protected:
    Game::Startup::IGameSettings& Settings() {
        return *this->scope->Container()->template Resolve<Game::Startup::IGameSettings>();
    }
    Platform::Engine::GameObject* WorldObject(const std::string& name) {
        Platform::Engine::Scene* world = this->program->Engine().Scenes().GetSceneByName("World");
        if (!world) return nullptr;
        for (Platform::Engine::GameObject* root : world->GetRootGameObjects()) {
            if (root->GetName() == name) return root;
        }
        return nullptr;
    }
    // 5 units inside the ground's edge of least z, looking straight at it.
    void LookAtTheNearEdge() {
        Platform::Engine::GameObject* cameraObject = WorldObject(Game::World::WorldSceneContent::CameraObjectName);
        Platform::Engine::GameObject* environment = WorldObject(Game::World::WorldSceneContent::EnvironmentObjectName);
        ASSERT_TRUE(cameraObject && environment);
        const Platform::Engine::Vector3 corner = environment->GetTransform().GetPosition();
        const Platform::Engine::Vector3 size =
            environment->GetComponent<Platform::Engine::Terrain>()->GetTerrainData()->GetSize();
        // Held still where the test puts it: the camera rig and its controllers would
        // place it from their views.
        for (auto* component : cameraObject->GetComponents<Platform::Engine::Component>()) {
            if (!dynamic_cast<Platform::Engine::Camera*>(component)) component->SetEnabled(false);
        }
        cameraObject->GetTransform().SetPosition({corner.x + size.x / 2, 10.0f, corner.z + 5.0f});
        cameraObject->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        for (int frame = 0; frame < 5; ++frame) this->program->Engine().Step(FrameSeconds);
    }
};
using ProgramReach = ReachOf<ProgramFixture>;
using PlayerProgramReach = ReachOf<PlayerProgramFixture>;

// Every scene component placed for the program is in the loaded scenes, injected and
// listening, though the tower and the character are not registered; the root scope hands
// out the world's preview stage and a fresh streak painter per tower.
TEST_F(ProgramReach, TheScenesHoldThePlacedComponentsInjectedAndListening) {
    const auto& scenes = program->Engine().Scenes();
    const std::vector<std::pair<const char*, const CompositeSubscriberComponent*>> placed = {
        {"GraphicSettingsChangeEventListener",
         scenes.FindObjectOfType<Game::World::GraphicSettingsChangeEventListener>(true)},
        {"EnvironmentSettingsChangeEventListener",
         scenes.FindObjectOfType<Game::World::EnvironmentSettingsChangeEventListener>(true)},
        {"EntitySettingsChangeEventListener",
         scenes.FindObjectOfType<Game::World::EntitySettingsChangeEventListener>(true)},
        {"WorldTowersStreakEffectPopulator",
         scenes.FindObjectOfType<Game::Vfx::WorldTowersStreakEffectPopulator>(true)},
        {"InGameShopItemPreviewer", scenes.FindObjectOfType<Game::Economy::InGameShopItemPreviewer>(true)},
        {"UICanvasSettingListener", scenes.FindObjectOfType<Game::UI::UICanvasSettingListener>(true)},
        {"Korvo3DSoundPlayer", scenes.FindObjectOfType<Game::Audio::Korvo3DSoundPlayer>(true)},
    };
    for (const auto& [name, component] : placed) {
        ASSERT_NE(component, nullptr) << name << " is missing";
        EXPECT_TRUE(component->Initialized()) << name << " is not injected";
        EXPECT_TRUE(component->Subscribed()) << name << " is not listening";
    }

    auto& container = *scope->Container();
    auto* previewer = scenes.FindObjectOfType<Game::Economy::InGameShopItemPreviewer>(true);
    EXPECT_EQ(container.Resolve<Game::Shop::IInGameShopItemPreviewService>().get(),
              static_cast<Game::Shop::IInGameShopItemPreviewService*>(previewer));
    EXPECT_NE(previewer->previewOrigin.Get(), nullptr);
    auto first = container.Resolve<Game::Vfx::PlayerTowerStreakVFX>();
    auto second = container.Resolve<Game::Vfx::PlayerTowerStreakVFX>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "one per tower";

    // The terrain's four walls stand once the world scene has started.
    int barriers = 0;
    for (const auto* collider : scenes.FindObjectsOfType<Platform::Physics::BoxCollider>(true)) {
        if (collider->GetGameObject().GetName() == "Barrier") ++barriers;
    }
    EXPECT_EQ(barriers, 4);
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The settings the administrator panel changes reach the engine and the scenes: the fog,
// the main UI canvas, the terrain's ground and the tower bases.
TEST_F(ProgramReach, TheSettingsReachTheFogTheCanvasTheTerrainAndTheTowerBases) {
    Game::Startup::IGameSettings& settings = Settings();
    // Toggled from the hub's value: the hub announces only a change.
    const bool fog = !settings.EnableFog();
    Finish(settings.SetEnableFogAsync(fog));
    EXPECT_EQ(Platform::Engine::RenderSettings::GetFog(), fog);
    Finish(settings.SetEnableFogAsync(!fog));
    EXPECT_EQ(Platform::Engine::RenderSettings::GetFog(), !fog);

    // The main canvas, not the tower's own (the grade panels, the arrows).
    Platform::Ui::Canvas* canvas = nullptr;
    for (auto* found : program->Engine().Scenes().FindObjectsOfType<Platform::Ui::Canvas>(true)) {
        if (found->GetGameObject().GetName() == "Canvas") canvas = found;
    }
    ASSERT_NE(canvas, nullptr);
    Finish(settings.SetUserInterfaceFlagsAsync(UserInterfaceFlags::DisableMainUI));
    EXPECT_FALSE(canvas->IsEnabled());
    Finish(settings.SetUserInterfaceFlagsAsync(UserInterfaceFlags::DisableTowerUI));
    EXPECT_TRUE(canvas->IsEnabled()) << "a bit of another layer leaves the main canvas on";

    Platform::Engine::GameObject* environment = WorldObject(Game::World::WorldSceneContent::EnvironmentObjectName);
    ASSERT_NE(environment, nullptr);
    auto* terrain = environment->GetComponent<Platform::Engine::Terrain>();
    Finish(settings.SetEnvironmentFlagsAsync(EnvironmentFlags::DisableTerrain));
    EXPECT_FALSE(terrain->GetDrawHeightmap());
    EXPECT_TRUE(terrain->GetDrawTreesAndFoliage());
    EXPECT_TRUE(environment->IsActiveSelf()) << "what stands on the ground stays";
    Finish(settings.SetEnvironmentFlagsAsync(EnvironmentFlags::None));
    EXPECT_TRUE(terrain->GetDrawHeightmap());

    Platform::Engine::GameObject* towerBases = WorldObject(Game::World::WorldSceneContent::TowerBasesObjectName);
    ASSERT_NE(towerBases, nullptr);
    Finish(settings.SetEntityFlagsAsync(EntityFlags::DisableTowers));
    EXPECT_FALSE(towerBases->IsActiveSelf());
    Finish(settings.SetEntityFlagsAsync(EntityFlags::DisableEnemies));
    EXPECT_TRUE(towerBases->IsActiveSelf());
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The edge fog moves the engine's fog through the world's graphics listener: looking out
// over the near edge of the ground pulls the fog's end in to that edge.
TEST_F(PlayerProgramReach, LookingAtTheEdgeOfTheWorldPullsTheEnginesFogIn) {
    LookAtTheNearEdge();
    EXPECT_NEAR(Platform::Engine::RenderSettings::GetFogEndDistance(), 5.0f, 1e-3f);
    EXPECT_NEAR(Settings().FogEndDistance(), 5.0f, 1e-3f);
}

// The server shows no fog: the same look leaves it where the settings have it.
TEST_F(ProgramReach, TheServersFogStaysWhereTheSettingsHaveIt) {
    const float end = Settings().FogEndDistance();
    const float start = Settings().FogStartDistance();
    LookAtTheNearEdge();
    EXPECT_EQ(Settings().FogEndDistance(), end);
    EXPECT_EQ(Settings().FogStartDistance(), start);
    EXPECT_NE(end, 5.0f);
}

// Without the tower subsystem the streak effects stay idle: a switch to roaming finds no
// Ready tower of the player's, and nothing is lent out or logged as missing.
TEST_F(ProgramReach, TheStreakEffectsStayIdleWithoutTheTower) {
    auto states = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    Finish(states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {}));
    Finish(Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
    Finish(Settings().SetStreakVFXTypes(Game::Startup::StreakVFXTypes::Dragons));
    const auto* populator =
        program->Engine().Scenes().FindObjectOfType<Game::Vfx::WorldTowersStreakEffectPopulator>(true);
    ASSERT_NE(populator, nullptr);
    EXPECT_TRUE(populator->Entries().empty());
    EXPECT_EQ(populator->LentDragons() + populator->LentLightnings(), 0);
    EXPECT_THAT(UnresolvedDependencies(LoggedLines()), ::testing::IsEmpty());
}

// The roaming follow camera follows the play mode: off in the tower view, on in roaming.
TEST_F(ProgramReach, TheRoamingCameraIsOnlyOnInRoaming) {
    Platform::Engine::GameObject* object = WorldObject(Game::Input::RoamingCameraSceneContent::RoamingCameraObjectName);
    ASSERT_NE(object, nullptr);
    auto* camera = object->GetComponent<Platform::Engine::VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    auto states = scope->Container()->Resolve<Game::Startup::IStateContainer>();
    Finish(states->SetGameStateAsync(std::make_shared<Game::Startup::GameReadyEventArgs>("student"), {}));
    Finish(Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    EXPECT_FALSE(camera->IsEnabled());
    Finish(Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Roaming));
    EXPECT_TRUE(camera->IsEnabled());
    Finish(Settings().SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
    EXPECT_FALSE(camera->IsEnabled());
}

}  // namespace
}  // namespace App::Testing
