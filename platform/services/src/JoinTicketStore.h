#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/IJoinTickets.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The join tickets of one database (docs/wire/game-services.md). Worker thread. Only a
// ticket's SHA-256 is stored, so the file holds nothing a reader could join with.
class JoinTicketStore {
public:
    // Answers a new ticket for the identity and session, redeemable until expiresAt (Unix
    // ms). Expired tickets are removed first.
    static std::string Issue(Sqlite::SqliteConnection& database, const JoinIdentity& identity,
                             const std::string& sessionName, std::int64_t now, std::int64_t expiresAt);
    // Redeems at most once: a ticket found for the session is removed whatever the answer,
    // so it never answers twice; one found for another session stays for that session.
    static JoinTicketRedemption Redeem(Sqlite::SqliteConnection& database, const std::string& ticket,
                                       const std::string& sessionName, std::int64_t now);
    // Lower-case hexadecimal SHA-256 of the text.
    static std::string Hash(const std::string& text);
};

}  // namespace Platform::Services::Detail
