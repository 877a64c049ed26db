/*
 * Plays the question service for code that fetches questions and submits answers. Fetches use up
 * Questions from the front and fail with "no question" once it is empty, while submissions are
 * logged and get the current Mastery. No task is left pending.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/questions/api/IMcqGeneratedContentService.h"

namespace Game::Questions::Testing {

// Questions from a list, answers recorded and answered with Mastery.
class FakeMcqGeneratedContentService final : public IMcqGeneratedContentService {
public:
    struct Answer {
        std::string TriggerId;
        MasteryTestQuestionResult Result;
        std::shared_ptr<const GeneratedContent> Content;
        Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent;
    };

    std::vector<std::shared_ptr<const GeneratedContent>> Questions;
    std::vector<std::string> Requests;
    std::vector<Answer> Answers;
    // By default a result with null data. It is read at each submission, so a test can change it
    // between two answers.
    MasteryResponse Mastery = MasteryResponse::FromResult(nullptr);

    Platform::Async::Task<ContentResponse> GenerateContentAsync(std::string, std::string standardId,
                                                                Platform::Async::CancellationToken) override {
        // Logged before the empty check, so a fetch that finds no question still counts.
        Requests.push_back(standardId);
        if (Questions.empty()) return Platform::Async::FromResult(ContentResponse::FromError("no question"));
        // Copied out first, because the erase destroys the list's own pointer.
        auto next = Questions.front();
        Questions.erase(Questions.begin());
        return Platform::Async::FromResult(ContentResponse::FromResult(std::move(next)));
    }
    Platform::Async::Task<MasteryResponse> UpsertLumenspireQuestionAsync(
        Base::Results::UtcDateTime, std::string triggerId, MasteryTestQuestionResult testResult,
        std::shared_ptr<const GeneratedContent> generatedContent,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        Platform::Async::CancellationToken) override {
        Answers.push_back({std::move(triggerId), testResult, std::move(generatedContent), intent});
        return Platform::Async::FromResult(Mastery);
    }
};

}  // namespace Game::Questions::Testing
