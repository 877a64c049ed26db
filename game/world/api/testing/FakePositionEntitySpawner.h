#pragma once

#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/world/api/Spawners/IPositionEntitySpawner.h"

namespace Game::World::Testing {

// Answers each near search with the next of the given answers at once, or holds it open
// until the test completes it (hold = true); records every search.
class FakePositionEntitySpawner final : public IPositionEntitySpawner {
public:
    struct Search {
        Platform::Engine::Vector3 Center;
        float Range;
        int AreaMask;
        Platform::Async::CancellationToken Token;
    };

    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionInRangeAsync(
        Platform::Engine::Vector3 center, float range, int areaMask,
        Platform::Async::CancellationToken cancellationToken) override {
        searches.push_back({center, range, areaMask, cancellationToken});
        if (hold) {
            pending.emplace_back();
            return pending.back().GetTask();
        }
        return Answer(answer.first ? answer : SpawnPositionResult{false, center});
    }

    std::vector<Search> searches;
    // The answer of every search not held; a (false, ...) answer gives the centre back.
    SpawnPositionResult answer{false, {}};
    bool hold = false;
    std::vector<Platform::Async::TaskCompletionSource<SpawnPositionResult>> pending;

private:
    static Platform::Async::Task<SpawnPositionResult> Answer(SpawnPositionResult result) { co_return result; }
};

}  // namespace Game::World::Testing
