#include "game/world/Spawners/PositionEntitySpawner.h"

#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "base/math/MathUtils.h"

namespace Game::World {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;

PositionEntitySpawner::PositionEntitySpawner(Platform::Di::IObjectResolver& resolver)
    : PositionEntitySpawner(resolver.TryResolve<Base::Math::Random>()) {}

PositionEntitySpawner::PositionEntitySpawner(std::shared_ptr<Base::Math::Random> random)
    : _random(random ? std::move(random) : std::make_shared<Base::Math::Random>()) {}

Task<SpawnPositionResult> PositionEntitySpawner::GenerateSpawnPositionInRangeAsync(
    Vector3 center, float range, int areaMask, CancellationToken cancellationToken) {
    // Static, with the random source shared: the search does not depend on this service
    // outliving it.
    return SearchAsync(_random, center, range, areaMask, std::move(cancellationToken));
}

Task<SpawnPositionResult> PositionEntitySpawner::SearchAsync(std::shared_ptr<Base::Math::Random> random, Vector3 center,
                                                             float range, int areaMask,
                                                             CancellationToken cancellationToken) {
    // Inputs: the ball (center, range) and the area mask. State: the samples taken.
    // Output: the first sample that lands on the mesh, else the centre unmoved.
    try {
        co_await Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update);
    } catch (const Platform::Async::OperationCanceledException&) {
        // The frame loop is shutting down: no frame comes to search in.
        co_return SpawnPositionResult{false, center};
    }
    for (int attempt = 0; attempt < MaxAttempts && !cancellationToken.IsCancellationRequested(); ++attempt) {
        const Vector3 candidate = center + Base::Math::MathUtils::RandomInsideUnitSphere(*random) * range;
        Platform::Navigation::NavigationWorld* world = Platform::Navigation::NavigationWorld::TryCurrent();
        if (!world) break;
        if (const auto hit = world->SamplePosition(candidate, range, areaMask)) {
            co_return SpawnPositionResult{true, hit->position};
        }
    }
    co_return SpawnPositionResult{false, center};
}

}  // namespace Game::World
