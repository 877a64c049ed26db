/*
 * Stands in for the question backend, so tests can inspect what was sent and choose what comes
 * back and when. The overrides pack their arguments into one call value and pass it to the Take of
 * their own Operation, which logs it and either answers or parks it. Operations share no state:
 * holding one leaves the others answering. The static helpers build the nested responses that
 * tests give to Answer or Complete.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/questions/api/IMcqDatabaseService.h"

namespace Game::Questions::Testing {

// The question operations as a test plays them: every call is recorded with its arguments
// and answered at once by the operation's Answer (a success without data by default), or,
// with Hold set, kept until the test completes it from Held.
class FakeMcqDatabaseService final : public IMcqDatabaseService {
public:
    // TData is the payload of the response, TCall the record kept of one call. TData must be
    // default constructible, since the default answer makes an empty one.
    template <typename TData, typename TCall>
    struct Operation {
        std::vector<TCall> Calls;
        std::function<McqResponse<TData>(const TCall&)> Answer;
        bool Hold = false;
        // Complete serves these in call order: with two calls held, the first Complete answers the
        // first call.
        std::deque<Platform::Async::TaskCompletionSource<McqResponse<TData>>> Held;

        Platform::Async::Task<McqResponse<TData>> Take(TCall call) {
            Calls.push_back(std::move(call));
            // Hold is read per call. Clearing it later lets new calls through but leaves the held
            // ones waiting, and a held call does not consult Answer: its response comes from
            // Complete.
            if (Hold) {
                Held.emplace_back();
                return Held.back().GetTask();
            }
            // The argument has been moved into Calls, so Answer reads it back from there. It can
            // therefore choose its response by what was sent.
            return Platform::Async::FromResult(Answer ? Answer(Calls.back())
                                                      : McqResponse<TData>::FromResult(std::make_shared<TData>()));
        }
        // Completes the oldest held call.
        void Complete(McqResponse<TData> response) {
            // Needs at least one held call, as the front is taken without a check. The source
            // leaves the queue before it completes, so code resumed by the result sees only the
            // calls still waiting.
            auto source = std::move(Held.front());
            Held.pop_front();
            source.TrySetResult(std::move(response));
        }
    };

    struct SelectCall {
        std::string LearningAppName;
        std::vector<std::string> PlatformStandardIds;
        std::vector<ContentTypeWeight> Weights;
        // Kept so that a test can look at the caller's cancellation after the call. Views,
        // feedback and mastery tests do not record theirs.
        Platform::Async::CancellationToken Token;
    };
    struct QuestionCall {
        UpsertLumenspireQuestionInput Input;
        Platform::Async::CancellationToken Token;
    };
    struct FeedbackCall {
        std::string GeneratedContentId;
        std::optional<std::string> Notes;
        FeedbackType Type = FeedbackType::Like;
    };

    Operation<RecordGeneratedContentViewAPIResponse, std::string> Views;
    Operation<SelectContentAPIResponse, SelectCall> Selects;
    Operation<UpsertLumenspireQuestionAPIResponse, QuestionCall> Questions;
    Operation<GeneratedContentFeedbackAPIResponse, FeedbackCall> Feedback;
    Operation<UpsertLumenspireMasteryTestAPIResponse, UpsertLumenspireMasteryTestInput> MasteryTests;

    Platform::Async::Task<McqResponse<RecordGeneratedContentViewAPIResponse>> RecordGeneratedContentViewAsync(
        std::string generatedContentId, Platform::Async::CancellationToken) override {
        return Views.Take(std::move(generatedContentId));
    }
    Platform::Async::Task<McqResponse<SelectContentAPIResponse>> SelectContentAsync(
        std::string learningAppName, std::vector<std::string> platformStandardIds,
        std::vector<ContentTypeWeight> contentTypeWeights, Platform::Async::CancellationToken token) override {
        return Selects.Take(SelectCall{std::move(learningAppName), std::move(platformStandardIds),
                                       std::move(contentTypeWeights), token});
    }
    Platform::Async::Task<McqResponse<UpsertLumenspireQuestionAPIResponse>> UpsertLumenspireQuestionAsync(
        LearningAppActivity activity, Base::Results::UtcDateTime timestamp, std::string studentAccountId,
        std::string platformStudentId, std::string levelId, Platform::Async::CancellationToken token) override {
        // Built as the same input type the service takes for the request, so tests compare its
        // fields directly.
        UpsertLumenspireQuestionInput input{std::move(activity), timestamp, std::move(studentAccountId),
                                            std::move(platformStudentId), std::move(levelId)};
        return Questions.Take(QuestionCall{std::move(input), token});
    }
    Platform::Async::Task<McqResponse<GeneratedContentFeedbackAPIResponse>> GeneratedContentFeedbackAsync(
        std::string generatedContentId, std::optional<std::string> notes, FeedbackType type,
        Platform::Async::CancellationToken) override {
        return Feedback.Take(FeedbackCall{std::move(generatedContentId), std::move(notes), type});
    }
    Platform::Async::Task<McqResponse<UpsertLumenspireMasteryTestAPIResponse>> UpsertLumenspireMasteryTestAsync(
        UpsertLumenspireMasteryTestInput input, Platform::Async::CancellationToken) override {
        return MasteryTests.Take(std::move(input));
    }

    // A select answer holding these questions.
    static McqResponse<SelectContentAPIResponse> SelectAnswer(std::vector<GeneratedContent> questions) {
        auto data = std::make_shared<SelectContentAPIResponse>();
        data->GeneratedContents = std::move(questions);
        return McqResponse<SelectContentAPIResponse>::FromResult(std::move(data));
    }
    // An answer of the learning activity with this mastery (none: no percentage).
    static McqResponse<UpsertLumenspireQuestionAPIResponse> Mastery(std::optional<float> percentage) {
        auto data = std::make_shared<UpsertLumenspireQuestionAPIResponse>();
        data->UpsertLumenspireQuestionOutput.emplace();
        // Both levels are filled even when percentage is empty. Mastery(std::nullopt) thus means
        // progress without a percentage, which differs from an answer with no progress at all.
        data->UpsertLumenspireQuestionOutput->LevelProgress.emplace();
        data->UpsertLumenspireQuestionOutput->LevelProgress->MasteryPercentage = percentage;
        return McqResponse<UpsertLumenspireQuestionAPIResponse>::FromResult(std::move(data));
    }
};

}  // namespace Game::Questions::Testing
