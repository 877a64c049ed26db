#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/retry/IRetryService.h"
#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/economy/CoinRewardsConfig.h"
#include "game/economy/api/ICoinRewardService.h"
#include "game/economy/api/ICurrencyMultiplierProvider.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Economy {

// Turns coins earned in play into coins in the economy and announces each reward once
// the coins are there. A failed change is tried again (the economy has already taken
// its optimistic value back, so a retry cannot pay twice); a reward that still fails is
// logged and never announced.
//
// Bonus coins (those above the earned amount) add up in a running total that a success
// notice shows; the total restarts NotificationDuration seconds after the last bonus and
// at every game-state change.
class CoinRewardsService final : public ICoinRewardService,
                                 public Platform::Di::IStartable,
                                 public Platform::Di::IDisposable {
public:
    static constexpr float NotificationDuration = 0.6f;

    // Resolves the RewardEventArgs publisher, the economy collection, the localization
    // database, every ICurrencyMultiplierProvider and the game-state subscriber; the
    // roaming player, the notification service, AttributeModifiersConfig,
    // CoinRewardsConfig and IRetryService when registered (defaults otherwise).
    explicit CoinRewardsService(Platform::Di::IObjectResolver& resolver);
    ~CoinRewardsService() override;

    void Start() override {}
    void Dispose() override;

    void GiveCoinReward(std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId,
                        bool ignoreMultiplier) override;
    Platform::Async::Task<Base::Results::APIResponse<>> GiveCoinRewardAsync(
        std::int32_t amount, Platform::Engine::Transform* worldOrigin, std::string sourceId, bool ignoreMultiplier,
        Platform::Async::CancellationToken cancellationToken) override;

    float CalculateMultiplier() const;
    std::int32_t BonusTotal() const { return _bonusTotal; }

private:
    Platform::Async::Task<void> ChangeOrThrowAsync(std::int32_t coins);
    Platform::Async::Task<void> NotifyBonusCoinsAsync(Platform::Async::CancellationToken cancellationToken);
    void AddBonus(std::int64_t bonus);

    std::shared_ptr<Platform::Bus::IPublisher<Game::Economy::RewardEventArgs>> _rewards;
    std::shared_ptr<IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Character::IRoamingPlayer> _player;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    std::shared_ptr<Game::Character::AttributeModifiersConfig> _modifiers;
    std::shared_ptr<CoinRewardsConfig> _config;
    std::shared_ptr<Base::Retry::IRetryService> _retry;
    std::vector<std::shared_ptr<ICurrencyMultiplierProvider>> _multipliers;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::int32_t _bonusTotal = 0;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _notice;
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::Economy
