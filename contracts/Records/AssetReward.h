#pragma once

#include "contracts/Records/BaseReward.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// An asset reward of the learning stack (its amount of assets).
class AssetReward : public BaseReward {};

KORVO_RECORD_JSON(AssetReward, Platform::Json::Member("amount", &AssetReward::Amount))

}  // namespace Runtime::Records
