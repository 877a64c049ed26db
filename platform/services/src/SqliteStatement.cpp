/*
 * Wraps one sqlite3_stmt from preparation to finalization and turns SQLite's result codes into
 * exceptions through ThrowSqliteError. A caller prepares, binds values by chaining the Bind calls,
 * then steps; the column readers look at the row that the latest Step returning true stands on. To
 * run the same statement again, Reset comes before the next binding.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include "SqliteDatabase.h"

namespace Platform::Services::Detail {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : _database(database) {
    const int code = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr);
    // SQLite leaves _statement null when preparing fails, so nothing is left to finalize, although
    // the destructor does not run after a throwing constructor.
    if (code != SQLITE_OK) ThrowSqliteError(database, code, "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the text, so the view may end right after.
    const int code = sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) ThrowSqliteError(_database, code, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(_statement, index, static_cast<sqlite3_int64>(value));
    if (code != SQLITE_OK) ThrowSqliteError(_database, code, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    const int code = sqlite3_bind_null(_statement, index);
    if (code != SQLITE_OK) ThrowSqliteError(_database, code, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    ThrowSqliteError(_database, code, "step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(_statement);
    // sqlite3_reset keeps the bound values; without this, a parameter left unbound in the next run
    // would reuse the old value instead of being NULL.
    sqlite3_clear_bindings(_statement);
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(_statement, column);
    // Asked after the text, because reading the text may convert the value and so change its size.
    const int size = sqlite3_column_bytes(_statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::int64_t SqliteStatement::Int64(int column) const {
    return static_cast<std::int64_t>(sqlite3_column_int64(_statement, column));
}

}  // namespace Platform::Services::Detail
