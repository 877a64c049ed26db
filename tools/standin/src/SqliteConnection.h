#pragma once

#include <filesystem>
#include <string>

#include "tools/standin/src/SqliteStatement.h"

struct sqlite3;

namespace Tools::Standin {

// How long what is written must last.
enum class SqliteDurability {
    OneRun,   // made afresh at each start: nothing is worth waiting on the disk for
    Lasting,  // read again by the next start: a stop or a crash mid-write must not spoil it
};

// One SQLite database: a file, or memory when the path is empty. Its users serialise
// their access (the stand-in answers one platform request at a time).
class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file,
                              SqliteDurability durability = SqliteDurability::OneRun);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements without parameters (the schema, transactions).
    void Execute(const std::string& sql);
    SqliteStatement Prepare(const std::string& sql) { return SqliteStatement(_database, sql); }
    std::int64_t LastInsertRowId() const;

private:
    sqlite3* _database = nullptr;
};

}  // namespace Tools::Standin
