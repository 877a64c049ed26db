/*
 * Keeps each player's key-value data in the cloud_save table, one row per player and key. Save
 * checks its whole input first, then counts, limits and writes under one write lock, so a batch
 * lands whole or not at all. Loading, listing and deleting do not check the form of a key: a
 * malformed one simply matches no row.
 */
#include "CloudSaveStore.h"

#include <chrono>

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"

namespace Platform::Services::Detail {

namespace {

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Cuts the key at maxLength in the message, so that an overlong key cannot swell the error text.
void RequireKey(const std::string& key, std::size_t maxLength) {
    if (!CloudSaveStore::IsValidKey(key, maxLength)) {
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "A cloud-save key has 1 to " + std::to_string(maxLength) +
                                    " letters, digits, '-' or '_': '" + key.substr(0, maxLength) + "'");
    }
}

// COUNT(*) yields a row even for a player without data, so the result of Step() needs no check.
std::int64_t KeyCount(Sqlite::SqliteConnection& database, const std::string& playerId) {
    auto statement = database.Prepare("SELECT COUNT(*) FROM cloud_save WHERE player_id = ?1");
    statement.Bind(1, playerId);
    statement.Step();
    return statement.Int64(0);
}

bool Exists(Sqlite::SqliteConnection& database, const std::string& playerId, const std::string& key) {
    auto statement = database.Prepare("SELECT 1 FROM cloud_save WHERE player_id = ?1 AND key = ?2");
    statement.Bind(1, playerId).Bind(2, key);
    return statement.Step();
}

}  // namespace

bool CloudSaveStore::IsValidKey(const std::string& key, std::size_t maxLength) {
    if (key.empty() || key.size() > maxLength) return false;
    for (const char c : key) {
        if (!IsKeyCharacter(c)) return false;
    }
    return true;
}

void CloudSaveStore::Save(Sqlite::SqliteConnection& database, const EmbeddedServicesOptions& limits,
                          const std::string& playerId, const std::map<std::string, std::string>& values) {
    // Runs before the transaction, so that a refused key or value never takes the write lock.
    for (const auto& [key, value] : values) {
        RequireKey(key, limits.MaxKeyLength);
        if (value.size() > limits.MaxValueBytes) {
            throw ServicesException(ServicesErrorReason::TooLarge, "The value of '" + key + "' is larger than " +
                                                                       std::to_string(limits.MaxValueBytes) + " bytes");
        }
    }
    // Immediate takes the write lock at the start: no other connection can add keys between the
    // count below and the writes.
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    std::int64_t added = 0;
    for (const auto& [key, value] : values) {
        if (!Exists(database, playerId, key)) ++added;
    }
    // Only new keys count, so a player at the limit can still overwrite. With a limit of 10 and 9
    // keys held, saving one old key and two new ones gives 9 + 2 = 11 and fails.
    if (added > 0 && KeyCount(database, playerId) + added > limits.MaxKeysPerPlayer) {
        throw ServicesException(ServicesErrorReason::KeyLimitExceeded,
                                "A player keeps at most " + std::to_string(limits.MaxKeysPerPlayer) + " keys");
    }
    auto upsert = database.Prepare(
        "INSERT INTO cloud_save (player_id, key, value, modified_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, modified_at = excluded.modified_at");
    // One time for the whole batch, so keys saved together carry the same modified_at.
    const std::int64_t now = NowMilliseconds();
    for (const auto& [key, value] : values) {
        upsert.Bind(1, playerId).Bind(2, key).Bind(3, value).Bind(4, now).Run();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        upsert.Reset();
    }
    transaction.Commit();
}

std::map<std::string, std::string> CloudSaveStore::Load(Sqlite::SqliteConnection& database, const std::string& playerId,
                                                        const std::set<std::string>& keys) {
    std::map<std::string, std::string> values;
    auto select = database.Prepare("SELECT value FROM cloud_save WHERE player_id = ?1 AND key = ?2");
    for (const std::string& key : keys) {
        select.Bind(1, playerId).Bind(2, key);
        // A key without a row is left out of the result rather than given an empty value.
        if (select.Step()) values.emplace(key, select.Text(0));
        select.Reset();
    }
    return values;
}

void CloudSaveStore::Delete(Sqlite::SqliteConnection& database, const std::string& playerId, const std::string& key) {
    auto statement = database.Prepare("DELETE FROM cloud_save WHERE player_id = ?1 AND key = ?2");
    statement.Bind(1, playerId).Bind(2, key).Run();
    // A delete that matches no row succeeds in SQL; the change count is what tells that the key
    // was missing.
    if (database.Changes() == 0) {
        throw ServicesException(ServicesErrorReason::NotFound, "The key '" + key + "' holds no data");
    }
}

std::vector<std::string> CloudSaveStore::ListKeys(Sqlite::SqliteConnection& database, const std::string& playerId) {
    std::vector<std::string> keys;
    // BINARY collation: ordinal order, as keys are compared.
    auto statement = database.Prepare("SELECT key FROM cloud_save WHERE player_id = ?1 ORDER BY key");
    statement.Bind(1, playerId);
    while (statement.Step()) keys.push_back(statement.Text(0));
    return keys;
}

// Unlike Delete, finding nothing to remove is no failure here.
void CloudSaveStore::DeleteAll(Sqlite::SqliteConnection& database, const std::string& playerId) {
    auto statement = database.Prepare("DELETE FROM cloud_save WHERE player_id = ?1");
    statement.Bind(1, playerId).Run();
}

}  // namespace Platform::Services::Detail
