/*
 * Wraps one prepared SQLite statement from compiling to finalizing. A caller binds values, then
 * calls Step and reads columns while it returns true, or calls Run when no rows matter. Failures
 * to prepare, bind or step throw with the connection's latest error text.
 */
#include "tools/standin/src/SqliteStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Tools::Standin {

namespace {

// Call this before any other use of the connection, which could replace the message.
[[noreturn]] void Fail(sqlite3* database, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(database));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* database, const std::string& sql) : _database(database) {
    if (sqlite3_prepare_v2(database, sql.c_str(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK) {
        Fail(database, "Cannot prepare \"" + sql + "\"");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement& SqliteStatement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may end before Step.
    if (sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(_database, "Cannot bind a text");
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::optional<std::string>& value) {
    if (value) return Bind(index, *value);
    // An absent value is stored as NULL, not as empty text.
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) Fail(_database, "Cannot bind null");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) Fail(_database, "Cannot bind an integer");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) Fail(_database, "Cannot bind a number");
    return *this;
}

// Bind before the first Step: SQLite rejects binding on a statement that is in the middle of its
// rows.
bool SqliteStatement::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_database, "A statement failed");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string SqliteStatement::Text(int column) const {
    // Text is fetched before its byte count, since fetching may convert the value and change its
    // length. Columns count from 0, unlike parameters.
    const auto* text = sqlite3_column_text(_statement, column);
    // NULL reads as an empty string here; OptionalText keeps the two apart.
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::Real(int column) const { return sqlite3_column_double(_statement, column); }

}  // namespace Tools::Standin
