#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the stack queries.
class GetLumenspireStackQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Records::LumenspireStack> Stack;
};

KORVO_RECORD_JSON(GetLumenspireStackQueryData,
    Platform::Json::Member("getLumenspireStack", &GetLumenspireStackQueryData::Stack))

}  // namespace Runtime::Records
