#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/questions/api/IMcqTowerService.h"

namespace Game::Questions::Testing {

// Records each refresh and completes it at once, or when the test completes `pending`
// (with a result or a failure).
class FakeMcqTowerService final : public IMcqTowerService {
public:
    struct Refresh {
        std::shared_ptr<const GeneratedContent> Content;
        Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent;
        std::shared_ptr<const UpsertMasteryOutput> Output;
    };
    std::vector<Refresh> Refreshes;
    // When set, a refresh lasts until the test completes it.
    std::shared_ptr<Platform::Async::TaskCompletionSource<void>> pending;

    Platform::Async::Task<void> RefreshTowerAsync(std::shared_ptr<const GeneratedContent> generatedContent,
                                                  Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
                                                  std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
                                                  Platform::Async::CancellationToken) override {
        Refreshes.push_back({std::move(generatedContent), intent, std::move(masteryOutput)});
        if (pending) return pending->GetTask();
        return Platform::Async::CompletedTask();
    }
};

}  // namespace Game::Questions::Testing
