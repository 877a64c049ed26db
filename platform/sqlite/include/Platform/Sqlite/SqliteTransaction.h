#pragma once

#include "Platform/Sqlite/Fwd.h"

namespace Platform::Sqlite {

enum class SqliteTransactionKind {
    // The lock is taken by the first statement that needs it.
    Deferred,
    // The write lock is taken at once (waiting at most the busy time), so a transaction
    // never fails halfway for want of it.
    Immediate,
};

// Begins at construction; rolled back at destruction unless committed, so a failure
// that leaves the scope undoes what the transaction wrote.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection,
                               SqliteTransactionKind kind = SqliteTransactionKind::Deferred);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& _connection;
    bool _open = true;
};

}  // namespace Platform::Sqlite
