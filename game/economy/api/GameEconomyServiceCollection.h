#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/IGameEconomyService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"

namespace Game::Economy {

// Routes each call to the first registered economy service that owns the currency.
class GameEconomyServiceCollection final : public IGameEconomyServiceCollection {
public:
    // Takes every registered IGameEconomyService, in registration order.
    explicit GameEconomyServiceCollection(Platform::Di::IObjectResolver& resolver);
    explicit GameEconomyServiceCollection(std::vector<std::shared_ptr<IGameEconomyService>> services);

    // The sum per currency over every service; the first service that fails fails it all.
    Platform::Async::Task<std::map<GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Base::Results::APIResponse<>> ChangeCurrencyAsync(GameCurrencyType currencyType,
                                                                            std::int32_t changeAmount) override;
    Platform::Async::Task<Base::Results::APIResponse<>> SetCurrencyAsync(GameCurrencyType currencyType,
                                                                         std::int64_t newAmount) override;
    // The first service with a cached balance answers, whichever currencies it owns.
    bool TryGetCachedBalance(GameCurrencyType currencyType, std::int64_t& balance) const override;

private:
    std::shared_ptr<IGameEconomyService> FindOwner(GameCurrencyType currencyType) const;
    static Base::Results::APIResponse<> NotSupported(const std::string& operation, GameCurrencyType currencyType);

    std::vector<std::shared_ptr<IGameEconomyService>> _services;
};

}  // namespace Game::Economy
