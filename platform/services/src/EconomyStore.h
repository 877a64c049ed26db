#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/CurrencyDefinition.h"
#include "Platform/Services/PlayerBalance.h"
#include "SqliteDatabase.h"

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
    static std::vector<CurrencyDefinition> Currencies(SqliteDatabase& database);
    // Every currency's balance, in configuration order; a currency the player never held
    // has its initial balance.
    static std::vector<PlayerBalance> Balances(SqliteDatabase& database, const std::string& playerId);
    // NotFound for a currency that is not configured.
    static PlayerBalance Balance(SqliteDatabase& database, const std::string& playerId, const std::string& currencyId);
    // Adds delta (negative to take); BalanceOutOfRange when the result would be below 0
    // or above the maximum.
    static PlayerBalance Change(SqliteDatabase& database, const std::string& playerId, const std::string& currencyId,
                                std::int64_t delta, const std::string& source, int logLimit);
    static PlayerBalance Set(SqliteDatabase& database, const std::string& playerId, const std::string& currencyId,
                             std::int64_t balance, const std::string& source, int logLimit);

    // The newest change record's sequence, 0 when there is none.
    static std::int64_t LatestChange(SqliteDatabase& database);
    // The player's change records after `after` up to `upTo`, of every source but the
    // given one, oldest first.
    static std::vector<BalanceChange> ChangesBetween(SqliteDatabase& database, const std::string& playerId,
                                                     std::int64_t after, std::int64_t upTo,
                                                     const std::string& exceptSource);
};

}  // namespace Platform::Services::Detail
