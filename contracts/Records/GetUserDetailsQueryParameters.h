/*
 * Passes the user id straight as the GraphQL variable "userId", with no input record around it.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the user-details query.
class GetUserDetailsQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Empty until assigned, which differs from an empty string.
    std::optional<std::string> UserId;
};

KORVO_RECORD_JSON(GetUserDetailsQueryParameters,
    Platform::Json::Member("userId", &GetUserDetailsQueryParameters::UserId))

}  // namespace Runtime::Records
