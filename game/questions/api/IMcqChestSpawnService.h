#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::Questions {

// The chest component of the question module (game/questions/Chests); its callers here
// hand it back without looking into it.
class TreasureChestMcqTrigger;

// The treasure chests standing in the world: the spawner keeps them up to the configured
// number while the game is ready and the local character exists; world events place and
// remove extra ones through it. Main thread only.
class IMcqChestSpawnService {
public:
    virtual ~IMcqChestSpawnService() = default;

    // The chests in the world, in the order they were placed.
    virtual std::vector<TreasureChestMcqTrigger*> GetSpawnedChests() const = 0;
    // A chest placed at a free place of the terrain, or none when no place was found (or
    // the chest could not be made). It does not look at the spawner's limit.
    virtual Platform::Async::Task<TreasureChestMcqTrigger*> TrySpawnAsync(
        Platform::Async::CancellationToken cancellation) = 0;
    // Takes the chest out of the world; with respawnNext the spawner fills the world up again.
    virtual void Recycle(TreasureChestMcqTrigger* chest, bool respawnNext) = 0;
};

}  // namespace Game::Questions
