/*
 * Fills a scene with a flat main terrain and the main camera. The terrain gets its data first,
 * then its collider and the component marking it as the main one; the camera is placed last,
 * because its position is computed from the terrain's size.
 */
#include "core/World/WorldSceneContent.h"

#include <memory>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "core/World/MainEnvironmentTerrain.h"
#include "core/World/TerrainColliderBuilder.h"

namespace Runtime::World {

void WorldSceneContent::Build(Platform::Engine::Scene& scene) {
    auto& environment = scene.CreateGameObject(EnvironmentObjectName);
    auto data = std::make_shared<Platform::Engine::TerrainData>();
    // A square grid of 33 * 33 = 1089 samples, all zero; the vector's length must match the two
    // side counts.
    data->SetHeights(HeightSamples, HeightSamples,
                     std::vector<float>(static_cast<std::size_t>(HeightSamples * HeightSamples), 0.0f));
    auto& terrain = *environment.AddComponent<Platform::Engine::Terrain>();
    terrain.SetTerrainData(std::move(data));
    // Runs after SetTerrainData, so the builder is handed a terrain that already has its heights.
    TerrainColliderBuilder::AddTo(terrain);
    environment.AddComponent<MainEnvironmentTerrain>();

    // Over the middle of the ground, where the towers stand.
    auto& cameraObject = scene.CreateGameObject(CameraObjectName);
    cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
    // Read back through the terrain because the local pointer was moved into it above.
    const Platform::Engine::Vector3 size = terrain.GetTerrainData()->GetSize();
    // Centred on x, 30 units up and 60 short of the middle on z: a 500 by 500 ground would give
    // (250, 30, 190).
    cameraObject.GetTransform().SetPosition({size.x / 2, 30.0f, size.z / 2 - 60.0f});
    cameraObject.AddComponent<Platform::Engine::Camera>();
}

}  // namespace Runtime::World
