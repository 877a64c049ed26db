#include "ServicesSchema.h"

#include <string>

#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

namespace {

constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS meta (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS players (
    player_id   TEXT PRIMARY KEY,
    issuer      TEXT NOT NULL,
    subject     TEXT NOT NULL,
    name        TEXT,
    name_digits TEXT NOT NULL,
    created_at  INTEGER NOT NULL,
    UNIQUE (issuer, subject)
);
CREATE TABLE IF NOT EXISTS cloud_save (
    player_id   TEXT NOT NULL REFERENCES players (player_id),
    key         TEXT NOT NULL,
    value       TEXT NOT NULL,
    modified_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
);
CREATE TABLE IF NOT EXISTS remote_config (
    key   TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS cloud_code_functions (
    name TEXT PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS currencies (
    currency_id TEXT PRIMARY KEY,
    name        TEXT NOT NULL,
    initial     INTEGER NOT NULL,
    maximum     INTEGER NOT NULL,
    position    INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS balances (
    player_id   TEXT NOT NULL REFERENCES players (player_id),
    currency_id TEXT NOT NULL REFERENCES currencies (currency_id),
    balance     INTEGER NOT NULL,
    PRIMARY KEY (player_id, currency_id)
);
CREATE TABLE IF NOT EXISTS balance_changes (
    sequence    INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id   TEXT NOT NULL,
    currency_id TEXT NOT NULL,
    source      TEXT NOT NULL
);
)sql";

std::string Meta(Sqlite::SqliteConnection& database, std::string_view name) {
    auto statement = database.Prepare("SELECT value FROM meta WHERE name = ?1");
    statement.Bind(1, name);
    return statement.Step() ? statement.Text(0) : std::string();
}

void SetMeta(Sqlite::SqliteConnection& database, std::string_view name, std::string_view value) {
    auto statement = database.Prepare(
        "INSERT INTO meta (name, value) VALUES (?1, ?2) "
        "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    statement.Bind(1, name).Bind(2, value).Run();
}

}  // namespace

void ServicesSchema::Apply(Sqlite::SqliteConnection& database) {
    database.Execute(Tables);
    const std::string version = Meta(database, "schema_version");
    if (version.empty()) {
        SetMeta(database, "schema_version", std::to_string(Version));
    } else if (std::stoi(version) > Version) {
        throw ServicesException(ServicesErrorReason::Conflict,
                                "The game-services data was made by a newer version (schema " + version + ")");
    }
}

bool ServicesSchema::IsSeeded(Sqlite::SqliteConnection& database) { return Meta(database, "seeded") == "1"; }

void ServicesSchema::MarkSeeded(Sqlite::SqliteConnection& database) { SetMeta(database, "seeded", "1"); }

}  // namespace Platform::Services::Detail
