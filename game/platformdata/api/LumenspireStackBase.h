#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// What a course, a domain and a cluster of the stack share: a name and the mastery
// reached in it (0 to 100).
class LumenspireStackBase {
public:
    virtual ~LumenspireStackBase() = default;

    std::optional<std::string> Name;
    float MasteryPercentage = 0;
};

KORVO_RECORD_JSON(LumenspireStackBase,
    Platform::Json::Member("name", &LumenspireStackBase::Name),
    Platform::Json::Member("masteryPercentage", &LumenspireStackBase::MasteryPercentage))

}  // namespace Game::PlatformData
