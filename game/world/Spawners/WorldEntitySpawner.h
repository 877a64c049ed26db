#pragma once

#include <memory>
#include <optional>

#include "Platform/Di/IObjectResolver.h"
#include "base/math/Random.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"
#include "game/world/api/Spawners/IWorldEntitySpawner.h"

namespace Game::World {

// Random places on the main terrain. The random numbers come from the container's
// Base::Math::Random when it has one (a test's seeded one), else from a source of its own.
class WorldEntitySpawner final : public IWorldEntitySpawner {
public:
    // Samples tried before a search gives up: each is one random place of the bounds.
    static constexpr int MaxAttempts = 50;
    // The downward test over a sample starts this far above it, above any tree or roof.
    static constexpr float ExclusionTestHeight = 1000.0f;

    explicit WorldEntitySpawner(Platform::Di::IObjectResolver& resolver);
    WorldEntitySpawner(std::shared_ptr<Game::Tower::IMainEnvironmentTerrain> mainEnvironmentTerrain,
                       std::shared_ptr<Base::Math::Random> random);

    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionOnTerrainAsync(
        int areaMask, float searchRadius, float timeoutInSeconds, int snapToLayer, float offsetFromSnapLayer,
        Platform::Async::CancellationToken cancellationToken, int exclusionLayerMask) override;
    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionAsync(
        int areaMask, Platform::Engine::Vector3 searchCenter, Platform::Engine::Rect searchBounds, float searchRadius,
        float timeoutInSeconds, int snapToLayer, float offsetFromSnapLayer,
        Platform::Async::CancellationToken cancellationToken, int exclusionLayerMask) override;

private:
    // The attempts alone: a point on the mesh under no excluding collider, or none.
    static Platform::Async::Task<std::optional<Platform::Engine::Vector3>> FindFreePointAsync(
        std::shared_ptr<Base::Math::Random> random, int areaMask, Platform::Engine::Vector3 searchCenter,
        Platform::Engine::Rect searchBounds, float searchRadius, float timeoutInSeconds,
        Platform::Async::CancellationToken cancellationToken, int exclusionLayerMask);
    static bool IsExcluded(Platform::Engine::Vector3 point, int exclusionLayerMask);

    std::shared_ptr<Game::Tower::IMainEnvironmentTerrain> _mainEnvironmentTerrain;
    std::shared_ptr<Base::Math::Random> _random;
};

}  // namespace Game::World
