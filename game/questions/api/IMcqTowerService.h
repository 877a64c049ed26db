#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {

// Moves the own tower on after one answer.
class IMcqTowerService {
public:
    virtual ~IMcqTowerService() = default;

    // masteryOutput: what the answer returned (none for Test).
    virtual Platform::Async::Task<void> RefreshTowerAsync(
        std::shared_ptr<const GeneratedContent> generatedContent,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Questions
