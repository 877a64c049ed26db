#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/ServicesEvent.h"

namespace Platform::Services {

// One currency of the economy configuration.
struct CurrencyDefinition {
    std::string Id;
    std::string Name;
    // A new player's balance.
    std::int64_t Initial = 0;
    // The largest balance; 0: no maximum.
    std::int32_t Max = 0;
};

struct PlayerBalance {
    std::string CurrencyId;
    std::int64_t Balance = 0;
};

// Currencies and the signed-in player's balances. A change that would take a balance
// below 0 or above its currency's maximum is refused (BalanceOutOfRange) and changes
// nothing. BalanceUpdated names a currency whose balance another process, or another
// backend object on the same data, changed; the backend's own calls return the new
// balance instead.
class IEconomy {
public:
    virtual ~IEconomy() = default;

    // Reads the currency definitions; GetCurrencies is empty before the first sync.
    virtual Async::Task<void> SyncConfigurationAsync(Async::CancellationToken cancellation) = 0;
    virtual std::vector<CurrencyDefinition> GetCurrencies() const = 0;

    // Every configured currency's balance (its initial one when the player never had one).
    virtual Async::Task<std::vector<PlayerBalance>> GetBalancesAsync(Async::CancellationToken cancellation) = 0;
    virtual Async::Task<PlayerBalance> GetBalanceAsync(std::string currencyId,
                                                       Async::CancellationToken cancellation) = 0;
    virtual Async::Task<PlayerBalance> IncrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                             Async::CancellationToken cancellation) = 0;
    virtual Async::Task<PlayerBalance> DecrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                             Async::CancellationToken cancellation) = 0;
    virtual Async::Task<PlayerBalance> SetBalanceAsync(std::string currencyId, std::int64_t balance,
                                                       Async::CancellationToken cancellation) = 0;

    // The ids of the items the signed-in player owns, oldest first: those a game server
    // bought on the player's behalf included (a client never grants itself an item).
    virtual Async::Task<std::vector<std::string>> GetInventoryAsync(Async::CancellationToken cancellation) = 0;

    // The currency id.
    virtual ServicesEvent<std::string>& BalanceUpdated() = 0;
};

}  // namespace Platform::Services
