/*
 * Replaces the terrain search in tests: both search methods append a record to one list and return
 * a task carrying the current answer. No navigation or physics is consulted, so the arguments have
 * no influence on the result.
 */
#pragma once

#include <vector>

#include "game/world/api/Spawners/IWorldEntitySpawner.h"

namespace Game::World::Testing {

// Answers every terrain search at once with the given answer (not found by default) and
// records the searches.
class FakeWorldEntitySpawner final : public IWorldEntitySpawner {
public:
    struct Search {
        int AreaMask;
        Platform::Engine::Vector3 SearchCenter;
        Platform::Engine::Rect SearchBounds;
        // Tells the two methods apart: true for a search of the whole terrain, false for one with
        // its own centre and bounds.
        bool OnWholeTerrain;
        int SnapToLayer;
        int ExclusionLayerMask;
    };

    // Radius, timeout, snap offset and token are neither used nor recorded, so a cancelled token
    // still gets the answer.
    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionOnTerrainAsync(int areaMask, float, float,
                                                                                   int snapToLayer, float,
                                                                                   Platform::Async::CancellationToken,
                                                                                   int exclusionLayerMask) override {
        searches.push_back({areaMask, {}, {}, true, snapToLayer, exclusionLayerMask});
        return Answer(answer);
    }
    Platform::Async::Task<SpawnPositionResult> GenerateSpawnPositionAsync(
        int areaMask, Platform::Engine::Vector3 searchCenter, Platform::Engine::Rect searchBounds, float, float,
        int snapToLayer, float, Platform::Async::CancellationToken, int exclusionLayerMask) override {
        searches.push_back({areaMask, searchCenter, searchBounds, false, snapToLayer, exclusionLayerMask});
        return Answer(answer);
    }

    std::vector<Search> searches;
    SpawnPositionResult answer{false, Platform::Engine::Vector3::Zero()};

private:
    // Taken by value, so a later change to the answer member leaves tasks already handed out as
    // they were.
    static Platform::Async::Task<SpawnPositionResult> Answer(SpawnPositionResult result) { co_return result; }
};

}  // namespace Game::World::Testing
