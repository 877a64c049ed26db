#pragma once

#include <optional>

#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the stack queries (the whole stack and the next recommended steps).
class GetLumenspireStackParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::GetLumenspireStackInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStackParameters, Platform::Json::Member("input", &GetLumenspireStackParameters::Input))

}  // namespace Game::PlatformData
