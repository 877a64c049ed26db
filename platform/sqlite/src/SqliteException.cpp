/*
 * Joins context and SQLite's message into what(), and sorts failures by primary code, so
 * SQLITE_BUSY_SNAPSHOT counts as busy too.
 */
#include "Platform/Sqlite/SqliteException.h"

#include <sqlite3.h>

#include <utility>

namespace Platform::Sqlite {

// The base class is initialised first, so detail is read for the message before it is moved.
SqliteException::SqliteException(SqliteOperation operation, int code, const std::string& context, std::string detail)
    : std::runtime_error(context + ": " + detail), _operation(operation), _code(code), _detail(std::move(detail)) {}

bool SqliteException::IsBusy() const noexcept { return PrimaryCode() == SQLITE_BUSY || PrimaryCode() == SQLITE_LOCKED; }

bool SqliteException::IsFull() const noexcept { return PrimaryCode() == SQLITE_FULL || PrimaryCode() == SQLITE_TOOBIG; }

bool SqliteException::IsDamaged() const noexcept {
    return PrimaryCode() == SQLITE_NOTADB || PrimaryCode() == SQLITE_CORRUPT;
}

}  // namespace Platform::Sqlite
