/*
 * Keeps the directory of running game sessions in the sessions table, one row per name, each owned
 * by the publisher that wrote it. Publish claims a name, Refresh keeps a publisher's rows alive,
 * Remove deletes them and Resolve looks one up. Expired rows are not deleted here: age is compared
 * on each call, so callers must pass the same clock and expiry throughout.
 */
#include "SessionDirectoryStore.h"

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"

namespace Platform::Services::Detail {

void SessionDirectoryStore::Publish(Sqlite::SqliteConnection& database, const SessionEntry& entry,
                                    const std::string& publisher, std::int64_t now, std::int64_t expiryMilliseconds) {
    // Takes the write lock before the read, so two servers cannot both find the name free and then
    // both write it. Leaving by the exception below skips the commit.
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    {
        auto existing = database.Prepare("SELECT publisher, refreshed_at FROM sessions WHERE name = ?1");
        existing.Bind(1, entry.Name);
        // With now at 100000 and an expiry of 30000, another publisher's row refreshed at 70001
        // blocks the name and one at 70000 does not. The same publisher may republish at any time.
        if (existing.Step() && existing.Text(0) != publisher && existing.Int64(1) > now - expiryMilliseconds) {
            throw ServicesException(ServicesErrorReason::Conflict,
                                    "Another server runs a session named " + entry.Name + " already");
        }
    }
    auto statement = database.Prepare(
        "INSERT OR REPLACE INTO sessions (name, lobby, address, port, mode, players, max_players, publisher, "
        "published_sequence, refreshed_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    statement.Bind(1, entry.Name)
        .Bind(2, entry.Lobby)
        .Bind(3, entry.Address)
        .Bind(4, static_cast<int>(entry.Port))
        .Bind(5, entry.Mode)
        .Bind(6, entry.Players)
        .Bind(7, entry.MaxPlayers)
        .Bind(8, publisher)
        .Bind(9, LastAssignment(database))
        .Bind(10, now)
        .Run();
    transaction.Commit();
}

void SessionDirectoryStore::Refresh(Sqlite::SqliteConnection& database, const std::string& publisher,
                                    std::int64_t now) {
    // Touches all of the publisher's sessions at once; with none, it changes nothing and raises no
    // error.
    auto statement = database.Prepare("UPDATE sessions SET refreshed_at = ?2 WHERE publisher = ?1");
    statement.Bind(1, publisher).Bind(2, now).Run();
}

void SessionDirectoryStore::Remove(Sqlite::SqliteConnection& database, const std::string& publisher,
                                   const std::optional<std::string>& name) {
    // Without a name, all of the publisher's sessions go; with one, just that session, and only if
    // this publisher owns it.
    auto statement = database.Prepare("DELETE FROM sessions WHERE publisher = ?1 AND (?2 IS NULL OR name = ?2)");
    statement.Bind(1, publisher).Bind(2, name).Run();
}

std::optional<SessionEntry> SessionDirectoryStore::Resolve(Sqlite::SqliteConnection& database, const std::string& lobby,
                                                           const std::string& name, std::int64_t now,
                                                           std::int64_t expiryMilliseconds) {
    auto statement = database.Prepare(
        "SELECT address, port, mode, players, max_players FROM sessions WHERE name = ?1 AND lobby = ?2 AND "
        "refreshed_at > ?3");
    // The same limit as in Publish: a session stops resolving at the moment its name becomes free
    // to others.
    statement.Bind(1, name).Bind(2, lobby).Bind(3, now - expiryMilliseconds);
    if (!statement.Step()) return std::nullopt;
    SessionEntry entry;
    entry.Name = name;
    entry.Lobby = lobby;
    entry.Address = statement.Text(0);
    entry.Port = static_cast<std::uint16_t>(statement.Int64(1));
    entry.Mode = static_cast<int>(statement.Int64(2));
    entry.Players = static_cast<int>(statement.Int64(3));
    entry.MaxPlayers = static_cast<int>(statement.Int64(4));
    return entry;
}

std::int64_t SessionDirectoryStore::LastAssignment(Sqlite::SqliteConnection& database) {
    // The meta table stores text, hence the cast. Without the row the sequence counts as 0.
    auto statement = database.Prepare("SELECT CAST(value AS INTEGER) FROM meta WHERE name = 'assignment_sequence'");
    return statement.Step() ? statement.Int64(0) : 0;
}

}  // namespace Platform::Services::Detail
