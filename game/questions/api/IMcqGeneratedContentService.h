#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/IMcqContentCacheService.h"
#include "game/questions/api/QuestionEnums.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {

using MasteryResponse = Base::Results::APIResponse<std::shared_ptr<const UpsertMasteryOutput>>;

// Between the question screens and the platform: hands out questions, records views and
// answers, tracks each standard's mastery and announces a newly mastered standard with
// LevelMasteredEventArgs.
class IMcqGeneratedContentService {
public:
    virtual ~IMcqGeneratedContentService() = default;

    virtual Platform::Async::Task<ContentResponse> GenerateContentAsync(
        std::string contentTypeId, std::string standardId, Platform::Async::CancellationToken cancellationToken) = 0;
    // shownAt: when the question appeared (UTC). A Test answer returns at once without data.
    virtual Platform::Async::Task<MasteryResponse> UpsertLumenspireQuestionAsync(
        Base::Results::UtcDateTime shownAt, std::string triggerId, MasteryTestQuestionResult testResult,
        std::shared_ptr<const GeneratedContent> generatedContent,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Questions
