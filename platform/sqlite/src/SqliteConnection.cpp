#include "Platform/Sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <string>

#include "Platform/Sqlite/SqliteException.h"

namespace Platform::Sqlite {

namespace {

// A handle that failed to open (or to run) still carries SQLite's message; only a failed
// allocation leaves none.
std::string MessageOf(sqlite3* database, int code) {
    if (database) return sqlite3_errmsg(database);
    return sqlite3_errstr(code);
}

const char* JournalPragma(SqliteJournalMode mode) {
    switch (mode) {
        case SqliteJournalMode::Delete:
            return "PRAGMA journal_mode = DELETE";
        case SqliteJournalMode::Memory:
            return "PRAGMA journal_mode = MEMORY";
        case SqliteJournalMode::Wal:
            return "PRAGMA journal_mode = WAL";
        case SqliteJournalMode::Unchanged:
            break;
    }
    return nullptr;
}

const char* SynchronousPragma(SqliteSynchronous synchronous) {
    switch (synchronous) {
        case SqliteSynchronous::Off:
            return "PRAGMA synchronous = OFF";
        case SqliteSynchronous::Normal:
            return "PRAGMA synchronous = NORMAL";
        case SqliteSynchronous::Unchanged:
            break;
    }
    return nullptr;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, const SqliteConnectionOptions& options) {
    const std::string path = file.empty() ? std::string(":memory:") : file.string();
    const int access = options.ReadOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int code = sqlite3_open_v2(path.c_str(), &_database, access | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code != SQLITE_OK) {
        std::string detail = MessageOf(_database, code);
        sqlite3_close(_database);
        _database = nullptr;
        throw SqliteException(SqliteOperation::Open, code, "Cannot open the database " + path, std::move(detail));
    }
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, options.BusyTimeoutMilliseconds);
    try {
        if (const char* journal = JournalPragma(options.JournalMode)) Execute(journal);
        if (const char* synchronous = SynchronousPragma(options.Synchronous)) Execute(synchronous);
        if (options.ForeignKeys) Execute("PRAGMA foreign_keys = ON");
    } catch (...) {
        sqlite3_close(_database);
        _database = nullptr;
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    if (_database) sqlite3_close(_database);
}

void SqliteConnection::Execute(std::string_view sql) {
    // One statement at a time, each from where the last one ended.
    const char* next = sql.data();
    const char* const end = sql.data() + sql.size();
    while (next < end) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(_database, next, static_cast<int>(end - next), &statement, &tail);
        if (prepared != SQLITE_OK) {
            throw SqliteException(SqliteOperation::Prepare, prepared, "SQL failed", MessageOf(_database, prepared));
        }
        next = tail;
        if (!statement) continue;  // only white space or a comment was left
        int stepped = sqlite3_step(statement);
        while (stepped == SQLITE_ROW) stepped = sqlite3_step(statement);
        if (stepped != SQLITE_DONE) {
            std::string detail = MessageOf(_database, stepped);
            sqlite3_finalize(statement);
            throw SqliteException(SqliteOperation::Step, stepped, "SQL failed", std::move(detail));
        }
        sqlite3_finalize(statement);
    }
}

std::int64_t SqliteConnection::LastInsertRowId() const {
    return static_cast<std::int64_t>(sqlite3_last_insert_rowid(_database));
}

int SqliteConnection::Changes() const { return sqlite3_changes(_database); }

}  // namespace Platform::Sqlite
