#include "app/Scenes/GameScenes.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "app/GameProgram.h"
#include "app/Scenes/UIScene.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "core/Lifecycle/ApplicationLifecycleService.h"
#include "core/Startup/GameScenesLoader.h"
#include "presentation/Loading/ScenesLoadingScreen.h"

namespace Runtime::App {

namespace {

void BuildBootScene(Platform::Engine::Scene& scene, const BootSceneServices& services) {
    // Components wake only after the build returns, so AddComponent is never null here.
    auto& scopeObject = scene.CreateGameObject("RuntimeMainLifetimeScope");
    auto& scope = *scopeObject.AddComponent<RuntimeMainLifetimeScope>();
    scope.Content = services.Content;
    if (services.WireScope) services.WireScope(scope);

    // In the first scene, so it hears the host from the start; it publishes once the
    // root scope has injected it.
    scene.CreateGameObject("ApplicationLifecycleService").AddComponent<Runtime::Lifecycle::ApplicationLifecycleService>();

    auto& loadingObject = scene.CreateGameObject("LoadingScenes");
    loadingObject.AddComponent<Runtime::Presentation::ScenesLoadingScreen>();
    loadingObject.SetActive(false);

    auto& loaderObject = scene.CreateGameObject("GameScenesLoader");
    auto& loader = *loaderObject.AddComponent<Runtime::Startup::GameScenesLoader>();
    loader.parentContainer = &scope;
    loader.localizationDatabase = services.Content->LocalizationDatabase;
    loader.loadingScenesSceneObject = &loadingObject;
    loader.GameScenesConfig = services.Content->GameScenesConfig;
}

// The additive scenes hold the world and the feature modules; their content arrives
// with the subsystems that own it.
void BuildWorldScene(Platform::Engine::Scene& scene) {
    scene.CreateGameObject("Environment");
    scene.CreateGameObject("TowerBases");
}

void BuildSinglePlayerScene(Platform::Engine::Scene& scene) { scene.CreateGameObject("SinglePlayer"); }

void BuildMultiplayerScene(Platform::Engine::Scene& scene) { scene.CreateGameObject("Multiplayer"); }

}  // namespace

void RegisterGameScenes(Platform::Engine::SceneManager& scenes, BootSceneServices services) {
    scenes.RegisterScene(GameProgram::BootScenePath,
                         [services](Platform::Engine::Scene& scene) { BuildBootScene(scene, services); });
    scenes.RegisterScene("Scenes/World.scene", BuildWorldScene);
    scenes.RegisterScene("Scenes/UI.scene", BuildUIScene);
    scenes.RegisterScene("Scenes/SinglePlayer.scene", BuildSinglePlayerScene);
    scenes.RegisterScene("Scenes/Multiplayer.scene", BuildMultiplayerScene);
}

}  // namespace Runtime::App
