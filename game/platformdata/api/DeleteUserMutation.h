#pragma once

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the soft delete of the signed-in user: none, written as {}.
class DeleteUserMutationInput : public Game::PlatformData::GraphQlParameters {
public:
};

KORVO_RECORD_JSON(DeleteUserMutationInput)

}  // namespace Game::PlatformData
