#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/math/Random.h"
#include "game/tower/api/testing/FakeMainEnvironmentTerrain.h"

namespace Game::World::Testing {

// A small world for the spawners: a walkable floor of FloorSize x FloorSize from the
// origin on the real navigation layer, a ground box of the Default layer under it that
// reaches well past the floor (the origin included, so a point wrongly taken there would
// snap), a main terrain over the floor and a seeded random source.
class SpawnerWorld {
public:
    static constexpr float FloorSize = 30.0f;
    static constexpr int GroundMask = Platform::Physics::Layers::Mask(Platform::Physics::Layers::Default);
    static constexpr int ExcludingLayer = 8;
    static constexpr int ExcludingMask = Platform::Physics::Layers::Mask(ExcludingLayer);
    static constexpr unsigned Seed = 11u;

    SpawnerWorld() {
        engine.Get().Scenes().RegisterScene("Tests/Spawners.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Tests/Spawners.scene");
        navigation->SetNavMesh(Floor());
        auto& ground = *scene->CreateGameObject("Ground").AddComponent<Platform::Physics::BoxCollider>();
        ground.SetSize({200, 2, 200});
        ground.SetCenter({0, -1, 0});
        auto& terrainObject = scene->CreateGameObject("Terrain");
        auto data = std::make_shared<Platform::Engine::TerrainData>();
        data->SetSize({FloorSize, 10, FloorSize});
        terrain.terrain = terrainObject.AddComponent<Platform::Engine::Terrain>();
        terrain.terrain->SetTerrainData(std::move(data));
        engine.Step();
    }

    static std::unique_ptr<Platform::Navigation::NavMesh> Floor() {
        Platform::Navigation::NavMeshBuildSource source;
        source.Append({{0, 0, 0}, {0, 0, FloorSize}, {FloorSize, 0, FloorSize}, {FloorSize, 0, 0}}, {0, 1, 2, 0, 2, 3},
                      Platform::Navigation::NavMeshAreas::Walkable);
        return std::move(Platform::Navigation::NavMesh::Build(source).Mesh);
    }

    // A box of the excluding layer over the whole floor, high above it.
    void CoverFloor() {
        auto& cover = scene->CreateGameObject("Cover");
        cover.SetLayer(ExcludingLayer);
        auto& box = *cover.AddComponent<Platform::Physics::BoxCollider>();
        box.SetSize({FloorSize * 4, 1, FloorSize * 4});
        box.SetCenter({FloorSize / 2, 50, FloorSize / 2});
        engine.Step();
    }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    std::unique_ptr<Platform::Physics::PhysicsWorld> physics = std::make_unique<Platform::Physics::PhysicsWorld>();
    std::unique_ptr<Platform::Navigation::NavigationWorld> navigation =
        std::make_unique<Platform::Navigation::NavigationWorld>(
            Platform::Navigation::NavigationWorldOptions{.AutoUpdate = false});
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Game::Tower::Testing::FakeMainEnvironmentTerrain> terrainService =
        std::make_shared<Game::Tower::Testing::FakeMainEnvironmentTerrain>();
    Game::Tower::Testing::FakeMainEnvironmentTerrain& terrain = *terrainService;
    std::shared_ptr<Base::Math::Random> random = std::make_shared<Base::Math::Random>(Seed);
};

}  // namespace Game::World::Testing
