#pragma once

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/testing/SettingsProgram.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/tower/api/testing/FakeMainEnvironmentTerrain.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/world/Graphics/EdgeFogService.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"

namespace Game::World::Testing {

// The tower subsystem's providers as the edge fog sees them: whatever the test sets.
// Fog from 100 to 300 units: a transition of 200.
inline Game::Startup::GameSettingsInitialConfig EdgeFogConfig() {
    Game::Startup::GameSettingsInitialConfig config = Game::Startup::Testing::DistinctConfig();
    config.FogStartDistance = 100.0f;
    config.FogEndDistance = 300.0f;
    return config;
}

struct GraphicsSetup {
    bool WithEdgeFog = true;
    bool WithListener = true;
    // The terrain provider answers none until the test hands it the terrain, as before the
    // world scene has loaded.
    bool TerrainLater = false;
    // A player's program; the server's (batch mode) shows no fog.
    bool Server = false;
};

// The settings hub with its engine, and below it a scope with the providers (and the
// edge fog as an entry point); a world scene of a 500 x 400 terrain from (-100, 0, -200)
// (x -100..400, z -200..200), the main camera on it looking along +z, a virtual camera,
// and the graphics listener aimed at both cameras (with an empty entry each).
class GraphicsProgram {
public:
    explicit GraphicsProgram(GraphicsSetup setup = {}) : settings(EdgeFogConfig(), {}, setup.Server) {
        auto& scenes = settings.Engine().Scenes();
        scenes.RegisterScene("Scenes/World.scene", [this, setup](Platform::Engine::Scene& scene) {
            auto& ground = scene.CreateGameObject("Terrain");
            ground.GetTransform().SetPosition({-100.0f, 0.0f, -200.0f});
            terrain = ground.AddComponent<Platform::Engine::Terrain>();
            auto data = std::make_shared<Platform::Engine::TerrainData>();
            data->SetSize({500.0f, 50.0f, 400.0f});
            terrain->SetTerrainData(std::move(data));

            auto& view = scene.CreateGameObject("Main Camera");
            view.SetTag(Platform::Engine::Camera::MainCameraTag);
            camera = view.AddComponent<Platform::Engine::Camera>();
            virtualCamera = scene.CreateGameObject("Follow Camera").AddComponent<Platform::Engine::VirtualCamera>();

            if (setup.WithListener) {
                listenerObject = &scene.CreateGameObject("Graphics");
                listener = listenerObject->AddComponent<GraphicSettingsChangeEventListener>();
                listener->targetCameras = {nullptr, camera};
                listener->targetVirtualCameras = {virtualCamera, nullptr};
            }
        });
        scenes.LoadScene("Scenes/World.scene");
        worldCamera->camera = camera;
        if (!setup.TerrainLater) mainTerrain->terrain = terrain;

        scope = settings.Container().CreateScope([this, setup](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance<Game::Tower::IWorldCamera>(worldCamera);
            builder.RegisterInstance<Game::Tower::IMainEnvironmentTerrain>(mainTerrain);
            if (setup.WithEdgeFog) builder.RegisterEntryPoint<EdgeFogService>().AsSelf();
        });
        if (listenerObject) scope->InjectGameObject(*listenerObject);
    }
    ~GraphicsProgram() { scope->Dispose(); }
    GraphicsProgram(const GraphicsProgram&) = delete;
    GraphicsProgram& operator=(const GraphicsProgram&) = delete;

    void Step() { settings.Engine().Step(0.02); }
    EdgeFogService& EdgeFog() { return *scope->Resolve<EdgeFogService>(); }
    Platform::Engine::Transform& View() { return camera->GetTransform(); }

    Game::Startup::Testing::SettingsProgram settings;
    std::shared_ptr<Game::Tower::Testing::FakeWorldCamera> worldCamera =
        std::make_shared<Game::Tower::Testing::FakeWorldCamera>();
    std::shared_ptr<Game::Tower::Testing::FakeMainEnvironmentTerrain> mainTerrain =
        std::make_shared<Game::Tower::Testing::FakeMainEnvironmentTerrain>();
    std::shared_ptr<Platform::Di::Container> scope;
    Platform::Engine::Terrain* terrain = nullptr;
    Platform::Engine::Camera* camera = nullptr;
    Platform::Engine::VirtualCamera* virtualCamera = nullptr;
    Platform::Engine::GameObject* listenerObject = nullptr;
    GraphicSettingsChangeEventListener* listener = nullptr;
};

}  // namespace Game::World::Testing
