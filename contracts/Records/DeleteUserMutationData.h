/*
 * Exposes the id found under "userId" in the delete mutation's response data.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the soft delete.
class DeleteUserMutationData : public Runtime::Backend::GraphQlQueryData {
public:
    // The JSON key is "userId", not this member's name.
    std::optional<std::string> DeletedUserId;
};

KORVO_RECORD_JSON(DeleteUserMutationData,
    Platform::Json::Member("userId", &DeleteUserMutationData::DeletedUserId))

}  // namespace Runtime::Records
