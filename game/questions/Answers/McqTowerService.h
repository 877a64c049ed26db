#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/questions/api/IMcqTowerService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerRefreshService.h"

namespace Game::Questions {

// Writes an answer's mastery into the own tower's stack and moves the recommendation on.
// It acts only on the tower of the student signed in when it is called, and touches the
// tower only while that student and that stack are still the tower's: an answer that
// arrives for another student's run leaves the new student's tower alone.
//
// The own tower and the refresh are looked up on first use.
class McqTowerService final : public IMcqTowerService {
public:
    explicit McqTowerService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<void> RefreshTowerAsync(std::shared_ptr<const GeneratedContent> generatedContent,
                                                  Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
                                                  std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
                                                  Platform::Async::CancellationToken cancellationToken) override;

private:
    // True while the tower is the current student's and shows `stack`.
    bool IsStillCurrent(const std::shared_ptr<Game::PlatformData::LumenspireStack>& stack,
                        const std::optional<std::string>& studentId) const;
    std::optional<std::string> CurrentStudentId() const;

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Tower::ITowerRefreshService> _refresh;
};

}  // namespace Game::Questions
