#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Sqlite {

// The step of the SQLite call that failed, so a caller can say it in its own words.
enum class SqliteOperation {
    Open,
    Prepare,
    Bind,
    Step,
};

// A failed SQLite call. what() is the context and SQLite's message ("Cannot prepare
// \"...\": near \"x\": syntax error"); the parts stay apart for callers that word their
// own errors or sort them by the result code.
class SqliteException : public std::runtime_error {
public:
    SqliteException(SqliteOperation operation, int code, const std::string& context, std::string detail);

    SqliteOperation Operation() const noexcept { return _operation; }
    // The extended result code (SQLITE_CONSTRAINT_UNIQUE, SQLITE_BUSY_SNAPSHOT, ...).
    int Code() const noexcept { return _code; }
    // The primary result code: the low byte of Code().
    int PrimaryCode() const noexcept { return _code & 0xFF; }
    // SQLite's own message, without the context.
    const std::string& Detail() const noexcept { return _detail; }

    // Another connection holds the lock beyond the busy wait.
    bool IsBusy() const noexcept;
    // The disk is full or a value is larger than SQLite takes.
    bool IsFull() const noexcept;
    // The file is no database, or a damaged one.
    bool IsDamaged() const noexcept;

private:
    SqliteOperation _operation;
    int _code;
    std::string _detail;
};

}  // namespace Platform::Sqlite
