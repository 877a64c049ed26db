/*
 * Wraps the profile input as the variables object of its mutation.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the profile-completion mutation.
class LumenspireCompleteProfileParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileInput> Input;
};

// GraphQL matches variables by name, so this key has to equal the variable declared in the
// operation's document.
KORVO_RECORD_JSON(LumenspireCompleteProfileParameters,
    Platform::Json::Member("input", &LumenspireCompleteProfileParameters::Input))

}  // namespace Game::PlatformData
