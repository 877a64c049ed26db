#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/IMatchmaker.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The times and limits of one matchmaker call, taken on the main thread.
struct MatchmakerClock {
    std::int64_t NowMilliseconds = 0;
    // A match closes once its session has not been live this long after it opened; a
    // session is live while refreshed within it.
    std::int64_t SessionExpiryMilliseconds = 0;
    // Decided tickets nobody deleted are removed after this long.
    std::int64_t RetentionMilliseconds = 0;
};

// A ticket as it is filed.
struct MatchmakerTicketRequest {
    std::string QueueName;
    std::string AppVersion;
    int Players = 0;
    // Zero for a player build's ticket; the match's size for a server build's, which opens
    // a match of its own.
    int OpensMatchOf = 0;
};

// The matchmaker's tickets and matches of one database (docs/wire/game-services.md).
// Worker thread; each call is one write transaction, so the processes sharing the file
// see one order of assignments.
//   inputs: the ticket requests and polls of every process on the file, the sessions the
//           directory holds, the clock of each call;
//   state:  open matches (queue, app version, size), tickets (waiting, or decided with
//           their status), the assignment counter;
//   output: each poll's status. A poll first closes matches whose session is not live
//           from SessionExpiry after they opened (their tickets go with them), then
//           decides the waiting tickets oldest first: a match of the ticket's queue and
//           app version with room (the session's published players plus the players of
//           the tickets assigned to it since that publication), oldest match first, or
//           Timeout once the queue's time has passed.
class MatchmakerStore {
public:
    // Answers the ticket's id; an unknown queue raises NotFound.
    static std::string Create(Sqlite::SqliteConnection& database, const MatchmakerTicketRequest& request,
                              const MatchmakerClock& clock);
    // An unknown or deleted ticket raises NotFound.
    static MatchmakerTicketStatus Poll(Sqlite::SqliteConnection& database, const std::string& ticketId,
                                       const MatchmakerClock& clock);
    // A decided Found ticket is kept, deleted, until its match closes, so that its seat
    // stays taken; any other is removed.
    static void Delete(Sqlite::SqliteConnection& database, const std::string& ticketId);
};

}  // namespace Platform::Services::Detail
