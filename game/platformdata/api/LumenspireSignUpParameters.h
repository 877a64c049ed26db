/*
 * Wraps the new student's details as the variables object of the sign-up mutation.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the sign-up mutation.
class LumenspireSignUpParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::LumenspireSignUpInput> Input;
};

// The key is the GraphQL variable's name; renaming it means renaming it in the document too.
KORVO_RECORD_JSON(LumenspireSignUpParameters,
    Platform::Json::Member("input", &LumenspireSignUpParameters::Input))

}  // namespace Game::PlatformData
