#pragma once

#include "game/platformdata/api/BaseReward.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// An asset reward of the learning stack (its amount of assets).
class AssetReward : public BaseReward {};

KORVO_RECORD_JSON(AssetReward, Platform::Json::Member("amount", &AssetReward::Amount))

}  // namespace Game::PlatformData
