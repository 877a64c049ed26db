#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "game/tower/tests/TowerBuilderWorld.h"
#include "game/tower/tests/TowerWorld.h"

namespace Game::Tower::Testing {

// Ten grades of 47 standards: a full stack of 470 blocks; 64 of them make a world of
// some 30,000 blocks.
inline constexpr int BenchGrades = 10;
inline constexpr int BenchStandardsPerGrade = 47;
inline constexpr float BenchTowerSpacing = 20.0f;

inline std::shared_ptr<Game::PlatformData::LumenspireStack> FullStack() {
    return MakeStack(std::vector<int>(BenchGrades, BenchStandardsPerGrade), "s", "s4.20");
}

// Eight towers a row, rows one behind the other.
inline Platform::Engine::Vector3 PlaceOf(int index) {
    return {BenchTowerSpacing * static_cast<float>(index % 8), 0.0f, BenchTowerSpacing * static_cast<float>(index / 8)};
}

// The builder's world with a main camera in front of the towers, its own tower built, and
// towers - 1 standalone towers lent and built beside it through GetTower and
// GenerateTowerAsync.
class BuiltTowerWorld {
public:
    explicit BuiltTowerWorld(int towers) {
        Platform::Engine::GameObject& cameraObject = world.scene->CreateGameObject("Main Camera");
        cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({70, 30, -60});
        cameraObject.AddComponent<Platform::Engine::Camera>();
        if (towers == 0) return;
        if (!world.Generate(*world.own, FullStack())) throw std::runtime_error("the own tower was not built");
        for (int i = 1; i < towers; ++i) {
            IKorvoTower* tower = world.towerBuilder->GetTower(PlaceOf(i), true);
            if (!world.Generate(*tower, FullStack())) throw std::runtime_error("a tower was not built");
            lent.push_back(tower);
        }
        world.engine.Steps(2);
    }

    TowerBuilderWorld world;
    std::vector<IKorvoTower*> lent;
};

}  // namespace Game::Tower::Testing
