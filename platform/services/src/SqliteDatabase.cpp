#include "SqliteDatabase.h"

#include <sqlite3.h>

#include <string>

#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

void ThrowSqliteError(sqlite3* database, int code, std::string_view what) {
    const int primary = code & 0xFF;
    const std::string message = std::string("Game-services data ") + std::string(what) + " failed: " +
                                (database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
    switch (primary) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw ServicesException(ServicesErrorReason::ServiceUnavailable, message);
        case SQLITE_FULL:
        case SQLITE_TOOBIG:
            throw ServicesException(ServicesErrorReason::TooLarge, message);
        default:
            throw ServicesException(ServicesErrorReason::Unknown, message);
    }
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, int busyTimeoutMilliseconds) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &_database, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open still hands out a handle that carries the message.
        const std::string message = std::string("Game-services data cannot be opened: ") +
                                    (_database ? sqlite3_errmsg(_database) : sqlite3_errstr(code));
        sqlite3_close(_database);
        _database = nullptr;
        throw ServicesException(ServicesErrorReason::Unknown, message);
    }
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, busyTimeoutMilliseconds);
    try {
        // The journal mode sticks to the file; NORMAL synchronisation is durable in WAL
        // mode against a crash of the program (not of the machine), which is what a local
        // stand-in of a hosted backend needs.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(_database);
        _database = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    if (_database) sqlite3_close(_database);
}

void SqliteDatabase::Execute(std::string_view sql) {
    SqliteStatement statement(_database, sql);
    statement.Run();
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) { return SqliteStatement(_database, sql); }

std::int64_t SqliteDatabase::LastInsertRowId() const {
    return static_cast<std::int64_t>(sqlite3_last_insert_rowid(_database));
}

int SqliteDatabase::Changes() const { return sqlite3_changes(_database); }

WriteTransaction::WriteTransaction(SqliteDatabase& database) : _database(database) {
    _database.Execute("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    if (!_open) return;
    try {
        _database.Execute("ROLLBACK");
    } catch (...) {
        // A transaction that SQLite already rolled back (a full disk) has nothing left to undo.
    }
}

void WriteTransaction::Commit() {
    _database.Execute("COMMIT");
    _open = false;
}

}  // namespace Platform::Services::Detail
