/*
 * Carries one statement from preparing to finalising, and turns a failed prepare, bind or step
 * into a SqliteException. A caller binds values, steps while rows come and reads columns between
 * steps; Reset takes the statement back to before the binding. The connection's handle is
 * borrowed, so the connection must outlive the statement.
 */
#include "Platform/Sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include "Platform/Sqlite/SqliteConnection.h"
#include "Platform/Sqlite/SqliteException.h"

namespace Platform::Sqlite {

namespace {

// Call it straight after the failed call: sqlite3_errmsg tells of the connection's latest one.
[[noreturn]] void Fail(sqlite3* database, SqliteOperation operation, int code, const std::string& context) {
    throw SqliteException(operation, code, context, sqlite3_errmsg(database));
}

}  // namespace

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql) : _database(connection.Handle()) {
    // With no tail asked for, only the first statement in sql is compiled; scripts go through
    // Execute.
    const int code = sqlite3_prepare_v2(_database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr);
    // The destructor does not run when a constructor throws, but a failed prepare leaves no
    // statement to finalise.
    if (code != SQLITE_OK) {
        Fail(_database, SqliteOperation::Prepare, code, "Cannot prepare \"" + std::string(sql) + "\"");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the text, so the view may end right after.
    const int code = sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) Fail(_database, SqliteOperation::Bind, code, "Cannot bind a text");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, const std::optional<std::string>& text) {
    if (text) return Bind(index, std::string_view(*text));
    return BindNull(index);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(_statement, index, static_cast<sqlite3_int64>(value));
    if (code != SQLITE_OK) Fail(_database, SqliteOperation::Bind, code, "Cannot bind an integer");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    const int code = sqlite3_bind_double(_statement, index, value);
    if (code != SQLITE_OK) Fail(_database, SqliteOperation::Bind, code, "Cannot bind a number");
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    const int code = sqlite3_bind_null(_statement, index);
    if (code != SQLITE_OK) Fail(_database, SqliteOperation::Bind, code, "Cannot bind null");
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(_database, SqliteOperation::Step, code, "A statement failed");
}

void SqliteStatement::Run() {
    while (Step()) {}
}

void SqliteStatement::Reset() {
    // The code returned here repeats a failure Step has already raised. Resetting keeps the
    // bindings, so they are cleared apart.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string SqliteStatement::Text(int column) const {
    // The text is asked for before its size, because reading a number as text converts it and the
    // size must be that of the result.
    const auto* text = sqlite3_column_text(_statement, column);
    const int size = sqlite3_column_bytes(_statement, column);
    // A null reads as an empty string; OptionalText tells the two apart.
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

std::int64_t SqliteStatement::Int64(int column) const {
    return static_cast<std::int64_t>(sqlite3_column_int64(_statement, column));
}

double SqliteStatement::Double(int column) const { return sqlite3_column_double(_statement, column); }

}  // namespace Platform::Sqlite
