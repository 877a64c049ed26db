/*
 * Reads and changes currency balances on the backend economy and passes what it reads to the base
 * class. Balance reads first wait for the shared initialisation, while changes and sets go
 * straight to the configured definitions. Two kinds of cancellation steer the work: the lifetime
 * source covers the initialisation, changes and sets, and a session source covers the balances
 * loaded for one GameReady. A state change cancels the old session before the base clears
 * anything, and both loading paths check their token again after the last wait, just before they
 * write.
 */
#include "game/gameservices/api/Economy/GameServicesEconomyService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/gameservices/api/Economy/CurrencyUtils.h"

namespace Game::GameServices {

using Game::Economy::GameCurrencyType;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

GameServicesEconomyService::GameServicesEconomyService(Platform::Di::IObjectResolver& resolver)
    : BaseGameEconomyService(resolver),
      _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _economy(resolver.Resolve<Platform::Services::IEconomy>()) {}

GameServicesEconomyService::~GameServicesEconomyService() { Dispose(); }

// Also called by the destructor, so every step here has to tolerate a second call. The notice hook
// goes before the sources are cancelled, so no balance notice can start another reload while the
// service shuts down.
void GameServicesEconomyService::Dispose() {
    BaseGameEconomyService::Dispose();
    _balanceUpdated.Dispose();
    if (_session) _session->Cancel();
    _lifetime.Cancel();
}

bool GameServicesEconomyService::IsCurrencySupported(GameCurrencyType currencyType) const {
    return currencyType != GameCurrencyType::Diamond;
}

std::optional<Platform::Services::CurrencyDefinition> GameServicesEconomyService::TryGetGameServicesCurrencyDefinition(
    GameCurrencyType currencyType, bool throwIfNotFound) const {
    for (const Platform::Services::CurrencyDefinition& definition : _economy->GetCurrencies()) {
        // An id that maps to no currency gives an empty optional, which never equals a currency,
        // so the non-raising lookup is what lets the loop pass over foreign definitions.
        if (CurrencyUtils::TryCurrencyStringIdToEnum(definition.Id) == currencyType) return definition;
    }
    if (throwIfNotFound) {
        throw std::out_of_range("Currency definition not found for " + CurrencyUtils::MemberName(currencyType));
    }
    return std::nullopt;
}

std::pair<std::int64_t, std::int64_t> GameServicesEconomyService::GetBalanceLimits(
    GameCurrencyType currencyType) const {
    const auto definition = TryGetGameServicesCurrencyDefinition(currencyType, true);
    // A maximum of 0 stands for no limit: 0 gives {0, 9223372036854775807}, while 500 gives {0,
    // 500}.
    const std::int64_t maximum = definition->Max == 0 ? std::numeric_limits<std::int64_t>::max() : definition->Max;
    return {0, maximum};
}

Task<std::int64_t> GameServicesEconomyService::ChangeCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                           std::int32_t changeAmount) {
    // Does not start the initialisation; a currency whose definition is not there yet raises here,
    // before any request is made.
    const auto definition = TryGetGameServicesCurrencyDefinition(currencyType, true);
    Task<Platform::Services::PlayerBalance> changing;
    if (changeAmount < 0) {
        // The smallest 32-bit amount has no 32-bit opposite.
        if (changeAmount == std::numeric_limits<std::int32_t>::min()) {
            throw std::out_of_range("A change of " + std::to_string(changeAmount) + " cannot be made");
        }
        // The backend takes the amount to remove as a positive number: a change of -5 becomes a
        // decrement by 5. A change of 0 goes to the other branch as an increment by 0.
        changing = _economy->DecrementBalanceAsync(definition->Id, -changeAmount, _lifetime.Token());
    } else {
        changing = _economy->IncrementBalanceAsync(definition->Id, changeAmount, _lifetime.Token());
    }
    // The result is the balance the backend reports after the change, not a sum worked out here.
    const Platform::Services::PlayerBalance balance = co_await changing;
    co_return balance.Balance;
}

Task<std::int64_t> GameServicesEconomyService::SetCurrencyInternalAsync(GameCurrencyType currencyType,
                                                                        std::int64_t newAmount) {
    // As with a change, the definition must already be present. The amount is passed on as given,
    // without a comparison with GetBalanceLimits.
    const auto definition = TryGetGameServicesCurrencyDefinition(currencyType, true);
    Task<Platform::Services::PlayerBalance> setting =
        _economy->SetBalanceAsync(definition->Id, newAmount, _lifetime.Token());
    const Platform::Services::PlayerBalance balance = co_await setting;
    co_return balance.Balance;
}

// Inputs: the caller's token. State: the shared initialisation (none, running, done, or
// failed last time). Output: true once it is done; its failure; or the cancellation of
// this caller's wait, which leaves the initialisation running for the others.
Task<bool> GameServicesEconomyService::InitializeAsync(CancellationToken cancellationToken) {
    // Callers that arrive while a run is under way, or after it succeeded, share its completion
    // source; only a first call or a recorded failure starts a new run. The flag is cleared before
    // the run starts, so a failure that run records is not wiped out.
    if (!_initialization || _initializationFailed) {
        _initializationFailed = false;
        _initialization = std::make_shared<Initialization>();
        RunInitializationAsync(_initialization).Forget();
    }
    Task<bool> waiting = Platform::Async::WaitWithCancellation(_initialization->GetTask(), cancellationToken);
    const bool initialized = co_await waiting;
    co_return initialized;
}

Task<void> GameServicesEconomyService::RunInitializationAsync(std::shared_ptr<Initialization> initialization) {
    // Held in the coroutine itself, so that after a wait the code can ask whether the service has
    // ended without reading a member first.
    const CancellationToken lifetime = _lifetime.Token();
    std::exception_ptr failure;
    try {
        Task<Game::Startup::GameInitializationResult> starting =
            Platform::Async::WaitWithCancellation(_gameServices->InitializeAsync(), lifetime);
        const Game::Startup::GameInitializationResult started = co_await starting;
        if (!started.Success()) std::rethrow_exception(started.Exception());
        // The service may be disposed during either wait. This check and the one after the
        // synchronisation turn that into a failure, so a finished service neither goes on to the
        // next step nor hooks the balance notices.
        lifetime.ThrowIfCancellationRequested();
        Task<void> syncing = _economy->SyncConfigurationAsync(lifetime);
        co_await syncing;
        lifetime.ThrowIfCancellationRequested();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The flag is a member, so it is written only while the lifetime is not cancelled. It is
        // set before the waiters are released: one that calls InitializeAsync again at once then
        // finds the failure and starts a new run.
        if (!lifetime.IsCancellationRequested()) _initializationFailed = true;
        initialization->TrySetException(failure);
        co_return;
    }
    // Hooked exactly once, however often the initialisation runs.
    _balanceUpdated = _economy->BalanceUpdated().Subscribe(
        [this](const std::string& currencyId) { OnPlayerBalancesUpdated(currencyId); });
    // Waiters are released only after the hook is in place, so a balance notice that follows their
    // first request is not missed.
    initialization->TrySetResult(true);
}

Task<std::map<GameCurrencyType, std::int64_t>> GameServicesEconomyService::GetCurrenciesBalancesAsync(
    CancellationToken cancellationToken) {
    // The caller's token ends this wait, but the initialisation itself runs on for the other
    // callers.
    Task<bool> initializing = InitializeAsync(cancellationToken);
    co_await initializing;
    Task<std::vector<Platform::Services::PlayerBalance>> reading = _economy->GetBalancesAsync(cancellationToken);
    const std::vector<Platform::Services::PlayerBalance> balances = co_await reading;
    cancellationToken.ThrowIfCancellationRequested();
    std::map<GameCurrencyType, std::int64_t> result;
    for (const Platform::Services::PlayerBalance& balance : balances) {
        // Raises for an id outside the known currencies, so one unknown balance fails the whole
        // read instead of being dropped.
        const GameCurrencyType currency = CurrencyUtils::CurrencyStringIdToEnum(balance.CurrencyId);
        // Several ids map to one currency: balances for both "coin" and "coins" would meet at
        // Coin. emplace keeps the first and reports the clash, which is raised rather than letting
        // one amount hide the other.
        if (!result.emplace(currency, balance.Balance).second) {
            throw std::logic_error("A second balance for " + CurrencyUtils::MemberName(currency));
        }
    }
    co_return result;
}

Task<std::int64_t> GameServicesEconomyService::GetBalanceAsync(GameCurrencyType currencyType,
                                                               CancellationToken cancellationToken) {
    Task<bool> initializing = InitializeAsync(cancellationToken);
    co_await initializing;
    // Looked up only after the initialisation, because that is what synchronises the economy
    // configuration.
    const auto definition = TryGetGameServicesCurrencyDefinition(currencyType, true);
    Task<Platform::Services::PlayerBalance> reading = _economy->GetBalanceAsync(definition->Id, cancellationToken);
    const Platform::Services::PlayerBalance balance = co_await reading;
    co_return balance.Balance;
}

// Inputs: the game-state change and its token. State: the session's source. Output: the
// previous session's work cancelled; the cache cleared up to PreparingLoad; at GameReady a
// new session and its full balance load.
Task<void> GameServicesEconomyService::OnGameLoadStateChanged(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                              CancellationToken cancellationToken) {
    // Comes before the base call, so that a load of the old session cannot write its balances back
    // after the cache has been cleared. The cancelled source stays in place until the next
    // GameReady.
    if (_session) _session->Cancel();
    Task<void> clearing = BaseGameEconomyService::OnGameLoadStateChanged(args, cancellationToken);
    co_await clearing;
    if (args->GameState() != GameState::GameReady) co_return;
    _session = std::make_shared<CancellationTokenSource>();
    // The full load ends with the event's token or with its session, whichever goes first.
    auto load = std::make_shared<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _session->Token()}));
    // Not awaited, so the state change completes without waiting for the balances.
    Task<void> loading = LoadBalancesAsync(load->Token());
    // The linked source lives as long as the load: the continuation holds it.
    [](Task<void> task, std::shared_ptr<CancellationTokenSource> keep) -> Task<void> {
        // The lambda captures nothing, since its closure is gone once the call returns; the task
        // and the source are parameters and therefore live in the coroutine until the load has
        // ended.
        co_await task;
        keep.reset();
    }(std::move(loading), load)
                                                                              .Forget();
}

Task<void> GameServicesEconomyService::LoadBalancesAsync(CancellationToken cancellationToken) {
    try {
        Task<std::map<GameCurrencyType, std::int64_t>> reading = GetCurrenciesBalancesAsync(cancellationToken);
        const std::map<GameCurrencyType, std::int64_t> balances = co_await reading;
        // The token can be cancelled after the read has completed; without this check the balances
        // of an old session would be written into the next one.
        if (cancellationToken.IsCancellationRequested()) co_return;
        for (const auto& [currency, balance] : balances) ProcessPlayerBalancesUpdated(currency, balance, false);
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        // No caller looks at the outcome of the load, so a failure is logged here, while a
        // cancelled load is a normal end and stays silent.
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

void GameServicesEconomyService::OnPlayerBalancesUpdated(const std::string& currencyId) {
    // Before the first GameReady there is no session and the reload cannot be cancelled by one.
    // Between sessions the token is already cancelled, so a notice then writes nothing.
    const CancellationToken session = _session ? _session->Token() : CancellationToken::None();
    ReloadBalanceAsync(currencyId, session).Forget();
}

// The id is taken by value because the coroutine can outlive the notice whose string it came from.
Task<void> GameServicesEconomyService::ReloadBalanceAsync(std::string currencyId, CancellationToken cancellationToken) {
    const GameCurrencyType currency = CurrencyUtils::CurrencyStringIdToEnum(currencyId);
    Task<std::int64_t> reading = GetBalanceAsync(currency, cancellationToken);
    const std::int64_t balance = co_await reading;
    // Guards the write as in LoadBalancesAsync: the session may have ended while the balance was
    // being read.
    if (cancellationToken.IsCancellationRequested()) co_return;
    ProcessPlayerBalancesUpdated(currency, balance, false);
}

}  // namespace Game::GameServices
