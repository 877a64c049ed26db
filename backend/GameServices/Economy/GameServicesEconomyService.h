#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/IEconomy.h"
#include "core/Economy/GameCurrencyType.h"
#include "core/GameLoad/GameLoadStateChangeEventArgs.h"
#include "core/GameLoad/IGameServices.h"

namespace Runtime::GameServices {

// Coin and PetFood on the game-services economy (Diamond is the learning platform's).
//
// Its operations are those a subclass of the profile subsystem's economy base gives
// (limits, the internal change and set, the shared initialisation, the balance list, the
// reaction to game states). Until that base class exists, the little of it that this
// service relies on lives here too: the balance cache, ProcessPlayerBalancesUpdated (the
// one place every balance goes through; the base will publish the balance-change event
// there) and the subscription to the game-state event.
//
// The one initialisation (game-services start, economy configuration, the balance-updated
// hook) is shared by every caller and runs on the service's own lifetime, so a caller's
// token ends only its own wait; a failed or cancelled start is not kept, the next call
// tries again. Each GameReady starts a session: its full balance load and the reloads
// that balance-updated notices start belong to it and never write into a later one.
class GameServicesEconomyService : public Platform::Di::IDisposable {
public:
    // Resolves IGameServices, the backend's IEconomy and the asynchronous subscriber of
    // GameLoadStateChangeEventArgs.
    explicit GameServicesEconomyService(Platform::Di::IObjectResolver& resolver);
    ~GameServicesEconomyService() override;

    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Runtime::GameLoad::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken cancellationToken);
    // (0, the definition's maximum, or the largest 64-bit value when it is 0); a currency
    // without a definition raises std::out_of_range "Currency definition not found for {0}".
    std::pair<std::int64_t, std::int64_t> GetBalanceLimits(Runtime::Economy::GameCurrencyType currencyType) const;
    // A decrement by -changeAmount when it is negative, else an increment; the new balance.
    Platform::Async::Task<std::int64_t> ChangeCurrencyInternalAsync(Runtime::Economy::GameCurrencyType currencyType,
                                                                    std::int32_t changeAmount);
    Platform::Async::Task<std::int64_t> SetCurrencyInternalAsync(Runtime::Economy::GameCurrencyType currencyType,
                                                                 std::int64_t newAmount);
    // True once initialised; raises the start's failure, or the cancellation of this
    // caller's own wait.
    Platform::Async::Task<bool> InitializeAsync(Platform::Async::CancellationToken cancellationToken);
    bool IsCurrencySupported(Runtime::Economy::GameCurrencyType currencyType) const;
    void Dispose() override;
    Platform::Async::Task<std::map<Runtime::Economy::GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<std::int64_t> GetBalanceAsync(Runtime::Economy::GameCurrencyType currencyType,
                                                        Platform::Async::CancellationToken cancellationToken);

    // The base's share, kept here for now.
    bool TryGetCachedBalance(Runtime::Economy::GameCurrencyType currencyType, std::int64_t& balance) const;

protected:
    // Clamps into the limits when ensureInRange, then stores the balance in the cache.
    virtual void ProcessPlayerBalancesUpdated(Runtime::Economy::GameCurrencyType currencyType, std::int64_t balance,
                                              bool ensureInRange);

private:
    using Initialization = Platform::Async::TaskCompletionSource<bool>;

    Platform::Async::Task<void> RunInitializationAsync(std::shared_ptr<Initialization> initialization);
    Platform::Async::Task<void> LoadBalancesAsync(Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> ReloadBalanceAsync(std::string currencyId, Platform::Async::CancellationToken cancellationToken);
    void OnPlayerBalancesUpdated(const std::string& currencyId);
    // The first configured definition whose id maps to the currency (ids that map to no
    // currency are skipped); none, or std::out_of_range when throwIfNotFound.
    std::optional<Platform::Services::CurrencyDefinition> TryGetGameServicesCurrencyDefinition(
        Runtime::Economy::GameCurrencyType currencyType, bool throwIfNotFound) const;

    std::shared_ptr<Runtime::GameLoad::IGameServices> _gameServices;
    std::shared_ptr<Platform::Services::IEconomy> _economy;
    Platform::Bus::Subscription _stateSubscription;
    Platform::Bus::Subscription _balanceUpdated;
    std::shared_ptr<Initialization> _initialization;
    bool _initializationFailed = false;
    // Cancelled at every game-state change; a new one at each GameReady; none before the first.
    std::shared_ptr<Platform::Async::CancellationTokenSource> _session;
    Platform::Async::CancellationTokenSource _lifetime;
    std::map<Runtime::Economy::GameCurrencyType, std::int64_t> _balances;
};

}  // namespace Runtime::GameServices
