/*
 * Turns a mastered level into a reward: it picks the amount, pays the coins and publishes what was
 * earned. The amount comes from the standard in the player's active stack, or from the game
 * configuration when that gives nothing positive.
 */
#include "game/questions/Rewards/McqLevelMasteredService.h"

#include <utility>

#include "Platform/Log/Debug.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

void McqLevelMasteredService::OnConstruct() {
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    _levelMastered = Resolver().Resolve<Platform::Bus::ISubscriber<LevelMasteredEventArgs>>();
    _rewardsEarned = Resolver().Resolve<Platform::Bus::IPublisher<McqRewardsEarnedEventArgs>>();
}

std::vector<Platform::Bus::Subscription> McqLevelMasteredService::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _levelMastered->Subscribe([this](const LevelMasteredEventArgs& args) { OnLevelMastered(args); }));
    return subscriptions;
}

void McqLevelMasteredService::OnLevelMastered(const LevelMasteredEventArgs& args) {
    if (!args.GeneratedContent) return;
    // Tower and coin service are optional and looked up on use; a failed lookup is tried again at
    // the next event, a successful one is kept.
    if (!_playerTower) _playerTower = Resolver().TryResolve<Game::Tower::IPlayerTower>();
    if (!_coins) _coins = Resolver().TryResolve<Game::Economy::ICoinRewardService>();
    std::int32_t reward = 0;
    if (const auto stack = _playerTower ? _playerTower->ActiveStack() : nullptr) {
        const auto found = stack->GetStandard(args.GeneratedContent->PlatformStandardId.value_or(""));
        if (found.Standard) reward = found.Standard->MasteryCurrencyReward;
    }
    // A standard worth 5 gives 5 coins and 5 diamonds; one worth 0 gives the default coins and no
    // diamonds.
    const std::int32_t coins = reward > 0 ? reward : _gameConfig->DefaultCoinsPerBlock;
    // Reached with a non-positive amount only through the default, in which case nothing is paid
    // or published.
    if (coins <= 0) return;
    std::vector<McqReward> rewards{{Game::Economy::GameCurrencyType::Coin, coins}};
    if (_coins) {
        _coins->GiveCoinReward(coins, &GetTransform(), McqConstants::McqLevelMasteredRewardSourceName, false);
    } else {
        Platform::Log::Debug::LogError("McqLevelMasteredService: no coin reward service to pay the mastery coins.",
                                       this);
    }
    if (reward > 0) rewards.push_back({Game::Economy::GameCurrencyType::Diamond, reward});
    _rewardsEarned->Publish(McqRewardsEarnedEventArgs(args.GeneratedContent, std::move(rewards)));
}

}  // namespace Game::Questions
