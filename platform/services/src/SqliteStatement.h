#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform::Services::Detail {

// One prepared statement. Values reach SQL only through the Bind calls, never through
// the statement's text. Indexes of parameters start at 1, of columns at 0.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& BindNull(int index);

    // True while rows come; false once the statement is done. Failures raise
    // ServicesException.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    bool IsNull(int column) const;
    std::string Text(int column) const;
    std::int64_t Int64(int column) const;

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace Platform::Services::Detail
