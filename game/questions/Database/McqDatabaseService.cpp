/*
 * Turns each question operation into one QueryAPIAsync call on the database service, with the
 * document taken from the query set. The methods move their arguments into a parameters object and
 * return the resulting task as it is, without awaiting it, so response and outcome reach the
 * caller unchanged. Both members are set at construction and only read afterwards, so one
 * operation leaves nothing behind for the next.
 */
#include "game/questions/Database/McqDatabaseService.h"

#include <utility>

namespace Game::Questions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

McqDatabaseService::McqDatabaseService(Platform::Di::IObjectResolver& resolver)
    : McqDatabaseService(resolver.Resolve<Game::PlatformData::IDatabaseService>(), resolver.Resolve<MCQQuerySet>()) {}

// Both pointers must be non-null, since every operation dereferences them without a check.
McqDatabaseService::McqDatabaseService(std::shared_ptr<Game::PlatformData::IDatabaseService> database,
                                       std::shared_ptr<const MCQQuerySet> querySet)
    : _database(std::move(database)), _querySet(std::move(querySet)) {}

// Each operation: fresh variables, its configured document, no progress, no retry
// call-back, automatic retry on.

Task<McqResponse<RecordGeneratedContentViewAPIResponse>> McqDatabaseService::RecordGeneratedContentViewAsync(
    std::string generatedContentId, CancellationToken cancellationToken) {
    RecordGeneratedContentViewMutationParameters parameters;
    parameters.Input.GeneratedContentId = std::move(generatedContentId);
    return _database->QueryAPIAsync<RecordGeneratedContentViewAPIResponse>(
        _querySet->RecordGeneratedContentViewMutation, std::move(parameters), cancellationToken, {}, {}, true);
}

// Empty lists of standards or weights are passed on as they are; no default is put in their place
// here.
Task<McqResponse<SelectContentAPIResponse>> McqDatabaseService::SelectContentAsync(
    std::string learningAppName, std::vector<std::string> platformStandardIds,
    std::vector<ContentTypeWeight> contentTypeWeights, CancellationToken cancellationToken) {
    SelectContentParameters parameters;
    parameters.Input.LearningAppName = std::move(learningAppName);
    parameters.Input.PlatformStandardIds = std::move(platformStandardIds);
    parameters.Input.ContentTypes.ContentTypeWeights = std::move(contentTypeWeights);
    // Fixed here and not a parameter: a caller cannot ask for another repeat policy without a
    // change to the interface.
    parameters.Input.RepeatContentPolicy = RepeatContentPolicy::AllowRepeatAnswered;
    return _database->QueryAPIAsync<SelectContentAPIResponse>(_querySet->SelectContentQuery, std::move(parameters),
                                                              cancellationToken, {}, {}, true);
}

// The three ids are neighbouring plain strings, so swapped arguments would still compile: the
// order is student account, platform student, level. The time is the caller's too; no clock is
// read here.
Task<McqResponse<UpsertLumenspireQuestionAPIResponse>> McqDatabaseService::UpsertLumenspireQuestionAsync(
    LearningAppActivity activity, Base::Results::UtcDateTime timestamp, std::string studentAccountId,
    std::string platformStudentId, std::string levelId, CancellationToken cancellationToken) {
    UpsertLumenspireQuestionMutationParameters parameters;
    parameters.Input.Activity = std::move(activity);
    parameters.Input.Timestamp = timestamp;
    parameters.Input.StudentAccountId = std::move(studentAccountId);
    parameters.Input.PlatformStudentId = std::move(platformStudentId);
    parameters.Input.LevelId = std::move(levelId);
    return _database->QueryAPIAsync<UpsertLumenspireQuestionAPIResponse>(
        _querySet->UpsertLumenspireQuestionMutation, std::move(parameters), cancellationToken, {}, {}, true);
}

Task<McqResponse<GeneratedContentFeedbackAPIResponse>> McqDatabaseService::GeneratedContentFeedbackAsync(
    std::string generatedContentId, std::optional<std::string> notes, FeedbackType type,
    CancellationToken cancellationToken) {
    // These parameters have no Input around them, unlike those of the other operations: id, notes
    // and type are set on the object directly.
    GeneratedContentFeedbackMutationParameters parameters;
    parameters.GeneratedContentId = std::move(generatedContentId);
    // Missing notes are handed on as missing, not replaced with a text here.
    parameters.FeedbackNotes = std::move(notes);
    parameters.FeedbackType = type;
    return _database->QueryAPIAsync<GeneratedContentFeedbackAPIResponse>(
        _querySet->GeneratedContentFeedbackMutation, std::move(parameters), cancellationToken, {}, {}, true);
}

Task<McqResponse<UpsertLumenspireMasteryTestAPIResponse>> McqDatabaseService::UpsertLumenspireMasteryTestAsync(
    UpsertLumenspireMasteryTestInput input, CancellationToken cancellationToken) {
    UpsertLumenspireMasteryTestMutationParameters parameters;
    // The caller fills the whole input and it is moved in untouched, so a new field of that type
    // needs no change here.
    parameters.Input = std::move(input);
    return _database->QueryAPIAsync<UpsertLumenspireMasteryTestAPIResponse>(
        _querySet->UpsertLumenspireMasteryTestMutation, std::move(parameters), cancellationToken, {}, {}, true);
}

}  // namespace Game::Questions
