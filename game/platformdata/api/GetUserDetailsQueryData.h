#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/User.h"

namespace Runtime::Records {

// Response data of the user-details query.
class GetUserDetailsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Records::User> User;
};

KORVO_RECORD_JSON(GetUserDetailsQueryData,
    Platform::Json::Member("getUserDetails", &GetUserDetailsQueryData::User))

}  // namespace Runtime::Records
