/*
 * Keeps player balances and a bounded log of their changes. A change or a set looks up the
 * currency, checks the new balance against its range and then writes through one shared helper,
 * all inside an immediate transaction. The log's rising sequence numbers let a reader ask for what
 * others changed since its last look.
 */
#include "EconomyStore.h"

#include <limits>

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"

namespace Platform::Services::Detail {

namespace {

// Throws for an unknown currency instead of returning an empty definition, so callers can use the
// result at once and nothing is written for it.
CurrencyDefinition Definition(Sqlite::SqliteConnection& database, const std::string& currencyId) {
    auto statement = database.Prepare("SELECT name, initial, maximum FROM currencies WHERE currency_id = ?1");
    statement.Bind(1, currencyId);
    if (!statement.Step()) {
        throw ServicesException(ServicesErrorReason::NotFound, "The currency " + currencyId + " is not configured");
    }
    return CurrencyDefinition{currencyId, statement.Text(0), statement.Int64(1),
                              static_cast<std::int32_t>(statement.Int64(2))};
}

std::int64_t Current(Sqlite::SqliteConnection& database, const std::string& playerId,
                     const CurrencyDefinition& currency) {
    auto statement = database.Prepare("SELECT balance FROM balances WHERE player_id = ?1 AND currency_id = ?2");
    statement.Bind(1, playerId).Bind(2, currency.Id);
    // No row means the player's balance was never written; the configured initial amount stands
    // in, and reading creates no row.
    return statement.Step() ? statement.Int64(0) : currency.Initial;
}

void RequireInRange(const CurrencyDefinition& currency, std::int64_t balance) {
    if (balance < 0) {
        throw ServicesException(ServicesErrorReason::BalanceOutOfRange,
                                "The balance of " + currency.Id + " cannot go below 0");
    }
    // A maximum of 0 or less means no upper limit: with Max 0 a balance of 5000 passes, with Max
    // 999 it fails.
    if (currency.Max > 0 && balance > currency.Max) {
        throw ServicesException(
            ServicesErrorReason::BalanceOutOfRange,
            "The balance of " + currency.Id + " cannot go above its maximum " + std::to_string(currency.Max));
    }
}

// Does not check the range, so callers run RequireInRange first, and needs an open write
// transaction to keep balance and record together.
PlayerBalance Write(Sqlite::SqliteConnection& database, const std::string& playerId, const CurrencyDefinition& currency,
                    std::int64_t balance, const std::string& source, int logLimit) {
    auto upsert = database.Prepare(
        "INSERT INTO balances (player_id, currency_id, balance) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (player_id, currency_id) DO UPDATE SET balance = excluded.balance");
    upsert.Bind(1, playerId).Bind(2, currency.Id).Bind(3, balance).Run();
    auto record = database.Prepare("INSERT INTO balance_changes (player_id, currency_id, source) VALUES (?1, ?2, ?3)");
    record.Bind(1, playerId).Bind(2, currency.Id).Bind(3, source).Run();
    auto trim = database.Prepare("DELETE FROM balance_changes WHERE sequence <= ?1");
    // Must follow the record's insert directly, as it reads that row's id. With id 1500 and
    // logLimit 1000, rows up to 500 go and 501 to 1500 stay. The limit spans all players, so one
    // player's changes can push out another's records.
    trim.Bind(1, database.LastInsertRowId() - logLimit).Run();
    return PlayerBalance{currency.Id, balance};
}

}  // namespace

std::vector<CurrencyDefinition> EconomyStore::Currencies(Sqlite::SqliteConnection& database) {
    std::vector<CurrencyDefinition> currencies;
    auto statement = database.Prepare("SELECT currency_id, name, initial, maximum FROM currencies ORDER BY position");
    while (statement.Step()) {
        currencies.push_back(CurrencyDefinition{statement.Text(0), statement.Text(1), statement.Int64(2),
                                                static_cast<std::int32_t>(statement.Int64(3))});
    }
    return currencies;
}

std::vector<PlayerBalance> EconomyStore::Balances(Sqlite::SqliteConnection& database, const std::string& playerId) {
    std::vector<PlayerBalance> balances;
    // The player test sits in the ON clause: in a WHERE it would drop each currency the player has
    // no row for, instead of yielding its initial balance.
    auto statement = database.Prepare(
        "SELECT c.currency_id, COALESCE(b.balance, c.initial) FROM currencies c "
        "LEFT JOIN balances b ON b.currency_id = c.currency_id AND b.player_id = ?1 ORDER BY c.position");
    statement.Bind(1, playerId);
    while (statement.Step()) balances.push_back(PlayerBalance{statement.Text(0), statement.Int64(1)});
    return balances;
}

PlayerBalance EconomyStore::Balance(Sqlite::SqliteConnection& database, const std::string& playerId,
                                    const std::string& currencyId) {
    const CurrencyDefinition currency = Definition(database, currencyId);
    return PlayerBalance{currencyId, Current(database, playerId, currency)};
}

PlayerBalance EconomyStore::Change(Sqlite::SqliteConnection& database, const std::string& playerId,
                                   const std::string& currencyId, std::int64_t delta, const std::string& source,
                                   int logLimit) {
    // Taking the write lock before the balance is read keeps another connection from changing it
    // between the read and the write, which would lose one of the changes.
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    PlayerBalance written = ChangeWithin(database, playerId, currencyId, delta, source, logLimit);
    transaction.Commit();
    return written;
}

PlayerBalance EconomyStore::ChangeWithin(Sqlite::SqliteConnection& database, const std::string& playerId,
                                         const std::string& currencyId, std::int64_t delta, const std::string& source,
                                         int logLimit) {
    const CurrencyDefinition currency = Definition(database, currencyId);
    const std::int64_t current = Current(database, playerId, currency);
    // Tests the sum without computing it, since signed overflow is undefined. For delta 10 the
    // highest current allowed is the int64 maximum minus 10.
    if ((delta > 0 && current > std::numeric_limits<std::int64_t>::max() - delta) ||
        (delta < 0 && current < std::numeric_limits<std::int64_t>::min() - delta)) {
        throw ServicesException(ServicesErrorReason::BalanceOutOfRange,
                                "The balance of " + currency.Id + " would overflow");
    }
    // A balance of 100 with delta -30 becomes 70; with delta -150 it would be -50 and is refused
    // before any write. A delta of 0 still adds a change record.
    RequireInRange(currency, current + delta);
    return Write(database, playerId, currency, current + delta, source, logLimit);
}

PlayerBalance EconomyStore::Set(Sqlite::SqliteConnection& database, const std::string& playerId,
                                const std::string& currencyId, std::int64_t balance, const std::string& source,
                                int logLimit) {
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // The old balance is not read, so there is no sum to overflow and only the range is checked.
    const CurrencyDefinition currency = Definition(database, currencyId);
    RequireInRange(currency, balance);
    PlayerBalance written = Write(database, playerId, currency, balance, source, logLimit);
    transaction.Commit();
    return written;
}

std::int64_t EconomyStore::LatestChange(Sqlite::SqliteConnection& database) {
    // MAX over an empty table yields one row holding NULL, which COALESCE turns into 0.
    auto statement = database.Prepare("SELECT COALESCE(MAX(sequence), 0) FROM balance_changes");
    statement.Step();
    return statement.Int64(0);
}

std::vector<BalanceChange> EconomyStore::ChangesBetween(Sqlite::SqliteConnection& database, const std::string& playerId,
                                                        std::int64_t after, std::int64_t upTo,
                                                        const std::string& exceptSource) {
    std::vector<BalanceChange> changes;
    // The lower bound is exclusive and the upper inclusive: after 5 up to 8 gives 6, 7 and 8, and
    // passing 8 as the next lower bound repeats none. Records already trimmed by Write are absent.
    auto statement = database.Prepare(
        "SELECT sequence, currency_id FROM balance_changes "
        "WHERE player_id = ?1 AND sequence > ?2 AND sequence <= ?3 AND source <> ?4 ORDER BY sequence");
    statement.Bind(1, playerId).Bind(2, after).Bind(3, upTo).Bind(4, exceptSource);
    while (statement.Step()) changes.push_back(BalanceChange{statement.Int64(0), statement.Text(1)});
    return changes;
}

}  // namespace Platform::Services::Detail
