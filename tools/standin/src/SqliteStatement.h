#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Tools::Standin {

// One prepared statement. Values are only ever bound as parameters, never spliced into
// the SQL text, so no request can change what a statement does.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in SQL's "?1".
    SqliteStatement& Bind(int index, const std::string& value);
    SqliteStatement& Bind(int index, const std::optional<std::string>& value);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);

    // Runs to the next row: true while there is one. Throws std::runtime_error on failure.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    bool IsNull(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace Tools::Standin
