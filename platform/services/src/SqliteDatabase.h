#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "SqliteStatement.h"

struct sqlite3;

namespace Platform::Services::Detail {

// One connection to a database file, used by one thread at a time (the database worker).
// Opened in write-ahead-log mode, so readers of other processes never wait for a writer,
// with a bounded busy wait for the writers of other processes.
class SqliteDatabase {
public:
    SqliteDatabase(const std::filesystem::path& path, int busyTimeoutMilliseconds);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Fixed SQL of this program only (schema, transactions); values go through Prepare.
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql);
    std::int64_t LastInsertRowId() const;
    // Rows changed by the last statement.
    int Changes() const;

    sqlite3* Handle() const { return _database; }

private:
    sqlite3* _database = nullptr;
};

// Raises the ServicesException for a failed SQLite call: a database locked beyond the
// busy wait is ServiceUnavailable, a full disk or an oversized value TooLarge, anything
// else Unknown with SQLite's message.
[[noreturn]] void ThrowSqliteError(sqlite3* database, int code, std::string_view what);

// BEGIN IMMEDIATE at construction: the write lock is taken at once (waiting at most the
// busy time), so a transaction never fails halfway for want of it. Rolled back unless
// committed.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteDatabase& database);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& _database;
    bool _open = true;
};

}  // namespace Platform::Services::Detail
