#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/AssetReward.h"
#include "game/platformdata/api/CurrencyReward.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Reward amounts of the learning stack (of the stack, a course or a standard).
class LumenspireStackRewards {
public:
    std::optional<std::vector<Game::PlatformData::AssetReward>> AssetRewards;
    std::optional<std::vector<Game::PlatformData::CurrencyReward>> CurrencyRewards;
};

KORVO_RECORD_JSON(LumenspireStackRewards,
    Platform::Json::Member("assetRewards", &LumenspireStackRewards::AssetRewards),
    Platform::Json::Member("currencyRewards", &LumenspireStackRewards::CurrencyRewards))

}  // namespace Game::PlatformData
