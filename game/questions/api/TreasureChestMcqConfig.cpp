#include "game/questions/api/TreasureChestMcqConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Game::Questions {

int ChestData::GetCoins(Base::Math::Random& random) const {
    const int low = std::min(CoinsReward.MinAmount, CoinsReward.MaxAmount);
    const int high = std::max(CoinsReward.MinAmount, CoinsReward.MaxAmount);
    // The draw's bound is one past the top, taken in 64 bits so that the largest int works.
    const std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
    if (span > static_cast<std::int64_t>(INT32_MAX)) return random.Range(low, high);
    return low + random.Range(0, static_cast<int>(span));
}

const ChestData* TreasureChestMcqConfig::GetChest(int tier) const {
    if (Chests.empty()) return nullptr;
    const int last = static_cast<int>(Chests.size()) - 1;
    return &Chests[static_cast<std::size_t>(std::clamp(tier, 0, last))];
}

}  // namespace Game::Questions
