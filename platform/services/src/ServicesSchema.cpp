/*
 * Creates and versions the tables of a game-services database, and records in the meta table which
 * schema it has and whether it was seeded. Check reads the version mark and refuses a file this
 * code cannot use; Apply repeats that check, runs the table statements and updates the mark. The
 * mark is stored as text, so it is parsed strictly, and it is escaped before it goes into an error
 * message. The seeded mark is separate from the version mark, so having the tables does not imply
 * having the data. Both seeded methods need the meta table, so Apply comes before them on a new
 * file.
 */
#include "ServicesSchema.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteException.h"

namespace Platform::Services::Detail {

namespace {

// Each statement skips what already exists, so running them all again changes nothing. For the
// same reason an edited column would not reach a table that is already there; such a change needs
// a migration step of its own. The seed_ tables are keyed by subject and have no reference to
// players, as their rows can exist before the player does. AUTOINCREMENT keeps a sequence number
// from being reused after its row is deleted.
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
CREATE TABLE IF NOT EXISTS matchmaker_queues (
    name                   TEXT PRIMARY KEY,
    ticket_timeout_seconds REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS matches (
    match_id    TEXT PRIMARY KEY,
    queue       TEXT NOT NULL,
    app_version TEXT NOT NULL,
    max_players INTEGER NOT NULL,
    opened_at   INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS match_tickets (
    ticket_id         TEXT PRIMARY KEY,
    queue             TEXT NOT NULL,
    app_version       TEXT NOT NULL,
    players           INTEGER NOT NULL,
    opens_match       INTEGER NOT NULL,
    created_at        INTEGER NOT NULL,
    status            INTEGER,
    message           TEXT NOT NULL,
    match_id          TEXT,
    assigned_sequence INTEGER,
    deleted           INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS match_tickets_of_match ON match_tickets (match_id);
CREATE TABLE IF NOT EXISTS sessions (
    name               TEXT PRIMARY KEY,
    lobby              TEXT NOT NULL,
    address            TEXT NOT NULL,
    port               INTEGER NOT NULL,
    mode               INTEGER NOT NULL,
    players            INTEGER NOT NULL,
    max_players        INTEGER NOT NULL,
    publisher          TEXT NOT NULL,
    published_sequence INTEGER NOT NULL,
    refreshed_at       INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS join_tickets (
    ticket_hash  TEXT PRIMARY KEY,
    session_name TEXT NOT NULL,
    subject      TEXT NOT NULL,
    student_id   TEXT NOT NULL,
    user_id      TEXT NOT NULL,
    player_id    TEXT NOT NULL,
    expires_at   INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS catalogue_items (
    item_id     TEXT PRIMARY KEY,
    currency_id TEXT NOT NULL REFERENCES currencies (currency_id),
    price       INTEGER NOT NULL,
    position    INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS inventory_items (
    sequence  INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id TEXT NOT NULL REFERENCES players (player_id),
    item_id   TEXT NOT NULL,
    UNIQUE (player_id, item_id)
);
CREATE TABLE IF NOT EXISTS seed_balances (
    subject     TEXT NOT NULL,
    currency_id TEXT NOT NULL,
    balance     INTEGER NOT NULL,
    PRIMARY KEY (subject, currency_id)
);
CREATE TABLE IF NOT EXISTS seed_inventory (
    subject  TEXT NOT NULL,
    item_id  TEXT NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY (subject, item_id)
);
CREATE TABLE IF NOT EXISTS seed_cloud_save (
    subject TEXT NOT NULL,
    key     TEXT NOT NULL,
    value   TEXT NOT NULL,
    PRIMARY KEY (subject, key)
);
)sql";

// An absent row reads as an empty string, so a caller cannot tell it from a stored empty value.
// The meta table itself must exist, or preparing the query fails.
std::string Meta(Sqlite::SqliteConnection& database, std::string_view name) {
    auto statement = database.Prepare("SELECT value FROM meta WHERE name = ?1");
    statement.Bind(1, name);
    return statement.Step() ? statement.Text(0) : std::string();
}

// Inserts the row or overwrites its value, so there is one row for each name however often it is
// set.
void SetMeta(Sqlite::SqliteConnection& database, std::string_view name, std::string_view value) {
    auto statement = database.Prepare(
        "INSERT INTO meta (name, value) VALUES (?1, ?2) "
        "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    statement.Bind(1, name).Bind(2, value).Run();
}

// A mark longer than any version number is cut here: the text comes from a file.
constexpr std::size_t MaxShownMarkLength = 24;

// The mark as a message shows it: printable ASCII as it is, any other byte as \xHH,
// cut after MaxShownMarkLength bytes.
std::string Shown(const std::string& mark) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < mark.size() && i < MaxShownMarkLength; ++i) {
        // Made unsigned first: a byte such as 0xC3 could be negative as a char, and the shift
        // below would then give an index outside Digits.
        const auto byte = static_cast<unsigned char>(mark[i]);
        // The quote and the backslash are escaped as well, so the closing quote and each \x in the
        // message are unambiguous. A mark of 3 followed by a line feed is shown as "3\x0A".
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            shown.push_back(static_cast<char>(byte));
        } else {
            shown += "\\x";
            shown.push_back(Digits[byte >> 4]);
            shown.push_back(Digits[byte & 0x0F]);
        }
    }
    if (mark.size() > MaxShownMarkLength) shown += "...";
    return "\"" + shown + "\"";
}

ServicesException Unusable(const std::filesystem::path& file, const std::string& what) {
    return ServicesException(ServicesErrorReason::DataUnusable,
                             "The game-services database " + file.string() + " cannot be used: " + what);
}

// Asks SQLite's own catalogue, which even an empty database has; selecting from meta directly
// would fail on a new file.
bool HasMetaTable(Sqlite::SqliteConnection& database) {
    auto statement = database.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    return statement.Step();
}

// The version a mark names: a whole number from 1 on, in decimal digits only.
std::optional<int> VersionOf(const std::string& mark) {
    // "3" gives 3 and "03" does too. "3x" fails because parsing stops before the end, "0" because
    // it is below 1, and a number too large for int through the error code. The empty test stands
    // first because front() may not be called on an empty string.
    int version = 0;
    const char* end = mark.data() + mark.size();
    const auto [stop, error] = std::from_chars(mark.data(), end, version);
    if (mark.empty() || mark.front() == '-' || mark.front() == '+' || error != std::errc() || stop != end ||
        version < 1)
        return std::nullopt;
    return version;
}

}  // namespace

// Only the reading is inside the try; the mark is judged afterwards, so the refusals below do not
// pass through the handler.
void ServicesSchema::Check(Sqlite::SqliteConnection& database, const std::filesystem::path& file) {
    std::optional<std::string> mark;
    try {
        // SQLite reads a file's content at the first query rather than on opening, so this call is
        // where a file that is no database usually shows itself.
        if (HasMetaTable(database)) {
            auto statement = database.Prepare("SELECT value FROM meta WHERE name = 'schema_version'");
            if (statement.Step()) mark = statement.Text(0);
        }
    } catch (const Sqlite::SqliteException& failure) {
        // Order matters: damage is sorted out first, a busy file is passed on unchanged so that
        // the caller can tell it from an unusable one, and everything else counts as an unreadable
        // mark.
        if (failure.IsDamaged()) throw Unusable(file, "it is no database or a damaged one (" + failure.Detail() + ")");
        // A mark that cannot be read for another reason (its table is not the one this
        // version made) is a damaged mark too; a busy file is only busy.
        if (failure.IsBusy()) throw;
        throw Unusable(file, "its schema mark cannot be read (" + failure.Detail() + ")");
    }
    // Covers both a file without the meta table and one whose meta table has no version row.
    if (!mark) return;
    const std::optional<int> version = VersionOf(*mark);
    if (!version) throw Unusable(file, "its schema mark " + Shown(*mark) + " is no version number");
    // Older versions pass, because Apply can bring them up to date; with Version at 3, marks 1 to
    // 3 are accepted and 4 is refused.
    if (*version > Version) {
        throw Unusable(file, "it was made by a newer version of the game (schema " + std::to_string(*version) +
                                 "; this one reads schema " + std::to_string(Version) + ")");
    }
}

int ServicesSchema::Apply(Sqlite::SqliteConnection& database, const std::filesystem::path& file) {
    // Repeated although a caller may have checked earlier, since another process can change the
    // file between that check and this transaction.
    Check(database, file);
    const std::string mark = HasMetaTable(database) ? Meta(database, "schema_version") : std::string();
    // No mark gives 0 and "2" gives 2. Check has already refused a mark that does not parse, an
    // empty one included, so the fallback to Version is not expected to be used.
    const int previous = mark.empty() ? 0 : VersionOf(mark).value_or(Version);
    // Versions 2 and 3 only add tables to the ones before, so the statements that make a
    // new file also migrate an old one; every row of an older version stays as it is.
    database.Execute(Tables);
    // Must follow the table statements, which create meta in a new file. A file already at Version
    // keeps its mark without another write.
    if (previous != Version) SetMeta(database, "schema_version", std::to_string(Version));
    // The version from before the migration, which is the one SeedAdded needs to choose the
    // missing parts.
    return previous;
}

// Only the exact text "1" counts; a missing row reads as empty and so as not seeded.
bool ServicesSchema::IsSeeded(Sqlite::SqliteConnection& database) { return Meta(database, "seeded") == "1"; }

// When set in the same transaction as the seed rows, a rollback removes the mark together with
// them.
void ServicesSchema::MarkSeeded(Sqlite::SqliteConnection& database) { SetMeta(database, "seeded", "1"); }

}  // namespace Platform::Services::Detail
