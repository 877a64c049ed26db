#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/IEconomy.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// A balance change another backend object made, as the change log records it.
struct BalanceChange {
    std::int64_t Sequence = 0;
    std::string CurrencyId;
};

// The SQL of the economy. Every change writes the balance and one change record in one
// transaction, so a process that sees the record sees the balance. Worker thread.
class EconomyStore {
public:
    static std::vector<CurrencyDefinition> Currencies(Sqlite::SqliteConnection& database);
    // Every currency's balance, in configuration order; a currency the player never held
    // has its initial balance.
    static std::vector<PlayerBalance> Balances(Sqlite::SqliteConnection& database, const std::string& playerId);
    // NotFound for a currency that is not configured.
    static PlayerBalance Balance(Sqlite::SqliteConnection& database, const std::string& playerId,
                                 const std::string& currencyId);
    // Adds delta (negative to take); BalanceOutOfRange when the result would be below 0
    // or above the maximum.
    static PlayerBalance Change(Sqlite::SqliteConnection& database, const std::string& playerId,
                                const std::string& currencyId, std::int64_t delta, const std::string& source,
                                int logLimit);
    // Change inside the caller's write transaction, for a change that goes with others.
    static PlayerBalance ChangeWithin(Sqlite::SqliteConnection& database, const std::string& playerId,
                                      const std::string& currencyId, std::int64_t delta, const std::string& source,
                                      int logLimit);
    static PlayerBalance Set(Sqlite::SqliteConnection& database, const std::string& playerId,
                             const std::string& currencyId, std::int64_t balance, const std::string& source,
                             int logLimit);

    // The newest change record's sequence, 0 when there is none.
    static std::int64_t LatestChange(Sqlite::SqliteConnection& database);
    // The player's change records after `after` up to `upTo`, of every source but the
    // given one, oldest first.
    static std::vector<BalanceChange> ChangesBetween(Sqlite::SqliteConnection& database, const std::string& playerId,
                                                     std::int64_t after, std::int64_t upTo,
                                                     const std::string& exceptSource);
};

}  // namespace Platform::Services::Detail
