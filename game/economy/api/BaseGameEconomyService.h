#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/economy/api/IGameEconomyService.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Economy {

// What every economy service shares: the balance cache, the optimistic change and set
// around the owner's own call, the balance announcements, and the cache's reset when a
// new load begins.
//
// Balances move optimistically: the cache takes the clamped new value before the owner
// answers and the owner's answer then replaces it. When the owner's call fails, the
// optimistic value is taken back (the cache returns to what it held before), so a
// balance never shows coins that were not given.
class BaseGameEconomyService : public IGameEconomyService, public Platform::Di::IDisposable {
public:
    // Resolves the publishers of PlayerCurrencyBalanceChangedEventArgs and
    // CurrencyRemoteChangeEventArgs and subscribes to the game-state event.
    explicit BaseGameEconomyService(Platform::Di::IObjectResolver& resolver);
    ~BaseGameEconomyService() override;
    BaseGameEconomyService(const BaseGameEconomyService&) = delete;
    BaseGameEconomyService& operator=(const BaseGameEconomyService&) = delete;

    Platform::Async::Task<Base::Results::APIResponse<>> ChangeCurrencyAsync(GameCurrencyType currencyType,
                                                                            std::int32_t changeAmount) final;
    Platform::Async::Task<Base::Results::APIResponse<>> SetCurrencyAsync(GameCurrencyType currencyType,
                                                                         std::int64_t newAmount) final;
    bool TryGetCachedBalance(GameCurrencyType currencyType, std::int64_t& balance) const final;
    void Dispose() override;

    // Up to PreparingLoad the cache is cleared, so each load starts without balances.
    virtual Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken cancellationToken);
    // (minimum, maximum) of the currency's balance.
    virtual std::pair<std::int64_t, std::int64_t> GetBalanceLimits(GameCurrencyType currencyType) const = 0;
    // The balance after the owner's change or set.
    virtual Platform::Async::Task<std::int64_t> ChangeCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                            std::int32_t changeAmount) = 0;
    virtual Platform::Async::Task<std::int64_t> SetCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                         std::int64_t newBalance) = 0;
    virtual Platform::Async::Task<bool> InitializeAsync(Platform::Async::CancellationToken cancellationToken) = 0;

protected:
    // The class name that messages and logs carry.
    virtual std::string ServiceName() const = 0;
    // Clamps into the limits when ensureInRange, stores the balance and announces it
    // (whether or not it changed).
    void ProcessPlayerBalancesUpdated(GameCurrencyType currencyType, std::int64_t balance, bool ensureInRange);
    void NotifyCurrencyRemoteChange(GameCurrencyType currencyType, std::int32_t amount, std::string changeSource);
    // Empties the cache without announcing anything.
    void ClearBalances();

private:
    // One optimistic write: what the cache held before it and what it stored, with the
    // marks that tell whether the owner has answered for the currency since.
    struct OptimisticWrite {
        bool Written = false;
        bool HadPrevious = false;
        std::int64_t Previous = 0;
        std::int64_t Value = 0;
        std::uint64_t Generation = 0;
        std::uint64_t Answers = 0;
    };
    OptimisticWrite WriteOptimistic(GameCurrencyType currencyType, std::int64_t balance);
    // Takes an optimistic write back after the owner's call failed. Other optimistic
    // writes made since stay (only this one's step is taken off); once the owner has
    // answered for the currency, or the cache was cleared, its value stands.
    void Revert(GameCurrencyType currencyType, const OptimisticWrite& write);
    void Store(GameCurrencyType currencyType, std::int64_t balance);
    enum class Operation { Change, Set };
    Platform::Async::Task<Base::Results::APIResponse<>> ApplyAsync(Operation operation, GameCurrencyType currencyType,
                                                                   std::int64_t amount);

    std::shared_ptr<Platform::Bus::IPublisher<PlayerCurrencyBalanceChangedEventArgs>> _balanceChanged;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Economy::CurrencyRemoteChangeEventArgs>> _remoteChanged;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::map<GameCurrencyType, std::int64_t> _balances;
    // The owner's answers stored per currency, and the clears of the cache: a revert
    // compares them with the marks of its write.
    std::map<GameCurrencyType, std::uint64_t> _answers;
    std::uint64_t _generation = 0;
};

}  // namespace Game::Economy
