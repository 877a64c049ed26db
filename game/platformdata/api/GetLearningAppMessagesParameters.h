/*
 * Wraps the message filter as the single "input" variable of the message query and maps it to
 * JSON.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GetLearningAppMessages.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the message query.
class GetLearningAppMessagesParameters : public Game::PlatformData::GraphQlParameters {
public:
    // Empty until the caller assigns a filter; default-constructing the parameters does not create
    // one.
    std::optional<Game::PlatformData::GetLearningAppMessagesInput> Input;
};

KORVO_RECORD_JSON(GetLearningAppMessagesParameters,
    Platform::Json::Member("input", &GetLearningAppMessagesParameters::Input))

}  // namespace Game::PlatformData
