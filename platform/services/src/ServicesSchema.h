#pragma once

#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The tables of one environment's database (docs/wire/game-services.md). Creating them is
// idempotent, so every process that opens the file may do it.
class ServicesSchema {
public:
    static constexpr int Version = 1;

    // Inside the caller's write transaction. Raises ServicesException Conflict for a file
    // made by a later schema version.
    static void Apply(Sqlite::SqliteConnection& database);
    // Whether the seed data has been loaded into this database.
    static bool IsSeeded(Sqlite::SqliteConnection& database);
    static void MarkSeeded(Sqlite::SqliteConnection& database);
};

}  // namespace Platform::Services::Detail
