/*
 * Declares the asynchronous calls that fetch questions and send views, answers, feedback and
 * mastery tests. Each yields a McqResponse and takes its cancellation token last. Arguments are
 * passed by value, so a coroutine implementing a call keeps its own copies while suspended, even
 * after the caller's variables are gone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "base/results/UtcDateTime.h"
#include "game/questions/api/GeneratedContentFeedback.h"
#include "game/questions/api/RecordGeneratedContentView.h"
#include "game/questions/api/SelectContent.h"
#include "game/questions/api/UpsertLumenspireMasteryTest.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {

// Holders of the pointer share one record, and TData is not const here, so a change made through
// one is seen by the others.
template <typename TData>
using McqResponse = Base::Results::APIResponse<std::shared_ptr<TData>>;

// The question operations of the learning platform. Each builds fresh variables, takes its
// document from MCQQuerySet and returns the generic GraphQL call's response unchanged
// (automatic retry on); failures come back in the response.
class IMcqDatabaseService {
public:
    virtual ~IMcqDatabaseService() = default;

    // The id is a plain string, while GeneratedContent holds an optional one; the caller has to
    // settle a missing id first.
    virtual Platform::Async::Task<McqResponse<RecordGeneratedContentViewAPIResponse>> RecordGeneratedContentViewAsync(
        std::string generatedContentId, Platform::Async::CancellationToken cancellationToken) = 0;
    // The repeat policy is always "ALLOW_REPEAT_ANSWERED".
    virtual Platform::Async::Task<McqResponse<SelectContentAPIResponse>> SelectContentAsync(
        std::string learningAppName, std::vector<std::string> platformStandardIds,
        std::vector<ContentTypeWeight> contentTypeWeights, Platform::Async::CancellationToken cancellationToken) = 0;
    // The last three ids are all strings, so swapping them still compiles; check their order at
    // each call.
    virtual Platform::Async::Task<McqResponse<UpsertLumenspireQuestionAPIResponse>> UpsertLumenspireQuestionAsync(
        LearningAppActivity activity, Base::Results::UtcDateTime timestamp, std::string studentAccountId,
        std::string platformStudentId, std::string levelId, Platform::Async::CancellationToken cancellationToken) = 0;
    // Pass nullopt when there are no notes, because an empty string still counts as a value and is
    // sent.
    virtual Platform::Async::Task<McqResponse<GeneratedContentFeedbackAPIResponse>> GeneratedContentFeedbackAsync(
        std::string generatedContentId, std::optional<std::string> notes, FeedbackType type,
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<McqResponse<UpsertLumenspireMasteryTestAPIResponse>> UpsertLumenspireMasteryTestAsync(
        UpsertLumenspireMasteryTestInput input, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Questions
