#pragma once

#include <optional>

#include "game/platformdata/api/LumenspireCompleteProfileResult.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The profile completion's answer; read from "result" in any letter case. None
// when the platform sent no result, which is no success.
class LumenspireCompleteProfileOutput {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileResult> Result;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileOutput,
    Platform::Json::Member("Result", &LumenspireCompleteProfileOutput::Result))

}  // namespace Game::PlatformData
