/*
 * Describes both directions of the GraphQL mutation that marks messages as viewed. The request
 * nests the input, a student id and message ids, inside the parameters object under "input". The
 * response brings the messages back under a key named after the mutation.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The messages of a student to mark as viewed.
class MarkLearningAppMessagesAsViewedInput {
public:
    // Optional like the other fields, so an id that was never set differs from an empty one.
    std::optional<std::string> PlatformStudentId;
    std::optional<std::vector<std::string>> LearningAppMessageIds;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedInput,
                  Platform::Json::Member("platformStudentId", &MarkLearningAppMessagesAsViewedInput::PlatformStudentId),
                  Platform::Json::Member("learningAppMessageIds",
                                         &MarkLearningAppMessagesAsViewedInput::LearningAppMessageIds))

// Variables of the mark-as-viewed mutation.
class MarkLearningAppMessagesAsViewedParameters : public Game::PlatformData::GraphQlParameters {
public:
    // The single variable of the mutation; its key has to match the variable name used in the
    // query text.
    std::optional<Game::PlatformData::MarkLearningAppMessagesAsViewedInput> Input;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedParameters,
                  Platform::Json::Member("input", &MarkLearningAppMessagesAsViewedParameters::Input))

// Response data of the mark-as-viewed mutation: the messages marked.
class MarkLearningAppMessagesAsViewedQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<std::vector<Game::PlatformData::LearningAppMessage>> LearningAppMessages;
};

// The key is the name of the mutation, not of the field, because GraphQL returns a result under
// the name of the operation's field.
KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedQueryData,
                  Platform::Json::Member("markLearningAppMessagesAsViewed",
                                         &MarkLearningAppMessagesAsViewedQueryData::LearningAppMessages))

}  // namespace Game::PlatformData
