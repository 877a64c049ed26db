#pragma once

#include <optional>

#include "game/platformdata/api/LumenspireSignUpResult.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The sign-up's answer; read from "result" in any letter case. None when the
// platform sent no result, which is no success.
class LumenspireSignUpOutput {
public:
    std::optional<Game::PlatformData::LumenspireSignUpResult> Result;
};

KORVO_RECORD_JSON(LumenspireSignUpOutput,
    Platform::Json::Member("Result", &LumenspireSignUpOutput::Result))

}  // namespace Game::PlatformData
