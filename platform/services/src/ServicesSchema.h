#pragma once

#include <filesystem>

#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The tables of one environment's database (docs/wire/game-services.md). Creating them is
// idempotent, so every process that opens the file may do it.
class ServicesSchema {
public:
    // 1: players, cloud save, remote configuration, cloud code, economy. 2: adds the
    // matchmaker's queues, matches and tickets, the session directory and join tickets.
    // 3: adds the catalogue, the players' inventories and the fixture's player seeds.
    static constexpr int Version = 3;

    // Reads the schema mark of `file` and writes nothing, so that a file this version
    // cannot use is left as it was: call it on a connection opened without changing the
    // file (no journal mode set). A file without the mark (a new one) passes. Raises
    // ServicesException DataUnusable, naming the file and what is wrong, for a mark that
    // is no version number, one past Version, and a file that is no database or a damaged
    // one; a busy file raises what a busy call does.
    static void Check(Sqlite::SqliteConnection& database, const std::filesystem::path& file);
    // Inside the caller's write transaction: checks the mark again (as Check), then makes
    // the tables, migrating an older file to Version, and marks the file with Version.
    // Answers the version the file had: 0 for a new one.
    static int Apply(Sqlite::SqliteConnection& database, const std::filesystem::path& file);
    // Whether the seed data has been loaded into this database.
    static bool IsSeeded(Sqlite::SqliteConnection& database);
    static void MarkSeeded(Sqlite::SqliteConnection& database);
};

}  // namespace Platform::Services::Detail
