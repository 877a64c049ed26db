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
#include "game/economy/api/BaseGameEconomyService.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IGameServices.h"

namespace Game::GameServices {

// Coin and PetFood on the game-services economy (Diamond is the learning platform's).
//
// The one initialisation (game-services start, economy configuration, the balance-updated
// hook) is shared by every caller and runs on the service's own lifetime, so a caller's
// token ends only its own wait; a failed or cancelled start is not kept, the next call
// tries again. Each GameReady starts a session: its full balance load and the reloads
// that balance-updated notices start belong to it and never write into a later one.
class GameServicesEconomyService : public Game::Economy::BaseGameEconomyService {
public:
    // Resolves IGameServices and the backend's IEconomy (the base resolves the rest).
    explicit GameServicesEconomyService(Platform::Di::IObjectResolver& resolver);
    ~GameServicesEconomyService() override;

    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;
    // (0, the definition's maximum, or the largest 64-bit value when it is 0); a currency
    // without a definition raises std::out_of_range "Currency definition not found for {0}".
    std::pair<std::int64_t, std::int64_t> GetBalanceLimits(Game::Economy::GameCurrencyType currencyType) const override;
    // A decrement by -changeAmount when it is negative, else an increment; the new balance.
    Platform::Async::Task<std::int64_t> ChangeCurrencyInternalAsync(Game::Economy::GameCurrencyType currencyType,
                                                                    std::int32_t changeAmount) override;
    Platform::Async::Task<std::int64_t> SetCurrencyInternalAsync(Game::Economy::GameCurrencyType currencyType,
                                                                 std::int64_t newAmount) override;
    // True once initialised; raises the start's failure, or the cancellation of this
    // caller's own wait.
    Platform::Async::Task<bool> InitializeAsync(Platform::Async::CancellationToken cancellationToken) override;
    bool IsCurrencySupported(Game::Economy::GameCurrencyType currencyType) const override;
    void Dispose() override;
    Platform::Async::Task<std::map<Game::Economy::GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::int64_t> GetBalanceAsync(Game::Economy::GameCurrencyType currencyType,
                                                        Platform::Async::CancellationToken cancellationToken);

protected:
    std::string ServiceName() const override { return "GameServicesEconomyService"; }

private:
    using Initialization = Platform::Async::TaskCompletionSource<bool>;

    Platform::Async::Task<void> RunInitializationAsync(std::shared_ptr<Initialization> initialization);
    Platform::Async::Task<void> LoadBalancesAsync(Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> ReloadBalanceAsync(std::string currencyId,
                                                   Platform::Async::CancellationToken cancellationToken);
    void OnPlayerBalancesUpdated(const std::string& currencyId);
    // The first configured definition whose id maps to the currency (ids that map to no
    // currency are skipped); none, or std::out_of_range when throwIfNotFound.
    std::optional<Platform::Services::CurrencyDefinition> TryGetGameServicesCurrencyDefinition(
        Game::Economy::GameCurrencyType currencyType, bool throwIfNotFound) const;

    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<Platform::Services::IEconomy> _economy;
    Platform::Bus::Subscription _balanceUpdated;
    std::shared_ptr<Initialization> _initialization;
    bool _initializationFailed = false;
    // Cancelled at every game-state change; a new one at each GameReady; none before the first.
    std::shared_ptr<Platform::Async::CancellationTokenSource> _session;
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::GameServices
