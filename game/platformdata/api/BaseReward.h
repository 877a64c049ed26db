#pragma once

#include <cstdint>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One reward amount of the learning stack's reward lists.
class BaseReward {
public:
    virtual ~BaseReward() = default;

    std::int32_t Amount = 0;
};

KORVO_RECORD_JSON(BaseReward, Platform::Json::Member("amount", &BaseReward::Amount))

}  // namespace Game::PlatformData
