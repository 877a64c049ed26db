#pragma once

#include <cstdint>
#include <map>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// The balance operations every economy service and the collection share. Failures come
// back as unsuccessful responses, never raised.
class IEconomyServiceAPI {
public:
    virtual ~IEconomyServiceAPI() = default;

    virtual Platform::Async::Task<std::map<GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
    // A signed delta, negative to spend.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> ChangeCurrencyAsync(GameCurrencyType currencyType,
                                                                                    std::int32_t changeAmount) = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> SetCurrencyAsync(GameCurrencyType currencyType,
                                                                                 std::int64_t newAmount) = 0;
    // False, with 0, when no balance is cached.
    virtual bool TryGetCachedBalance(GameCurrencyType currencyType, std::int64_t& balance) const = 0;
};

}  // namespace Game::Economy
