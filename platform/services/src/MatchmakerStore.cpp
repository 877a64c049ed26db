/*
 * Pairs waiting tickets with open matches inside a SQLite database, holding nothing in memory
 * between calls. Create files a ticket, either waiting (status NULL) or, for a server build,
 * already Found together with a new match. Nothing runs in the background: a Poll closes dead
 * matches and then goes through all waiting tickets, not just the one asked about. Seats taken are
 * not stored as a count but worked out from the session's published players and the assignment
 * numbers, so a Found ticket's row has to outlive its deletion while it holds a seat.
 */
#include "MatchmakerStore.h"

#include <cmath>
#include <optional>
#include <vector>

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"
#include "RandomText.h"
#include "SessionDirectoryStore.h"

namespace Platform::Services::Detail {

namespace {

// Random ids: 16 bytes, 32 hex digits, as unguessable as a hosted matchmaker's.
constexpr std::size_t IdBytes = 16;

// Doubles as the test for whether a queue exists: Create refuses on nullopt, while DecideWaiting
// reads it as a timeout of zero.
std::optional<double> QueueTimeout(Sqlite::SqliteConnection& database, const std::string& queue) {
    auto statement = database.Prepare("SELECT ticket_timeout_seconds FROM matchmaker_queues WHERE name = ?1");
    statement.Bind(1, queue);
    if (!statement.Step()) return std::nullopt;
    return statement.Double(0);
}

// Matches whose session has not been live from SessionExpiry after they opened close,
// with their tickets: a player polling later has no match to join there.
void CloseDeadMatches(Sqlite::SqliteConnection& database, const MatchmakerClock& clock) {
    // With now at 100000 and an expiry of 30000, both limits are 70000: a match opened at 70000 or
    // before closes unless its session was refreshed after 70000. One opened at 70001 stays even
    // without a session, which gives its server time to publish one.
    const std::int64_t openedBefore = clock.NowMilliseconds - clock.SessionExpiryMilliseconds;
    const std::int64_t refreshedAfter = clock.NowMilliseconds - clock.SessionExpiryMilliseconds;
    const char* dead =
        "SELECT match_id FROM matches WHERE opened_at <= ?1 AND NOT EXISTS (SELECT 1 FROM sessions WHERE "
        "sessions.name = ?3 || matches.match_id AND sessions.refreshed_at > ?2)";
    // The ids are gathered first, so the SELECT is finished before rows of the table it reads are
    // deleted.
    std::vector<std::string> closing;
    {
        auto statement = database.Prepare(dead);
        statement.Bind(1, openedBefore).Bind(2, refreshedAfter).Bind(3, SessionDirectoryStore::MatchSessionPrefix);
        while (statement.Step()) closing.push_back(statement.Text(0));
    }
    auto tickets = database.Prepare("DELETE FROM match_tickets WHERE match_id = ?1");
    auto matches = database.Prepare("DELETE FROM matches WHERE match_id = ?1");
    for (const std::string& match : closing) {
        tickets.Bind(1, match).Run();
        // A SQLite statement must be reset before it takes new bindings.
        tickets.Reset();
        matches.Bind(1, match).Run();
        matches.Reset();
    }
    // Decided tickets nobody deleted (a player that found its match keeps its ticket).
    auto old = database.Prepare("DELETE FROM match_tickets WHERE status IS NOT NULL AND created_at <= ?1");
    // Age counts from filing, not from the decision; waiting tickets have a NULL status and stay
    // however old they are.
    old.Bind(1, clock.NowMilliseconds - clock.RetentionMilliseconds).Run();
}

// Needs the caller's write transaction: the read and the store are separate statements, and
// without the lock two processes could draw the same number.
std::int64_t NextAssignment(Sqlite::SqliteConnection& database) {
    std::int64_t next = SessionDirectoryStore::LastAssignment(database) + 1;
    auto statement = database.Prepare(
        "INSERT INTO meta (name, value) VALUES ('assignment_sequence', ?1) "
        "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    statement.Bind(1, std::to_string(next)).Run();
    return next;
}

// The first open match of the queue and version (oldest first) with room for `players`.
std::optional<std::string> MatchWithRoom(Sqlite::SqliteConnection& database, const std::string& queue,
                                         const std::string& appVersion, std::int64_t players) {
    // Seats taken: the players the match's session last published (none before it did),
    // and the players of the tickets assigned to it since that publication.
    const char* open =
        "SELECT m.match_id, m.max_players, COALESCE(s.players, 0), COALESCE(s.published_sequence, 0) "
        "FROM matches m LEFT JOIN sessions s ON s.name = ?3 || m.match_id "
        "WHERE m.queue = ?1 AND m.app_version = ?2 ORDER BY m.opened_at, m.rowid";
    // The LEFT JOIN keeps a match that has no session yet; its published sequence is then 0, so
    // the tickets assigned to it so far count in full.
    auto statement = database.Prepare(open);
    statement.Bind(1, queue).Bind(2, appVersion).Bind(3, SessionDirectoryStore::MatchSessionPrefix);
    auto assigned = database.Prepare(
        "SELECT COALESCE(SUM(players), 0) FROM match_tickets WHERE match_id = ?1 AND opens_match = 0 AND "
        "assigned_sequence > ?2");
    // Say a match of 4 published 2 players at sequence 10 and ticket 11 brought 1 more: 3 seats
    // are taken, so a ticket for 1 fits, while one for 2 would make 5 and tries the next match.
    while (statement.Step()) {
        const std::string match = statement.Text(0);
        assigned.Bind(1, match).Bind(2, statement.Int64(3));
        // A SUM without GROUP BY yields one row even when no ticket matches, so there is no empty
        // case to handle.
        assigned.Step();
        const std::int64_t taken = statement.Int64(2) + assigned.Int64(0);
        assigned.Reset();
        if (taken + players <= statement.Int64(1)) return match;
    }
    return std::nullopt;
}

// Decides the waiting tickets, oldest first, so that a seat that comes back goes to the
// ticket that has waited longest.
void DecideWaiting(Sqlite::SqliteConnection& database, const MatchmakerClock& clock) {
    struct Waiting {
        std::string Id, Queue, AppVersion;
        std::int64_t Players = 0, CreatedAt = 0;
    };
    // Read out in full before the loop, which changes the very status the query filters on.
    std::vector<Waiting> waiting;
    {
        auto statement = database.Prepare(
            "SELECT ticket_id, queue, app_version, players, created_at FROM match_tickets WHERE status IS NULL "
            "ORDER BY created_at, rowid");
        while (statement.Step()) {
            waiting.push_back(
                {statement.Text(0), statement.Text(1), statement.Text(2), statement.Int64(3), statement.Int64(4)});
        }
    }
    auto found = database.Prepare(
        "UPDATE match_tickets SET status = ?2, match_id = ?3, assigned_sequence = ?4 WHERE ticket_id = ?1");
    auto timedOut = database.Prepare("UPDATE match_tickets SET status = ?2, message = ?3 WHERE ticket_id = ?1");
    for (const Waiting& ticket : waiting) {
        // Room is worked out afresh for each ticket, so seats given earlier in this loop count. It
        // comes before the timeout test, so an overdue ticket still gets a match if one has room.
        // A ticket too large for the seats left doesn't hold back smaller ones behind it.
        if (auto match = MatchWithRoom(database, ticket.Queue, ticket.AppVersion, ticket.Players)) {
            found.Bind(1, ticket.Id)
                .Bind(2, static_cast<int>(MatchmakerAssignmentStatus::Found))
                .Bind(3, *match)
                .Bind(4, NextAssignment(database))
                .Run();
            found.Reset();
            continue;
        }
        // A queue removed from the database since the ticket was filed times out at once.
        const double timeout = QueueTimeout(database, ticket.Queue).value_or(0);
        const auto timeoutMilliseconds = static_cast<std::int64_t>(std::llround(timeout * 1000));
        // For a timeout of 60 the ticket goes on waiting at 59999 ms and times out at 60000.
        if (clock.NowMilliseconds - ticket.CreatedAt < timeoutMilliseconds) continue;
        timedOut.Bind(1, ticket.Id)
            .Bind(2, static_cast<int>(MatchmakerAssignmentStatus::Timeout))
            .Bind(3, "No match with room was found within " + std::to_string(std::llround(timeout)) + " seconds")
            .Run();
        timedOut.Reset();
    }
}

}  // namespace

std::string MatchmakerStore::Create(Sqlite::SqliteConnection& database, const MatchmakerTicketRequest& request,
                                    const MatchmakerClock& clock) {
    // Immediate takes the write lock at the start, so the queue can't vanish between the check and
    // the insert.
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    if (!QueueTimeout(database, request.QueueName)) {
        throw ServicesException(ServicesErrorReason::NotFound, "No matchmaker queue is named " + request.QueueName);
    }
    const std::string ticketId = RandomText::Hex(IdBytes);
    auto insert = database.Prepare(
        "INSERT INTO match_tickets (ticket_id, queue, app_version, players, opens_match, created_at, status, message, "
        "match_id, assigned_sequence, deleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '', ?8, NULL, 0)");
    insert.Bind(1, ticketId)
        .Bind(2, request.QueueName)
        .Bind(3, request.AppVersion)
        .Bind(4, request.Players)
        .Bind(5, request.OpensMatchOf > 0 ? 1 : 0)
        .Bind(6, clock.NowMilliseconds);
    if (request.OpensMatchOf > 0) {
        // A server build's ticket is its match: assigned Found with the match's id at once.
        const std::string matchId = RandomText::Hex(IdBytes);
        auto match = database.Prepare(
            "INSERT INTO matches (match_id, queue, app_version, max_players, opened_at) VALUES (?1, ?2, ?3, ?4, ?5)");
        match.Bind(1, matchId)
            .Bind(2, request.QueueName)
            .Bind(3, request.AppVersion)
            .Bind(4, request.OpensMatchOf)
            .Bind(5, clock.NowMilliseconds)
            .Run();
        // Found from the start, so DecideWaiting passes it by.
        insert.Bind(7, static_cast<int>(MatchmakerAssignmentStatus::Found)).Bind(8, matchId);
    } else {
        // A NULL status is what marks a ticket as waiting for a later Poll to decide.
        insert.BindNull(7).BindNull(8);
    }
    insert.Run();
    transaction.Commit();
    return ticketId;
}

MatchmakerTicketStatus MatchmakerStore::Poll(Sqlite::SqliteConnection& database, const std::string& ticketId,
                                             const MatchmakerClock& clock) {
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // Closing comes first, or a waiting ticket could be given a seat in a match that is about to
    // go.
    CloseDeadMatches(database, clock);
    DecideWaiting(database, clock);
    auto statement =
        database.Prepare("SELECT status, message, match_id FROM match_tickets WHERE ticket_id = ?1 AND deleted = 0");
    statement.Bind(1, ticketId);
    if (!statement.Step()) {
        throw ServicesException(ServicesErrorReason::NotFound, "The matchmaker ticket does not exist");
    }
    MatchmakerTicketStatus status;
    MatchmakerAssignment assignment;
    if (!statement.IsNull(0)) {
        assignment.Status = static_cast<MatchmakerAssignmentStatus>(statement.Int64(0));
        assignment.Message = statement.Text(1);
        assignment.MatchId = statement.OptionalText(2).value_or("");
    }
    status.Assignment = assignment;
    transaction.Commit();
    return status;
}

void MatchmakerStore::Delete(Sqlite::SqliteConnection& database, const std::string& ticketId) {
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    // The order matters: the first statement marks a Found ticket as deleted, and the second
    // removes only a row not so marked. Swapped, the Found row would be gone and MatchWithRoom,
    // which doesn't look at the deleted flag, could no longer count its seat. An unknown id
    // changes nothing.
    auto keep = database.Prepare("UPDATE match_tickets SET deleted = 1 WHERE ticket_id = ?1 AND status = ?2");
    keep.Bind(1, ticketId).Bind(2, static_cast<int>(MatchmakerAssignmentStatus::Found)).Run();
    auto remove = database.Prepare("DELETE FROM match_tickets WHERE ticket_id = ?1 AND deleted = 0");
    remove.Bind(1, ticketId).Run();
    transaction.Commit();
}

}  // namespace Platform::Services::Detail
