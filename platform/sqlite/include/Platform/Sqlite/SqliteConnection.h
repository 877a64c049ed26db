#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Sqlite/SqliteStatement.h"

struct sqlite3;
struct sqlite3_vfs;

namespace Platform::Sqlite {

// The journal a connection sets on open (the file keeps WAL once set).
enum class SqliteJournalMode {
    Unchanged,
    Delete,  // a rollback journal on disk: a write cut short is undone at the next open
    Memory,  // the journal in memory: a crash mid-write may spoil the file
    Wal,     // write-ahead log: readers of other processes never wait for a writer
};

// How often a connection waits for the disk.
enum class SqliteSynchronous {
    Unchanged,
    Off,
    Normal,
};

struct SqliteConnectionOptions {
    // Read-only opens an existing file; otherwise it is opened to write and made when missing.
    bool ReadOnly = false;
    // How long a statement waits for another connection's lock before it fails busy.
    int BusyTimeoutMilliseconds = 0;
    // How often such a wait looks at the lock again (and at StopWaiting). Often enough
    // that a lock given up is taken within a few milliseconds and a stop is answered at
    // once; a look costs next to nothing.
    int BusyPollMilliseconds = 5;
    // Set to true from any thread, it ends the connection's waits for another
    // connection's lock: the waiting statement fails busy at its next look, as if the busy
    // wait had run out, and later waits fail at once. For the owner of a connection whose
    // thread must not outlive it by a whole busy wait (a program that is ending).
    std::shared_ptr<const std::atomic<bool>> StopWaiting;
    SqliteJournalMode JournalMode = SqliteJournalMode::Unchanged;
    SqliteSynchronous Synchronous = SqliteSynchronous::Unchanged;
    bool ForeignKeys = false;
};

// One connection to a database: a file, or memory when the path is empty. Used by one
// thread at a time; its users serialise their access. Every failure raises
// SqliteException.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file, const SqliteConnectionOptions& options = {});
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Fixed SQL of the program only (a schema, a pragma, a transaction), one statement or
    // several; values go through Prepare and the Bind calls.
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(*this, sql); }

    std::int64_t LastInsertRowId() const;
    // Rows changed by the last statement.
    int Changes() const;

    sqlite3* Handle() const { return _database; }

private:
    // SQLite's busy handler: true (non-zero) to look at the lock again.
    static int WaitForLock(void* connection, int attempt);

    sqlite3* _database = nullptr;
    sqlite3_vfs* _sleeper = nullptr;
    std::chrono::milliseconds _busyTimeout{0};
    std::chrono::milliseconds _busyPoll{0};
    std::shared_ptr<const std::atomic<bool>> _stopWaiting;
    // When the wait for the lock now taken by another connection began.
    std::chrono::steady_clock::time_point _waitStarted;
};

}  // namespace Platform::Sqlite
