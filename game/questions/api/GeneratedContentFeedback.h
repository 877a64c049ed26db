#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

// The feedback variables stand at the top level: this mutation has no "input" wrapper.
// Notes without a value are left out; an empty note is sent as "".
class GeneratedContentFeedbackMutationParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::string GeneratedContentId;
    std::optional<std::string> FeedbackNotes;
    Game::Questions::FeedbackType FeedbackType = FeedbackType::Like;
};

KORVO_RECORD_JSON(GeneratedContentFeedbackMutationParameters,
                  Platform::Json::Member("generatedContentId",
                                         &GeneratedContentFeedbackMutationParameters::GeneratedContentId),
                  Platform::Json::Member("feedbackNotes", &GeneratedContentFeedbackMutationParameters::FeedbackNotes,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("feedbackType", &GeneratedContentFeedbackMutationParameters::FeedbackType))

// Only success or failure of the mutation counts.
class GeneratedContentFeedbackAPIResponse : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<std::string> GeneratedContentFeedbackResult;
};

KORVO_RECORD_JSON(GeneratedContentFeedbackAPIResponse,
                  Platform::Json::Member("generatedContentFeedback",
                                         &GeneratedContentFeedbackAPIResponse::GeneratedContentFeedbackResult))

}  // namespace Game::Questions
