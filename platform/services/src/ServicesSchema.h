#pragma once

#include "SqliteDatabase.h"

namespace Platform::Services::Detail {

// The tables of one environment's database (docs/wire/game-services.md). Creating them is
// idempotent, so every process that opens the file may do it.
class ServicesSchema {
public:
    static constexpr int Version = 1;

    // Inside the caller's write transaction. Raises ServicesException Conflict for a file
    // made by a later schema version.
    static void Apply(SqliteDatabase& database);
    // Whether the seed data has been loaded into this database.
    static bool IsSeeded(SqliteDatabase& database);
    static void MarkSeeded(SqliteDatabase& database);
};

}  // namespace Platform::Services::Detail
