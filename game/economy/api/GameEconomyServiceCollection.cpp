/*
 * Presents several economy services as one. Changes and sets go to the first service that supports
 * the currency, cached lookups take the first hit, and full balance reads are summed over all
 * services. The order of the list therefore decides who answers when several could.
 */
#include "game/economy/api/GameEconomyServiceCollection.h"

#include <stdexcept>

#include "base/utils/CompositeFormat.h"
#include "game/gameservices/api/Economy/CurrencyUtils.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

GameEconomyServiceCollection::GameEconomyServiceCollection(Platform::Di::IObjectResolver& resolver)
    : GameEconomyServiceCollection(resolver.ResolveAll<IGameEconomyService>()) {}

GameEconomyServiceCollection::GameEconomyServiceCollection(std::vector<std::shared_ptr<IGameEconomyService>> services)
    : _services(std::move(services)) {}

// Returns null when no service supports the currency; callers turn that into a NotSupported
// response.
std::shared_ptr<IGameEconomyService> GameEconomyServiceCollection::FindOwner(GameCurrencyType currencyType) const {
    for (const auto& service : _services) {
        if (service->IsCurrencySupported(currencyType)) return service;
    }
    return nullptr;
}

// Wraps the exception in a failed response instead of throwing it, so callers handle an
// unsupported currency like other failed responses.
APIResponse<> GameEconomyServiceCollection::NotSupported(const std::string& operation, GameCurrencyType currencyType) {
    return APIResponse<>::FromException(std::make_exception_ptr(std::out_of_range(
        Base::Utils::CompositeFormat::Format("{0}: Currency type {1} is not supported by any of the economy services.",
                                             operation, Game::GameServices::CurrencyUtils::MemberName(currencyType)))));
}

Task<APIResponse<>> GameEconomyServiceCollection::ChangeCurrencyAsync(GameCurrencyType currencyType,
                                                                      std::int32_t changeAmount) {
    // Holding the shared pointer here keeps the service alive until its task has finished.
    const auto owner = FindOwner(currencyType);
    if (!owner) co_return NotSupported("ChangeCurrencyAsync", currencyType);
    Task<APIResponse<>> changing = owner->ChangeCurrencyAsync(currencyType, changeAmount);
    co_return co_await changing;
}

Task<APIResponse<>> GameEconomyServiceCollection::SetCurrencyAsync(GameCurrencyType currencyType,
                                                                   std::int64_t newAmount) {
    const auto owner = FindOwner(currencyType);
    if (!owner) co_return NotSupported("SetCurrencyAsync", currencyType);
    Task<APIResponse<>> setting = owner->SetCurrencyAsync(currencyType, newAmount);
    co_return co_await setting;
}

// Unlike the full read, this does not sum: a hit in one service hides cached values in later ones.
bool GameEconomyServiceCollection::TryGetCachedBalance(GameCurrencyType currencyType, std::int64_t& balance) const {
    for (const auto& service : _services) {
        if (service->TryGetCachedBalance(currencyType, balance)) return true;
    }
    // Set here as well, so the output is 0 on a miss even when the list is empty.
    balance = 0;
    return false;
}

Task<std::map<GameCurrencyType, std::int64_t>> GameEconomyServiceCollection::GetCurrenciesBalancesAsync(
    CancellationToken cancellationToken) {
    std::map<GameCurrencyType, std::int64_t> merged;
    for (const auto& service : _services) {
        Task<std::map<GameCurrencyType, std::int64_t>> reading = service->GetCurrenciesBalancesAsync(cancellationToken);
        // Services are awaited one after another, each starting after the previous one has
        // answered.
        const std::map<GameCurrencyType, std::int64_t> balances = co_await reading;
        // A currency's first entry starts from 0, so 100 coins from one service and 20 from
        // another give 120.
        for (const auto& [currency, balance] : balances) merged[currency] += balance;
    }
    co_return merged;
}

}  // namespace Game::Economy
