#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/economy/api/RewardVisualData.h"

namespace Game::Economy {

// The looks of the rewards (game content), registered by the root scope.
struct RewardsVisualDataDatabase {
    // None when the content gives no list.
    std::optional<std::vector<std::shared_ptr<Game::Economy::RewardVisualData>>> RewardVisualData;

    // The first entry, in list order, that matches the reward; false (and none) when no
    // entry does or there is no list.
    bool TryGetVisualDataForReward(const GameRewardEntry& reward,
                                   std::shared_ptr<const Game::Economy::RewardVisualData>& data) const {
        data.reset();
        if (!RewardVisualData) return false;
        for (const auto& entry : *RewardVisualData) {
            if (entry && entry->MatchesData(reward)) {
                data = entry;
                return true;
            }
        }
        return false;
    }
};

}  // namespace Game::Economy
