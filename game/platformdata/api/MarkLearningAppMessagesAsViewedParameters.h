/*
 * Wraps the student id and message ids as the variables object of the mutation, so the JSON has
 * the form of an outer object with the input under "input".
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/MarkLearningAppMessagesAsViewed.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the mark-as-viewed mutation.
class MarkLearningAppMessagesAsViewedParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::MarkLearningAppMessagesAsViewedInput> Input;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedParameters,
    Platform::Json::Member("input", &MarkLearningAppMessagesAsViewedParameters::Input))

}  // namespace Game::PlatformData
