#include "game/world/World/WorldSceneContent.h"

#include <memory>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "game/world/Cameras/CameraSceneContent.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"
#include "game/world/LocalPlayer/RoamingCharacterAvatarUser.h"
#include "game/world/Spawners/WorldSpawnerLifetimeScope.h"
#include "game/world/World/MainEnvironmentTerrain.h"
#include "game/world/World/ProceduralWorld.h"
#include "game/world/World/TerrainBarriersCreator.h"
#include "game/world/World/TerrainColliderBuilder.h"
#include "game/world/World/TerrainNavMeshBuilder.h"
#include "game/world/World/TerrainTreesNavigationObstacleCreator.h"

namespace Game::World {

using Game::Startup::EntityFlags;
using Game::Startup::EnvironmentFlags;

Platform::Engine::Terrain& WorldSceneContent::BuildEnvironment(Platform::Engine::Scene& scene) {
    auto& environment = scene.CreateGameObject(EnvironmentObjectName);
    auto data = std::make_shared<Platform::Engine::TerrainData>();
    data->SetHeights(HeightSamples, HeightSamples, ProceduralWorld::Heights(data->GetSize(), HeightSamples));
    auto& terrain = *environment.AddComponent<Platform::Engine::Terrain>();
    terrain.SetTerrainData(std::move(data));
    TerrainColliderBuilder::AddTo(terrain);
    environment.AddComponent<MainEnvironmentTerrain>();
    // The ground drawn, its paths, clearings and trees (WorldPlaces says where).
    ProceduralWorld::Build(terrain);
    // Nothing walks off the edge of the world, walkers go round its trees, and the
    // navigation mesh is built from the ground.
    environment.AddComponent<TerrainBarriersCreator>();
    environment.AddComponent<TerrainTreesNavigationObstacleCreator>();
    environment.AddComponent<TerrainNavMeshBuilder>();
    return terrain;
}

std::vector<Platform::Engine::GameObject*> WorldSceneContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::Terrain& terrain = BuildEnvironment(scene);
    Platform::Engine::GameObject& environment = terrain.GetGameObject();
    // The world spawners' services, installed into the root scope with the world scene.
    scene.CreateGameObject(WorldSpawnerObjectName).AddComponent<WorldSpawnerLifetimeScope>();

    // Over the middle of the ground, where the towers stand.
    auto& cameraObject = scene.CreateGameObject(CameraObjectName);
    cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
    const Platform::Engine::Vector3 size = terrain.GetTerrainData()->GetSize();
    cameraObject.GetTransform().SetPosition({size.x / 2, 30.0f, size.z / 2 - 60.0f});
    auto* camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    // The rig, its update bracket and the character camera controller on the main camera.
    std::vector<Platform::Engine::GameObject*> injected = CameraSceneContent::Build(cameraObject);

    auto& towerBases = scene.CreateGameObject(TowerBasesObjectName);

    // The settings the administrator panel and the edge fog change reach the engine
    // through these: the fog and the view distance of the main camera, and the parts of
    // the world that can be switched off.
    auto& graphics = scene.CreateGameObject(GraphicsSettingsObjectName);
    graphics.AddComponent<Game::World::GraphicSettingsChangeEventListener>()->targetCameras = {camera};
    graphics.AddComponent<Game::World::EnvironmentSettingsChangeEventListener>()->descriptors = {
        {EnvironmentFlags::DisableTerrain | EnvironmentFlags::DisableTerrainDetails, {&environment}}};
    graphics.AddComponent<Game::World::EntitySettingsChangeEventListener>()->descriptors = {
        {EntityFlags::DisableTowers, {&towerBases}}};

    // Shows the avatars the student buys on the local character, whichever spawns.
    auto& avatar = scene.CreateGameObject(LocalCharacterAvatarObjectName);
    avatar.AddComponent<Game::World::RoamingCharacterAvatarUser>();
    injected.push_back(&graphics);
    injected.push_back(&avatar);
    return injected;
}

}  // namespace Game::World
