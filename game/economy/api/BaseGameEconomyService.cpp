/*
 * Runs currency changes and sets against an owner that a subclass implements, showing the expected
 * balance before the owner answers. Both public calls go through ApplyAsync, which initializes,
 * writes the optimistic value, awaits the owner, then stores its answer or reverts. Store
 * announces what it caches, while clearing or erasing entries is silent. Two counters, one for
 * cache clears and one for owner answers per currency, tell a failed call whether its optimistic
 * write may still be undone.
 */
#include "game/economy/api/BaseGameEconomyService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Platform/Log/Debug.h"
#include "base/results/UtcDateTime.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

BaseGameEconomyService::BaseGameEconomyService(Platform::Di::IObjectResolver& resolver)
    : _balanceChanged(resolver.Resolve<Platform::Bus::IPublisher<PlayerCurrencyBalanceChangedEventArgs>>()),
      _remoteChanged(resolver.Resolve<Platform::Bus::IPublisher<Game::Economy::CurrencyRemoteChangeEventArgs>>()) {
    // The handler captures this, so the subscription must end before the object does; the
    // destructor disposes it even if Dispose was not called.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, CancellationToken token) {
            return OnGameLoadStateChanged(std::move(args), std::move(token));
        }));
}

BaseGameEconomyService::~BaseGameEconomyService() { _subscriptions.Dispose(); }

void BaseGameEconomyService::Dispose() { _subscriptions.Dispose(); }

Task<void> BaseGameEconomyService::OnGameLoadStateChanged(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                          CancellationToken) {
    // Compares the states by number, so the order of GameState's members decides which of them
    // clear the cache.
    if (static_cast<int>(args->GameState()) <= static_cast<int>(GameState::PreparingLoad)) ClearBalances();
    co_return;
}

void BaseGameEconomyService::ClearBalances() {
    _balances.clear();
    // Makes every write from before the clear stale, so a call that fails late cannot bring an old
    // load's balance back.
    ++_generation;
}

bool BaseGameEconomyService::TryGetCachedBalance(GameCurrencyType currencyType, std::int64_t& balance) const {
    const auto found = _balances.find(currencyType);
    // A miss sets the output to 0; only the return value tells it from a real zero balance.
    balance = found == _balances.end() ? 0 : found->second;
    return found != _balances.end();
}

void BaseGameEconomyService::Store(GameCurrencyType currencyType, std::int64_t balance) {
    _balances[currencyType] = balance;
    _balanceChanged->Publish(PlayerCurrencyBalanceChangedEventArgs(currencyType, balance));
}

// An unclamped balance is counted as an owner's answer before it is stored. If publishing then
// throws, Revert sees the new count and leaves the answer in the cache.
void BaseGameEconomyService::ProcessPlayerBalancesUpdated(GameCurrencyType currencyType, std::int64_t balance,
                                                          bool ensureInRange) {
    if (ensureInRange) {
        const auto [minimum, maximum] = GetBalanceLimits(currencyType);
        balance = std::max(minimum, std::min(maximum, balance));
    } else {
        // Unclamped values are the owner's own answers (or the platform's).
        ++_answers[currencyType];
    }
    Store(currencyType, balance);
}

void BaseGameEconomyService::NotifyCurrencyRemoteChange(GameCurrencyType currencyType, std::int32_t amount,
                                                        std::string changeSource) {
    _remoteChanged->Publish(
        Game::Economy::CurrencyRemoteChangeEventArgs(currencyType, amount, std::move(changeSource)));
}

BaseGameEconomyService::OptimisticWrite BaseGameEconomyService::WriteOptimistic(GameCurrencyType currencyType,
                                                                                std::int64_t balance) {
    OptimisticWrite write;
    write.HadPrevious = TryGetCachedBalance(currencyType, write.Previous);
    ProcessPlayerBalancesUpdated(currencyType, balance, true);
    write.Written = true;
    // Read back because the clamp may have changed it: with limits 0 to 100, a cached 90 and a
    // target of 110, Value is 100 and the step to undo is 10, not 20.
    TryGetCachedBalance(currencyType, write.Value);
    write.Generation = _generation;
    write.Answers = _answers[currencyType];
    return write;
}

void BaseGameEconomyService::Revert(GameCurrencyType currencyType, const OptimisticWrite& write) {
    // Nothing is undone if no optimistic write was made, the cache was cleared since, or an
    // owner's answer for this currency has arrived.
    if (!write.Written || write.Generation != _generation || write.Answers != _answers[currencyType]) return;
    std::int64_t current = 0;
    if (!TryGetCachedBalance(currencyType, current)) return;
    if (!write.HadPrevious) {
        // With no earlier balance the entry is removed, not zeroed, so lookups report a miss
        // again. An entry that has moved on to another value is kept.
        if (current == write.Value) _balances.erase(currencyType);
        return;
    }
    // The step this write made, taken off whatever later optimistic writes added.
    const std::int64_t step = write.Value - write.Previous;
    // Example: 100 is cached, one call adds 50 and another adds 20, giving 170. If the first
    // fails, its step of 50 comes off and 120 remains, keeping the second call's 20.
    const auto [minimum, maximum] = GetBalanceLimits(currencyType);
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // Saturating: current - step.
    const std::int64_t restored = step > 0 ? (current < lowest + step ? lowest : current - step)
                                           : (current > highest + step ? highest : current - step);
    // Going through Store announces the restored balance, so listeners that saw the optimistic one
    // are corrected.
    Store(currencyType, std::max(minimum, std::min(maximum, restored)));
}

Task<APIResponse<>> BaseGameEconomyService::ChangeCurrencyAsync(GameCurrencyType currencyType,
                                                                std::int32_t changeAmount) {
    // A zero change succeeds without initializing the service or calling the owner.
    if (changeAmount == 0) co_return APIResponse<>::FromSuccess();
    Task<APIResponse<>> changing = ApplyAsync(Operation::Change, currencyType, changeAmount);
    co_return co_await changing;
}

Task<APIResponse<>> BaseGameEconomyService::SetCurrencyAsync(GameCurrencyType currencyType, std::int64_t newAmount) {
    Task<APIResponse<>> setting = ApplyAsync(Operation::Set, currencyType, newAmount);
    co_return co_await setting;
}

// Inputs: a change (the delta) or a set (the new balance) of a currency. State: the
// cache. Output: success once the owner has answered (its balance stored); else a
// failure, logged, with the optimistic value taken back.
Task<APIResponse<>> BaseGameEconomyService::ApplyAsync(Operation operation, GameCurrencyType currencyType,
                                                       std::int64_t amount) {
    const char* name = operation == Operation::Change ? "ChangeCurrencyAsync" : "SetCurrencyAsync";
    // Stays unwritten when initialization fails or a change finds no cached balance, which turns
    // the later Revert into a no-op.
    OptimisticWrite write;
    std::exception_ptr failure;
    try {
        Task<bool> initializing = InitializeAsync(CancellationToken::None());
        const bool initialized = co_await initializing;
        // Thrown inside the try, so a refused initialization takes the same logged failure path as
        // a failed owner call.
        if (!initialized)
            throw std::logic_error(std::string("[") + name + "]: " + ServiceName() + " service not initialized");
        std::int64_t cached = 0;
        if (operation == Operation::Set) {
            write = WriteOptimistic(currencyType, amount);
        } else if (TryGetCachedBalance(currencyType, cached)) {
            // Saturates instead of wrapping; the clamp then brings it into the limits.
            constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
            constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
            // The limit is compared before adding, so the sum cannot overflow: with
            // 9223372036854775800 cached and 10 to add, highest - 10 is smaller than the cached
            // value, and the target becomes highest.
            const std::int64_t target = amount > 0 && cached > highest - amount  ? highest
                                        : amount < 0 && cached < lowest - amount ? lowest
                                                                                 : cached + amount;
            write = WriteOptimistic(currencyType, target);
        }
        // The owner gets the requested amount, not the clamped one. The narrowing loses nothing,
        // as a change's amount came in as 32 bits.
        Task<std::int64_t> answering =
            operation == Operation::Set ? SetCurrencyInternalAsync(currencyType, amount)
                                        : ChangeCurrencyInternalAsync(currencyType, static_cast<std::int32_t>(amount));
        const std::int64_t balance = co_await answering;
        // Stored without clamping, replacing the optimistic value even where the owner's figure
        // lies outside the local limits.
        ProcessPlayerBalancesUpdated(currencyType, balance, false);
        co_return APIResponse<>::FromSuccess(Base::Results::UtcNow());
    } catch (...) {
        failure = std::current_exception();
    }
    Revert(currencyType, write);
    Platform::Log::Debug::LogException(failure);
    co_return APIResponse<>::FromException(failure);
}

}  // namespace Game::Economy
