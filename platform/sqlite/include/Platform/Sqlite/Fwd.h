/*
 * Forward declarations that let headers name these types without their definitions.
 */
#pragma once

namespace Platform::Sqlite {

class SqliteConnection;
class SqliteException;
class SqliteStatement;
class SqliteTransaction;
struct SqliteConnectionOptions;

}  // namespace Platform::Sqlite
