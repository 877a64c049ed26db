#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireCompleteProfileOutput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the profile-completion mutation.
class LumenspireCompleteProfileQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<Runtime::Records::LumenspireCompleteProfileOutput> Output;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileQueryData,
    Platform::Json::Member("lumenspireCompleteProfile", &LumenspireCompleteProfileQueryData::Output))

}  // namespace Runtime::Records
