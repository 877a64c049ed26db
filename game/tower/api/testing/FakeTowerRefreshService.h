/*
 * Answers tower refresh requests with tasks that are already complete, so a caller never waits on
 * this fake. The requests are logged in one list in call order, and stacks handed over are kept
 * beside it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tower/api/ITowerRefreshService.h"

namespace Game::Tower::Testing {

// Records each call in Calls ("refresh", "update default", "update other", "recommended")
// and completes it at once with its result field.
class FakeTowerRefreshService final : public ITowerRefreshService {
public:
    std::vector<std::string> Calls;
    // Grows with each update call, so its n-th entry belongs to the n-th "update" text in Calls. A
    // null stack is kept too.
    std::vector<std::shared_ptr<Game::PlatformData::LumenspireStack>> UpdatedStacks;
    bool RefreshResult = true;
    bool RecommendedResult = true;
    // Changes only when the test sets it; a refresh does not move it.
    TowerRefreshState CurrentState = TowerRefreshState::None;

    Platform::Async::Task<bool> RefreshTowerAsync(TowerRefreshSource) override {
        Calls.push_back("refresh");
        return Platform::Async::FromResult(RefreshResult);
    }
    TowerRefreshState State() const override { return CurrentState; }
    Platform::Async::Task<bool> UpdateTowerWithNewStackAsync(std::shared_ptr<Game::PlatformData::LumenspireStack> stack,
                                                             bool isDefault,
                                                             Platform::Async::CancellationToken) override {
        Calls.push_back(isDefault ? "update default" : "update other");
        UpdatedStacks.push_back(std::move(stack));
        // Updates succeed whatever RefreshResult and RecommendedResult say.
        return Platform::Async::FromResult(true);
    }
    Platform::Async::Task<bool> RefreshRecommendedStepAsync(Platform::Async::CancellationToken) override {
        Calls.push_back("recommended");
        return Platform::Async::FromResult(RecommendedResult);
    }
};

}  // namespace Game::Tower::Testing
