/*
 * Describes the JSON exchanged when a view of generated content is recorded. The parameters wrap
 * the input under one "input" key, so an id of "abc" is written as
 * {"input":{"generatedContentId":"abc"}}, and the response holds one optional string.
 */
#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::Questions {

struct RecordGeneratedContentViewInput {
    std::string GeneratedContentId;
};

KORVO_RECORD_JSON(RecordGeneratedContentViewInput,
                  Platform::Json::Member("generatedContentId", &RecordGeneratedContentViewInput::GeneratedContentId))

class RecordGeneratedContentViewMutationParameters : public Game::PlatformData::GraphQlParameters {
public:
    RecordGeneratedContentViewInput Input;
};

KORVO_RECORD_JSON(RecordGeneratedContentViewMutationParameters,
                  Platform::Json::Member("input", &RecordGeneratedContentViewMutationParameters::Input))

class RecordGeneratedContentViewAPIResponse : public Game::PlatformData::GraphQlQueryData {
public:
    // Empty when the answer carries no value, so test it before reading. The field's name differs
    // from its JSON key, which is "recordGeneratedContentView".
    std::optional<std::string> RecordGeneratedContentViewResult;
};

KORVO_RECORD_JSON(RecordGeneratedContentViewAPIResponse,
                  Platform::Json::Member("recordGeneratedContentView",
                                         &RecordGeneratedContentViewAPIResponse::RecordGeneratedContentViewResult))

}  // namespace Game::Questions
