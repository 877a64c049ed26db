#pragma once

#include <memory>
#include <vector>

#include "game/questions/api/IMcqTowerService.h"

namespace Game::Questions::Testing {

// Records each refresh and completes it at once.
class FakeMcqTowerService final : public IMcqTowerService {
public:
    struct Refresh {
        std::shared_ptr<const GeneratedContent> Content;
        Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent;
        std::shared_ptr<const UpsertMasteryOutput> Output;
    };
    std::vector<Refresh> Refreshes;

    Platform::Async::Task<void> RefreshTowerAsync(std::shared_ptr<const GeneratedContent> generatedContent,
                                                  Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
                                                  std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
                                                  Platform::Async::CancellationToken) override {
        Refreshes.push_back({std::move(generatedContent), intent, std::move(masteryOutput)});
        return Platform::Async::CompletedTask();
    }
};

}  // namespace Game::Questions::Testing
