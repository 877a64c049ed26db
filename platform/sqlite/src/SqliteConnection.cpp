#include "Platform/Sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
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
    _busyTimeout = std::chrono::milliseconds(std::max(0, options.BusyTimeoutMilliseconds));
    _busyPoll = std::chrono::milliseconds(std::max(1, options.BusyPollMilliseconds));
    _stopWaiting = options.StopWaiting;
    // The wait sleeps through the connection's own file-system layer, as SQLite's own
    // busy wait does.
    if (sqlite3_file_control(_database, "main", SQLITE_FCNTL_VFS_POINTER, &_sleeper) != SQLITE_OK || !_sleeper)
        _sleeper = sqlite3_vfs_find(nullptr);
    // Without a busy time a locked database fails at once, as SQLite does by itself.
    if (_busyTimeout.count() > 0) sqlite3_busy_handler(_database, &SqliteConnection::WaitForLock, this);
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

// Inputs: SQLite's count of the looks so far at one lock (0 at the first), the busy time,
// the poll step and the stop flag. State: when this wait began. Output: 0 (the statement
// fails busy) once the busy time has passed or a stop is asked for, else 1 after a sleep
// of one poll step (never past the busy time).
int SqliteConnection::WaitForLock(void* connection, int attempt) {
    auto& self = *static_cast<SqliteConnection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) self._waitStarted = now;
    if (self._stopWaiting && self._stopWaiting->load()) return 0;
    const auto waited = now - self._waitStarted;
    if (waited >= self._busyTimeout) return 0;
    const auto step = std::min<std::chrono::steady_clock::duration>(self._busyPoll, self._busyTimeout - waited);
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(step).count();
    self._sleeper->xSleep(self._sleeper, static_cast<int>(std::max<long long>(1, microseconds)));
    return 1;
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
