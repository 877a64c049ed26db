/*
 * Keeps the pool's accounts, tokens, reset codes and settings in one SQLite database. The
 * constructor prepares the file, opens it and brings the schema up to date before other methods
 * can run; from then on each method takes the mutex around its statements. Passwords are kept as
 * salted hashes, tokens and reset codes as digests, so a lookup digests what it is given and
 * compares that. The store reports ends and counts but does not enforce them: callers compare them
 * with their clock and their limits.
 */
#include "tools/standin/src/UserPoolStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

#include "Platform/SecureStore/PrivateFile.h"
#include "Platform/SecureStore/SecureRandom.h"

namespace Tools::Standin {
namespace {

using Platform::Sqlite::SqliteStatement;

// Read again by the next start: a rollback journal on disk, so a stop or a crash
// mid-write is undone at the next open.
Platform::Sqlite::SqliteConnectionOptions LastingData() {
    Platform::Sqlite::SqliteConnectionOptions options;
    options.ForeignKeys = true;
    options.Synchronous = Platform::Sqlite::SqliteSynchronous::Normal;
    options.JournalMode = Platform::Sqlite::SqliteJournalMode::Delete;
    return options;
}

// Rounds of the password hash. The hash keeps the passwords of a local stand-in off its
// disk in the clear; it guards no pool worth an attack at scale, and every test starts a
// stand-in that hashes its fixture accounts, so the count is kept low.
constexpr int PasswordHashRounds = 10000;
// Takes 32 characters in the stored text, as each byte becomes two hexadecimal digits.
constexpr std::size_t SaltBytes = 16;
// The full output of SHA-256. PasswordMatches refuses a stored hash of any other length, so
// changing this would turn away every password already kept.
constexpr std::size_t HashBytes = 32;
// Written at the head of each stored hash and compared when it is read, so a changed name makes
// the kept hashes unusable.
constexpr const char* PasswordHashScheme = "pbkdf2-sha256";

// Writes the high half of each byte first, in lower case: 0x0A becomes "0a". FromHex reads this
// form back.
std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// Reads what Hex writes: "0a" gives the byte 10. An odd length or a character outside 0-9 and a-f
// gives an empty result, which callers must treat as unreadable; upper case is refused too.
std::vector<unsigned char> FromHex(const std::string& text) {
    std::vector<unsigned char> out;
    if (text.size() % 2) return out;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]);
        const int low = value(text[i + 1]);
        if (high < 0 || low < 0) return {};
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return out;
}

std::vector<unsigned char> Pbkdf2(const std::string& password, const std::vector<unsigned char>& salt, int rounds) {
    std::vector<unsigned char> hash(HashBytes);
    // OpenSSL reports success as 1. Throwing on anything else keeps a hash of zero bytes from
    // being stored or compared.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(hash.size()),
                          hash.data()) != 1)
        throw std::runtime_error("Cannot hash a password");
    return hash;
}

// "<scheme>$<rounds>$<salt>$<hash>", salt and hash in hexadecimal.
std::string HashPassword(const std::string& password) {
    // Drawn anew for each hash, so two accounts with the same password have different stored
    // texts.
    std::vector<unsigned char> salt(SaltBytes);
    std::string error;
    if (!Platform::SecureStore::SecureRandom::Fill(salt, error)) throw std::runtime_error("No random salt");
    const auto hash = Pbkdf2(password, salt, PasswordHashRounds);
    return std::string(PasswordHashScheme) + "$" + std::to_string(PasswordHashRounds) + "$" +
           Hex(salt.data(), salt.size()) + "$" + Hex(hash.data(), hash.size());
}

// Splits the stored text at its first three "$" signs, hashes the given password with the salt and
// rounds found there, and compares. Stored text it cannot read counts as no match, not as an
// error. With 10000 rounds the signs stand at 13, 19 and 52, and the hash begins at 53.
bool PasswordMatches(const std::string& stored, const std::string& password) {
    const auto first = stored.find('$');
    const auto second = stored.find('$', first + 1);
    const auto third = stored.find('$', second + 1);
    // Tested after all three searches, which is harmless: npos + 1 wraps to 0, so a search after a
    // failed one merely starts over.
    if (first == std::string::npos || second == std::string::npos || third == std::string::npos) return false;
    if (stored.substr(0, first) != PasswordHashScheme) return false;
    int rounds = 0;
    // std::stoi throws both on text that is no number and on one too large for an int.
    try {
        rounds = std::stoi(stored.substr(first + 1, second - first - 1));
    } catch (const std::exception&) {
        return false;
    }
    const auto salt = FromHex(stored.substr(second + 1, third - second - 1));
    const auto expected = FromHex(stored.substr(third + 1));
    // The length test also protects the comparison below, which reads exactly HashBytes bytes from
    // both sides.
    if (rounds <= 0 || salt.empty() || expected.size() != HashBytes) return false;
    // Uses the stored rounds and not the constant, so hashes made before a change of
    // PasswordHashRounds still match.
    const auto given = Pbkdf2(password, salt, rounds);
    // Takes the same time wherever the first difference lies, so timing does not tell how much of
    // the hash was right.
    return CRYPTO_memcmp(given.data(), expected.data(), HashBytes) == 0;
}

// A token is looked up by its SHA-256, so the store never holds one that could be used.
std::string TokenDigest(const std::string& token) {
    // Large enough for any digest OpenSSL makes; SHA-256 fills 32 bytes, giving 64 characters. No
    // salt is mixed in, because the digest is itself the key a token is found by and must come out
    // the same each time.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot digest a token");
    return Hex(digest, size);
}

// The owner is part of what is digested, so one digest tells nothing of another user's code.
std::string ResetCodeDigest(const std::string& sub, const std::string& code) { return TokenDigest(sub + ":" + code); }

// The file made readable and writable by its owner alone before SQLite first opens it
// (SQLite would make it readable by everyone); its journal takes the same permissions.
void PrepareFile(const std::filesystem::path& file) {
    if (file.empty()) return;
    // A bare file name has no parent path, and there is then no directory to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!Platform::SecureStore::PrivateFile::MakeOwnerOnly(file, error)) {
        throw std::runtime_error("Cannot open the user pool's data " + file.string());
    }
}

// Returns its argument so that the preparation can run inside the constructor's initializer,
// before the database opens the file.
std::filesystem::path Prepared(const std::filesystem::path& file) {
    PrepareFile(file);
    return file;
}

// The order is what UserOf reads by index, 0 to 6, so the two must change together. The password
// hash is reduced to whether there is one, and so does not reach a PoolUser.
constexpr const char* UserColumns =
    "username, sub, federated_provider, attributes, password_hash <> '', failed_attempts, disabled";

// Needs a statement whose last Step found a row, selected with UserColumns.
PoolUser UserOf(const SqliteStatement& row) {
    PoolUser user;
    user.Username = row.Text(0);
    user.Sub = row.Text(1);
    user.FederatedProvider = row.Text(2);
    // Attributes that do not parse or are no object leave the user without any, and a value that
    // is not a string is skipped; neither makes the lookup fail.
    const auto attributes = nlohmann::json::parse(row.Text(3), nullptr, false);
    if (attributes.is_object()) {
        for (const auto& [name, value] : attributes.items())
            if (value.is_string()) user.Attributes[name] = value.get<std::string>();
    }
    user.HasPassword = row.Int64(4) != 0;
    user.FailedAttempts = static_cast<int>(row.Int64(5));
    user.Disabled = row.Int64(6) != 0;
    return user;
}

}  // namespace

// The file is prepared while the initializer's arguments are evaluated, which is before the
// connection is made.
UserPoolStore::UserPoolStore(const std::filesystem::path& file) : _database(Prepared(file), LastingData()) {
    CreateSchema();
}

// Runs at every start, so each step must be harmless on data that already has it: tables and the
// index are created if absent, and columns are added only after a look at the table.
void UserPoolStore::CreateSchema() {
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " position INTEGER PRIMARY KEY,"
        " username TEXT NOT NULL UNIQUE,"
        " sub TEXT NOT NULL UNIQUE,"
        " federated_provider TEXT NOT NULL DEFAULT '',"
        " attributes TEXT NOT NULL DEFAULT '{}',"
        " password_hash TEXT NOT NULL DEFAULT '',"
        " failed_attempts INTEGER NOT NULL DEFAULT 0)");
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS tokens ("
        " digest TEXT PRIMARY KEY,"
        " kind TEXT NOT NULL,"
        " sub TEXT NOT NULL,"
        " client_id TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL)");
    // Data of a stand-in that kept no scopes: every token it issued had the user API's.
    bool hasScope = false;
    // Each row of table_info describes one column, with its name at index 1. The statement belongs
    // to the loop and is gone before the table is altered.
    for (auto columns = _database.Prepare("PRAGMA table_info(tokens)"); columns.Step();) {
        hasScope = hasScope || columns.Text(1) == "scope";
    }
    if (!hasScope) {
        // A new table passes here as well, since the CREATE above does not name the column. SQLite
        // adds a NOT NULL column only with a default other than NULL, and that default is what the
        // existing rows then read.
        _database.Execute(std::string("ALTER TABLE tokens ADD COLUMN scope TEXT NOT NULL DEFAULT '") + UserAdminScope +
                          "'");
    }
    // Data of a stand-in that disabled no account.
    bool hasDisabled = false;
    for (auto columns = _database.Prepare("PRAGMA table_info(accounts)"); columns.Step();) {
        hasDisabled = hasDisabled || columns.Text(1) == "disabled";
    }
    if (!hasDisabled) _database.Execute("ALTER TABLE accounts ADD COLUMN disabled INTEGER NOT NULL DEFAULT 0");
    // With the sub as primary key a user has at most one code, which KeepResetCode relies on to
    // replace the former one.
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS reset_codes ("
        " sub TEXT PRIMARY KEY,"
        " digest TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL,"
        " wrong_attempts INTEGER NOT NULL DEFAULT 0)");
    // Serves the deletions by owner and kind, and those by owner alone through its first column.
    _database.Execute("CREATE INDEX IF NOT EXISTS tokens_by_owner ON tokens (sub, kind)");
    _database.Execute("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

// Returns false and changes nothing when the username or the sub is already taken, so adding the
// same fixture account at a later start keeps its present password and count.
bool UserPoolStore::AddAccount(const PoolUser& user, const std::string& password) {
    std::lock_guard lock(_mutex);
    {
        auto known = _database.Prepare("SELECT 1 FROM accounts WHERE username = ?1 OR sub = ?2");
        known.Bind(1, user.Username).Bind(2, user.Sub);
        if (known.Step()) return false;
    }
    // Starts as an object, because a default json value would be written as "null" for a user
    // without attributes.
    nlohmann::json attributes = nlohmann::json::object();
    for (const auto& [name, value] : user.Attributes) attributes[name] = value;
    // The position is left to SQLite, which numbers the rows as they are added; lookups order by
    // it. An empty password is stored as an empty text, not hashed, and marks an account that has
    // none.
    _database
        .Prepare(
            "INSERT INTO accounts (username, sub, federated_provider, attributes, password_hash, failed_attempts)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, user.Username)
        .Bind(2, user.Sub)
        .Bind(3, user.FederatedProvider)
        .Bind(4, attributes.dump())
        .Bind(5, password.empty() ? std::string() : HashPassword(password))
        .Bind(6, std::int64_t{user.FailedAttempts})
        .Run();
    return true;
}

// The condition becomes part of the SQL text and must be a fixed string from this class; what
// comes from a request goes in as the bound value ?1, which the condition may use more than once.
std::optional<PoolUser> UserPoolStore::FindWhere(const std::string& condition, const std::string& value) const {
    std::lock_guard lock(_mutex);
    auto query = _database.Prepare(std::string("SELECT ") + UserColumns + " FROM accounts WHERE " + condition +
                                   " ORDER BY position LIMIT 1");
    query.Bind(1, value);
    if (!query.Step()) return std::nullopt;
    return UserOf(query);
}

// The name given may be the username or the email address. If it fits two accounts, the one added
// first is returned.
std::optional<PoolUser> UserPoolStore::FindUser(const std::string& username) const {
    return FindWhere("username = ?1 OR json_extract(attributes, '$.email') = ?1", username);
}

std::optional<PoolUser> UserPoolStore::FindBySub(const std::string& sub) const { return FindWhere("sub = ?1", sub); }

std::optional<PoolUser> UserPoolStore::FindFederated(const std::string& provider) const {
    // Accounts without a provider hold an empty text there, so an empty search would otherwise
    // find the first of them.
    if (provider.empty()) return std::nullopt;
    return FindWhere("federated_provider = ?1", provider);
}

// Copies the stored hash under the lock and does the slow hashing after releasing it, so other
// calls need not wait. An unknown sub and an account without a password both give false.
bool UserPoolStore::CheckPassword(const std::string& sub, const std::string& password) const {
    std::string stored;
    {
        std::lock_guard lock(_mutex);
        auto query = _database.Prepare("SELECT password_hash FROM accounts WHERE sub = ?1");
        query.Bind(1, sub);
        if (!query.Step()) return false;
        stored = query.Text(0);
    }
    return !stored.empty() && PasswordMatches(stored, password);
}

void UserPoolStore::SetPassword(const std::string& sub, const std::string& password) {
    // Hashed before the lock is taken, as it is the slow part. An unknown sub then matches no row
    // and nothing changes.
    const std::string hash = HashPassword(password);
    std::lock_guard lock(_mutex);
    _database.Prepare("UPDATE accounts SET password_hash = ?2 WHERE sub = ?1").Bind(1, sub).Bind(2, hash).Run();
}

// Writes the number given instead of adding to the stored one, so a caller that counts up must
// hold its own lock from reading the old value until this returns.
void UserPoolStore::SetFailedAttempts(const std::string& sub, int attempts) {
    std::lock_guard lock(_mutex);
    _database.Prepare("UPDATE accounts SET failed_attempts = ?2 WHERE sub = ?1")
        .Bind(1, sub)
        .Bind(2, std::int64_t{attempts})
        .Run();
}

// Changes the flag alone; the account's kept tokens stay in their table.
void UserPoolStore::SetDisabled(const std::string& sub) {
    std::lock_guard lock(_mutex);
    _database.Prepare("UPDATE accounts SET disabled = 1 WHERE sub = ?1").Bind(1, sub).Run();
}

// Replaces the user's former code and sets the count of wrong tries back to 0, so an older code
// stops serving at once.
void UserPoolStore::KeepResetCode(const std::string& sub, const std::string& code, std::int64_t expiresAt) {
    const std::string digest = ResetCodeDigest(sub, code);
    std::lock_guard lock(_mutex);
    _database
        .Prepare("INSERT OR REPLACE INTO reset_codes (sub, digest, expires_at, wrong_attempts) VALUES (?1, ?2, ?3, 0)")
        .Bind(1, sub)
        .Bind(2, digest)
        .Bind(3, expiresAt)
        .Run();
}

// Gives the end and the count but not the digest. A code past its end is still returned, so that
// the caller can tell an expired code from none.
std::optional<KeptResetCode> UserPoolStore::FindResetCode(const std::string& sub) const {
    std::lock_guard lock(_mutex);
    auto query = _database.Prepare("SELECT expires_at, wrong_attempts FROM reset_codes WHERE sub = ?1");
    query.Bind(1, sub);
    if (!query.Step()) return std::nullopt;
    return KeptResetCode{query.Int64(0), static_cast<int>(query.Int64(1))};
}

// Answers only whether the code is the kept one; its end and its wrong tries are for the caller to
// test first.
bool UserPoolStore::ResetCodeMatches(const std::string& sub, const std::string& code) const {
    const std::string digest = ResetCodeDigest(sub, code);
    std::string stored;
    {
        std::lock_guard lock(_mutex);
        auto query = _database.Prepare("SELECT digest FROM reset_codes WHERE sub = ?1");
        query.Bind(1, sub);
        if (!query.Step()) return false;
        stored = query.Text(0);
    }
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return stored.size() == digest.size() && CRYPTO_memcmp(stored.data(), digest.data(), digest.size()) == 0;
}

void UserPoolStore::CountWrongResetCode(const std::string& sub) {
    std::lock_guard lock(_mutex);
    // Added up inside the statement, so no earlier read of the count is needed; without a kept
    // code it changes nothing.
    _database.Prepare("UPDATE reset_codes SET wrong_attempts = wrong_attempts + 1 WHERE sub = ?1").Bind(1, sub).Run();
}

void UserPoolStore::ForgetResetCode(const std::string& sub) {
    std::lock_guard lock(_mutex);
    _database.Prepare("DELETE FROM reset_codes WHERE sub = ?1").Bind(1, sub).Run();
}

// Only the digest is written, so a kept token can be recognised when presented but not read back.
void UserPoolStore::KeepToken(const std::string& token, const IssuedToken& issued) {
    const std::string digest = TokenDigest(token);
    std::lock_guard lock(_mutex);
    _database
        .Prepare(
            "INSERT OR REPLACE INTO tokens (digest, kind, sub, client_id, expires_at, scope)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, digest)
        .Bind(2, issued.Kind)
        .Bind(3, issued.Sub)
        .Bind(4, issued.ClientId)
        .Bind(5, issued.ExpiresAt)
        .Bind(6, issued.Scope)
        .Run();
}

// Returns ended tokens too, as long as their row is kept; callers compare ExpiresAt themselves and
// can so answer "expired" rather than "unknown".
std::optional<IssuedToken> UserPoolStore::FindToken(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    const std::string digest = TokenDigest(token);
    std::lock_guard lock(_mutex);
    auto query = _database.Prepare("SELECT kind, sub, client_id, expires_at, scope FROM tokens WHERE digest = ?1");
    query.Bind(1, digest);
    if (!query.Step()) return std::nullopt;
    return IssuedToken{query.Text(0), query.Text(1), query.Text(2), query.Int64(3), query.Text(4)};
}

// Removes one kind only: with "refresh", the user's ID and access tokens stay known until they
// end.
void UserPoolStore::ForgetTokens(const std::string& sub, const std::string& kind) {
    std::lock_guard lock(_mutex);
    _database.Prepare("DELETE FROM tokens WHERE sub = ?1 AND kind = ?2").Bind(1, sub).Bind(2, kind).Run();
}

// Removes the user's tokens of every kind.
void UserPoolStore::ForgetTokensOf(const std::string& sub) {
    std::lock_guard lock(_mutex);
    _database.Prepare("DELETE FROM tokens WHERE sub = ?1").Bind(1, sub).Run();
}

// A token that ended exactly at the given time stays: for 1000, one ending at 999 goes and one
// ending at 1000 is kept.
void UserPoolStore::ForgetTokensEndedBefore(std::int64_t time) {
    std::lock_guard lock(_mutex);
    _database.Prepare("DELETE FROM tokens WHERE expires_at < ?1").Bind(1, time).Run();
}

// No value and an empty value are different answers: a name that was never set gives nullopt.
std::optional<std::string> UserPoolStore::Setting(const std::string& name) const {
    std::lock_guard lock(_mutex);
    auto query = _database.Prepare("SELECT value FROM settings WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

// Overwrites the value when the name is already there, as the name is the primary key.
void UserPoolStore::SetSetting(const std::string& name, const std::string& value) {
    std::lock_guard lock(_mutex);
    _database.Prepare("INSERT OR REPLACE INTO settings (name, value) VALUES (?1, ?2)")
        .Bind(1, name)
        .Bind(2, value)
        .Run();
}

}  // namespace Tools::Standin
