#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "game/economy/api/ICoinRewardService.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

// Pays a mastered standard's reward while enabled: the standard's mastery coins
// (GameConfig's DefaultCoinsPerBlock when it has none) through the coin rewards, coming
// from this component's own place on screen, and announces them with the standard's
// diamonds, which are the platform's own currency and are only shown. Mastery is announced
// once per student and standard, so the reward is paid once.
//
// The own tower stands in the world scene and the coin rewards may come later than this
// screen: both are looked up on first use.
class McqLevelMasteredService : public Game::World::CompositeSubscriberComponent {
protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnLevelMastered(const LevelMasteredEventArgs& args);

    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::ISubscriber<LevelMasteredEventArgs>> _levelMastered;
    std::shared_ptr<Platform::Bus::IPublisher<McqRewardsEarnedEventArgs>> _rewardsEarned;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Economy::ICoinRewardService> _coins;
};

}  // namespace Game::Questions
