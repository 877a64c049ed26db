#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "base/math/Random.h"
#include "game/world/api/Spawners/IPositionEntitySpawner.h"

namespace Game::World {

// Reachable places near a point, on the current navigation world. The random numbers come
// from the container's Base::Math::Random when it has one, else from a source of its own.
class PositionEntitySpawner final : public IPositionEntitySpawner {
public:
    // Samples of one search: a near search is meant to answer within a frame or two.
    static constexpr int MaxAttempts = 10;

    explicit PositionEntitySpawner(Platform::Di::IObjectResolver& resolver);
    explicit PositionEntitySpawner(std::shared_ptr<Base::Math::Random> random);

    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionInRangeAsync(
        Platform::Engine::Vector3 center, float range, int areaMask,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    static Platform::Async::Task<SpawnPositionResult> SearchAsync(std::shared_ptr<Base::Math::Random> random,
                                                                  Platform::Engine::Vector3 center, float range,
                                                                  int areaMask,
                                                                  Platform::Async::CancellationToken cancellationToken);

    std::shared_ptr<Base::Math::Random> _random;
};

}  // namespace Game::World
