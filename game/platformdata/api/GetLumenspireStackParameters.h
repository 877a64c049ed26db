#pragma once

#include <optional>

#include "game/platformdata/api/GetLumenspireStackInput.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the stack queries (the whole stack and the next recommended steps).
class GetLumenspireStackParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::GetLumenspireStackInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStackParameters, Platform::Json::Member("input", &GetLumenspireStackParameters::Input))

}  // namespace Runtime::Records
