#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the soft delete of the signed-in user: none, written as {}.
class DeleteUserMutationInput : public Game::PlatformData::GraphQlParameters {
public:
};

KORVO_RECORD_JSON(DeleteUserMutationInput)

// Response data of the soft delete.
class DeleteUserMutationData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<std::string> DeletedUserId;
};

KORVO_RECORD_JSON(DeleteUserMutationData, Platform::Json::Member("userId", &DeleteUserMutationData::DeletedUserId))

}  // namespace Game::PlatformData
