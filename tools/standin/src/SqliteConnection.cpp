#include "tools/standin/src/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Tools::Standin {

SqliteConnection::SqliteConnection(const std::filesystem::path& file, SqliteDurability durability) {
    const std::string path = file.empty() ? std::string(":memory:") : file.string();
    if (sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string error = _database ? sqlite3_errmsg(_database) : "out of memory";
        // SQLite can hand back a handle even when opening fails. It is closed here, after its
        // message is copied, because a constructor that throws gets no destructor call.
        sqlite3_close(_database);
        throw std::runtime_error("Cannot open the database " + path + ": " + error);
    }
    // SQLite keeps this setting per connection, so it is set at every open.
    Execute("PRAGMA foreign_keys = ON");
    if (durability == SqliteDurability::OneRun) {
        Execute("PRAGMA synchronous = OFF");
        Execute("PRAGMA journal_mode = MEMORY");
    } else {
        // A rollback journal on disk, so a write cut short is undone at the next open.
        Execute("PRAGMA synchronous = NORMAL");
        Execute("PRAGMA journal_mode = DELETE");
    }
}

// Statements prepared here must be destroyed first: sqlite3_close refuses while one is alive.
SqliteConnection::~SqliteConnection() { sqlite3_close(_database); }

void SqliteConnection::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        // SQLite allocated this text, so it is copied before being freed.
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + message);
    }
}

std::int64_t SqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(_database); }

}  // namespace Tools::Standin
