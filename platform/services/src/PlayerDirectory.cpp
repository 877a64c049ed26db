/*
 * Keeps the players of a SQLite database: it finds a player by issuer and subject or makes one,
 * and reads and sets display names. FindOrCreate and Name first try a plain read and, if that
 * can't answer, look again inside an Immediate transaction, since another process may have written
 * in between. A name is stored whole, as text plus "#" plus the digits drawn when the player was
 * made, and nothing here changes those digits later.
 */
#include "PlayerDirectory.h"

#include <chrono>

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"
#include "RandomText.h"

namespace Platform::Services::Detail {

namespace {

// The digits that tell equal names apart; hosted backends use four.
constexpr std::size_t NameDigitCount = 4;

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Issuer and subject count together, so the same subject under two issuers is two players.
std::optional<PlayerRecord> Find(Sqlite::SqliteConnection& database, const std::string& issuer,
                                 const std::string& subject) {
    auto statement =
        database.Prepare("SELECT player_id, name, name_digits FROM players WHERE issuer = ?1 AND subject = ?2");
    statement.Bind(1, issuer).Bind(2, subject);
    if (!statement.Step()) return std::nullopt;
    PlayerRecord record;
    record.Id = statement.Text(0);
    // A NULL name means none was set or generated yet; the record's Name then keeps its default.
    if (!statement.IsNull(1)) record.Name = statement.Text(1);
    record.NameDigits = statement.Text(2);
    return record;
}

std::string DigitsOf(Sqlite::SqliteConnection& database, const std::string& playerId) {
    auto statement = database.Prepare("SELECT name_digits FROM players WHERE player_id = ?1");
    statement.Bind(1, playerId);
    if (!statement.Step()) throw ServicesException(ServicesErrorReason::NotFound, "The player does not exist");
    return statement.Text(0);
}

// What the fixture gives a new player of the subject: its balances, items and cloud-save
// values, in the transaction that makes the player.
void Seed(Sqlite::SqliteConnection& database, const std::string& playerId, const std::string& subject) {
    // The JOIN drops a seeded balance whose currency isn't in currencies. A subject without seed
    // rows adds nothing, here and in the two inserts below, and the issuer plays no part in the
    // match.
    auto balances = database.Prepare(
        "INSERT INTO balances (player_id, currency_id, balance) "
        "SELECT ?1, s.currency_id, s.balance FROM seed_balances s "
        "JOIN currencies c ON c.currency_id = s.currency_id WHERE s.subject = ?2");
    balances.Bind(1, playerId).Bind(2, subject).Run();
    // ORDER BY position inserts the items in the fixture's order.
    auto inventory = database.Prepare(
        "INSERT INTO inventory_items (player_id, item_id) "
        "SELECT ?1, item_id FROM seed_inventory WHERE subject = ?2 ORDER BY position");
    inventory.Bind(1, playerId).Bind(2, subject).Run();
    auto save = database.Prepare(
        "INSERT INTO cloud_save (player_id, key, value, modified_at) "
        "SELECT ?1, key, value, ?3 FROM seed_cloud_save WHERE subject = ?2");
    // modified_at is written in milliseconds, created_at in seconds: 1700000000 becomes
    // 1700000000000 here.
    save.Bind(1, playerId).Bind(2, subject).Bind(3, NowSeconds() * 1000).Run();
}

}  // namespace

PlayerRecord PlayerDirectory::FindOrCreate(Sqlite::SqliteConnection& database, const std::string& issuer,
                                           const std::string& subject, bool create) {
    // A known player is answered here without taking the write lock.
    if (auto found = Find(database, issuer, subject)) return *found;
    if (!create) throw ServicesException(ServicesErrorReason::NotFound, "No player exists for this sign-in");
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // Another process may have made the player between the look-up and the lock.
    if (auto found = Find(database, issuer, subject)) return *found;
    PlayerRecord record;
    record.Id = RandomText::Hex(14);
    record.NameDigits = RandomText::Digits(NameDigitCount);
    auto insert = database.Prepare(
        "INSERT INTO players (player_id, issuer, subject, name, name_digits, created_at) VALUES (?1, ?2, ?3, NULL, ?4, "
        "?5)");
    insert.Bind(1, record.Id).Bind(2, issuer).Bind(3, subject).Bind(4, record.NameDigits).Bind(5, NowSeconds()).Run();
    // Placed between the insert and Commit, so other processes see the player and its seeds
    // together or not at all.
    Seed(database, record.Id, subject);
    transaction.Commit();
    return record;
}

std::optional<std::string> PlayerDirectory::Name(Sqlite::SqliteConnection& database, const std::string& playerId,
                                                 bool generate) {
    {
        // The inner block ends this statement before the transaction below begins.
        auto statement = database.Prepare("SELECT name FROM players WHERE player_id = ?1");
        statement.Bind(1, playerId);
        if (!statement.Step()) throw ServicesException(ServicesErrorReason::NotFound, "The player does not exist");
        if (!statement.IsNull(0)) return statement.Text(0);
    }
    if (!generate) return std::nullopt;
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // The IS NULL condition keeps a name another process set since the first read. With digits
    // 0427 the generated name is "Player#0427".
    auto update =
        database.Prepare("UPDATE players SET name = 'Player#' || name_digits WHERE player_id = ?1 AND name IS NULL");
    update.Bind(1, playerId).Run();
    std::string name;
    {
        // Read back rather than built here, so the caller gets whichever name is stored; it stays
        // empty if the row has gone.
        auto statement = database.Prepare("SELECT name FROM players WHERE player_id = ?1");
        statement.Bind(1, playerId);
        if (statement.Step()) name = statement.Text(0);
    }
    transaction.Commit();
    return name;
}

std::string PlayerDirectory::SetName(Sqlite::SqliteConnection& database, const std::string& playerId,
                                     const std::string& name) {
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // DigitsOf raises NotFound for an unknown player, so the update isn't reached without a row.
    // With digits 0427, "Fox" becomes "Fox#0427", and a later change to "Owl" gives "Owl#0427".
    const std::string stored = name + "#" + DigitsOf(database, playerId);
    auto update = database.Prepare("UPDATE players SET name = ?1 WHERE player_id = ?2");
    update.Bind(1, stored).Bind(2, playerId).Run();
    transaction.Commit();
    return stored;
}

}  // namespace Platform::Services::Detail
