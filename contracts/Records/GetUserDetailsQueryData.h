/*
 * Maps the "getUserDetails" field of a GraphQL response to a shared user record.
 */
#pragma once

#include <memory>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/User.h"

namespace Runtime::Records {

// Response data of the user-details query.
class GetUserDetailsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Null until set; copies of this data share the one user object.
    std::shared_ptr<Runtime::Records::User> User;
};

KORVO_RECORD_JSON(GetUserDetailsQueryData,
    Platform::Json::Member("getUserDetails", &GetUserDetailsQueryData::User))

}  // namespace Runtime::Records
