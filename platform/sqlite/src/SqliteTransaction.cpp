#include "Platform/Sqlite/SqliteTransaction.h"

#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Sqlite {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, SqliteTransactionKind kind)
    : _connection(connection) {
    _connection.Execute(kind == SqliteTransactionKind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_open) return;
    try {
        _connection.Execute("ROLLBACK");
    } catch (...) {
        // A transaction that SQLite already rolled back (a full disk) has nothing left to
        // undo, and the failure that left the scope is the one to report.
    }
}

void SqliteTransaction::Commit() {
    _connection.Execute("COMMIT");
    _open = false;
}

}  // namespace Platform::Sqlite
