#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Sqlite/Fwd.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform::Sqlite {

// One prepared statement. Values reach SQL only through the Bind calls, never through
// the statement's text, so no input can change what a statement does. Indexes of
// parameters start at 1 (as in SQL's "?1"), of columns at 0. Failures raise
// SqliteException.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    // Null when empty.
    SqliteStatement& Bind(int index, const std::optional<std::string>& text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindNull(int index);

    // True while rows come; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Ready to run again, with no value bound.
    void Reset();

    bool IsNull(int column) const;
    std::string Text(int column) const;
    // Empty for a null.
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace Platform::Sqlite
