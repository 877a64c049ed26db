#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Sqlite/SqliteConnection.h"

namespace Tools::Standin {

// An account of the pool as its services see it. The password itself is not here: the
// store keeps only a salted hash of it, and checks a given one against that.
struct PoolUser {
    std::string Username;
    std::string Sub;
    std::string FederatedProvider;  // empty for a password user
    std::map<std::string, std::string> Attributes;
    bool HasPassword = false;  // false for a federated user: it has none in the pool
    int FailedAttempts = 0;    // wrong passwords since the last right one
    bool Disabled = false;     // its student was deleted: it signs in no more
};

// A password reset code the pool sent a user: until when it serves (seconds since the
// epoch) and how many wrong codes were tried against it.
struct KeptResetCode {
    std::int64_t ExpiresAt = 0;
    int WrongAttempts = 0;
};

// The scope of the pool's own user API ("GetUser", "ChangePassword"): every token of a
// password sign-in carries it, a token of the hosted page only when it was asked for.
inline constexpr const char* UserAdminScope = "aws.cognito.signin.user.admin";

// A token the pool issued, known by its digest: what it is, whose, for which client,
// until when (seconds since the epoch) and, for a refresh token, the scopes of the grant
// it renews (blank-separated).
struct IssuedToken {
    std::string Kind;  // "id", "access" or "refresh"
    std::string Sub;
    std::string ClientId;
    std::int64_t ExpiresAt = 0;
    std::string Scope;
};

// What the user pool keeps between its starts, in SQLite: its accounts (their attributes,
// and what changes of them: the password, the count of wrong passwords), the tokens it
// issued and its own settings (its signing key, its port). Over a file everything lasts
// from one start to the next; with no file it lives in memory for one run. Tokens and
// passwords are kept only as digests, so the file holds neither in the clear; the file is
// readable by its owner alone, for it holds the signing key. Safe to call from the
// server's threads: one lock serialises every call.
class UserPoolStore {
public:
    // `file` empty: in memory. Throws std::runtime_error when the file cannot be opened.
    explicit UserPoolStore(const std::filesystem::path& file);

    // Adds the account unless one of that user name or sub is kept already (whose state
    // then wins over the fixture's); whether it was added.
    bool AddAccount(const PoolUser& user, const std::string& password);
    // By user name, or by the e-mail address (the pool has e-mail as an alias).
    std::optional<PoolUser> FindUser(const std::string& username) const;
    std::optional<PoolUser> FindBySub(const std::string& sub) const;
    // The first account (in the order added) that signs in through the provider's page.
    std::optional<PoolUser> FindFederated(const std::string& provider) const;
    // Whether the account has a password and it is this one.
    bool CheckPassword(const std::string& sub, const std::string& password) const;
    void SetPassword(const std::string& sub, const std::string& password);
    void SetFailedAttempts(const std::string& sub, int attempts);
    void SetDisabled(const std::string& sub);

    // One reset code per user, kept as a digest: a new one replaces the last.
    void KeepResetCode(const std::string& sub, const std::string& code, std::int64_t expiresAt);
    std::optional<KeptResetCode> FindResetCode(const std::string& sub) const;
    bool ResetCodeMatches(const std::string& sub, const std::string& code) const;
    void CountWrongResetCode(const std::string& sub);
    void ForgetResetCode(const std::string& sub);

    void KeepToken(const std::string& token, const IssuedToken& issued);
    std::optional<IssuedToken> FindToken(const std::string& token) const;
    void ForgetTokens(const std::string& sub, const std::string& kind);
    // Every token of the user, of every kind.
    void ForgetTokensOf(const std::string& sub);
    // Drops the tokens that ended before `time`.
    void ForgetTokensEndedBefore(std::int64_t time);

    std::optional<std::string> Setting(const std::string& name) const;
    void SetSetting(const std::string& name, const std::string& value);

private:
    void CreateSchema();
    std::optional<PoolUser> FindWhere(const std::string& condition, const std::string& value) const;

    mutable std::mutex _mutex;
    mutable Platform::Sqlite::SqliteConnection _database;
};

}  // namespace Tools::Standin
