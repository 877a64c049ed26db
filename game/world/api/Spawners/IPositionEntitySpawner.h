#pragma once

#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

// What a spawn-position search answers: whether a place was found, and where.
using SpawnPositionResult = std::pair<bool, Platform::Engine::Vector3>;

// Reachable places near a point. Main thread; the search continues on the frame loop.
class IPositionEntitySpawner {
public:
    virtual ~IPositionEntitySpawner() = default;

    // After one frame, up to a few random points within range of the centre, each moved
    // onto the navigation mesh within range on an area of areaMask; the first that lands
    // is the answer. Nothing found, or cancelled: (false, center). Never throws.
    virtual Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionInRangeAsync(
        Platform::Engine::Vector3 center, float range, int areaMask,
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::World
