/*
 * Places copies of a template one at a time: SpawnObject starts a run that awaits a terrain
 * position, builds a copy there facing the origin, and only then searches again. Each run keeps
 * its own counts, so a second SpawnObject call runs beside the first.
 */
#include "game/world/Spawners/SpawnTester.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

void SpawnTester::OnConstruct() { _spawner = Resolver().Resolve<IWorldEntitySpawner>(); }

void SpawnTester::SpawnObject() {
    if (!_spawner || !SpawnObjectTemplate) {
        Platform::Log::Debug::LogError("SpawnTester: not injected or without a template", this);
        return;
    }
    SpawnAllAsync(this, GetDestroyCancellationToken()).Forget();
}

// Height is left out of the direction: the point (3, 5, 4) looks along (-3, 0, -4), so the facing
// itself does not tilt. A point with x and z both 0 has no direction to look along and gets the
// extra rotation alone.
Quaternion SpawnTester::FacingOrigin(Vector3 point, Vector3 clockwiseRotation) {
    const Vector3 toOrigin{-point.x, 0.0f, -point.z};
    const Quaternion facing = toOrigin == Vector3::Zero() ? Quaternion::Identity() : Quaternion::LookRotation(toOrigin);
    return facing * Quaternion::Euler(clockwiseRotation);
}

Platform::Async::Task<void> SpawnTester::SpawnAllAsync(SpawnTester* self, Platform::Async::CancellationToken life) {
    // Inputs: the tool's fields. State: copies placed and searches failed in a row. Output:
    // SpawnCount copies under the container, or fewer with an error once the searches
    // keep failing. The life token ends it with the tool.
    int placed = 0;
    int failedInARow = 0;
    while (placed < self->SpawnCount && !life.IsCancellationRequested()) {
        Platform::Async::Task<SpawnPositionResult> search = self->_spawner->GenerateSpawnPositionOnTerrainAsync(
            self->areaMask, self->searchRadius, self->timeoutInSeconds, self->snapToLayer, self->snapLayerOffset, life,
            self->exclusionLayerMask);
        const SpawnPositionResult found = co_await std::move(search);
        // Checked before self is touched again, because the tool may have gone during the search.
        if (life.IsCancellationRequested()) co_return;
        if (!found.first) {
            // Only an unbroken run of failures ends the work, as a success resets the count. A
            // failed search leaves placed unchanged, so the same copy is tried again.
            if (++failedInARow >= MaxFailedSearchesInARow) {
                Platform::Log::Debug::LogError(
                    fmt::format("SpawnTester: gave up after {} searches in a row found no place ({} of {} placed)",
                                failedInARow, placed, self->SpawnCount));
                co_return;
            }
            continue;
        }
        failedInARow = 0;
        Platform::Engine::Transform& parent =
            self->SpawnObjectContainer ? *self->SpawnObjectContainer : self->GetTransform();
        Platform::Engine::GameObject& copy = self->SpawnObjectTemplate(parent);
        copy.GetTransform().SetPositionAndRotation(found.second, FacingOrigin(found.second, self->_clockwiseRotation));
        ++placed;
    }
}

}  // namespace Game::World
