#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Services/ISessionDirectory.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The published sessions of one database (docs/wire/game-services.md). Worker thread.
// A session is live while its refresh time is less than the expiry ago; a dead one is as
// good as absent, and a publisher of its name may take its place.
class SessionDirectoryStore {
public:
    // The session of a matchmaker's match is named this and the match id.
    static constexpr const char* MatchSessionPrefix = "mm-";

    // Publishes or updates the publisher's own entry; a live entry of the name from
    // another publisher raises Conflict. The players count from now on: the matchmaker
    // counts the tickets it assigns after this publication on top of them.
    static void Publish(Sqlite::SqliteConnection& database, const SessionEntry& entry, const std::string& publisher,
                        std::int64_t now, std::int64_t expiryMilliseconds);
    // Keeps every entry of the publisher live.
    static void Refresh(Sqlite::SqliteConnection& database, const std::string& publisher, std::int64_t now);
    // Removes the publisher's entry of the name (all of its entries when name is none).
    static void Remove(Sqlite::SqliteConnection& database, const std::string& publisher,
                       const std::optional<std::string>& name);
    static std::optional<SessionEntry> Resolve(Sqlite::SqliteConnection& database, const std::string& lobby,
                                               const std::string& name, std::int64_t now,
                                               std::int64_t expiryMilliseconds);
    // The matchmaker's latest assignment number (0 before the first).
    static std::int64_t LastAssignment(Sqlite::SqliteConnection& database);
};

}  // namespace Platform::Services::Detail
