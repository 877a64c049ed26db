#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/QuestionEnums.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {

// Between the question popup and the trigger that owns the run. The popup judges nothing
// itself: for each answer it asks ProcessChoiceAsync for the next step, then, after the
// answer was recorded, GetNextMcqStartEventArgs for the run's new settings (none keeps
// the ones it has); Close tells the trigger that the run ended.
class ICustomMcqHandler {
public:
    virtual ~ICustomMcqHandler() = default;

    virtual Platform::Async::Task<McqNextStep> ProcessChoiceAsync(
        std::shared_ptr<const McqChoiceSelectEventArgs> choice, Platform::Async::CancellationToken cancellation) = 0;
    // masteryOutput: what the answer returned (none for a Test answer).
    virtual Platform::Async::Task<std::shared_ptr<const McqStartEventArgs>> GetNextMcqStartEventArgs(
        std::shared_ptr<const GeneratedContent> generatedContent,
        std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        Platform::Async::CancellationToken cancellation) = 0;
    virtual void Close() = 0;
};

}  // namespace Game::Questions
