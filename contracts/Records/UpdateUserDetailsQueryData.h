/*
 * Maps the "updateUserDetails" field of a GraphQL response to a shared user record.
 */
#pragma once

#include <memory>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/User.h"

namespace Runtime::Records {

// Response data of the user-details change.
class UpdateUserDetailsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Null until set; copies of this data share the one user object.
    std::shared_ptr<Runtime::Records::User> User;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryData,
    Platform::Json::Member("updateUserDetails", &UpdateUserDetailsQueryData::User))

}  // namespace Runtime::Records
