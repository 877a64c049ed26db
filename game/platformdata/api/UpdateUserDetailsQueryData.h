#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/User.h"

namespace Runtime::Records {

// Response data of the user-details change.
class UpdateUserDetailsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Records::User> User;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryData,
    Platform::Json::Member("updateUserDetails", &UpdateUserDetailsQueryData::User))

}  // namespace Runtime::Records
