/*
 * Finds random places for world entities: GenerateSpawnPositionOnTerrainAsync turns the main
 * terrain into a search area and hands it to GenerateSpawnPositionAsync, which awaits
 * FindFreePointAsync and then snaps the point it found to the ground. Failure, cancellation and
 * exceptions during the search or the snap all end as a result marked not found, so callers test
 * the result instead of catching. The searches of one spawner draw from the same random source, so
 * with a seeded source their results depend on the order in which they run.
 */
#include "game/world/Spawners/WorldEntitySpawner.h"

#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "base/utils/NavigationUtils.h"
#include "base/utils/PhysicsUtils.h"

namespace Game::World {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Rect;
using Platform::Engine::Vector3;

namespace {

// The fallback is made once per spawner, so successive searches go on drawing from one sequence
// instead of starting a new one each time.
std::shared_ptr<Base::Math::Random> RandomOf(Platform::Di::IObjectResolver& resolver) {
    std::shared_ptr<Base::Math::Random> random = resolver.TryResolve<Base::Math::Random>();
    return random ? random : std::make_shared<Base::Math::Random>();
}

}  // namespace

WorldEntitySpawner::WorldEntitySpawner(Platform::Di::IObjectResolver& resolver)
    : WorldEntitySpawner(resolver.Resolve<Game::Tower::IMainEnvironmentTerrain>(), RandomOf(resolver)) {}

// A null terrain is allowed and handled by the terrain search, but random must not be null: each
// attempt draws from it unchecked.
WorldEntitySpawner::WorldEntitySpawner(std::shared_ptr<Game::Tower::IMainEnvironmentTerrain> mainEnvironmentTerrain,
                                       std::shared_ptr<Base::Math::Random> random)
    : _mainEnvironmentTerrain(std::move(mainEnvironmentTerrain)), _random(std::move(random)) {}

Task<SpawnPositionResult> WorldEntitySpawner::GenerateSpawnPositionOnTerrainAsync(
    int areaMask, float searchRadius, float timeoutInSeconds, int snapToLayer, float offsetFromSnapLayer,
    CancellationToken cancellationToken, int exclusionLayerMask) {
    const Vector3 size = _mainEnvironmentTerrain ? _mainEnvironmentTerrain->GetSize() : Vector3::Zero();
    // The rectangle below starts at 0, so this position serves as the corner of the searched area,
    // not its middle. A position.x of -500 with a size.x of 1000 gives samples from -500 to 500.
    // Without a terrain both values are zero and each sample starts from the world's origin.
    const Vector3 center = _mainEnvironmentTerrain ? _mainEnvironmentTerrain->GetPosition() : Vector3::Zero();
    return GenerateSpawnPositionAsync(areaMask, center, Rect(0, 0, size.x, size.z), searchRadius, timeoutInSeconds,
                                      snapToLayer, offsetFromSnapLayer, std::move(cancellationToken),
                                      exclusionLayerMask);
}

Task<SpawnPositionResult> WorldEntitySpawner::GenerateSpawnPositionAsync(
    int areaMask, Vector3 searchCenter, Rect searchBounds, float searchRadius, float timeoutInSeconds, int snapToLayer,
    float offsetFromSnapLayer, CancellationToken cancellationToken, int exclusionLayerMask) {
    const SpawnPositionResult notFound{false, Vector3::Zero()};
    try {
        Task<std::optional<Vector3>> search =
            FindFreePointAsync(_random, areaMask, searchCenter, searchBounds, searchRadius, timeoutInSeconds,
                               cancellationToken, exclusionLayerMask);
        const std::optional<Vector3> foundPoint = co_await std::move(search);
        // The token is looked at again because it may be cancelled while the last sample finishes;
        // a point found by then is dropped.
        if (!foundPoint || cancellationToken.IsCancellationRequested()) co_return notFound;
        Vector3 snapped;
        // The point lies on the navigation mesh, not necessarily on the visible ground, so the
        // snapped position is the one returned. A point with nothing to snap to counts as not
        // found, and no further sample is tried.
        if (!Base::Utils::PhysicsUtils::TryGroundizePosition(*foundPoint, snapToLayer, offsetFromSnapLayer, snapped,
                                                             Base::Utils::PhysicsUtils::DefaultDownTestDistance,
                                                             Base::Utils::PhysicsUtils::DefaultMaxDistance)) {
            co_return notFound;
        }
        co_return SpawnPositionResult{true, snapped};
    } catch (const Platform::Async::OperationCanceledException&) {
        // A search given up by its caller is no failure worth a line.
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
    co_return notFound;
}

// Static, with the random source held by value: the loop touches no member, and the source lives
// as long as the search does.
Task<std::optional<Vector3>> WorldEntitySpawner::FindFreePointAsync(
    std::shared_ptr<Base::Math::Random> random, int areaMask, Vector3 searchCenter, Rect searchBounds,
    float searchRadius, float timeoutInSeconds, CancellationToken cancellationToken, int exclusionLayerMask) {
    // Inputs: the bounds around the centre, the sample's radius, mask and time budget, the
    // excluding layers. State: the attempts made. Output: the first sample that lands on
    // the mesh under no excluding collider, or none after MaxAttempts or a cancellation.
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        if (cancellationToken.IsCancellationRequested()) co_return std::nullopt;
        // The rectangle's y range stands for the world's z axis. x is drawn before z in a
        // statement of its own, which fixes the order of draws for a seeded source.
        const float x = random->Range(searchBounds.xMin(), searchBounds.xMax());
        const float z = random->Range(searchBounds.yMin(), searchBounds.yMax());
        const Vector3 origin{searchCenter.x + x, searchCenter.y, searchCenter.z + z};
        // Each sample gets the whole time budget, not a share of it: with 5 seconds and 50
        // attempts a search may last up to about 250 seconds.
        Task<std::optional<Vector3>> sample = Base::Utils::NavigationUtils::TryGetCorrectRandomNavSphereAsync(
            origin, searchRadius, areaMask, timeoutInSeconds, random, cancellationToken);
        const std::optional<Vector3> point = co_await std::move(sample);
        // A sample that ran out of time or was cancelled found no place: taking its stand-in
        // point would put the object at the world's origin.
        if (!point) continue;
        if (!IsExcluded(*point, exclusionLayerMask)) co_return point;
    }
    co_return std::nullopt;
}

// The ray has no end, so a collider of the masked layers excludes the point whether it is above or
// beneath it. For a point at height 20 the ray starts at 1020.
bool WorldEntitySpawner::IsExcluded(Vector3 point, int exclusionLayerMask) {
    Platform::Physics::PhysicsWorld* world = Platform::Physics::PhysicsWorld::TryCurrent();
    // Without physics nothing can cover the point; the ground snap that follows says so.
    if (!world || exclusionLayerMask == 0) return false;
    return world
        ->Raycast(point + Vector3::Up() * ExclusionTestHeight, Vector3::Down(), Platform::Engine::Mathf::Infinity,
                  exclusionLayerMask)
        .has_value();
}

}  // namespace Game::World
