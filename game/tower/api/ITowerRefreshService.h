#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

// Keeps the own tower in step with the learning platform: a refresh downloads the stack
// with the shown stack's checksum and, when it changed, stores it and repaints the tower;
// the recommended step is fetched alone after a standard is mastered. Main thread only.
class ITowerRefreshService {
public:
    virtual ~ITowerRefreshService() = default;

    // Cancels the running refresh and starts a new one; true when the tower is current
    // (unchanged, or changed and repainted), false when the download failed or was cancelled.
    virtual Platform::Async::Task<bool> RefreshTowerAsync(TowerRefreshSource source) = 0;
    virtual TowerRefreshState State() const = 0;
    // Stores the stack in the own tower and repaints it; exceptions and cancellation reach
    // the caller.
    virtual Platform::Async::Task<bool> UpdateTowerWithNewStackAsync(
        std::shared_ptr<Game::PlatformData::LumenspireStack> downloadedStack, bool isDefault,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Fetches the next recommended steps into the own tower's stack and repaints around
    // them; false when none came. Exceptions and cancellation reach the caller.
    virtual Platform::Async::Task<bool> RefreshRecommendedStepAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Tower
