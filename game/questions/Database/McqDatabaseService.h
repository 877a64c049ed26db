/*
 * Declares the IMcqDatabaseService implementation that sends its operations through a shared
 * database service with the documents of a shared query set. Both are given at construction, and
 * the operations differ in the input they take and the response type they ask for.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/questions/api/IMcqDatabaseService.h"
#include "game/questions/api/MCQQuerySet.h"

namespace Game::Questions {

// The question operations over the platform façade's generic GraphQL call.
class McqDatabaseService final : public IMcqDatabaseService {
public:
    // Resolves both dependencies at once, so the resolver must be able to supply them by the time
    // the service is built.
    explicit McqDatabaseService(Platform::Di::IObjectResolver& resolver);
    // For a caller that already holds both dependencies and needs no resolver.
    McqDatabaseService(std::shared_ptr<Game::PlatformData::IDatabaseService> database,
                       std::shared_ptr<const MCQQuerySet> querySet);

    // Strings and lists are taken by value and moved into the request, so a caller that is done
    // with them can move them in and save a copy.
    Platform::Async::Task<McqResponse<RecordGeneratedContentViewAPIResponse>> RecordGeneratedContentViewAsync(
        std::string generatedContentId, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<McqResponse<SelectContentAPIResponse>> SelectContentAsync(
        std::string learningAppName, std::vector<std::string> platformStandardIds,
        std::vector<ContentTypeWeight> contentTypeWeights,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<McqResponse<UpsertLumenspireQuestionAPIResponse>> UpsertLumenspireQuestionAsync(
        LearningAppActivity activity, Base::Results::UtcDateTime timestamp, std::string studentAccountId,
        std::string platformStudentId, std::string levelId,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<McqResponse<GeneratedContentFeedbackAPIResponse>> GeneratedContentFeedbackAsync(
        std::string generatedContentId, std::optional<std::string> notes, FeedbackType type,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<McqResponse<UpsertLumenspireMasteryTestAPIResponse>> UpsertLumenspireMasteryTestAsync(
        UpsertLumenspireMasteryTestInput input, Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    // Const, as the documents are only read here.
    std::shared_ptr<const MCQQuerySet> _querySet;
};

}  // namespace Game::Questions
