/*
 * Runs the wrapper against real SQLite databases: in memory where one connection is enough, in a
 * scratch folder's file where several share the data or open it in turn. The tests cover values
 * going in and out, scripts, the parts of an exception, rollback and commit, locks between
 * connections, and the options set on open. Expected failures are caught by hand where their codes
 * matter, with ADD_FAILURE after the call that should have thrown.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Platform/Sqlite/SqliteConnection.h"
#include "Platform/Sqlite/SqliteException.h"
#include "Platform/Sqlite/SqliteStatement.h"
#include "Platform/Sqlite/SqliteTransaction.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Platform::Sqlite {
namespace {

using Tools::Standin::Testing::ScratchDirectory;

// The table's name is joined into the SQL because a parameter cannot stand for an identifier; pass
// fixed names only.
std::int64_t CountRows(SqliteConnection& database, const std::string& table) {
    SqliteStatement count = database.Prepare("SELECT COUNT(*) FROM " + table);
    EXPECT_TRUE(count.Step());
    return count.Int64(0);
}

std::string JournalModeOf(SqliteConnection& database) {
    SqliteStatement mode = database.Prepare("PRAGMA journal_mode");
    EXPECT_TRUE(mode.Step());
    return mode.Text(0);
}

// What goes in through a Bind call comes back from the column read of its kind, byte for
// byte: texts with a NUL inside and multi-byte characters, the ends of the integer range,
// and nulls from an empty optional or BindNull.
TEST(SqliteStatement, BoundValuesComeBackUnchanged) {
    SqliteConnection database("");
    database.Execute("CREATE TABLE v (t TEXT, i INTEGER, r REAL)");
    // The length is given because a plain literal would end at the NUL. The six bytes are a, NUL,
    // b, a space and the two of one UTF-8 character.
    const std::string withNul("a\0b \xc3\xbc", 6);
    struct Row {
        std::optional<std::string> Text;
        std::int64_t Integer;
        double Real;
    };
    // The second row's empty text and the third's missing one must stay different: one is stored
    // as a text of no bytes, the other as null.
    const Row rows[] = {
        {withNul, std::numeric_limits<std::int64_t>::min(), -0.5},
        {std::string(), std::numeric_limits<std::int64_t>::max(), 1e300},
        {std::nullopt, 0, 0.0},
    };
    for (const Row& row : rows) {
        // The temporary statement lives to the end of the whole expression, so the references the
        // Bind calls return stay valid until Run is done.
        database.Prepare("INSERT INTO v VALUES (?1, ?2, ?3)")
            .Bind(1, row.Text)
            .Bind(2, row.Integer)
            .Bind(3, row.Real)
            .Run();
    }
    // Rowid order is the order of insertion here, so the rows can be compared with the array one
    // by one.
    SqliteStatement read = database.Prepare("SELECT t, i, r FROM v ORDER BY rowid");
    for (const Row& row : rows) {
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.OptionalText(0), row.Text);
        EXPECT_EQ(read.IsNull(0), !row.Text.has_value());
        EXPECT_EQ(read.Int64(1), row.Integer);
        EXPECT_EQ(read.Double(2), row.Real);
    }
    EXPECT_FALSE(read.Step());

    // No table is involved, so no column type can convert the values; this also takes the
    // overloads for a C string and an int.
    SqliteStatement literal = database.Prepare("SELECT ?1, ?2, ?3");
    literal.Bind(1, "plain").Bind(2, 7).BindNull(3);
    ASSERT_TRUE(literal.Step());
    EXPECT_EQ(literal.Text(0), "plain");
    EXPECT_EQ(literal.Int64(1), 7);
    EXPECT_TRUE(literal.IsNull(2));
    EXPECT_EQ(literal.Text(2), "");
}

TEST(SqliteStatement, ResetRunsAgainWithNothingBound) {
    SqliteConnection database("");
    SqliteStatement echo = database.Prepare("SELECT ?1");
    echo.Bind(1, "first");
    ASSERT_TRUE(echo.Step());
    EXPECT_EQ(echo.Text(0), "first");
    echo.Reset();
    // Had Reset kept the binding, this second run would give "first" again.
    ASSERT_TRUE(echo.Step());
    EXPECT_TRUE(echo.IsNull(0));
}

TEST(SqliteConnection, ExecuteRunsEveryStatementOfAScript) {
    SqliteConnection database("");
    // The script ends in a comment, which prepares to no statement at all; Execute has to pass
    // over it without failing.
    database.Execute(
        "CREATE TABLE a (x INTEGER PRIMARY KEY, y TEXT);\n"
        "INSERT INTO a (y) VALUES ('one');\n"
        "INSERT INTO a (y) VALUES ('two'); -- the last one\n");
    EXPECT_EQ(CountRows(database, "a"), 2);
    // An INTEGER PRIMARY KEY is the rowid itself, so the two inserts got 1 and 2.
    EXPECT_EQ(database.LastInsertRowId(), 2);
    database.Execute("UPDATE a SET y = 'both'");
    EXPECT_EQ(database.Changes(), 2);
}

// Each failure says what failed in what() and keeps SQLite's message and result code
// apart, for callers that word their own errors.
TEST(SqliteException, EachFailureSaysWhatFailed) {
    SqliteConnection database("");
    database.Execute("CREATE TABLE k (name TEXT UNIQUE)");
    // This row makes the later inserts of the same name break the UNIQUE rule.
    database.Execute("INSERT INTO k VALUES ('taken')");
    struct Case {
        const char* Name;
        std::function<void()> Fail;
        SqliteOperation Operation;
        int Code;
        std::string What;
    };
    // The step cases expect extended codes, while the open case expects a primary one, since
    // extended codes are switched on only after a successful open. In the script case "SELECT 1"
    // has already run when the second statement fails to prepare, so the operation is Prepare and
    // not Step.
    const Case cases[] = {
        {"prepare", [&] { database.Prepare("SELEC 1"); }, SqliteOperation::Prepare, SQLITE_ERROR,
         "Cannot prepare \"SELEC 1\": near \"SELEC\": syntax error"},
        {"step", [&] { database.Prepare("INSERT INTO k VALUES (?1)").Bind(1, "taken").Run(); }, SqliteOperation::Step,
         SQLITE_CONSTRAINT_UNIQUE, "A statement failed: UNIQUE constraint failed: k.name"},
        {"bind", [&] { database.Prepare("SELECT ?1").Bind(2, "no such parameter"); }, SqliteOperation::Bind,
         SQLITE_RANGE, "Cannot bind a text: column index out of range"},
        {"execute", [&] { database.Execute("INSERT INTO k VALUES ('taken')"); }, SqliteOperation::Step,
         SQLITE_CONSTRAINT_UNIQUE, "SQL failed: UNIQUE constraint failed: k.name"},
        {"execute's later statement", [&] { database.Execute("SELECT 1; DROP TABLE missing"); },
         SqliteOperation::Prepare, SQLITE_ERROR, "SQL failed: no such table: missing"},
        {"open", [] { SqliteConnection("/nonexistent-korvo-folder/data.sqlite3"); }, SqliteOperation::Open,
         SQLITE_CANTOPEN,
         "Cannot open the database /nonexistent-korvo-folder/data.sqlite3: unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Fail();
            ADD_FAILURE() << "no failure";
        } catch (const SqliteException& failure) {
            EXPECT_EQ(failure.Operation(), c.Operation);
            EXPECT_EQ(failure.Code(), c.Code);
            // For example, SQLITE_CONSTRAINT_UNIQUE is 2067, or 8 * 256 + 19, and its low byte 19
            // is SQLITE_CONSTRAINT.
            EXPECT_EQ(failure.PrimaryCode(), c.Code & 0xFF);
            EXPECT_EQ(failure.what(), c.What);
            // The message must end with the detail. "SQL failed: no such table: missing" has 34
            // characters and its detail 22, so the comparison starts at 12, just past the context.
            EXPECT_EQ(c.What.substr(c.What.size() - failure.Detail().size()), failure.Detail());
            EXPECT_FALSE(failure.IsBusy());
        }
    }
    EXPECT_EQ(CountRows(database, "k"), 1) << "nothing failed wrote";
}

TEST(SqliteTransaction, OnlyACommittedTransactionKeepsItsWrites) {
    SqliteConnection database("");
    database.Execute("CREATE TABLE t (x INTEGER)");
    {
        // The scope ends without a Commit, so the destructor rolls the insert back.
        SqliteTransaction dropped(database);
        database.Execute("INSERT INTO t VALUES (1)");
    }
    EXPECT_EQ(CountRows(database, "t"), 0);
    // Unwinding destroys the transaction before EXPECT_THROW catches the error, so the rollback is
    // done by the time the rows are counted.
    EXPECT_THROW(
        {
            SqliteTransaction failing(database, SqliteTransactionKind::Immediate);
            database.Execute("INSERT INTO t VALUES (2)");
            throw std::runtime_error("the body failed");
        },
        std::runtime_error);
    EXPECT_EQ(CountRows(database, "t"), 0);
    {
        SqliteTransaction kept(database);
        database.Execute("INSERT INTO t VALUES (3)");
        kept.Commit();
    }
    EXPECT_EQ(CountRows(database, "t"), 1);
}

// A second connection's immediate transaction fails busy at once while the first holds
// the write lock (no busy wait is set), and goes through once the first is done.
TEST(SqliteTransaction, AnotherConnectionsWriteLockIsBusy) {
    // Declared before the connections, so that they are closed before the folder object is
    // destroyed.
    ScratchDirectory folder;
    const auto file = folder.Path() / "shared.sqlite3";
    SqliteConnectionOptions options;
    // The read further down relies on WAL, where a reader sees the last committed state while
    // another connection holds the write lock.
    options.JournalMode = SqliteJournalMode::Wal;
    SqliteConnection first(file, options);
    SqliteConnection second(file, options);
    first.Execute("CREATE TABLE t (x INTEGER)");
    {
        SqliteTransaction holding(first, SqliteTransactionKind::Immediate);
        try {
            // The constructor throws, so this object never exists and its destructor sends no
            // ROLLBACK on the second connection.
            SqliteTransaction waiting(second, SqliteTransactionKind::Immediate);
            ADD_FAILURE() << "the write lock was taken twice";
        } catch (const SqliteException& failure) {
            EXPECT_TRUE(failure.IsBusy()) << failure.what();
            EXPECT_EQ(failure.PrimaryCode(), SQLITE_BUSY);
        }
        EXPECT_EQ(CountRows(second, "t"), 0) << "readers do not wait for a writer";
        holding.Commit();
    }
    SqliteTransaction after(second, SqliteTransactionKind::Immediate);
    second.Execute("INSERT INTO t VALUES (1)");
    after.Commit();
    EXPECT_EQ(CountRows(first, "t"), 1);
}

// A wait for another connection's write lock, far longer than any test: it ends when the
// lock is given up (the transaction goes through) or when its owner tells it to stop (it
// fails busy at once). A helper thread does either; should the wait not end, the helper
// gives the lock up after a guard, so that the test fails instead of hanging.
TEST(SqliteConnection, AWaitForAnotherConnectionsLockEndsWhenItIsGivenUpOrWhenToldToStop) {
    // Far shorter than the waiter's busy time of 600,000 ms (ten minutes), so a wait that fails to
    // end is caught by the guard first.
    constexpr auto Guard = std::chrono::seconds(60);
    struct Case {
        const char* Name;
        bool Stop;  // else the lock is given up
    };
    for (const Case c : {Case{"given up", false}, Case{"told to stop", true}}) {
        SCOPED_TRACE(c.Name);
        ScratchDirectory folder;
        const auto file = folder.Path() / "shared.sqlite3";
        SqliteConnectionOptions options;
        options.JournalMode = SqliteJournalMode::Wal;
        SqliteConnection holder(file, options);
        holder.Execute("CREATE TABLE t (x INTEGER)");
        auto stop = std::make_shared<std::atomic<bool>>(false);
        // The holder has already copied its settings, so these changes reach the waiter alone.
        options.BusyTimeoutMilliseconds = 10 * 60 * 1000;
        options.StopWaiting = stop;
        SqliteConnection waiter(file, options);

        // On the heap, so that it can be ended by hand before the scope closes. Until the join
        // only the helper uses the holder's connection, which keeps to one thread at a time.
        auto holding = std::make_unique<SqliteTransaction>(holder, SqliteTransactionKind::Immediate);
        std::mutex mutex;
        std::condition_variable ended;
        bool waitEnded = false;
        bool guardPassed = false;
        // The helper may act before the wait begins or during it, and both orders pass: a free
        // lock is taken at once, and a stop already set ends the wait at its first look.
        std::thread helper([&] {
            if (c.Stop) {
                stop->store(true);
            } else {
                holding->Commit();
            }
            std::unique_lock lock(mutex);
            // The condition is checked under the mutex before sleeping, so a wait that ended
            // earlier is noticed even though its notification has passed.
            if (ended.wait_for(lock, Guard, [&] { return waitEnded; })) return;
            guardPassed = true;
            // In the other case the lock was given up at the start, so there is nothing left to
            // commit.
            if (c.Stop) holding->Commit();
        });
        bool took = false;
        try {
            // Never committed: the lock taken here is released by a rollback as the try block
            // ends.
            SqliteTransaction taken(waiter, SqliteTransactionKind::Immediate);
            took = true;
        } catch (const SqliteException& failure) {
            EXPECT_TRUE(failure.IsBusy()) << failure.what();
        }
        {
            std::lock_guard lock(mutex);
            waitEnded = true;
        }
        ended.notify_all();
        // The join comes before guardPassed is read, and before the locals the helper holds by
        // reference go away.
        helper.join();
        EXPECT_FALSE(guardPassed) << "the wait did not end";
        EXPECT_EQ(took, !c.Stop);
        // When told to stop, the holder's transaction is still open and is rolled back here;
        // otherwise it was committed and nothing happens.
        holding.reset();
    }
}

TEST(SqliteConnection, OpensWithTheOptionsGiven) {
    ScratchDirectory folder;
    const auto file = folder.Path() / "options.sqlite3";
    struct Case {
        SqliteJournalMode Mode;
        const char* Reported;
    };
    // Each connection closes before the next one opens, since leaving or entering WAL needs the
    // file to itself. WAL comes last and stays set in the file for the connections below.
    for (const Case c : {Case{SqliteJournalMode::Delete, "delete"}, Case{SqliteJournalMode::Memory, "memory"},
                         Case{SqliteJournalMode::Wal, "wal"}}) {
        SqliteConnectionOptions options;
        options.JournalMode = c.Mode;
        options.Synchronous = SqliteSynchronous::Normal;
        SqliteConnection database(file, options);
        EXPECT_EQ(JournalModeOf(database), c.Reported);
    }

    SqliteConnectionOptions withKeys;
    withKeys.ForeignKeys = true;
    {
        SqliteConnection database(file, withKeys);
        database.Execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
        database.Execute("CREATE TABLE child (parent INTEGER REFERENCES parent (id))");
        try {
            database.Execute("INSERT INTO child VALUES (5)");
            ADD_FAILURE() << "a missing parent was taken";
        } catch (const SqliteException& failure) {
            EXPECT_EQ(failure.Code(), SQLITE_CONSTRAINT_FOREIGNKEY);
        }
    }
    {
        // Foreign keys are a setting of the connection and not of the file, so the row refused
        // above is taken here.
        SqliteConnection withoutKeys(file);
        withoutKeys.Execute("INSERT INTO child VALUES (5)");
    }

    SqliteConnectionOptions readOnly;
    readOnly.ReadOnly = true;
    SqliteConnection reader(file, readOnly);
    // The one row is the insert made without foreign keys; the refused one left nothing behind.
    EXPECT_EQ(CountRows(reader, "child"), 1);
    try {
        reader.Execute("DELETE FROM child");
        ADD_FAILURE() << "a read-only connection wrote";
    } catch (const SqliteException& failure) {
        EXPECT_EQ(failure.PrimaryCode(), SQLITE_READONLY);
    }
    // Read-only access leaves out SQLITE_OPEN_CREATE, so a missing file is an error.
    EXPECT_THROW(SqliteConnection(folder.Path() / "missing.sqlite3", readOnly), SqliteException)
        << "read-only makes no file";
}

}  // namespace
}  // namespace Platform::Sqlite
