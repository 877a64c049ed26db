#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/ICoinRewardService.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/tower/api/IPlayerTower.h"

namespace Game::Questions {

// Pays a mastered standard's reward: the standard's mastery coins (GameConfig's
// DefaultCoinsPerBlock when it has none) through the coin rewards, and announces them with
// the standard's diamonds, which are the platform's own currency and are only shown.
// Mastery is announced once per student and standard, so the reward is paid once.
//
// The own tower and the coin rewards are looked up on first use.
class McqLevelMasteredService final : public Platform::Di::IStartable, public Platform::Di::IDisposable {
public:
    explicit McqLevelMasteredService(Platform::Di::IObjectResolver& resolver);
    ~McqLevelMasteredService() override;

    void Start() override {}
    void Dispose() override { _subscriptions.Dispose(); }

private:
    void OnLevelMastered(const LevelMasteredEventArgs& args);

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::IPublisher<McqRewardsEarnedEventArgs>> _rewardsEarned;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Game::Economy::ICoinRewardService> _coins;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Questions
