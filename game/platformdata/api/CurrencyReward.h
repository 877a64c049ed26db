#pragma once

#include "game/platformdata/api/BaseReward.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A currency reward of the learning stack (its amount of currency).
class CurrencyReward : public BaseReward {};

KORVO_RECORD_JSON(CurrencyReward, Platform::Json::Member("amount", &CurrencyReward::Amount))

}  // namespace Game::PlatformData
