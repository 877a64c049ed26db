/*
 * Issues one-time join tickets and redeems them against a database table. Issue hands the plain
 * ticket to its caller and stores the hash beside the identity and session; Redeem hashes what it
 * is given and looks the row up by that hash. Both write inside an immediate transaction, so two
 * redemptions of one ticket run one after the other and the second finds no row.
 */
#include "JoinTicketStore.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "Platform/Sqlite/SqliteTransaction.h"
#include "RandomText.h"

namespace Platform::Services::Detail {

namespace {

// 32 random bytes: as strong as the SHA-256 that stands for the ticket in the file.
constexpr std::size_t TicketBytes = 32;

// A ticket ends at its expiry time, not after it: one with expires_at 1000 is deleted when now is
// 1000. Redeem draws the same line.
void RemoveExpired(Sqlite::SqliteConnection& database, std::int64_t now) {
    auto statement = database.Prepare("DELETE FROM join_tickets WHERE expires_at <= ?1");
    statement.Bind(1, now).Run();
}

}  // namespace

std::string JoinTicketStore::Hash(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low: the byte 0xA7 becomes "a7", and the 32 bytes of a SHA-256
        // become 64 characters.
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 15];
    }
    return hex;
}

std::string JoinTicketStore::Issue(Sqlite::SqliteConnection& database, const JoinIdentity& identity,
                                   const std::string& sessionName, std::int64_t now, std::int64_t expiresAt) {
    const std::string ticket = RandomText::Hex(TicketBytes);
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    RemoveExpired(database, now);
    auto statement = database.Prepare(
        "INSERT INTO join_tickets (ticket_hash, session_name, subject, student_id, user_id, player_id, expires_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    statement.Bind(1, Hash(ticket))
        .Bind(2, sessionName)
        .Bind(3, identity.Subject)
        .Bind(4, identity.StudentId)
        .Bind(5, identity.UserId)
        .Bind(6, identity.PlayerId)
        .Bind(7, expiresAt)
        .Run();
    transaction.Commit();
    return ticket;
}

JoinTicketRedemption JoinTicketStore::Redeem(Sqlite::SqliteConnection& database, const std::string& ticket,
                                             const std::string& sessionName, std::int64_t now) {
    const std::string hash = Hash(ticket);
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    JoinTicketRedemption redemption;
    auto statement = database.Prepare(
        "SELECT session_name, subject, student_id, user_id, player_id, expires_at FROM join_tickets WHERE "
        "ticket_hash = ?1");
    statement.Bind(1, hash);
    // An unknown ticket and one of another session get the same answer. Nothing has been written
    // yet, so returning without a commit loses nothing.
    if (!statement.Step() || statement.Text(0) != sessionName) {
        redemption.Refusal = JoinTicketRefusal::Invalid;
        return redemption;
    }
    JoinIdentity identity{statement.Text(1), statement.Text(2), statement.Text(3), statement.Text(4)};
    const std::int64_t expiresAt = statement.Int64(5);
    statement.Reset();
    auto remove = database.Prepare("DELETE FROM join_tickets WHERE ticket_hash = ?1");
    // Removed before the expiry and student checks, so a ticket refused by either is used up too.
    remove.Bind(1, hash).Run();
    if (expiresAt <= now) {
        redemption.Refusal = JoinTicketRefusal::Expired;
    } else if (identity.StudentId.empty()) {
        redemption.Refusal = JoinTicketRefusal::NoStudent;
    } else {
        redemption.Identity = std::move(identity);
    }
    // Reached by the Expired and NoStudent refusals as well; without the commit their deletion
    // would be undone.
    transaction.Commit();
    return redemption;
}

}  // namespace Platform::Services::Detail
