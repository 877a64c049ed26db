#pragma once

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the soft delete of the signed-in user: none, written as {}.
class DeleteUserMutationInput : public Runtime::Backend::GraphQlParameters {
public:
};

KORVO_RECORD_JSON(DeleteUserMutationInput)

}  // namespace Runtime::Records
