#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector3.h"
#include "game/world/api/Spawners/IPositionEntitySpawner.h"

namespace Game::World {

// Random places on the main terrain where something may stand: on the navigation mesh,
// under no excluding collider, snapped onto a ground layer. Main thread; the search
// continues on the frame loop. Failures answer (false, zero vector) and never throw.
class IWorldEntitySpawner {
public:
    virtual ~IWorldEntitySpawner() = default;

    // A place anywhere on the main terrain.
    virtual Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionOnTerrainAsync(
        int areaMask, float searchRadius, float timeoutInSeconds, int snapToLayer, float offsetFromSnapLayer,
        Platform::Async::CancellationToken cancellationToken, int exclusionLayerMask) = 0;

    // A place inside searchBounds, a rectangle of the horizontal plane relative to
    // searchCenter (its y is world z). areaMask is a navigation-area mask; snapToLayer and
    // exclusionLayerMask are physics layer masks; each navigation sample may take up to
    // timeoutInSeconds of real time.
    virtual Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionAsync(
        int areaMask, Platform::Engine::Vector3 searchCenter, Platform::Engine::Rect searchBounds, float searchRadius,
        float timeoutInSeconds, int snapToLayer, float offsetFromSnapLayer,
        Platform::Async::CancellationToken cancellationToken, int exclusionLayerMask) = 0;
};

}  // namespace Game::World
