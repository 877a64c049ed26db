#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireSignUpOutput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the sign-up mutation.
class LumenspireSignUpQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<Runtime::Records::LumenspireSignUpOutput> Output;
};

KORVO_RECORD_JSON(LumenspireSignUpQueryData,
    Platform::Json::Member("lumenspireSignUp", &LumenspireSignUpQueryData::Output))

}  // namespace Runtime::Records
